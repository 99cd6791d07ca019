#pragma once
// Writer of "spritesheet-only": the writer base writes the sheets; there is no data file.
// Also home of the list of image formats that can serve as sprites.

#include "exporters/DataExporter.h"

#include <QMap>

class DataExporterSheetOnly : public DataExporter
{
    Q_OBJECT
public:
    explicit DataExporterSheetOnly(const DataExporterInfo *info);
    ~DataExporterSheetOnly() override;
    void writeData(const DataFileWriteContext &context) override;
};

// File suffix -> description of every image format the image plug-ins can read.
QMap<QString, QString> readableImageFormatDescriptions();
