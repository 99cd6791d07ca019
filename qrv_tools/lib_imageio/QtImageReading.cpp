#include "qrv_tools/lib_imageio/QtImageReading.h"

#include "qrv_tools/core/Error.h"

#include <QBuffer>
#include <QImageReader>
#include <QMutex>

namespace QtUniversalImageLoader {

namespace {
QBasicMutex gPickMutex;
// Set under gPickMutex when a pick threw: Qt's own lock may be held by no one for ever.
bool gPickBroken = false;
} // namespace

QImage readWithQt(const QByteArray &data, const QByteArray &format)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    bool readable = false;
    {
        QMutexLocker lock(&gPickMutex);
        if (gPickBroken)
            throw OutOfMemoryError();
        try {
            readable = reader.canRead();
        } catch (...) {
            gPickBroken = true;
            throw;
        }
    }
    // Without a decoder the reader would pick again, under Qt's lock and outside ours.
    if (!readable && reader.error() == QImageReader::UnsupportedFormatError)
        return QImage();
    return reader.read();
}

} // namespace QtUniversalImageLoader
