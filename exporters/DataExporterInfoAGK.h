#pragma once
// Description of the AppGameKit text format (data format "agk").

#include "exporters/DataExporterInfo.h"

class DataExporterInfoAGK : public DataExporterInfo
{
public:
    DataExporterInfoAGK();
    ~DataExporterInfoAGK() override;
    QSharedPointer<DataExporter> createExporter() const override;
};
