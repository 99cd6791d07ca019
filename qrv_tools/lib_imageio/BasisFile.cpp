#include "qrv_tools/lib_imageio/BasisFile.h"

#include "qrv_tools/Error.h"
#include "qrv_tools/FileTools.h"
#include "qrv_tools/lib_imageio/BasisUniversalTool.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/TextureContainers.h"

#include <QFile>

namespace QtUniversalImageLoader {

namespace basisfile_detail {

// Quality 0..4 of the settings; anything else is the encoder's default.
int etc1sQualityLevel(int quality)
{
    static const int kLevels[] = {1, 64, 128, 192, 255};
    return unsigned(quality) <= 4 ? kLevels[quality] : 128;
}

// "sB" and the header's fixed size (77 bytes) open every .basis file.
constexpr int BasisHeaderSize = 77;

} // namespace basisfile_detail

void BasisFileWriter::write(const QString &fileName, const QImage &image, const QString &,
                            const WriteOptions &options) const
{
    BasisUniversalTool::Encoding encoding;
    encoding.uastc = options.pixelFormat == TexturePixelFormat::BASISU_UASTC;
    encoding.level = encoding.uastc ? (unsigned(options.quality) <= 4 ? options.quality : 2)
                                    : basisfile_detail::etc1sQualityLevel(options.quality);
    encoding.srgb = options.colourSpace == 2;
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
        throw Error(QStringLiteral("%1: Failed to open file for reading").arg(fileName));
    if (file.size() > GpuTexture::MaxDataBytes)
        GpuTexture::throwIllegal(fileName, QStringLiteral("texture file size"));
    const QByteArray bytes = file.readAll();
    if (bytes.size() < basisfile_detail::BasisHeaderSize || !bytes.startsWith("sB"))
        throw Error(QStringLiteral("%1: Invalid .basis file header").arg(fileName));
    if (info)
        info->format = QStringLiteral("basis");
    try {
        return BasisUniversalTool::decode(bytes, false);
    } catch (const Error &error) {
        throw Error(QStringLiteral("%1: Failed to transcode image: %2").arg(fileName, error.message()));
    }
}

} // namespace QtUniversalImageLoader
