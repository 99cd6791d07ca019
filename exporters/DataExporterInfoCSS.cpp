// Description of CSS sprites for web pages; its writer is not part of this build yet.

#include "exporters/DataExporterInfoCSS.h"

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
    throwWriterUnavailable();
}
