// Description of the BHive JSON format.

#include "exporters/DataExporterInfoBHive.h"

#include "exporters/DataExporterBHive.h"
#include "exporters/FileTypeInfo.h"

DataExporterInfoBHive::DataExporterInfoBHive()
    : DataExporterInfo(QStringLiteral("bhive"), QStringLiteral("BHive"), tr("Format for BHive"))
{
    addFileType((new FileTypeInfo(QStringLiteral("data"), tr("Data file"), QStringLiteral("json"), tr("json file for BHive"))));
    setSupportsRotation(true);
    setSupportsTrimming(true);
    setSupportsTrimSpriteNames(false);
    setSupportsTextureSubPath(true);
}

DataExporterInfoBHive::~DataExporterInfoBHive() = default;

QSharedPointer<DataExporter> DataExporterInfoBHive::createExporter() const
{
    return QSharedPointer<DataExporterBHive>::create(this);
}
