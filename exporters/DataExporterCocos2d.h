#pragma once
// Writer of the cocos2d property lists (format version 3, or 2 for the old variant): one
// property list per sheet with a frame dictionary per sprite and the sheet's metadata; for
// cocos2d-x also a header and source that name every frame (DataExporterCocos2dCode.cpp).

#include "exporters/DataExporter.h"

#include <QMap>
#include <QVariantMap>

class PackedSprite;
class QTextStream;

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

    // Animation identifier -> frame number -> plain sprite name.
    using AnimationTable = QMap<QString, QMap<int, QString>>;
    // The property lists of every sheet, as the generated code loads them.
    QStringList sheetDataFileNames(const DataFileWriteContext &context) const;
    AnimationTable collectAnimations(const QStringList &plainNames, const DataFileWriteContext &context) const;

private:
    void writePlist(const DataFileWriteContext &context);
    void writeHeader(const DataFileWriteContext &context);
    void writeSource(const DataFileWriteContext &context);
    void writeAddSpriteFramesToCache(QTextStream &out, const DataFileWriteContext &context,
                                     const QString &className) const;
    QVariantMap frameDictionary(const DataFileWriteContext &context, const PackedSprite &sprite) const;
    QVariantMap metadata(const DataFileWriteContext &context) const;

    int mVariant;
};
