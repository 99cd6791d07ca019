#pragma once
// Writer of the Sparrow/Starling XML texture atlas: one file per sheet, a "SubTexture" element
// per sprite (aliases included) with its place, rotation, trim frame and pivot.

#include "exporters/DataExporter.h"

class PackedSprite;
class QXmlStreamWriter;

class DataExporterSparrow : public DataExporter
{
    Q_OBJECT
public:
    explicit DataExporterSparrow(const DataExporterInfo *info);
    ~DataExporterSparrow() override;

    void writeData(const DataFileWriteContext &context) override;

private:
    void writeSubTexture(QXmlStreamWriter &xml, const PackedSprite &sprite, bool writePivot) const;
};
