#pragma once
// Writer of the Moai Lua script: per sheet a file that returns one table with the sheet's
// file name and a frame per sprite (rectangle of its kept pixels, texture coordinates,
// untrimmed size, trim and rotation flags). Names are written as escaped Lua strings.

#include "exporters/DataExporter.h"

class DataExporterMoai : public DataExporter
{
    Q_OBJECT
public:
    explicit DataExporterMoai(const DataExporterInfo *info);
    ~DataExporterMoai() override;
    void writeData(const DataFileWriteContext &context) override;
};
