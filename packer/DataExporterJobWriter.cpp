#include "packer/DataExporterJobWriter.h"

#include "exporters/DataExporter.h"
#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "sprites/PackedResult.h"

QSharedPointer<PackerJobWriter> DataExporterJobWriter::forFormat(const QString &dataFormat)
{
    const DataExporterInfo *info = DataExporterRegistry::instance()->find(dataFormat);
    if (!info)
        return {};
    return QSharedPointer<DataExporterJobWriter>::create(info->createExporter());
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
    return mExporter->findExistingDataFiles(settings, kind);
}

QStringList DataExporterJobWriter::findSheetFiles(const QSharedPointer<SettingsBase> &settings, int kind) const
{
    return mExporter->findExistingSheetFiles(settings, kind);
}

QStringList DataExporterJobWriter::existingDataFiles(const QSharedPointer<SettingsBase> &settings) const
{
    return mExporter->existingDataFiles(settings);
}

QStringList DataExporterJobWriter::outputFiles(const QSharedPointer<SettingsBase> &settings) const
{
    return mExporter->existingSheetFiles(settings);
}

void DataExporterJobWriter::formatHints(const QSharedPointer<SettingsBase> &settings)
{
    mExporter->formatHints(settings);
}

QStringList DataExporterJobWriter::filesToWrite(const QSharedPointer<SettingsBase> &settings,
                                                const QList<PackedResult> &results) const
{
    return mExporter->outputFiles(settings, results);
}

void DataExporterJobWriter::setSmartUpdateKey(const QString &key)
{
    mExporter->setSmartUpdateKey(key);
}

void DataExporterJobWriter::exportResult(const QSharedPointer<SettingsBase> &settings,
                                         const QList<PackedResult> &results, const IAbortCheck *abortCheck)
{
    mExporter->exportResult(settings, results, abortCheck);
}
