#pragma once
// WebP reading and writing through libwebp. A quality above 100 (or negative) asks for
// lossless encoding; colours under fully transparent pixels are kept exactly.

#include <QImage>
#include <QString>

class QIODevice;

namespace QtUniversalImageLoader {

// Largest width and height that WebP can store.
constexpr int kWebpMaxDimension = 16383;

QImage readWebp(const QString &fileName);
// The file is replaced only after the whole image was encoded and written.
void writeWebp(const QString &fileName, const QImage &image, int quality);
void encodeWebp(QIODevice *device, const QImage &image, int quality);

} // namespace QtUniversalImageLoader
