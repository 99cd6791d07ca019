#pragma once
// Description of the Moai Lua script (data format "moai").

#include "exporters/DataExporterInfo.h"

class DataExporterInfoMoai : public DataExporterInfo
{
public:
    DataExporterInfoMoai();
    ~DataExporterInfoMoai() override;
    QSharedPointer<DataExporter> createExporter() const override;
};
