#include "qrv_tools/lib_imageio/QtImageReading.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/lib_imageio/ImageSignatures.h"

#include <QBuffer>
#include <QImageReader>
#include <QMutex>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <unistd.h>

namespace QtUniversalImageLoader {

namespace {

QBasicMutex gPickMutex;
// Set under gPickMutex when a pick threw: Qt's own lock may be held by no one for ever.
std::atomic<bool> gPickBroken{false};
bool gExitGuarded = false;

#if defined(__GLIBC__)
// Qt destroys its reader's lock at exit and complains, after the run's own last line, when the
// lock is still held. Once a pick has left it held, the process ends before Qt's teardown.
void endBeforeQtTeardown(int status, void *)
{
    if (!gPickBroken.load())
        return;
    std::fflush(nullptr);
    ::_exit(status);
}
#endif

// Called under gPickMutex once a pick has run: Qt's lock exists from its first pick on, and exit
// handlers run last registered first, so this one runs before the lock is destroyed.
void guardExit()
{
    if (std::exchange(gExitGuarded, true))
        return;
#if defined(__GLIBC__)
    ::on_exit(endBeforeQtTeardown, nullptr);
#endif
}

// Picks the reader's decoder, one thread at a time. False when none takes the data.
bool pickDecoder(QImageReader &reader)
{
    QMutexLocker lock(&gPickMutex);
    if (gPickBroken.load())
        throw OutOfMemoryError();
    bool readable = false;
    try {
        readable = reader.canRead();
    } catch (...) {
        gPickBroken = true;
        guardExit();
        throw;
    }
    guardExit();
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
    // Qt's decoders and the libraries below them report a block they could not have as broken
    // data; the C library's mark of it on this thread tells the two apart.
    errno = 0;
    const bool readable = pickDecoder(reader);
    // Without a decoder the reader would pick again, under Qt's lock and outside ours.
    if (!readable && (!byContent || reader.error() == QImageReader::UnsupportedFormatError)) {
        if (errno == ENOMEM)
            throw OutOfMemoryError();
        return Pick::Declined;
    }
    *image = reader.read();
    if (image->isNull() && errno == ENOMEM)
        throw OutOfMemoryError();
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
