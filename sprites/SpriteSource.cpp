// Snapshot of an image node for one packing run.

#include "sprites/SpriteSource.h"

#include "sprites/SpriteImageNode.h"

namespace {

// Stand-in until the pixel operations are linked in.
bool imageIsOpaque(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

} // namespace

SpriteSource::SpriteSource(const SpriteImageNode &node, const Individual &settings, bool applyScale9,
                           const QString &sheetName)
    : mImage(node.image())
    , mIsNormalMap(node.isNormalMap())
    , mVariantFilterMatches(node.variantFilterMatches())
    , mFullName(node.name())
    , mRelativePath(node.relativePath())
    , mFileData(node.fileData())
    , mSheetName(sheetName)
    , mNodeId(node.id())
{
    if (applyScale9) {
        mScale9Enabled = settings.scale9Enabled;
        mScale9Borders = settings.scale9Borders;
        mScale9Paddings = settings.scale9Paddings;
        mScale9FromFile = settings.scale9FromFile;
        if (mScale9FromFile)
            mImage = mImage.copy(mImage.rect().adjusted(1, 1, -1, -1));
    }
    mSize = mImage.size();
    mIsSolid = imageIsOpaque(mImage);
    mPivotPoint = settings.pivotPoint;
    mScale = settings.spriteScale;
}
