#pragma once
// Writer of the CEGUI / OGRE imageset: one "Imageset" element naming the sheet and its size,
// one "Image" element per sprite with its rectangle in the sheet.

#include "exporters/DataExporter.h"

class DataExporterCEGUI : public DataExporter
{
    Q_OBJECT
public:
    explicit DataExporterCEGUI(const DataExporterInfo *info);
    ~DataExporterCEGUI() override;
    void writeData(const DataFileWriteContext &context) override;
};
