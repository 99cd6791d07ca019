#include "qrv_tools/lib_imageio/BasisFile.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/lib_imageio/BasisUniversalTool.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/TextureContainers.h"

#include <QFile>

namespace QtUniversalImageLoader {

void BasisFileWriter::write(const QString &fileName, const QImage &image, const QString &,
                            const WriteOptions &options) const
{
    const BasisUniversalTool::Encoding encoding = BasisUniversalTool::settingsEncoding(
        options.pixelFormat == TexturePixelFormat::BASISU_UASTC, options.quality,
        options.colourSpace == 2);
    QByteArray file;
    try {
        file = BasisUniversalTool::encode(options.flip ? image.mirrored(false, true) : image, encoding);
    } catch (const Error &error) {
        throw Error(QStringLiteral("%1: %2").arg(fileName, error.message()));
    }
    FileTools::writeFileAtomically(fileName, file);
}

QImage BasisFileReader::read(const QString &fileName, const QString &, ReadInfo *info) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(tr("%1: Failed to open file for reading").arg(fileName));
    if (file.size() > GpuTexture::MaxDataBytes)
        GpuTexture::throwIllegal(fileName, GpuTexture::Illegal::FileSize);
    const QByteArray bytes = file.readAll();
    if (!BasisUniversalTool::looksLikeBasisFile(bytes))
        throw Error(tr("%1: Invalid .basis file header").arg(fileName));
    if (info)
        info->format = QStringLiteral("basis");
    try {
        return BasisUniversalTool::decode(bytes, false);
    } catch (const Error &error) {
        throw Error(tr("%1: Failed to transcode image: %2").arg(fileName, error.message()));
    }
}

} // namespace QtUniversalImageLoader
