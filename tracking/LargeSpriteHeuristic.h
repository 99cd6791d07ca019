#pragma once
// Describes a very large image the user added: whether a data file of the same base name lies
// beside it and, when none does, how opaque it is and into how many islands it falls. Pure
// functions, no state: the pixel analysis runs on a worker thread.

#include <QImage>
#include <QMap>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QStringList>

class OutlineTracer;

namespace LargeSpriteHeuristic {

struct PixelAnalysis
{
    bool solid = false;
    int islands = 0;
    QSize trimmedSize;
    bool tracingFailed = false;
    bool decodeFailed = false;
};

// In the order that decides which data file wins when several exist.
const QStringList &knownDataFileExtensions();

bool isLarge(const QSize &size);
QString findDataFile(const QString &imagePath);
PixelAnalysis analyzePixels(const QImage &image);
// With a given tracer, so a failing one can stand in.
PixelAnalysis analyzePixels(const QImage &image, OutlineTracer &tracer);
QMap<QString, QString> makeEventDetails(const QSize &size, const QString &dataFileExtension,
                                        const PixelAnalysis &analysis = {});

} // namespace LargeSpriteHeuristic

Q_DECLARE_METATYPE(LargeSpriteHeuristic::PixelAnalysis)
