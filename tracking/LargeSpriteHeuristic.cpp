#include "tracking/LargeSpriteHeuristic.h"

#include "polygon/OutlineTracer.h"
#include "polygon/PolygonWithHoles.h"

#include <QDir>
#include <QFileInfo>
#include <QRect>

#include <exception>

namespace LargeSpriteHeuristic {

const QStringList &knownDataFileExtensions()
{
    static const QStringList extensions{
        QStringLiteral("plist"), QStringLiteral("json"),        QStringLiteral("xml"),  QStringLiteral("fnt"),
        QStringLiteral("css"),   QStringLiteral("mwsheet"),     QStringLiteral("txt"),  QStringLiteral("cocos2d"),
        QStringLiteral("lua"),   QStringLiteral("js"),          QStringLiteral("atlas"), QStringLiteral("spritesheet"),
        QStringLiteral("pex"),   QStringLiteral("csv"),         QStringLiteral("yaml"), QStringLiteral("ccz")};
    return extensions;
}

bool isLarge(const QSize &size)
{
    return size.width() > 2047 || size.height() > 2047;
}

QString findDataFile(const QString &imagePath)
{
    const QFileInfo info(imagePath);
    const QDir dir(info.absolutePath());
    const QString base = info.completeBaseName();
    for (const QString &extension : knownDataFileExtensions()) {
        if (QFileInfo::exists(dir.filePath(base + QLatin1Char('.') + extension)))
            return extension;
    }
    return {};
}

namespace {

bool hasTranslucentPixel(const QImage &image)
{
    const QImage::Format f = image.format();
    const QImage argb = (f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied)
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) < 255)
                return true;
        }
    }
    return false;
}

} // namespace

PixelAnalysis analyzePixels(const QImage &image)
{
    OutlineTracer tracer;
    return analyzePixels(image, tracer);
}

PixelAnalysis analyzePixels(const QImage &image, OutlineTracer &tracer)
{
    PixelAnalysis result;
    if (image.isNull()) {
        result.decodeFailed = true;
        return result;
    }
    if (!image.hasAlphaChannel() || !hasTranslucentPixel(image)) {
        result.solid = true;
        result.trimmedSize = image.size();
        return result;
    }
    try {
        const QList<PolygonWithHoles> islands = tracer.trace(image, 0, 0);
        QRect united;
        for (const PolygonWithHoles &island : islands) {
            QRect r = island.outline().boundingRect();
            // The outline runs along pixel corners: one corner more than covered pixels.
            r.setWidth(r.width() - 1);
            r.setHeight(r.height() - 1);
            united = united.united(r);
        }
        result.islands = int(islands.size());
        result.trimmedSize = united.isNull() ? QSize(0, 0) : united.size();
    } catch (const std::exception &) {
        // Includes running out of memory on a huge image: the analysis only describes it.
        result.tracingFailed = true;
        result.islands = 0;
        result.trimmedSize = QSize();
    }
    return result;
}

QMap<QString, QString> makeEventDetails(const QSize &size, const QString &dataFileExtension,
                                        const PixelAnalysis &analysis)
{
    QMap<QString, QString> details;
    details.insert(QStringLiteral("action"), QStringLiteral("largeSprite"));
    if (!dataFileExtension.isEmpty()) {
        details.insert(QStringLiteral("datafile"), dataFileExtension);
        return details;
    }
    details.insert(QStringLiteral("datafile"), QStringLiteral("none"));
    details.insert(QStringLiteral("size"), QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    if (analysis.decodeFailed) {
        details.insert(QStringLiteral("decode"), QStringLiteral("failed"));
        return details;
    }
    if (analysis.solid) {
        details.insert(QStringLiteral("solid"), QStringLiteral("true"));
        return details;
    }
    details.insert(QStringLiteral("solid"), QStringLiteral("false"));
    if (analysis.tracingFailed) {
        details.insert(QStringLiteral("islands"), QStringLiteral("skipped"));
        return details;
    }
    details.insert(QStringLiteral("trimmed"), QStringLiteral("%1x%2")
                                                 .arg(analysis.trimmedSize.width())
                                                 .arg(analysis.trimmedSize.height()));
    details.insert(QStringLiteral("islands"), QString::number(analysis.islands));
    return details;
}

} // namespace LargeSpriteHeuristic
