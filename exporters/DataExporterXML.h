#pragma once
// Writer of the generic XML format: one file per sheet, a "sprite" element per sprite
// (aliases included) with its frame, pivot, trim offsets, rotation flag and polygon data.

#include "exporters/DataExporter.h"

class PackedSprite;
class QXmlStreamWriter;

class DataExporterXML : public DataExporter
{
    Q_OBJECT
public:
    explicit DataExporterXML(const DataExporterInfo *info);
    ~DataExporterXML() override;

    void writeData(const DataFileWriteContext &context) override;

private:
    void writeSprite(QXmlStreamWriter &xml, const PackedSprite &sprite, const QString &name, bool writePivot) const;
};
