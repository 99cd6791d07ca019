#pragma once
// Project files (.mws) in and out: saving, loading with the upgrade of older file versions,
// new projects from the user's stored default settings, and storing those defaults. A project
// file is the user's work: saving replaces the file only once the new one is complete, and a
// load that fails leaves the settings as they were.

#include <QByteArray>
#include <QCoreApplication>
#include <QSharedPointer>
#include <QString>

#include <functional>

class QDir;
class QIODevice;
class Settings;
class XmlDataReader;

class SettingsReaderWriter
{
    Q_DECLARE_TR_FUNCTIONS(Settings)
public:
    static constexpr int currentFileFormatVersion = 6;

    // Throws Error "Can't save <file>" when the file cannot be written; the previous file then
    // stays as it was and the settings keep their changed flag.
    static void save(const QString &fileName, const QSharedPointer<Settings> &settings);
    // warnings is assigned a message (HTML) when the file used something no longer supported.
    // Throws Error naming the file; the settings are then untouched.
    static void staticLoad(const QSharedPointer<Settings> &settings, const QString &fileName, QString &warnings);
    // The two halves of staticLoad, for a caller that must act between reading the file and
    // taking it over: read throws as staticLoad does; adopt gives settings (the same objects)
    // the values read and leaves them unmodified.
    static QSharedPointer<Settings> read(const QString &fileName, QString &warnings);
    static void adopt(const QSharedPointer<Settings> &settings, const Settings &loaded);
    static void staticNew(const QSharedPointer<Settings> &settings, const QString &dataFormat);
    static void saveDefaultSettings(const QSharedPointer<Settings> &settings);
    static void writeSettings(QIODevice *device, const QSharedPointer<Settings> &settings);

    // Shown when the stored default settings cannot be used (text, informative text). The
    // windowed program puts up a message box; without a handler the text goes to the log.
    using WarningHandler = std::function<void(const QString &text, const QString &informativeText)>;
    static void setWarningHandler(const WarningHandler &handler);

    // Reads the root's first child element as the settings struct.
    static void readSettings(const XmlDataReader &root, Settings &settings);
    static void replaceEmptyFileNames(Settings &settings, const QDir &projectDir);

    // Upgrade of settings read from older files; throws Error for a newer file version.
    static void migrate(Settings &settings);
    static void migrateFromVersion0(Settings &settings);
    static void migrateFromVersion1(Settings &settings);
    static void migrateFromVersion2(Settings &settings);
    static void migrateFromVersion3(Settings &settings);
    static void migrateFromVersion4(Settings &settings);
    static void migrateFromVersion5(Settings &settings);
    static void migratePixiJs(Settings &settings);
    static void migrateLibGdxLegacyOutput(Settings &settings);
    static void migrateUnityPivotPoints(Settings &settings);
    static void migrateLegacyPacker(Settings &settings);
    // Replaces oldText by newText in the texture and data file names, in file-name parts only.
    static void replaceInFileNames(Settings &settings, const QString &oldText, const QString &newText);

private:
    static void loadInto(Settings &settings, const QString &fileName, QString &warnings);
    static void newFromStoredDefaults(Settings &settings, const QByteArray &stored);
};
