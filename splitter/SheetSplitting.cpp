#include "SheetSplitting.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/lib_imageio/QtImageReading.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>

Q_LOGGING_CATEGORY(lcSheetSplitting, "mosaicry.splitter")

namespace {

QString splitNameSuffix(const QString &fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const int slash = qMax(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    return dot > slash ? fileName.mid(dot + 1) : QString();
}

bool splitTargetIsInside(const QString &canonicalFolder, const QString &canonicalPath)
{
    return canonicalPath == canonicalFolder
        || canonicalPath.startsWith(canonicalFolder.endsWith(QLatin1Char('/')) ? canonicalFolder
                                                                               : canonicalFolder + QLatin1Char('/'));
}

} // namespace

QString unsafeFrameNameReason(const QString &outputDirectory, const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("empty name");
    bool absolute = QDir::isAbsolutePath(name) || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'));
#ifdef Q_OS_WIN
    // "C:x.png" is relative to the drive's current folder, not to ours.
    absolute = absolute || (name.size() >= 2 && name.at(1) == QLatin1Char(':'));
#endif
    if (absolute)
        return QStringLiteral("absolute path");
    // Split by hand: a regular expression that could not allocate answered "no separator", and
    // "a/../../x" passed as one harmless part.
    QStringList parts;
    qsizetype partStart = 0;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name.at(i) == QLatin1Char('/') || name.at(i) == QLatin1Char('\\')) {
            parts.append(name.mid(partStart, i - partStart));
            partStart = i + 1;
        }
    }
    for (const QString &part : parts)
        if (part == QLatin1String(".."))
            return QStringLiteral("leads out of the output folder");
    if (parts.last().isEmpty())
        return QStringLiteral("no file name");

    // Links inside the folder may point anywhere: resolve what exists already.
    const QString folder = QFileInfo(outputDirectory).canonicalFilePath();
    if (folder.isEmpty())
        return QString(); // created fresh below; nothing in it can be a link yet
    QString path = folder;
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        path += QLatin1Char('/') + part;
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            break;
        const QString resolved = info.canonicalFilePath();
        if (resolved.isEmpty() || !splitTargetIsInside(folder, resolved))
            return QStringLiteral("resolves outside the output folder");
    }
    return QString();
}

QImage extractFrame(const DetectedFrame &frame, const QImage &sourceSheet)
{
    const QSize size = frame.sourceSize;
    if (size.width() < 1 || size.height() < 1 || size.width() > kMaxSplitFrameSide
        || size.height() > kMaxSplitFrameSide)
        return QImage();
    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(0);
    image.setDotsPerMeterX(sourceSheet.dotsPerMeterX());
    image.setDotsPerMeterY(sourceSheet.dotsPerMeterY());
    const QImage sheet = sourceSheet.format() == QImage::Format_ARGB32
                             ? sourceSheet
                             : sourceSheet.convertToFormat(QImage::Format_ARGB32);
    // On a polygon-packed sheet the rectangle holds parts of neighbours: keep the polygon only.
    const QRect maskArea = frame.uprightRect().intersected(sheet.rect());
    QImage mask;
    if (!frame.sheetTriangles.isEmpty() && !maskArea.isEmpty()) {
        mask = QImage(maskArea.size(), QImage::Format_Grayscale8);
        mask.fill(0);
        QPainterPath polygon;
        polygon.setFillRule(Qt::WindingFill);
        for (const QPolygon &triangle : frame.sheetTriangles)
            polygon.addPolygon(QPolygonF(triangle.translated(-maskArea.topLeft())));
        QPainter painter(&mask);
        painter.fillPath(polygon, Qt::white);
    }
    const bool masked = !frame.sheetTriangles.isEmpty();
    const qint64 x = frame.rect.x(), y = frame.rect.y();
    const qint64 w = frame.rect.width(), h = frame.rect.height();
    // Only target pixels inside the image matter; never walk a huge rectangle beyond them.
    const qint64 iFrom = qMax<qint64>(0, -qint64(frame.offset.x()));
    const qint64 iTo = qMin<qint64>(w, qint64(size.width()) - frame.offset.x());
    const qint64 jFrom = qMax<qint64>(0, -qint64(frame.offset.y()));
    const qint64 jTo = qMin<qint64>(h, qint64(size.height()) - frame.offset.y());
    for (qint64 j = jFrom; j < jTo; ++j) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(int(frame.offset.y() + j)));
        for (qint64 i = iFrom; i < iTo; ++i) {
            qint64 sx, sy;
            switch (frame.rotation) {
            case 0: sx = x + i; sy = y + j; break;
            case 90: sx = x + h - 1 - j; sy = y + i; break;
            case 180: sx = x + w - 1 - i; sy = y + h - 1 - j; break;
            case 270: sx = x + j; sy = y + w - 1 - i; break;
            default: continue;
            }
            if (sx < 0 || sy < 0 || sx >= sheet.width() || sy >= sheet.height())
                continue; // outside the sheet: transparent
            if (masked && (mask.isNull() || !maskArea.contains(int(sx), int(sy))
                           || mask.constScanLine(int(sy) - maskArea.y())[sx - maskArea.x()] == 0))
                continue;
            line[frame.offset.x() + i] = reinterpret_cast<const QRgb *>(sheet.constScanLine(int(sy)))[sx];
        }
    }
    return image;
}

