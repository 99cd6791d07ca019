// Description of the Gideros text format.

#include "exporters/DataExporterInfoGideros.h"

#include "exporters/DataExporterPlainText.h"
#include "exporters/FileTypeInfo.h"

DataExporterInfoGideros::DataExporterInfoGideros()
    : DataExporterInfo(QStringLiteral("gideros"), QStringLiteral("Gideros"), tr("Format for Gideros"))
{
    addFileType((new FileTypeInfo(QStringLiteral("data"), tr("Data file"), QStringLiteral("txt"), tr("txt file for Gideros mobile"))));
    setSupportsRotation(false);
    setSupportsTrimming(true);
    setSupportsTrimSpriteNames(true);
    setSupportsTextureSubPath(true);
}

DataExporterInfoGideros::~DataExporterInfoGideros() = default;

QSharedPointer<DataExporter> DataExporterInfoGideros::createExporter() const
{
    return QSharedPointer<DataExporterGideros>::create(this);
}
