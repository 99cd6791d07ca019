#pragma once
// gzip (RFC 1952) streams in memory, for pvr.gz and zipped KTX files. Inflating stops at a size
// cap, so a hostile file cannot make us allocate without bound.

#include <QByteArray>
#include <QString>

namespace QtUniversalImageLoader {

// zlib's default level. Throws Error when zlib fails.
QByteArray gzipCompress(const QByteArray &data);
// The content of a gzip file; throws Error("<name>: Failed to decompress gzip stream") for a
// broken or empty stream or one that inflates beyond maxSize.
QByteArray gzipDecompress(const QByteArray &file, const QString &name, qint64 maxSize);
// Reads the file and inflates it; failure to open throws Error(openFailure), its %1 the file name.
QByteArray readGzipFile(const QString &fileName, const QString &openFailure);

} // namespace QtUniversalImageLoader
