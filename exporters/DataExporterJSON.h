#pragma once
// Writer of the JSON family: one text file per sheet with the frames as a hash keyed by
// sprite name or as an array, optional animations, and a meta block. The text is built
// line by line so layout and key order stay fixed for the consumers' parsers.

#include "exporters/DataExporter.h"

#include <QRect>

class PackedSprite;
class QTextStream;

class DataExporterJSON : public DataExporter
{
    Q_OBJECT
public:
    DataExporterJSON(const DataExporterInfo *info, int variant);
    ~DataExporterJSON() override;

    void formatHints(const ExportSettingsPtr &settings) override;
    void writeData(const DataFileWriteContext &context) override;

    static QString jsonRect(const QRect &rect);
    static QString jsonSize(const QSize &size);
    static QString jsonPoint(const QPointF &point);
    static QString jsonPointList(const QList<QPoint> &points);
    static QString jsonTriangleList(const QList<int> &indices);
    static QString jsonBorders(const QRect &borders, const QSize &size);

private:
    void writeFrame(QTextStream &out, const DataFileWriteContext &context, const PackedSprite &sprite) const;
    void writeFrameData(QTextStream &out, const DataFileWriteContext &context, const PackedSprite &sprite) const;
    void writeAnimations(QTextStream &out, const DataFileWriteContext &context) const;
    void writeMeta(QTextStream &out, const DataFileWriteContext &context) const;
    QString imageReference(const DataFileWriteContext &context) const;

    int mVariant;
    bool mHash = true;
};
