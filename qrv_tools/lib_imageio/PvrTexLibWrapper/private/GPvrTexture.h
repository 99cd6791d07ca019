#pragma once
// One GPU texture: built from an image or read from a PVR, KTX, KTX2 or DDS file, transcoded
// into a pixel format and written into any of these containers, or decoded back into an image.
// The containers and codecs are our own (TextureContainers, KtxContainer, GpuTextureCodecs).
// A wrapper is used by one thread at a time; wrappers share nothing.

#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/TextureContainers.h"
#include "qrv_tools/lib_imageio/TexturePixelFormat.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>

// The PVR v3 pixel format of a TexturePixelFormat. Throws Error for a value outside the
// enumeration, so a bad value never turns into some other format.
quint64 toPvrPixelFormat(QtUniversalImageLoader::TexturePixelFormat format);

class GPvrTexture
{
    Q_DECLARE_TR_FUNCTIONS(GPvrTexture)
public:
    // A one-level RGBA8888 texture of the image's pixels (QImage::pixel values, so premultiplied
    // images keep their stored values). flipVertically stores the rows bottom-up and marks the
    // orientation; colourSpace 2 is sRGB, anything else linear.
    GPvrTexture(const QImage &image, bool flipVertically, bool premultiplied, int colourSpace);
    // Reads a PVR v3, KTX, KTX2 or DDS file; throws Error naming the file.
    explicit GPvrTexture(const QString &fileName);
    // The same from a complete file in memory; name prefixes error messages.
    GPvrTexture(const QByteArray &file, const QString &name);
    // A texture of a prepared header (pixel format, size, colour space, flags) and its level 0
    // data; the data must hold the level's size exactly.
    GPvrTexture(const GpuTexture::Texture &header, const QByteArray &data, const QString &name);
    virtual ~GPvrTexture();

    GPvrTexture(const GPvrTexture &) = delete;
    GPvrTexture &operator=(const GPvrTexture &) = delete;

    // The texture as a whole container file. Throw Error when the pixel format has no form in
    // that container.
    QByteArray toPvrData() const;
    QByteArray toKtxData() const;
    QByteArray toKtx2Data() const;
    QByteArray toDdsData() const;
    // The container chosen by the file name's extension (.pvr, .ktx, .ktx2, .dds), encoded
    // first and then written atomically. Throws Error on every failure.
    void save(const QString &fileName) const;
    // Every level's data, level 0 first.
    QByteArray allLevelsData() const;

    // Replaces the texture by its encoding in pvrPixelFormat. quality: the ETC effort 0..100
    // for ETC formats, else 0..7 (larger counts as 7). Throws Error.
    void transcode(quint64 pvrPixelFormat, unsigned quality);
    // Decodes level 0 into an ARGB32 image in display orientation (a flipped texture comes back
    // upright); the wrapper keeps the decoded RGBA8888 texture.
    QImage toImage();

    const GpuTexture::Texture &texture() const { return mTexture; }

private:
    QString prefixed(const QString &text) const;

    GpuTexture::Texture mTexture;
    int mColourSpace = 2;
    QString mName;
};
