// Description of the XML texture atlas of Sparrow and Starling.

#include "exporters/DataExporterInfoSparrow.h"

#include "exporters/DataExporterSparrow.h"
#include "exporters/FileTypeInfo.h"
#include "settings/Settings.h"

DataExporterInfoSparrow::DataExporterInfoSparrow()
    : DataExporterInfo(QStringLiteral("sparrow"), QStringLiteral("Sparrow / Starling"), tr("xml file for Sparrow/Starling SDK"))
{
    addFileType((new FileTypeInfo(QStringLiteral("data"), tr("Data file"), QStringLiteral("xml"), tr("XML file for Sparrow/Starling SDK"))));
    setSupportsRotation(true);
    setSupportsTrimming(true);
    setSupportsPivotPoint(true);
}

DataExporterInfoSparrow::~DataExporterInfoSparrow() = default;

QSharedPointer<DataExporter> DataExporterInfoSparrow::createExporter() const
{
    return QSharedPointer<DataExporterSparrow>::create(this);
}

void DataExporterInfoSparrow::applyDefaultSettings(const ExportSettingsPtr &settings, bool withProject) const
{
    DataExporterInfo::applyDefaultSettings(settings, withProject);
    settings->globalSpriteSettings()->setDefaultPivotPoint(QPointF(0, 0));
}
