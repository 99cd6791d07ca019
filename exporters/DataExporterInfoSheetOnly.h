#pragma once
// Description of "spritesheet-only": sheet images without any data file.

#include "exporters/DataExporterInfo.h"

class DataExporterInfoSheetOnly : public DataExporterInfo
{
public:
    DataExporterInfoSheetOnly();
    ~DataExporterInfoSheetOnly() override;
    QSharedPointer<DataExporter> createExporter() const override;
    void applyDefaultSettings(const ExportSettingsPtr &settings, bool withProject) const override;
};
