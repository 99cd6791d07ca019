// Description of the Moai Lua script.

#include "exporters/DataExporterInfoMoai.h"

#include "exporters/DataExporterMoai.h"
#include "exporters/FileTypeInfo.h"

DataExporterInfoMoai::DataExporterInfoMoai()
    : DataExporterInfo(QStringLiteral("moai"), QStringLiteral("Moai"), tr("Format for Moai"))
{
    addFileType((new FileTypeInfo(QStringLiteral("data"), tr("Data file"), QStringLiteral("lua"), tr("lua file for Moai"))));
    setSupportsRotation(true);
    setSupportsTrimming(true);
    setSupportsTrimSpriteNames(true);
    setSupportsTextureSubPath(true);
}

DataExporterInfoMoai::~DataExporterInfoMoai() = default;

QSharedPointer<DataExporter> DataExporterInfoMoai::createExporter() const
{
    return QSharedPointer<DataExporterMoai>::create(this);
}
