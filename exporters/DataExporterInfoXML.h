#pragma once
// Description of the generic XML data format (data format "xml").

#include "exporters/DataExporterInfo.h"

class DataExporterInfoXML : public DataExporterInfo
{
public:
    explicit DataExporterInfoXML(int variant);
    ~DataExporterInfoXML() override;
    QSharedPointer<DataExporter> createExporter() const override;

private:
    int mVariant;
};
