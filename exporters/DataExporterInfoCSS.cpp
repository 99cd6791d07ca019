// Description of CSS sprites for web pages.

#include "exporters/DataExporterInfoCSS.h"

#include "exporters/DataExporterCSS.h"
#include "exporters/FileTypeInfo.h"

DataExporterInfoCSS::DataExporterInfoCSS()
    : DataExporterInfo(QStringLiteral("css-simple"), QStringLiteral("CSS (simple)"), tr("Simple CSS sprite format for web design"))
{
    addFileType((new FileTypeInfo(QStringLiteral("data"), tr("Data file"), QStringLiteral("css"), tr("CSS style sheet file"))));
    setSupportsRotation(false);
    setSupportsTrimming(false);
    setSupportsNPOT(true);
    setSupportsTrimSpriteNames(false);
    setSupportsTextureSubPath(false);
}

DataExporterInfoCSS::~DataExporterInfoCSS() = default;

QSharedPointer<DataExporter> DataExporterInfoCSS::createExporter() const
{
    return QSharedPointer<DataExporterCSS>::create(this);
}
