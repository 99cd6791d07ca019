#pragma once
// Writers of the three small line-based formats, one file per sheet: Gideros (a comma-separated
// line per sprite with trim offsets), AppGameKit (a colon-separated line per sprite) and
// Slick2D (the sheet name, then a brace block per sprite). The formats have no escape syntax;
// a name that would break a line is reported as a warning.

#include "exporters/DataExporter.h"

class DataExporterGideros : public DataExporter
{
    Q_OBJECT
public:
    explicit DataExporterGideros(const DataExporterInfo *info);
    ~DataExporterGideros() override;
    void writeData(const DataFileWriteContext &context) override;
};

class DataExporterAGK : public DataExporter
{
    Q_OBJECT
public:
    explicit DataExporterAGK(const DataExporterInfo *info);
    ~DataExporterAGK() override;
    void writeData(const DataFileWriteContext &context) override;
};

class DataExporterSlick2D : public DataExporter
{
    Q_OBJECT
public:
    explicit DataExporterSlick2D(const DataExporterInfo *info);
    ~DataExporterSlick2D() override;
    void writeData(const DataFileWriteContext &context) override;
};
