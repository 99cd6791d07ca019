// Description of the Spine texture atlas.

#include "exporters/DataExporterInfoSpine.h"

#include "exporters/DataExporterLibGdx.h"
#include "exporters/ExporterPropertyInfo.h"
#include "exporters/FileTypeInfo.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

DataExporterInfoSpine::DataExporterInfoSpine()
    : DataExporterInfo(QStringLiteral("spine"), QStringLiteral("Spine"), tr("Texture atlas for Spine"))
{
    addFileType((new FileTypeInfo(QStringLiteral("data"), tr("Data file"), OutOfMemorySafe::listOf({QStringLiteral("atlas"), QStringLiteral("atlas.txt")}), tr("texture atlas file for Spine")))->setHasSeparateMultiPackFiles(false));
    setSupportsRotation(true);
    setSupportsTrimming(true);
    setRotationDirection(CounterClockwise);
    addProperty(new ExporterPropertyInfo(QStringLiteral("legacy-output"), id(), ExporterPropertyInfo::Bool,
                                         QStringLiteral("Legacy output"),
                                         QStringLiteral("Generate old data file format"), QStringLiteral("false"), true));
}

DataExporterInfoSpine::~DataExporterInfoSpine() = default;

QSharedPointer<DataExporter> DataExporterInfoSpine::createExporter() const
{
    return QSharedPointer<DataExporterSpine>::create(this);
}
