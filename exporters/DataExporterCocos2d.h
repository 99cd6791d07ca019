#pragma once
// Writer of the cocos2d property lists (format version 3, or 2 for the old variant): one
// property list per sheet with a frame dictionary per sprite and the sheet's metadata.

#include "exporters/DataExporter.h"

#include <QVariantMap>

class PackedSprite;

class DataExporterCocos2d : public DataExporter
{
    Q_OBJECT
public:
    DataExporterCocos2d(const DataExporterInfo *info, int variant);
    ~DataExporterCocos2d() override;

    void writeData(const DataFileWriteContext &context) override;

    // Empty for pixel formats that have no cocos2d name.
    static QString pixelFormatName(int outputFormat);
    static bool writesPixelFormat(int textureFormat);

private:
    void writePlist(const DataFileWriteContext &context);
    void writeHeader(const DataFileWriteContext &context);
    void writeSource(const DataFileWriteContext &context);
    QVariantMap frameDictionary(const DataFileWriteContext &context, const PackedSprite &sprite) const;
    QVariantMap metadata(const DataFileWriteContext &context) const;

    int mVariant;
};
