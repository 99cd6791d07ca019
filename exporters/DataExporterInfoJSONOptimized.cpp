// Description of the MonoGame.Extended JSON atlas.

#include "exporters/DataExporterInfoJSONOptimized.h"

#include "exporters/DataExporterJSONOptimized.h"
#include "exporters/FileTypeInfo.h"
#include "settings/Settings.h"

DataExporterInfoJSONOptimized::DataExporterInfoJSONOptimized(int variant)
    : DataExporterInfo(QStringLiteral("monogame-extended"), QStringLiteral("MonoGame.Extended"),
                       tr("MonoGame.Extended (www.monogameextended.net)")),
      mVariant(variant)
{
    setSupportsRotation(true);
    setSupportsTrimming(true);
    setSupportsPivotPoint(true);
    setSupportsTrimSpriteNames(true);
    setSupportsTextureSubPath(false);
    setReferencesTextureRelativeToDataFile(true);
    setUsesSeparateTextureBaseName(true);
    addFileType(new FileTypeInfo(QStringLiteral("data"), tr("Data file"), QStringLiteral("json"),
                                 tr("JSON atlas data for MonoGame.Extended")));
}

DataExporterInfoJSONOptimized::~DataExporterInfoJSONOptimized() = default;

QSharedPointer<DataExporter> DataExporterInfoJSONOptimized::createExporter() const
{
    return QSharedPointer<DataExporterJSONOptimized>::create(this, mVariant);
}

void DataExporterInfoJSONOptimized::applyDefaultSettings(const ExportSettingsPtr &settings, bool withProject) const
{
    DataExporterInfo::applyDefaultSettings(settings, withProject);
    if (mVariant == 0) {
        settings->setTrimSpriteNames(true);
        settings->globalSpriteSettings()->setDefaultPivotPoint(QPointF(0, 0));
    }
}
