#pragma once
// Description of the generic XML data format (data format "xml").

#include "exporters/DataExporterInfo.h"

class DataExporterInfoXML : public DataExporterInfo
{
    Q_DECLARE_TR_FUNCTIONS(DataExporterInfoXML)

public:
    explicit DataExporterInfoXML(int variant);
    ~DataExporterInfoXML() override;
    QSharedPointer<DataExporter> createExporter() const override;

private:
    // Only variant 0 is defined, so nothing reads it yet.
    [[maybe_unused]] int mVariant;
};
