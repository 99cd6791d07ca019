// Description of the libGDX texture atlas.

#include "exporters/DataExporterInfoLibGdx.h"

#include "exporters/DataExporterLibGdx.h"
#include "exporters/ExporterPropertyInfo.h"
#include "exporters/FileTypeInfo.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

DataExporterInfoLibGdx::DataExporterInfoLibGdx()
    : DataExporterInfo(QStringLiteral("libgdx"), QStringLiteral("LibGDX"), tr("Texture atlas for libGDX"))
{
    addFileType((new FileTypeInfo(QStringLiteral("data"), tr("Data file"), OutOfMemorySafe::listOf({QStringLiteral("atlas"), QStringLiteral("txt")}), tr("texture atlas file for libGDX")))->setHasSeparateMultiPackFiles(false));
    setSupportsRotation(true);
    setSupportsTrimming(true);
    setSupportsLibGdxFiltering(true);
    setSupportsScale9(true);
    setSupportsAnimations(true);
    setRotationDirection(CounterClockwise);
    addProperty(new ExporterPropertyInfo(QStringLiteral("legacy-output"), id(), ExporterPropertyInfo::Bool,
                                         QStringLiteral("Legacy output"),
                                         QStringLiteral("Generate old data file format"), QStringLiteral("false"), true));
}

DataExporterInfoLibGdx::~DataExporterInfoLibGdx() = default;

QSharedPointer<DataExporter> DataExporterInfoLibGdx::createExporter() const
{
    return QSharedPointer<DataExporterLibGdx>::create(this);
}
