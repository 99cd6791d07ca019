#pragma once
// Description of the Gideros text format (data format "gideros").

#include "exporters/DataExporterInfo.h"

class DataExporterInfoGideros : public DataExporterInfo
{
public:
    DataExporterInfoGideros();
    ~DataExporterInfoGideros() override;
    QSharedPointer<DataExporter> createExporter() const override;
};