bool probeTransparency(const QString &format)
{
    QImage probe(16, 16, QImage::Format_ARGB32);
    probe.fill(0xFFFFFFFFu);
    probe.setPixel(0, 0, 0);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format.toLatin1());
    if (!writer.write(probe))
        return false;
    const QImage back = QtUniversalImageLoader::readWithQt(buffer.data(), format.toLatin1()).convertToFormat(QImage::Format_ARGB32);
    return !back.isNull() && qAlpha(back.pixel(0, 0)) == 0;
}

bool supportsTransparency(const QString &fileName)
{
    const QString suffix = splitNameSuffix(fileName).toLower();
    if (suffix.isEmpty())
        return false;
    static QHash<QString, bool> answers;
    const auto it = answers.constFind(suffix);
    if (it != answers.constEnd())
        return *it;
    const bool answer = probeTransparency(suffix);
    answers.insert(suffix, answer);
    return answer;
}

SplitResult splitSheetIntoSprites(const QString &outputDirectory, const FrameList &frames, const QImage &picture,
                                  const QImage &pictureWithBackground)
{
    SplitResult result;
    if (picture.isNull() || pictureWithBackground.isNull() || outputDirectory.isEmpty() || frames.isEmpty())
        return result;
    // Checked before the first write: a refused frame leaves the folder untouched.
    for (const DetectedFrame &frame : frames) {
        const QString reason = unsafeFrameNameReason(outputDirectory, frame.name);
        if (!reason.isEmpty()) {
            qCWarning(lcSheetSplitting).noquote()
                << QStringLiteral("Refusing to save sprite \"%1\": %2").arg(frame.name, reason);
            return result;
        }
        const QSize s = frame.sourceSize;
        if (s.width() < 1 || s.height() < 1 || s.width() > kMaxSplitFrameSide || s.height() > kMaxSplitFrameSide) {
            qCWarning(lcSheetSplitting).noquote()
                << QStringLiteral("Refusing to save sprite \"%1\": size %2 x %3 is out of range")
                       .arg(frame.name)
                       .arg(s.width())
                       .arg(s.height());
            return result;
        }
    }
    // Folders as every output makes them: never among the devices.
    const auto makeFolder = [](const QString &folder) {
        try {
            FileTools::ensureDirectory(folder);
            return true;
        } catch (const Error &e) {
            qCWarning(lcSheetSplitting).noquote() << e.fullMessage();
            return false;
        }
    };
    if (!makeFolder(outputDirectory))
        return result;
    const QDir out(outputDirectory);
    for (const DetectedFrame &frame : frames) {
        const QImage *source = &picture;
        if (!supportsTransparency(frame.name)) {
            result.opaqueFormat = splitNameSuffix(frame.name).toUpper();
            source = &pictureWithBackground;
        }
        const QImage image = extractFrame(frame, *source);
        const QString path = out.filePath(frame.name);
        // A link created after the checks above must not redirect the write either.
        if (!unsafeFrameNameReason(outputDirectory, frame.name).isEmpty())
            return result;
        if (image.isNull() || !makeFolder(QFileInfo(path).path()))
            return result;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, splitNameSuffix(frame.name).toLower().toLatin1());
        if (!writer.write(image)) {
            qCWarning(lcSheetSplitting).noquote()
                << QStringLiteral("Cannot write sprite \"%1\": %2").arg(path, writer.errorString());
            return result;
        }
        try {
            FileTools::writeFileAtomically(path, bytes);
        } catch (const Error &e) {
            qCWarning(lcSheetSplitting).noquote() << e.fullMessage();
            return result;
        }
    }
    result.success = true;
    return result;
}
