#pragma once
// Description of the Spine texture atlas (data format "spine").

#include "exporters/DataExporterInfo.h"

class DataExporterInfoSpine : public DataExporterInfo
{
public:
    DataExporterInfoSpine();
    ~DataExporterInfoSpine() override;
    QSharedPointer<DataExporter> createExporter() const override;
};
