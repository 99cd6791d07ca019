// Description of the sheet-only format; it adds no data-file kind.

#include "exporters/DataExporterInfoSheetOnly.h"

#include "exporters/DataExporterSheetOnly.h"
#include "settings/Settings.h"

DataExporterInfoSheetOnly::DataExporterInfoSheetOnly()
    : DataExporterInfo(QStringLiteral("spritesheet-only"), tr("Sprite sheet only (no data file)"),
                       tr("Exports only the sprite sheet without data file"))
{
}

DataExporterInfoSheetOnly::~DataExporterInfoSheetOnly() = default;

QSharedPointer<DataExporter> DataExporterInfoSheetOnly::createExporter() const
{
    return QSharedPointer<DataExporterSheetOnly>::create(this);
}

void DataExporterInfoSheetOnly::applyDefaultSettings(const ExportSettingsPtr &settings, bool withProject) const
{
    DataExporterInfo::applyDefaultSettings(settings, withProject);
    settings->globalSpriteSettings()->setExtrude(0);
    settings->setAutoAliasEnabled(false);
}
