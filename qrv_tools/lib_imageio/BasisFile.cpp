#include "qrv_tools/lib_imageio/BasisFile.h"

#include "qrv_tools/Error.h"

#include <QFileInfo>

namespace QtUniversalImageLoader {

void BasisFileWriter::write(const QString &fileName, const QImage &, const QString &,
                            const WriteOptions &options) const
{
    const bool uastc = options.pixelFormat == TexturePixelFormat::BASISU_UASTC;
    throw Error(QStringLiteral("%1: Encoding %2 textures is not supported.")
                    .arg(fileName, uastc ? QStringLiteral("BASISU_UASTC") : QStringLiteral("BASISU_ETC1S")));
}

QImage BasisFileReader::read(const QString &fileName, const QString &, ReadInfo *info) const
{
    if (info)
        info->format = QStringLiteral("basis");
    if (!QFileInfo::exists(fileName))
        throw Error(QStringLiteral("%1: Failed to open file for reading").arg(fileName));
    throw Error(QStringLiteral("%1: Decoding Basis Universal textures is not supported.").arg(fileName));
}

} // namespace QtUniversalImageLoader
