#include "packer/DataExporterJobWriter.h"

#include "exporters/DataExporter.h"
#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "packer/JobSettings.h"
#include "qrv_tools/core/MakeShared.h"
#include "settings/Settings.h"
#include "sprites/PackedResult.h"

namespace {
// The writers read derived project values (default names, variants); a bare settings record
// gets them through a project object holding the same values.
QSharedPointer<Settings> asProject(const QSharedPointer<SettingsBase> &settings)
{
    if (QSharedPointer<Settings> project = settings.dynamicCast<Settings>())
        return project;
    auto project = makeShared<Settings>();
    project->assignFrom(*settings);
    project->setProjectFileName(JobSettings::projectFileName(*settings));
    return project;
}
} // namespace

QSharedPointer<PackerJobWriter> DataExporterJobWriter::forFormat(const QString &dataFormat)
{
    const DataExporterInfo *info = DataExporterRegistry::instance()->find(dataFormat);
    if (!info)
        return {};
    // A registered format may be unable to make an exporter; the job then reports an unknown
    // exporter instead of writing through nothing.
    QSharedPointer<DataExporter> exporter = info->createExporter();
    if (!exporter)
        return {};
    return makeShared<DataExporterJobWriter>(exporter);
}

int DataExporterJobWriter::rotationDirection() const
{
    return mExporter->info() ? mExporter->info()->rotationDirection() : 0;
}

void DataExporterJobWriter::setLogListener(ILogListener *listener)
{
    mExporter->setLogListener(listener);
}

QStringList DataExporterJobWriter::findDataFiles(const QSharedPointer<SettingsBase> &settings, int kind) const
{
    return mExporter->findExistingDataFiles(asProject(settings), kind);
}

QStringList DataExporterJobWriter::findSheetFiles(const QSharedPointer<SettingsBase> &settings, int kind) const
{
    return mExporter->findExistingSheetFiles(asProject(settings), kind);
}

QStringList DataExporterJobWriter::existingDataFiles(const QSharedPointer<SettingsBase> &settings) const
{
    return mExporter->existingDataFiles(asProject(settings));
}

QStringList DataExporterJobWriter::outputFiles(const QSharedPointer<SettingsBase> &settings) const
{
    return mExporter->existingSheetFiles(asProject(settings));
}

void DataExporterJobWriter::formatHints(const QSharedPointer<SettingsBase> &settings)
{
    mExporter->formatHints(asProject(settings));
}

QList<PlannedOutput> DataExporterJobWriter::filesToWrite(const QSharedPointer<SettingsBase> &settings,
                                                         const QList<PackedResult> &results) const
{
    return mExporter->plannedOutputs(asProject(settings), results);
}

void DataExporterJobWriter::setSmartUpdateKey(const QString &key)
{
    mExporter->setSmartUpdateKey(key);
}

void DataExporterJobWriter::exportResult(const QSharedPointer<SettingsBase> &settings,
                                         const QList<PackedResult> &results, const IAbortCheck *abortCheck)
{
    mExporter->exportResult(asProject(settings), results, abortCheck);
}
