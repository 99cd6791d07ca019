#pragma once
// What a publishing job needs of the data format's writer: the search for the project's
// existing outputs, the names it will write, and the writing itself. Writers are made per
// job from the data-format registry, or by a factory a test installs.

#include "settings/PlannedOutput.h"

#include <QList>
#include <QSharedPointer>
#include <QStringList>

#include <functional>

class IAbortCheck;
class ILogListener;
class PackedResult;
class SettingsBase;

class PackerJobWriter
{
public:
    using Factory = std::function<QSharedPointer<PackerJobWriter>(const QString &dataFormat)>;

    virtual ~PackerJobWriter();

    // 0 clockwise, 1 counter-clockwise.
    virtual int rotationDirection() const = 0;
    virtual void setLogListener(ILogListener *listener) = 0;
    // kind 0: single-sheet names; 1: numbered from the first number; 2: numbered from the third.
    virtual QStringList findDataFiles(const QSharedPointer<SettingsBase> &settings, int kind) const = 0;
    virtual QStringList findSheetFiles(const QSharedPointer<SettingsBase> &settings, int kind) const = 0;
    virtual QStringList existingDataFiles(const QSharedPointer<SettingsBase> &settings) const = 0;
    virtual QStringList outputFiles(const QSharedPointer<SettingsBase> &settings) const = 0;
    virtual void formatHints(const QSharedPointer<SettingsBase> &settings);
    // Every file the export of results writes, with the setting that names it.
    virtual QList<PlannedOutput> filesToWrite(const QSharedPointer<SettingsBase> &settings,
                                              const QList<PackedResult> &results) const = 0;
    // Written unchanged into every data file.
    virtual void setSmartUpdateKey(const QString &key) = 0;
    // Throws Error.
    virtual void exportResult(const QSharedPointer<SettingsBase> &settings, const QList<PackedResult> &results,
                              const IAbortCheck *abortCheck) = 0;

    // The installed factory's writer, else the data-format registry's; null for an unknown
    // format. Throws Error for a known format whose writer is not available.
    static QSharedPointer<PackerJobWriter> create(const QString &dataFormat);
    static void setFactory(const Factory &factory);
};
