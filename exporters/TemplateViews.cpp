// Builds the template views. Child views and lists are made at construction; plain values of
// sprites and settings are read through the shared handles at each access.

#include "exporters/TemplateViews.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataFileWriteContext.h"
#include "settings/AutoSDSettings.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/ContentProtection.h"
#include "settings/Settings.h"
#include "settings/SpriteSettings.h"
#include "sprites/Animation.h"
#include "sprites/AnimationFrame.h"
#include "sprites/ImageFileSuffix.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"
#include "sprites/VariationParameters.h"

#include <QDir>
#include <QFileInfo>

ContentProtectionWrapper::ContentProtectionWrapper(QObject *parent, const QSharedPointer<ContentProtection> &protection,
                                                   bool withKey)
    : QObject(parent), mKey(withKey && protection ? protection->key() : QString())
{
}

QString PackedSpriteWrapper::spriteName(const PackedSprite &sprite)
{
    const QSharedPointer<Sprite> s = sprite.sprite();
    return s && s->trimSpriteNames() ? sprite.trimmedName() : sprite.fullName();
}

int PackedSpriteWrapper::trimMode(const PackedSprite &sprite)
{
    const QSharedPointer<Sprite> s = sprite.sprite();
    return s ? s->trimMode() : 0;
}

bool PackedSpriteWrapper::isTrimmed(const PackedSprite &sprite)
{
    const int mode = trimMode(sprite);
    if (mode != SpriteSettingsEnums::Trim && mode != SpriteSettingsEnums::Polygon)
        return false;
    const QSharedPointer<Sprite> s = sprite.sprite();
    return s->trimRect().size() != s->untrimmedSize();
}

QPointF PackedSpriteWrapper::spriteCenterOffset(const PackedSprite &sprite)
{
    const QRect s = sprite.sourceRect();
    const QSize u = sprite.untrimmedSize();
    const double x = double(s.x()) + (double(s.width()) - double(u.width())) * 0.5;
    const double y = -(double(s.y()) + (double(s.height()) - double(u.height())) * 0.5);
    return QPointF(x, y);
}

PackedSpriteWrapper::PackedSpriteWrapper(QObject *parent, const PackedSprite &sprite,
                                         const DataExporterInfo *description)
    : QObject(parent), mSprite(sprite), mDescription(description)
{
    const QSharedPointer<Sprite> s = sprite.sprite();
    const int origin = description ? description->spriteOrigin() : 0;
    mSize = new QSizeWrapper(this, s ? s->image().size() : QSize());
    mFrameRectWithoutRotation = new QRectWrapper(this, sprite.frameRectWithoutRotation());
    mFrameRect = new QRectWrapper(this, sprite.frameRect());
    mFrameRectRel = new QRectFWrapper(this, sprite.frameRectRel());
    const QRect source = sprite.sourceRect();
    mSourceRect = new QRectWrapper(this, source);
    mCornerOffset = new QPointFWrapper(this, QPointF(source.topLeft()));
    mUntrimmedSize = new QSizeWrapper(this, sprite.untrimmedSize());
    mCenterOffset = new QPointFWrapper(this, spriteCenterOffset(sprite));
    mPivotPoint = new QPointFWrapper(this, sprite.pivotPoint(origin));
    mPivotPointNorm = new QPointFWrapper(this, sprite.pivotPointNorm(origin));
    mScale9Borders = new QRectWrapper(this, s ? s->scale9Borders() : QRect());
    mScale9Paddings = new QRectWrapper(this, s ? s->scale9Paddings() : QRect());
    const QSharedPointer<SpriteSource> src = sprite.source();
    mFileData = new FileDataWrapper(this, src ? src->fileData() : FileData());
    mAliasList = wrapPackedSprites(this, sprite.aliases(), description);
    if (trimMode(sprite) == SpriteSettingsEnums::Polygon) {
        const auto vertices = sprite.vertices();
        for (const QPoint &p : vertices)
            mVertices.append(QVariant::fromValue(new QPointWrapper(this, p)));
        const auto verticesUV = sprite.verticesUV();
        for (const QPoint &p : verticesUV)
            mVerticesUV.append(QVariant::fromValue(new QPointWrapper(this, p)));
        const auto triangleIndices = sprite.triangleIndices();
        for (int index : triangleIndices)
            mTriangleIndices.append(index);
    }
}

