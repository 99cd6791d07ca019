#pragma once
// Fast PNG writing on many cores. The image is cut into bands of about 2 MiB of filtered
// rows; each band is filtered and deflated as its own task, primed with the last 32 KiB of the
// rows before it, so the bands joined in order form one zlib stream. Bands are written as IDAT
// chunks strictly in order, so the file is byte-identical for every thread count.

#include <QByteArray>
#include <QImage>
#include <QtGlobal>

class QIODevice;
class WorkerPool;

namespace QtUniversalImageLoader {

struct PngEncoderOptions
{
    int compressionLevel = 9;
    // Bands started but not yet written; 0 or less: the PNG pool's thread count plus 2.
    int threadCount = 0;
    int priority = 0;
};

struct PngCompressedBand
{
    QByteArray data;  // raw deflate bytes
    quint32 checksum = 1;  // Adler-32 of the band's filtered bytes
    qint64 length = 0;  // number of filtered bytes
    bool ok = false;
    bool outOfMemory = false;  // why a band that is not ok failed
};

// The process-wide pool of the PNG encoder and optimiser, apart from Qt's global pool.
WorkerPool *pngThreadPool();

// Images the encoder writes itself; callers send every other image to Qt's PNG writer.
bool pngEncoderHasFastPath(const QImage &image);

// Writes a complete PNG file to the open device. Throws Error.
void PngEncoder(const PngEncoderOptions &options, const QImage &image, QIODevice *device);

void writePngSignature(QIODevice *device);
void writePngChunk(QIODevice *device, const char type[4], const QByteArray &data);

} // namespace QtUniversalImageLoader
