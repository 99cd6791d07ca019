/*
 * Gzip helpers over zlib: one-shot compression into a buffer sized by deflateBound, chunked
 * decompression held to a caller's size limit, and readGzipFile, which applies the texture data
 * limit to a whole file.
 */
#include "qrv_tools/lib_imageio/GzipData.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/GpuTextureFormat.h"

#include <QCoreApplication>
#include <QFile>

#include <zlib.h>

namespace QtUniversalImageLoader {

QByteArray gzipCompress(const QByteArray &data)
{
    z_stream stream{};
    // 15 window bits plus 16: a gzip wrapper instead of a zlib one.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error(QStringLiteral("Failed to start gzip compression"));
    // deflateBound gives the worst case for this input, so a single deflate with Z_FINISH can
    // finish; 32 bytes of slack are added and the buffer is cut to total_out afterwards.
    QByteArray out(qint64(deflateBound(&stream, uLong(data.size()))) + 32, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const qint64 written = qint64(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw Error(QStringLiteral("Failed to compress gzip stream"));
    out.truncate(written);
    return out;
}

QByteArray gzipDecompress(const QByteArray &file, const QString &name, qint64 maxSize)
{
    // Built once up front so every failure path throws the same message naming the input.
    const Error failure(QCoreApplication::translate("GzipData", "%1: Failed to decompress gzip stream").arg(name));
    z_stream stream{};
    // zlib's own state failing to allocate is no fault of the stream's.
    const int init = inflateInit2(&stream, 15 + 16);
    if (init == Z_MEM_ERROR)
        throw OutOfMemoryError();
    if (init != Z_OK)
        throw failure;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(file.constData()));
    stream.avail_in = uInt(file.size());
    QByteArray out;
    const qint64 chunk = 131072;
    int result = Z_OK;
    while (result == Z_OK) {
        // Reaching maxSize while the stream is unfinished counts as failure, so a stream that
        // would inflate past the limit is refused, e.g. maxSize 100 stops after 100 bytes.
        if (out.size() >= maxSize) {
            inflateEnd(&stream);
            throw failure;
        }
        const qint64 start = out.size();
        // Grows by 128 KiB, capped at maxSize; inflate fills the new tail and any unused part is
        // cut right after.
        out.resize(qMin(start + chunk, maxSize));
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + start);
        stream.avail_out = uInt(out.size() - start);
        result = inflate(&stream, Z_NO_FLUSH);
        out.truncate(out.size() - qint64(stream.avail_out));
        if (result == Z_BUF_ERROR && stream.avail_out != 0)
            break;  // input ended before the stream did
        // Z_BUF_ERROR with no room left only means the chunk was full, so the loop goes on with a
        // larger buffer.
        if (result == Z_BUF_ERROR)
            result = Z_OK;
    }
    inflateEnd(&stream);
    if (result == Z_MEM_ERROR)
        throw OutOfMemoryError();
    // An empty result is refused as well, so even a valid stream of zero bytes fails.
    if (result != Z_STREAM_END || out.isEmpty())
        throw failure;
    return out;
}

QByteArray readGzipFile(const QString &fileName, const QString &openFailure)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString(openFailure).arg(fileName));
    return gzipDecompress(file.readAll(), fileName, GpuTexture::MaxDataBytes + 16);
}

} // namespace QtUniversalImageLoader
