// Image storage, nine-patch reading and thumbnails of image nodes.

#include "sprites/SpriteImageNode.h"

#include "qrv_tools/lib_imageio/ArgbPixels.h"
#include "sprites/NinePatch.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QtEndian>

SpriteImageNode::SpriteImageNode(const QString &relativePath, const QString &fileName, const FileData &fileData,
                                 bool keepFullName)
    : SpriteTreeNode(relativePath, fileName, fileData, keepFullName)
{
}

SpriteImageNode::~SpriteImageNode() = default;

int SpriteImageNode::nodeType() const
{
    return ImageNode;
}

void SpriteImageNode::setImage(const QImage &image)
{
    const QImage argb = (image.isNull() || image.format() == QImage::Format_ARGB32)
                            ? image
                            : convertedOrThrow(image);
    mIsNinePatch = ::isNinePatch(name(), argb);
    if (mIsNinePatch) {
        const NinePatch patch = decodeNinePatch(argb);
        mNinePatchBorders = patch.stretchRect;
        mNinePatchPaddings = patch.paddingRect;
    }
    mImage = argb;
    mPixelDigest.clear();
    setChanged(true);
    mThumbnail = QImage();
}

void SpriteImageNode::setNormalMap(SpriteImageNode *node)
{
    if (mNormalMap == node)
        return;
    mNormalMap = node;
    setChanged(true);
}

void SpriteImageNode::setTextureNode(SpriteImageNode *node)
{
    if (mTextureNode == node)
        return;
    mTextureNode = node;
    setChanged(true);
}

QImage SpriteImageNode::thumbnail()
{
    if (!mThumbnail.isNull())
        return mThumbnail;
    // A plain image rather than a pixmap: the tree may be built off the GUI thread.
    QImage canvas(ThumbnailSize, ThumbnailSize, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    if (!mImage.isNull()) {
        const QImage scaled =
            mImage.scaled(ThumbnailSize, ThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&canvas);
        painter.drawImage(ThumbnailSize / 2 - scaled.width() / 2, ThumbnailSize / 2 - scaled.height() / 2, scaled);
    }
    mThumbnail = canvas;
    return mThumbnail;
}

QByteArray SpriteImageNode::pixelDigest() const
{
    if (mPixelDigest.isNull())
        mPixelDigest = pixelDigestOf(mImage);
    return mPixelDigest;
}

QByteArray SpriteImageNode::pixelDigestOf(const QImage &image)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    // The size goes in too: the same bytes in another shape are another image.
    const quint32 header[3] = {qToLittleEndian(quint32(image.width())), qToLittleEndian(quint32(image.height())),
                               qToLittleEndian(quint32(image.format()))};
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(header), sizeof(header)));
    if (!image.isNull()) {
        const qsizetype rowBytes = (qsizetype(image.width()) * image.depth() + 7) / 8;
        for (int y = 0; y < image.height(); ++y)
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)), rowBytes));
    }
    return hash.result();
}
