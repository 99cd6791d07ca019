// Snapshot of an image node for one packing run.

#include "sprites/SpriteSource.h"

#include "qrv_tools/lib_imageio/AlphaOperations.h"
#include "qrv_tools/lib_imageio/ImageCopy.h"
#include "settings/IndividualSpriteSettings.h"
#include "sprites/SpriteImageNode.h"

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
            mImage = copyImageArea(mImage, mImage.rect().adjusted(1, 1, -1, -1));
    }
    mSize = mImage.size();
    mIsSolid = isImageSolid(mImage);
    mPivotPoint = settings.pivotPoint;
    mScale = settings.spriteScale;
}

SpriteSource::SpriteSource(const SpriteImageNode &node, const IndividualSpriteSettings &settings, bool applyScale9,
                           const QString &sheetName)
    : SpriteSource(node, individualValues(settings), applyScale9, sheetName)
{
}

SpriteSource::Individual SpriteSource::individualValues(const IndividualSpriteSettings &settings)
{
    Individual values;
    values.pivotPoint = settings.pivotPoint();
    values.spriteScale = settings.spriteScale();
    values.scale9Enabled = settings.scale9Enabled();
    values.scale9Borders = settings.scale9Borders();
    values.scale9Paddings = settings.scale9Paddings();
    values.scale9FromFile = settings.scale9FromFile();
    return values;
}
