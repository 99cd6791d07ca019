// Description of the Flame Engine texture atlas.

#include "exporters/DataExporterInfoFlame.h"

#include "exporters/DataExporterLibGdx.h"
#include "exporters/FileTypeInfo.h"

DataExporterInfoFlame::DataExporterInfoFlame()
    : DataExporterInfo(QStringLiteral("flame"), QStringLiteral("Flame Engine"), tr("Texture atlas for Flame Engine"))
{
    addFileType((new FileTypeInfo(QStringLiteral("data"), tr("Data file"), QStringLiteral("atlas"), tr("texture atlas file for Flame")))->setHasSeparateMultiPackFiles(false));
    setSupportsRotation(true);
    setSupportsTrimming(true);
    setSupportsLibGdxFiltering(true);
    setSupportsScale9(true);
    setSupportsAnimations(true);
    setRotationDirection(CounterClockwise);
}

DataExporterInfoFlame::~DataExporterInfoFlame() = default;

QSharedPointer<DataExporter> DataExporterInfoFlame::createExporter() const
{
    return QSharedPointer<DataExporterFlame>::create(this);
}
