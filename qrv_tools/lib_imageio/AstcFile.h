#pragma once
// Bare .astc files: a 16-byte header (magic, block footprint, 24-bit sizes) and the ASTC blocks
// of one image, the file format of the ASTC reference encoder.

#include "qrv_tools/lib_imageio/ImageLoaderPlugin.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>

namespace QtUniversalImageLoader {

// The sRGB Vulkan ASTC format of a footprint; throws Error for any other pair.
quint32 astcBlockToVkFormat(int blockWidth, int blockHeight);

class AstcFileWriter
{
public:
    void write(const QString &fileName, const QImage &image, const QString &format,
               const WriteOptions &options) const;
};

class AstcFileReader
{
    Q_DECLARE_TR_FUNCTIONS(AstcFileReader)
public:
    QImage read(const QString &fileName, const QString &key, ReadInfo *info) const;
};

} // namespace QtUniversalImageLoader
