#include "qrv_tools/lib_imageio/AstcFile.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/lib_imageio/GKtxTexture.h"

#include <QFile>
#include <QtEndian>

namespace QtUniversalImageLoader {

namespace astcfile_detail {

constexpr quint32 AstcMagic = 0x5CA1AB13;
constexpr int AstcHeaderSize = 16;

void put24(QByteArray &b, quint32 v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
    b.append(char((v >> 16) & 0xFF));
}

quint32 get24(const QByteArray &b, int offset)
{
    return quint32(quint8(b.at(offset))) | quint32(quint8(b.at(offset + 1))) << 8
           | quint32(quint8(b.at(offset + 2))) << 16;
}

} // namespace astcfile_detail

quint32 astcBlockToVkFormat(int blockWidth, int blockHeight)
{
    static const int kFootprints[14][2] = {{4, 4}, {5, 4}, {5, 5}, {6, 5}, {6, 6},
                                          {8, 5}, {8, 6}, {8, 8}, {10, 5}, {10, 6},
                                          {10, 8}, {10, 10}, {12, 10}, {12, 12}};
    for (int i = 0; i < 14; ++i)
        if (kFootprints[i][0] == blockWidth && kFootprints[i][1] == blockHeight)
            return quint32(158 + 2 * i);
    throw Error(AstcFileReader::tr("Unsupported ASTC block dimensions: %1x%2")
                    .arg(QString::number(blockWidth), QString::number(blockHeight)));
}

void AstcFileWriter::write(const QString &fileName, const QImage &image, const QString &,
                           const WriteOptions &options) const
{
    GKtxTexture texture = GKtxTexture::fromImage(image, options.flip, options.premultipliedAlpha,
                                                 true, options.colourSpace);
    texture.compressAstc(options.pixelFormat, unsigned(options.quality));
    const QByteArray blocks = texture.imageData();
    static const int kFootprints[14][2] = {{4, 4}, {5, 4}, {5, 5}, {6, 5}, {6, 6},
                                          {8, 5}, {8, 6}, {8, 8}, {10, 5}, {10, 6},
                                          {10, 8}, {10, 10}, {12, 10}, {12, 12}};
    const int index = int(options.pixelFormat) - int(TexturePixelFormat::ASTC_4x4);
    QByteArray file(4, '\0');
    qToLittleEndian(astcfile_detail::AstcMagic, file.data());
    file.append(char(kFootprints[index][0]));
    file.append(char(kFootprints[index][1]));
    file.append(char(1));
    astcfile_detail::put24(file, quint32(image.width()));
    astcfile_detail::put24(file, quint32(image.height()));
    astcfile_detail::put24(file, 1);
    file.append(blocks);
    FileTools::writeFileAtomically(fileName, file);
}

QImage AstcFileReader::read(const QString &fileName, const QString &, ReadInfo *info) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(tr("%1: Failed to open ASTC file").arg(fileName));
    if (file.size() > GpuTexture::MaxDataBytes + 16)
        GpuTexture::throwIllegal(fileName, GpuTexture::Illegal::FileSize);
    const QByteArray bytes = file.readAll();
    if (bytes.size() < astcfile_detail::AstcHeaderSize)
        throw Error(tr("%1: File too small to be a valid ASTC file").arg(fileName));
    if (qFromLittleEndian<quint32>(bytes.constData()) != astcfile_detail::AstcMagic)
        throw Error(tr("%1: Invalid ASTC magic number").arg(fileName));
    const int blockWidth = quint8(bytes.at(4));
    const int blockHeight = quint8(bytes.at(5));
    const quint32 width = astcfile_detail::get24(bytes, 7);
    const quint32 height = astcfile_detail::get24(bytes, 10);
    if (info)
        info->format = QStringLiteral("astc");
    quint32 vkFormat = 0;
    try {
        vkFormat = astcBlockToVkFormat(blockWidth, blockHeight);
    } catch (const Error &e) {
        throw Error(QStringLiteral("%1: %2").arg(fileName, e.message()));
    }
    bool srgb = false;
    const GpuTexture::FormatInfo *format = GpuTexture::formatByVk(vkFormat, &srgb);
    const qint64 expected = GpuTexture::levelByteSize(*format, width, height);
    // Extra bytes after the blocks are ignored; fewer than the size needs is a broken file.
    if (expected < 0 || bytes.size() - astcfile_detail::AstcHeaderSize < expected)
        GpuTexture::throwIllegal(fileName, GpuTexture::Illegal::DataSize);
    try {
        return GKtxTexture::fromCompressedData(bytes.mid(astcfile_detail::AstcHeaderSize, expected),
                                               int(width), int(height), vkFormat)
            .toImage();
    } catch (const Error &e) {
        throw Error(QStringLiteral("%1: %2").arg(fileName, e.message()));
    }
}

} // namespace QtUniversalImageLoader