double PackedSpriteWrapper::scaleValue() const
{
    const QSharedPointer<Sprite> s = mSprite.sprite();
    return s && s->source() ? s->source()->scale() : 1.0;
}

bool PackedSpriteWrapper::isSolidValue() const
{
    const QSharedPointer<SpriteSource> src = mSprite.source();
    return src && src->isSolid();
}

bool PackedSpriteWrapper::scale9EnabledValue() const
{
    const QSharedPointer<SpriteSource> src = mSprite.source();
    return src && src->scale9Enabled();
}

PackedTextureWrapper::PackedTextureWrapper(QObject *parent, const PackedTexture &texture,
                                           const DataExporterInfo *description)
    : QObject(parent), mTexture(texture)
{
    mSize = new QSizeWrapper(this, texture.size());
    mSprites = wrapPackedSprites(this, texture.sprites(), description);
    mAllSprites = wrapPackedSprites(this, texture.allSprites(), description);
}

QString PackedTextureWrapper::normalMapFileNameValue() const
{
    const QString normalMap = mTexture.normalMapAbsoluteFileName();
    if (normalMap.isEmpty())
        return QString();
    return QFileInfo(mTexture.absoluteFileName()).absoluteDir().relativeFilePath(normalMap);
}

QString PackedTextureWrapper::trimmedNameValue() const
{
    return QFileInfo(mTexture.absoluteFileName()).baseName();
}

QString PackedTextureWrapper::fullNameValue() const
{
    return QFileInfo(mTexture.absoluteFileName()).fileName();
}

AutoSDSettingsWrapper::AutoSDSettingsWrapper(QObject *parent, const QSharedPointer<AutoSDSettings> &settings)
    : QObject(parent), mSettings(settings)
{
    mMaxTextureSize = new QSizeWrapper(this, settings->maxTextureSize());
}

double AutoSDSettingsWrapper::scaleValue() const { return mSettings->scale(); }
QString AutoSDSettingsWrapper::extensionValue() const { return mSettings->extension(); }
QString AutoSDSettingsWrapper::spriteFilterValue() const { return mSettings->spriteFilter(); }
bool AutoSDSettingsWrapper::acceptFractionalValuesValue() const { return mSettings->acceptFractionalValues(); }

VariationParametersWrapper::VariationParametersWrapper(QObject *parent,
                                                       const QSharedPointer<VariationParameters> &parameters)
    : QObject(parent), mParameters(parameters)
{
    mMaxTextureSize = new QSizeWrapper(this, parameters->maxTextureSize());
    mFixedTextureSize = new QSizeWrapper(this, parameters->fixedTextureSize());
}

SettingsWrapper::SettingsWrapper(QObject *parent, const ExportSettingsPtr &settings, int variantIndex, bool withKey)
    : QObject(parent), mSettings(settings), mVariantIndex(variantIndex)
{
    // The variant views are siblings of this view, owned by the same parent.
    mAutoSDSettings = wrapAutoSDSettings(parent, settings);
    mContentProtection = new ContentProtectionWrapper(this, settings->contentProtection(), withKey);
    mFixedTextureSize = new QSizeWrapper(this, settings->fixedTextureSize());
}

QString SettingsWrapper::text(const char *property) const
{
    return mSettings->property(property).toString();
}

bool SettingsWrapper::flag(const char *property) const
{
    return mSettings->property(property).toBool();
}

int SettingsWrapper::number(const char *property) const
{
    return mSettings->property(property).toInt();
}

QString SettingsWrapper::mwsNameValue() const
{
    const QString file = mSettings->projectFileName();
    return file.isEmpty() ? QString() : QFileInfo(file).completeBaseName();
}

bool SettingsWrapper::multiPackValue() const
{
    return mSettings->multiPackMode() != SettingsBaseEnums::MultiPackOff;
}

int SettingsWrapper::alphaHandlingValue() const
{
    return int(mSettings->alphaHandling());
}

QString SettingsWrapper::alphaHandlingName() const
{
    static const char *const kNames[] = {"KeepTransparentPixels", "ClearTransparentPixels", "ReduceBorderArtifacts",
                                         "PremultiplyAlpha", "DiscardAlpha"};
    const int value = alphaHandlingValue();
    return value >= 0 && value < 5 ? QString::fromLatin1(kNames[value]) : QStringLiteral("unknown");
}

