// Description of the generic XML data format.

#include "exporters/DataExporterInfoXML.h"

#include "exporters/DataExporterXML.h"
#include "exporters/FileTypeInfo.h"

DataExporterInfoXML::DataExporterInfoXML(int variant)
    : DataExporterInfo(QStringLiteral("xml"), QStringLiteral("XML (generic)"), tr("Generic XML format")),
      mVariant(variant)
{
    addFileType((new FileTypeInfo(QStringLiteral("data"), tr("Data file"), QStringLiteral("xml"),
                                  tr("simple, generic XML file")))
                    ->setOptional(true));
    setSupportsRotation(true);
    setSupportsTrimming(true);
    setSupportsPivotPoint(true);
    setSupportsPolygonPacking(true);
    setSupportsTrimSpriteNames(true);
    setSupportsTextureSubPath(true);
}

DataExporterInfoXML::~DataExporterInfoXML() = default;

QSharedPointer<DataExporter> DataExporterInfoXML::createExporter() const
{
    return QSharedPointer<DataExporterXML>::create(this);
}
