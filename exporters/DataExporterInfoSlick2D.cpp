// Description of the Slick2D definitions format.

#include "exporters/DataExporterInfoSlick2D.h"

#include "exporters/DataExporterPlainText.h"
#include "exporters/FileTypeInfo.h"

DataExporterInfoSlick2D::DataExporterInfoSlick2D()
    : DataExporterInfo(QStringLiteral("slick2d"), QStringLiteral("Slick2D"), tr("Format for Slick2D"))
{
    addFileType((new FileTypeInfo(QStringLiteral("data"), tr("Data file"), QStringLiteral("def"), tr("definitions file for Slick2D"))));
    setSupportsRotation(false);
    setSupportsTrimming(false);
    setSupportsTrimSpriteNames(true);
    setSupportsTextureSubPath(true);
}

DataExporterInfoSlick2D::~DataExporterInfoSlick2D() = default;

QSharedPointer<DataExporter> DataExporterInfoSlick2D::createExporter() const
{
    return QSharedPointer<DataExporterSlick2D>::create(this);
}
