#pragma once
// The console run's option parser: options are registered from ordered lists of
// OptionDefinition records, every registration re-parses the whole argument list, typed
// readers turn option texts into checked values, and process() interprets the options of the
// chosen run mode into the project settings. Every refusal throws Error with the message that
// the console prints; nothing here exits, and nothing is written to disk.

#include "app/ImageCompareParameters.h"
#include "app/OptionDefinition.h"

#include <QCommandLineParser>
#include <QPointF>
#include <QRgb>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>

#include <functional>

class DataExporterInfo;
class IConsoleOutput;
class ProjectController;
class Settings;
class StringList;

class CommandLineParser
{
public:
    enum RunMode {
        Pack = 0,
        ForcedPack = 1,
        ConvertTexture = 2,
        Help = 3,
        Version = 4,
        ExporterList = 5,
        ConvertTextureUsage = 8,
        ImageCompare = 9,
        ScreenshotModeOn = 10,
        ScreenshotModeOff = 11,
        FlushSettings = 12,
        SaveProject = 13,
    };

    // Base part only, for the setup stage; arguments: the program path first.
    explicit CommandLineParser(const QStringList &arguments);
    // The full parser of one interpretation; registers the setup and general options.
    CommandLineParser(const QStringList &arguments, IConsoleOutput *console, ProjectController *controller);
    virtual ~CommandLineParser();

    // Mode from the general options alone.
    int runMode() const;
    // Reads the options of the mode into the controller's settings and returns the final mode.
    // projectFileCount: project files of the run for the first interpretation, 1 on top of a
    // loaded project file.
    int process(int projectFileCount);
    // Works on any parser with the setup options registered; empty when the option is absent.
    static QString readCustomExportersDirectory(const CommandLineParser &parser);
    void deriveTextureFormat();

    const DataExporterInfo *readSheetAndFormat(bool hasProjectFile);
    void readAlgorithmOptions();
    void readPaddingAndTrimOptions();
    void readSizeOptions();
    void readVariantOptions();
    void readTextureOptions();
    void readNormalMapOptions();
    int readDataOptions(const DataExporterInfo *format, bool hasProjectFile);
    int readConvertTextureOptions();
    void checkUnusedArguments(int mode, int projectFileCount);
    void appendOptionValues(const QString &name, StringList &list) const;

    QString savePath() const { return mSavePath; }
    const ImageCompareParameters &imageCompare() const { return mImageCompare; }
    QSharedPointer<Settings> settings() const { return mSettings; }
    bool verbose() const { return mVerbose; }
    // Generated option names that another option already held; they are left out.
    QStringList clashingOptionNames() const { return mClashingOptionNames; }
    // The full help is printed before the unknown-argument and nothing-to-pack refusals.
    void setHelpPrinter(std::function<void()> printer) { mHelpPrinter = std::move(printer); }

    // Registers the options, re-parses the arguments and checks that every value-taking
    // option received a real value. May be called several times.
    void addOptionDefinitions(const OptionDefinitionList &definitions);
    void checkOptionValues() const;

    bool isSet(const QString &name) const;
    QString stringValue(const QString &name) const;
    QStringList values(const QString &name) const;
    QStringList positionalArguments() const;
    QStringList unknownOptionNames() const;
    bool isKnownOption(const QString &name) const { return mKnownOptionNames.contains(name); }

    // Range-checked readers; call only for options that are set.
    qint32 intValue(const QString &name, qint32 minimum, qint32 maximum) const;
    quint32 uintValue(const QString &name, quint32 minimum, quint32 maximum) const;
    float floatValue(const QString &name, float minimum, float maximum) const;
    QPointF pointValue(const QString &name) const;
    QRgb colorValue(const QString &name) const;

protected:
    [[noreturn]] void throwRangeError(const QString &name, const QString &kind, const QString &value,
                                      double minimum, double maximum) const;

    QCommandLineParser mParser;
    QStringList mArguments;
    // Registration order, so the first faulty option reported is stable.
    QStringList mValueOptionNames;
    QSet<QString> mKnownOptionNames;
    IConsoleOutput *mConsole = nullptr;
    ProjectController *mController = nullptr;

private:
    void printHelp() const;
    QString readContentProtectionKey(const QString &value) const;
    bool isGeneratedOptionSet(const QString &name) const;

    QString mSavePath;
    ImageCompareParameters mImageCompare;
    QSharedPointer<Settings> mSettings;
    bool mVerbose = false;
    QStringList mClashingOptionNames;
    std::function<void()> mHelpPrinter;
};
