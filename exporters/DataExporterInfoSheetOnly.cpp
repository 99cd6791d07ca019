// Description of the sheet-only format; it adds no data-file kind.

#include "exporters/DataExporterInfoSheetOnly.h"

DataExporterInfoSheetOnly::DataExporterInfoSheetOnly()
    : DataExporterInfo(QStringLiteral("spritesheet-only"), tr("Sprite sheet only (no data file)"),
                       tr("Exports only the sprite sheet without data file"))
{
}

DataExporterInfoSheetOnly::~DataExporterInfoSheetOnly() = default;

QSharedPointer<DataExporter> DataExporterInfoSheetOnly::createExporter() const
{
    throwWriterUnavailable();
}
