#pragma once
// Description of CSS sprites for web pages (data format "css-simple").

#include "exporters/DataExporterInfo.h"

class DataExporterInfoCSS : public DataExporterInfo
{
public:
    DataExporterInfoCSS();
    ~DataExporterInfoCSS() override;
    QSharedPointer<DataExporter> createExporter() const override;
};
