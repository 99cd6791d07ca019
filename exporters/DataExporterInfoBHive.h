#pragma once
// Description of the BHive JSON format (data format "bhive").

#include "exporters/DataExporterInfo.h"

class DataExporterInfoBHive : public DataExporterInfo
{
public:
    DataExporterInfoBHive();
    ~DataExporterInfoBHive() override;
    QSharedPointer<DataExporter> createExporter() const override;
};
