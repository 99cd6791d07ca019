#pragma once
// Description of the MonoGame.Extended JSON atlas (data format "monogame-extended").

#include "exporters/DataExporterInfo.h"

class DataExporterInfoJSONOptimized : public DataExporterInfo
{
public:
    explicit DataExporterInfoJSONOptimized(int variant);
    ~DataExporterInfoJSONOptimized() override;
    QSharedPointer<DataExporter> createExporter() const override;

private:
    int mVariant;
};
