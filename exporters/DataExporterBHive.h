#pragma once
// Writer of the BHive JSON format: per sheet a "frames" object with one member per sprite and
// a "meta" object describing the sheet. Built line by line; names are JSON-escaped.

#include "exporters/DataExporter.h"

class DataExporterBHive : public DataExporter
{
    Q_OBJECT
public:
    explicit DataExporterBHive(const DataExporterInfo *info);
    ~DataExporterBHive() override;
    void writeData(const DataFileWriteContext &context) override;
};