QString SettingsWrapper::textureSubPathValue() const
{
    QString path = mSettings->textureSubPath();
    if (mVariantIndex == -1)
        return path;
    return path.replace(QStringLiteral("{v}"), mSettings->variantExtension(mVariantIndex));
}

uint SettingsWrapper::backgroundColorValue() const
{
    return mSettings->backgroundColor();
}

bool SettingsWrapper::writePivotPointsValue() const
{
    return mSettings->globalSpriteSettings()->writePivotPoints();
}

AnimationFrameWrapper::AnimationFrameWrapper(QObject *parent, const AnimationFrame &frame, bool trimNames)
    : QObject(parent), mIndex(frame.index()), mFullName(frame.fullName()),
      mTrimmedName(removeImageFileSuffix(frame.fullName())), mName(trimNames ? mTrimmedName : mFullName)
{
}

AnimationWrapper::AnimationWrapper(QObject *parent, const Animation &animation, bool trimNames)
    : QObject(parent), mName(animation.name())
{
    mFrames = wrapAnimationFrames(this, animation.frames(), trimNames);
}

PackedResultWrapper::PackedResultWrapper(QObject *parent, const PackedResult &result,
                                         const DataExporterInfo *description)
    : QObject(parent)
{
    mTextures = wrapPackedTextures(this, result.textures(), description);
    mNonFittingSprites = wrapPackedSprites(this, result.nonFittingSprites(), description);
}

RootObjectWrapper::RootObjectWrapper(const DataFileWriteContext &context, const QString &smartUpdateKey,
                                     const DataExporterInfo *description, const QVariantMap &exporterProperties,
                                     bool withContentProtectionKey)
    : QObject(nullptr), mExporterProperties(exporterProperties)
{
    mSettings = new SettingsWrapper(this, context.settings(), context.variantIndex(), withContentProtectionKey);
    mMultiPackIndex = context.textureIndex();
    mVariantIndex = context.variantIndex();
    mAllResults = wrapPackedResults(this, context.allResults(), description);
    mDataAbsoluteFileName = QDir::fromNativeSeparators(QFileInfo(context.fileName()).absoluteFilePath());
    mSmartUpdateKey = smartUpdateKey;
    mSmartUpdateKeyShort = context.smartUpdateKeyShort();
    mSprites = wrapPackedSprites(this, context.sprites(), description);
    mAllSprites = wrapPackedSprites(this, context.allSprites(), description);
    mVariantParams = new VariationParametersWrapper(this, context.variationParameters());
    if (context.textureIndex() != -1)
        mTexture = new PackedTextureWrapper(this, context.texture(), description);
    const bool trim = context.settings()->trimSpriteNames();
    const QList<Animation> animations = context.result().animations();
    for (const Animation &animation : animations)
        mAnimations.append(QVariant::fromValue(new AnimationWrapper(this, animation, trim)));
}

QVariantList wrapPackedSprites(QObject *parent, const QList<PackedSprite> &sprites, const DataExporterInfo *description)
{
    QVariantList out;
    out.reserve(sprites.size());
    for (const PackedSprite &sprite : sprites)
        out.append(QVariant::fromValue(new PackedSpriteWrapper(parent, sprite, description)));
    return out;
}

QVariantList wrapPackedTextures(QObject *parent, const QList<PackedTexture> &textures,
                                const DataExporterInfo *description)
{
    QVariantList out;
    for (const PackedTexture &texture : textures)
        out.append(QVariant::fromValue(new PackedTextureWrapper(parent, texture, description)));
    return out;
}

QVariantList wrapPackedResults(QObject *parent, const QList<PackedResult> &results, const DataExporterInfo *description)
{
    QVariantList out;
    for (const PackedResult &result : results)
        out.append(QVariant::fromValue(new PackedResultWrapper(parent, result, description)));
    return out;
}

QVariantList wrapAnimationFrames(QObject *parent, const QList<AnimationFrame> &frames, bool trimNames)
{
    QVariantList out;
    for (const AnimationFrame &frame : frames)
        out.append(QVariant::fromValue(new AnimationFrameWrapper(parent, frame, trimNames)));
    return out;
}

QVariantList wrapAutoSDSettings(QObject *parent, const ExportSettingsPtr &settings)
{
    QVariantList out;
    for (const QSharedPointer<AutoSDSettings> &variant : std::as_const(*settings->autoSDSettings()))
        out.append(QVariant::fromValue(new AutoSDSettingsWrapper(parent, variant)));
    return out;
}
