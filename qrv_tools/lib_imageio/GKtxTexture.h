#pragma once
// One KTX version 1 or version 2 texture: built from an image, compressed to ASTC (ETC and
// Basis Universal plug in here later), serialised, loaded and decoded back into an image. The
// container code is KtxContainer; the pixel codecs are those of the GPU texture layer.
// Not copyable; one thread at a time.

#include "qrv_tools/lib_imageio/ImageLoaderPlugin.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/KtxContainer.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class GKtxTexture
{
public:
    GKtxTexture() = default;
    ~GKtxTexture() { release(); }
    GKtxTexture(GKtxTexture &&) = default;
    GKtxTexture &operator=(GKtxTexture &&) = default;
    GKtxTexture(const GKtxTexture &) = delete;
    GKtxTexture &operator=(const GKtxTexture &) = delete;

    static GKtxTexture fromMemory(const QByteArray &bytes);
    static GKtxTexture fromFile(const QString &fileName);
    static GKtxTexture fromImage(const QImage &image, bool flip, bool premultipliedAlpha,
                                 bool version2, int colourSpace);
    // bytes must hold exactly the blocks of width x height in vkFormat.
    static GKtxTexture fromCompressedData(const QByteArray &bytes, int width, int height,
                                          quint32 vkFormat);
    // The texture that a KTX writer makes of the options (format "ktx2" means version 2).
    static GKtxTexture fromWriteOptions(const QImage &image, const QString &format,
                                        const QtUniversalImageLoader::WriteOptions &options);

    void release() { mHeld = false; mFile = GpuTexture::KtxFile(); }
    void createKtx1(int width, int height, quint32 glInternalFormat);
    void createKtx2(int width, int height, quint32 vkFormat);
    void writeMetadata(bool version2);

    void compressAstc(QtUniversalImageLoader::TexturePixelFormat format, unsigned quality);
    void compressBasis(QtUniversalImageLoader::TexturePixelFormat format, unsigned quality);
    void compressEtc(QtUniversalImageLoader::TexturePixelFormat format, unsigned quality);
    // Zstandard supercompression of a version 2 texture at the given level.
    void deflateZstd(int level);

    QByteArray imageData() const;
    QByteArray writeToMemory() const;
    // Encodes, then writes atomically; throws Error naming the file on failure.
    void writeToFile(const QString &fileName) const;

    bool isUncompressed() const;
    // An RGBA8888 image in display orientation: a texture marked as stored bottom-up comes back
    // upright.
    QImage toImage() const;

    bool isHeld() const { return mHeld; }
    bool isVersion2() const { return mHeld && mFile.version == 2; }
    const GpuTexture::KtxFile &file() const { return mFile; }

private:
    void setLevel0(const QByteArray &bytes, const char *failure);

    bool mHeld = false;
    bool mFlip = false;
    bool mPremultipliedAlpha = false;
    int mColourSpace = 2;
    GpuTexture::KtxFile mFile;
};

quint32 toGlFormat(int colourSpace);
quint32 toVkFormat(int colourSpace);
quint32 toGlEtcFormat(QtUniversalImageLoader::TexturePixelFormat format, int colourSpace);
quint32 toVkEtcFormat(QtUniversalImageLoader::TexturePixelFormat format, int colourSpace);
quint32 toGlAstcFormat(QtUniversalImageLoader::TexturePixelFormat format, int colourSpace);
// The ASTC block-dimension code (4x4 0 .. 12x12 13, 10x5 and 10x6 before 8x8).
int toAstcBlockDimension(QtUniversalImageLoader::TexturePixelFormat format);
void requireAstcCpuSupport();
