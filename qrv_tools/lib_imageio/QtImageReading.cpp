#include "qrv_tools/lib_imageio/QtImageReading.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/lib_imageio/ImageSignatures.h"

#include <QBuffer>
#include <QImageReader>
#include <QMutex>

#include <cstring>

namespace QtUniversalImageLoader {

namespace {

QBasicMutex gPickMutex;
// Set under gPickMutex when a pick threw: Qt's own lock may be held by no one for ever.
bool gPickBroken = false;
// Picks the reader's decoder, one thread at a time. False when none takes the data.
bool pickDecoder(QImageReader &reader)
{
    QMutexLocker lock(&gPickMutex);
    if (gPickBroken)
        throw OutOfMemoryError();
    bool readable = false;
    try {
        readable = reader.canRead();
    } catch (...) {
        gPickBroken = true;
        throw;
    }
    return readable;
}

enum class Pick { Taken, Declined };

// Decodes data with the decoder the reader picks: by format alone when byContent is false.
// Declined when the picked decoder (or, by format, the format's decoder) does not take the data.
Pick decode(const QByteArray &data, const QByteArray &format, bool byContent, QImage *image)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(byContent);
    const bool readable = pickDecoder(reader);
    // Without a decoder the reader would pick again, under Qt's lock and outside ours.
    if (!readable && (!byContent || reader.error() == QImageReader::UnsupportedFormatError))
        return Pick::Declined;
    *image = reader.read();
    return Pick::Taken;
}

} // namespace

QImage readWithQt(const QByteArray &data, const QByteArray &format)
{
    QImage image;
    if (format.isEmpty()) {
        if (const char *named = formatOfSignature(data)) {
            if (decode(data, QByteArray::fromRawData(named, qsizetype(std::strlen(named))), false, &image) == Pick::Taken)
                return image;
        }
    }
    decode(data, format, true, &image);
    return image;
}

} // namespace QtUniversalImageLoader
