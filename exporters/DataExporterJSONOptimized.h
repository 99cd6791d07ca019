#pragma once
// Writer of the MonoGame.Extended JSON atlas: a "textures" array with one texture object per
// data file, its frames keyed by sprite name, then a "meta" object. Built line by line so the
// layout stays fixed; names are JSON-escaped.

#include "exporters/DataExporter.h"

class DataFileWriteContext;
class PackedSprite;
class PackedTexture;
class QTextStream;

class DataExporterJSONOptimized : public DataExporter
{
    Q_OBJECT
public:
    DataExporterJSONOptimized(const DataExporterInfo *info, int variant);
    ~DataExporterJSONOptimized() override;
    void writeData(const DataFileWriteContext &context) override;

private:
    void writeTexture(const PackedTexture &texture, const QString &indent);
    void writeFrame(const PackedSprite &sprite, const QString &indent);

    int mVariant;
    // Bound to the text of the file being written; null outside writeData.
    QTextStream *mStream = nullptr;
    const DataFileWriteContext *mContext = nullptr;
};
