// Description of the AppGameKit text format.

#include "exporters/DataExporterInfoAGK.h"

#include "exporters/DataExporterPlainText.h"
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
    return QSharedPointer<DataExporterAGK>::create(this);
}
