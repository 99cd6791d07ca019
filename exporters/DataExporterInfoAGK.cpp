// Description of the AppGameKit text format; its writer is not part of this build yet.

#include "exporters/DataExporterInfoAGK.h"

#include "exporters/FileTypeInfo.h"

DataExporterInfoAGK::DataExporterInfoAGK()
    : DataExporterInfo(QStringLiteral("agk"), QStringLiteral("AppGameKit"), tr("Format for AppGameKit"))
{
    addFileType((new FileTypeInfo(QStringLiteral("data"), tr("Data file"), QStringLiteral("txt"), tr("txt file for AppGameKit"))));
    setSupportsRotation(false);
    setSupportsTrimming(false);
    setSupportsTrimSpriteNames(true);
    setSupportsTextureSubPath(true);
}

DataExporterInfoAGK::~DataExporterInfoAGK() = default;

QSharedPointer<DataExporter> DataExporterInfoAGK::createExporter() const
{
    throwWriterUnavailable();
}
