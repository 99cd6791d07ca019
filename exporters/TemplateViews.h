#pragma once
// Read-only views through which the templates of a template exporter read the packing result
// and the project settings. Property names, types and values are a file-format contract:
// exporter folders written by users address them by name. Every view is made for one data file
// and owned through QObject parents; values are copied or computed at construction.

#include "exporters/ExportSettings.h"
#include "sprites/FileData.h"
#include "sprites/PackedResult.h"
#include "sprites/PackedSprite.h"
#include "sprites/PackedTexture.h"
#include "sprites/VariationParameters.h"

#include <QDateTime>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QVariantList>
#include <QVariantMap>

class Animation;
class AnimationFrame;
class AutoSDSettings;
class ContentProtection;
class DataExporterInfo;
class DataFileWriteContext;

class QPointFWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double x READ x CONSTANT)
    Q_PROPERTY(double y READ y CONSTANT)
public:
    double x() const { return mValue.x(); }
    double y() const { return mValue.y(); }
    QPointFWrapper(QObject *parent, const QPointF &value) : QObject(parent), mValue(value) {}

private:
    QPointF mValue;
};

class QPointWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int x READ x CONSTANT)
    Q_PROPERTY(int y READ y CONSTANT)
public:
    int x() const { return mValue.x(); }
    int y() const { return mValue.y(); }
    QPointWrapper(QObject *parent, const QPoint &value) : QObject(parent), mValue(value) {}

private:
    QPoint mValue;
};

class QRectFWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double x READ x CONSTANT)
    Q_PROPERTY(double y READ y CONSTANT)
    Q_PROPERTY(double width READ width CONSTANT)
    Q_PROPERTY(double height READ height CONSTANT)
public:
    double x() const { return mValue.x(); }
    double y() const { return mValue.y(); }
    double width() const { return mValue.width(); }
    double height() const { return mValue.height(); }
    QRectFWrapper(QObject *parent, const QRectF &value) : QObject(parent), mValue(value) {}

private:
    QRectF mValue;
};

class QRectWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int x READ x CONSTANT)
    Q_PROPERTY(int y READ y CONSTANT)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)
public:
    int x() const { return mValue.x(); }
    int y() const { return mValue.y(); }
    int width() const { return mValue.width(); }
    int height() const { return mValue.height(); }
    QRectWrapper(QObject *parent, const QRect &value) : QObject(parent), mValue(value) {}

private:
    QRect mValue;
};

class QSizeFWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double width READ width CONSTANT)
    Q_PROPERTY(double height READ height CONSTANT)
public:
    double width() const { return mValue.width(); }
    double height() const { return mValue.height(); }
    QSizeFWrapper(QObject *parent, const QSizeF &value) : QObject(parent), mValue(value) {}

private:
    QSizeF mValue;
};

class QSizeWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)
public:
    int width() const { return mValue.width(); }
    int height() const { return mValue.height(); }
    QSizeWrapper(QObject *parent, const QSize &value) : QObject(parent), mValue(value) {}

private:
    QSize mValue;
};

class ContentProtectionWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString key READ key CONSTANT)
public:
    QString key() const { return mKey; }
    // withKey false: the exporter did not ask for the key, and the view shows an empty one.
    ContentProtectionWrapper(QObject *parent, const QSharedPointer<ContentProtection> &protection,
                             bool withKey = true);

private:
    QString mKey;
};

class FileDataWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString absoluteFileName READ absoluteFileName CONSTANT)
    Q_PROPERTY(QDateTime lastModified READ lastModified CONSTANT)
    Q_PROPERTY(QDateTime created READ created CONSTANT)
    Q_PROPERTY(qlonglong fileSize READ fileSize CONSTANT)
public:
    QString absoluteFileName() const { return mData.absoluteFileName(); }
    QDateTime lastModified() const { return mData.lastModified(); }
    QDateTime created() const { return mData.created(); }
    qlonglong fileSize() const { return qlonglong(mData.fileSize()); }
    FileDataWrapper(QObject *parent, const FileData &data) : QObject(parent), mData(data) {}

private:
    FileData mData;
};

class PackedSpriteWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QSizeWrapper * size READ size CONSTANT)
    Q_PROPERTY(QRectWrapper * frameRectWithoutRotation READ frameRectWithoutRotation CONSTANT)
    Q_PROPERTY(QRectWrapper * frameRect READ frameRect CONSTANT)
    Q_PROPERTY(QRectFWrapper * frameRectRel READ frameRectRel CONSTANT)
    Q_PROPERTY(QRectWrapper * sourceRect READ sourceRect CONSTANT)
    Q_PROPERTY(QPointFWrapper * cornerOffset READ cornerOffset CONSTANT)
    Q_PROPERTY(QSizeWrapper * untrimmedSize READ untrimmedSize CONSTANT)
    Q_PROPERTY(double scale READ scale CONSTANT)
    Q_PROPERTY(FileDataWrapper * fileData READ fileData CONSTANT)
    Q_PROPERTY(bool trimmed READ trimmed CONSTANT)
    Q_PROPERTY(bool rotated READ rotated CONSTANT)
    Q_PROPERTY(bool isSolid READ isSolid CONSTANT)
    Q_PROPERTY(QString trimmedName READ trimmedName CONSTANT)
    Q_PROPERTY(QString fullName READ fullName CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariantList aliasList READ aliasList CONSTANT)
    Q_PROPERTY(QPointFWrapper * centerOffset READ centerOffset CONSTANT)
    Q_PROPERTY(QPointFWrapper * pivotPoint READ pivotPoint CONSTANT)
    Q_PROPERTY(QPointFWrapper * pivotPointNorm READ pivotPointNorm CONSTANT)
    Q_PROPERTY(QVariantList vertices READ vertices CONSTANT)
    Q_PROPERTY(QVariantList verticesUV READ verticesUV CONSTANT)
    Q_PROPERTY(QVariantList triangleIndices READ triangleIndices CONSTANT)
    Q_PROPERTY(bool scale9Enabled READ scale9Enabled CONSTANT)
    Q_PROPERTY(QRectWrapper * scale9Borders READ scale9Borders CONSTANT)
    Q_PROPERTY(QRectWrapper * scale9Paddings READ scale9Paddings CONSTANT)
public:
    QSizeWrapper * size() const { return mSize; }
    QRectWrapper * frameRectWithoutRotation() const { return mFrameRectWithoutRotation; }
    QRectWrapper * frameRect() const { return mFrameRect; }
    QRectFWrapper * frameRectRel() const { return mFrameRectRel; }
    QRectWrapper * sourceRect() const { return mSourceRect; }
    QPointFWrapper * cornerOffset() const { return mCornerOffset; }
    QSizeWrapper * untrimmedSize() const { return mUntrimmedSize; }
    double scale() const { return scaleValue(); }
    FileDataWrapper * fileData() const { return mFileData; }
    bool trimmed() const { return isTrimmed(mSprite); }
    bool rotated() const { return mSprite.isRotated(); }
    bool isSolid() const { return isSolidValue(); }
    QString trimmedName() const { return mSprite.trimmedName(); }
    QString fullName() const { return mSprite.fullName(); }
    QString name() const { return spriteName(mSprite); }
    QVariantList aliasList() const { return mAliasList; }
    QPointFWrapper * centerOffset() const { return mCenterOffset; }
    QPointFWrapper * pivotPoint() const { return mPivotPoint; }
    QPointFWrapper * pivotPointNorm() const { return mPivotPointNorm; }
    QVariantList vertices() const { return mVertices; }
    QVariantList verticesUV() const { return mVerticesUV; }
    QVariantList triangleIndices() const { return mTriangleIndices; }
    bool scale9Enabled() const { return scale9EnabledValue(); }
    QRectWrapper * scale9Borders() const { return mScale9Borders; }
    QRectWrapper * scale9Paddings() const { return mScale9Paddings; }
    PackedSpriteWrapper(QObject *parent, const PackedSprite &sprite, const DataExporterInfo *description);

    // The rules every writer names and judges sprites by.
    static QString spriteName(const PackedSprite &sprite);
    static bool isTrimmed(const PackedSprite &sprite);
    static QPointF spriteCenterOffset(const PackedSprite &sprite);
    static int trimMode(const PackedSprite &sprite);

private:
    double scaleValue() const;
    bool isSolidValue() const;
    bool scale9EnabledValue() const;

    PackedSprite mSprite;
    const DataExporterInfo *mDescription;
    QSizeWrapper *mSize = nullptr;
    QRectWrapper *mFrameRectWithoutRotation = nullptr;
    QRectWrapper *mFrameRect = nullptr;
    QRectFWrapper *mFrameRectRel = nullptr;
    QRectWrapper *mSourceRect = nullptr;
    QPointFWrapper *mCornerOffset = nullptr;
    QSizeWrapper *mUntrimmedSize = nullptr;
    QPointFWrapper *mCenterOffset = nullptr;
    QPointFWrapper *mPivotPoint = nullptr;
    QPointFWrapper *mPivotPointNorm = nullptr;
    QRectWrapper *mScale9Borders = nullptr;
    QRectWrapper *mScale9Paddings = nullptr;
    FileDataWrapper *mFileData = nullptr;
    QVariantList mAliasList;
    QVariantList mVertices;
    QVariantList mVerticesUV;
    QVariantList mTriangleIndices;
};

class PackedTextureWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QSizeWrapper * size READ size CONSTANT)
    Q_PROPERTY(qulonglong area READ area CONSTANT)
    Q_PROPERTY(QVariantList sprites READ sprites CONSTANT)
    Q_PROPERTY(QVariantList allSprites READ allSprites CONSTANT)
    Q_PROPERTY(QString absoluteFileName READ absoluteFileName CONSTANT)
    Q_PROPERTY(QString normalMapFileName READ normalMapFileName CONSTANT)
    Q_PROPERTY(QString normalMapAbsoluteFileName READ normalMapAbsoluteFileName CONSTANT)
    Q_PROPERTY(QString trimmedName READ trimmedName CONSTANT)
    Q_PROPERTY(QString fullName READ fullName CONSTANT)
public:
    QSizeWrapper * size() const { return mSize; }
    qulonglong area() const { return qulonglong(mTexture.area()); }
    QVariantList sprites() const { return mSprites; }
    QVariantList allSprites() const { return mAllSprites; }
    QString absoluteFileName() const { return mTexture.absoluteFileName(); }
    QString normalMapFileName() const { return normalMapFileNameValue(); }
    QString normalMapAbsoluteFileName() const { return mTexture.normalMapAbsoluteFileName(); }
    QString trimmedName() const { return trimmedNameValue(); }
    QString fullName() const { return fullNameValue(); }
    PackedTextureWrapper(QObject *parent, const PackedTexture &texture, const DataExporterInfo *description);

private:
    QString normalMapFileNameValue() const;
    QString trimmedNameValue() const;
    QString fullNameValue() const;

    PackedTexture mTexture;
    QSizeWrapper *mSize = nullptr;
    QVariantList mSprites;
    QVariantList mAllSprites;
};

class AutoSDSettingsWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double scale READ scale CONSTANT)
    Q_PROPERTY(QString extension READ extension CONSTANT)
    Q_PROPERTY(QString spriteFilter READ spriteFilter CONSTANT)
    Q_PROPERTY(bool acceptFractionalValues READ acceptFractionalValues CONSTANT)
    Q_PROPERTY(QSizeWrapper * maxTextureSize READ maxTextureSize CONSTANT)
public:
    double scale() const { return scaleValue(); }
    QString extension() const { return extensionValue(); }
    QString spriteFilter() const { return spriteFilterValue(); }
    bool acceptFractionalValues() const { return acceptFractionalValuesValue(); }
    QSizeWrapper * maxTextureSize() const { return mMaxTextureSize; }
    AutoSDSettingsWrapper(QObject *parent, const QSharedPointer<AutoSDSettings> &settings);

private:
    double scaleValue() const;
    QString extensionValue() const;
    QString spriteFilterValue() const;
    bool acceptFractionalValuesValue() const;

    QSharedPointer<AutoSDSettings> mSettings;
    QSizeWrapper *mMaxTextureSize = nullptr;
};

class VariationParametersWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double scale READ scale CONSTANT)
    Q_PROPERTY(uint shapePadding READ shapePadding CONSTANT)
    Q_PROPERTY(uint borderPadding READ borderPadding CONSTANT)
    Q_PROPERTY(uint commonDivisorX READ commonDivisorX CONSTANT)
    Q_PROPERTY(uint commonDivisorY READ commonDivisorY CONSTANT)
    Q_PROPERTY(uint extrude READ extrude CONSTANT)
    Q_PROPERTY(uint baseFactor READ baseFactor CONSTANT)
    Q_PROPERTY(QSizeWrapper * maxTextureSize READ maxTextureSize CONSTANT)
    Q_PROPERTY(QSizeWrapper * fixedTextureSize READ fixedTextureSize CONSTANT)
public:
    double scale() const { return mParameters->scale(); }
    uint shapePadding() const { return uint(mParameters->shapePadding()); }
    uint borderPadding() const { return uint(mParameters->borderPadding()); }
    uint commonDivisorX() const { return uint(mParameters->commonDivisorX()); }
    uint commonDivisorY() const { return uint(mParameters->commonDivisorY()); }
    uint extrude() const { return uint(mParameters->extrude()); }
    uint baseFactor() const { return uint(mParameters->baseFactor()); }
    QSizeWrapper * maxTextureSize() const { return mMaxTextureSize; }
    QSizeWrapper * fixedTextureSize() const { return mFixedTextureSize; }
    VariationParametersWrapper(QObject *parent, const QSharedPointer<VariationParameters> &parameters);

private:
    QSharedPointer<VariationParameters> mParameters;
    QSizeWrapper *mMaxTextureSize = nullptr;
    QSizeWrapper *mFixedTextureSize = nullptr;
};

class SettingsWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ditherType READ ditherType CONSTANT)
    Q_PROPERTY(QString textureFormat READ textureFormat CONSTANT)
    Q_PROPERTY(QString outputFormat READ outputFormat CONSTANT)
    Q_PROPERTY(ContentProtectionWrapper * contentProtection READ contentProtection CONSTANT)
    Q_PROPERTY(QVariantList autoSDSettings READ autoSDSettings CONSTANT)
    Q_PROPERTY(QString mwsName READ mwsName CONSTANT)
    Q_PROPERTY(bool allowRotation READ allowRotation CONSTANT)
    Q_PROPERTY(bool flipPVR READ flipPVR CONSTANT)
    Q_PROPERTY(bool flipY READ flipY CONSTANT)
    Q_PROPERTY(bool forceIdenticalLayout READ forceIdenticalLayout CONSTANT)
    Q_PROPERTY(bool multiPack READ multiPack CONSTANT)
    Q_PROPERTY(bool trimSpriteNames READ trimSpriteNames CONSTANT)
    Q_PROPERTY(bool autoAliasEnabled READ autoAliasEnabled CONSTANT)
    Q_PROPERTY(bool premultiplyAlpha READ premultiplyAlpha CONSTANT)
    Q_PROPERTY(bool reduceBorderArtifacts READ reduceBorderArtifacts CONSTANT)
    Q_PROPERTY(QSizeWrapper * fixedTextureSize READ fixedTextureSize CONSTANT)
    Q_PROPERTY(QString dataFormat READ dataFormat CONSTANT)
    Q_PROPERTY(QString textureSubPath READ textureSubPath CONSTANT)
    Q_PROPERTY(int borderPadding READ borderPadding CONSTANT)
    Q_PROPERTY(int shapePadding READ shapePadding CONSTANT)
    Q_PROPERTY(int commonDivisorX READ commonDivisorX CONSTANT)
    Q_PROPERTY(int commonDivisorY READ commonDivisorY CONSTANT)
    Q_PROPERTY(uint dpi READ dpi CONSTANT)
    Q_PROPERTY(uint backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(bool writePivotPoints READ writePivotPoints CONSTANT)
    Q_PROPERTY(bool autodetectAnimations READ autodetectAnimations CONSTANT)
    Q_PROPERTY(bool enableCacheBusting READ enableCacheBusting CONSTANT)
    Q_PROPERTY(QString alphaHandling READ alphaHandling CONSTANT)
public:
    QString ditherType() const { return text("ditherTypeName"); }
    QString textureFormat() const { return text("textureFormatName"); }
    QString outputFormat() const { return text("outputFormatName"); }
    ContentProtectionWrapper * contentProtection() const { return mContentProtection; }
    QVariantList autoSDSettings() const { return mAutoSDSettings; }
    QString mwsName() const { return mwsNameValue(); }
    bool allowRotation() const { return flag("allowRotation"); }
    bool flipPVR() const { return flag("flipPVR"); }
    bool flipY() const { return flag("flipPVR"); }
    bool forceIdenticalLayout() const { return flag("forceIdenticalLayout"); }
    bool multiPack() const { return multiPackValue(); }
    bool trimSpriteNames() const { return flag("trimSpriteNames"); }
    bool autoAliasEnabled() const { return flag("autoAliasEnabled"); }
    bool premultiplyAlpha() const { return alphaHandlingValue() == 3; }
    bool reduceBorderArtifacts() const { return alphaHandlingValue() == 2; }
    QSizeWrapper * fixedTextureSize() const { return mFixedTextureSize; }
    QString dataFormat() const { return text("dataFormat"); }
    QString textureSubPath() const { return textureSubPathValue(); }
    int borderPadding() const { return number("borderPadding"); }
    int shapePadding() const { return number("shapePadding"); }
    int commonDivisorX() const { return number("commonDivisorX"); }
    int commonDivisorY() const { return number("commonDivisorY"); }
    uint dpi() const { return uint(number("dpi")); }
    uint backgroundColor() const { return backgroundColorValue(); }
    bool writePivotPoints() const { return writePivotPointsValue(); }
    bool autodetectAnimations() const { return flag("autodetectAnimations"); }
    bool enableCacheBusting() const { return flag("enableCacheBusting"); }
    QString alphaHandling() const { return alphaHandlingName(); }
    // withKey: whether the content-protection key may reach the template.
    SettingsWrapper(QObject *parent, const ExportSettingsPtr &settings, int variantIndex, bool withKey = true);

private:
    QString text(const char *property) const;
    bool flag(const char *property) const;
    int number(const char *property) const;
    QString mwsNameValue() const;
    bool multiPackValue() const;
    int alphaHandlingValue() const;
    QString alphaHandlingName() const;
    QString textureSubPathValue() const;
    uint backgroundColorValue() const;
    bool writePivotPointsValue() const;

    ExportSettingsPtr mSettings;
    QVariantList mAutoSDSettings;
    ContentProtectionWrapper *mContentProtection = nullptr;
    int mVariantIndex;
    QSizeWrapper *mFixedTextureSize = nullptr;
};

class AnimationFrameWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(QString fullName READ fullName CONSTANT)
    Q_PROPERTY(QString trimmedName READ trimmedName CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
public:
    int index() const { return mIndex; }
    QString fullName() const { return mFullName; }
    QString trimmedName() const { return mTrimmedName; }
    QString name() const { return mName; }
    AnimationFrameWrapper(QObject *parent, const AnimationFrame &frame, bool trimNames);

private:
    int mIndex;
    QString mFullName;
    QString mTrimmedName;
    QString mName;
};

class AnimationWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariantList frames READ frames CONSTANT)
public:
    QString name() const { return mName; }
    QVariantList frames() const { return mFrames; }
    AnimationWrapper(QObject *parent, const Animation &animation, bool trimNames);

private:
    QString mName;
    QVariantList mFrames;
};

class PackedResultWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList textures READ textures CONSTANT)
    Q_PROPERTY(QVariantList nonFittingSprites READ nonFittingSprites CONSTANT)
public:
    QVariantList textures() const { return mTextures; }
    QVariantList nonFittingSprites() const { return mNonFittingSprites; }
    PackedResultWrapper(QObject *parent, const PackedResult &result, const DataExporterInfo *description);

private:
    QVariantList mTextures;
    QVariantList mNonFittingSprites;
};

class RootObjectWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SettingsWrapper * settings READ settings CONSTANT)
    Q_PROPERTY(int multiPackIndex READ multiPackIndex CONSTANT)
    Q_PROPERTY(int variantIndex READ variantIndex CONSTANT)
    Q_PROPERTY(QVariantList allResults READ allResults CONSTANT)
    Q_PROPERTY(QString dataAbsoluteFileName READ dataAbsoluteFileName CONSTANT)
    Q_PROPERTY(QString smartUpdateKey READ smartUpdateKey CONSTANT)
    Q_PROPERTY(QString smartUpdateKeyShort READ smartUpdateKeyShort CONSTANT)
    Q_PROPERTY(QVariantList sprites READ sprites CONSTANT)
    Q_PROPERTY(QVariantList allSprites READ allSprites CONSTANT)
    Q_PROPERTY(VariationParametersWrapper * variantParams READ variantParams CONSTANT)
    Q_PROPERTY(PackedTextureWrapper * texture READ texture CONSTANT)
    Q_PROPERTY(QVariantList animations READ animations CONSTANT)
    Q_PROPERTY(QVariantMap exporterProperties READ exporterProperties CONSTANT)
public:
    SettingsWrapper * settings() const { return mSettings; }
    int multiPackIndex() const { return mMultiPackIndex; }
    int variantIndex() const { return mVariantIndex; }
    QVariantList allResults() const { return mAllResults; }
    QString dataAbsoluteFileName() const { return mDataAbsoluteFileName; }
    QString smartUpdateKey() const { return mSmartUpdateKey; }
    QString smartUpdateKeyShort() const { return mSmartUpdateKeyShort; }
    QVariantList sprites() const { return mSprites; }
    QVariantList allSprites() const { return mAllSprites; }
    VariationParametersWrapper * variantParams() const { return mVariantParams; }
    PackedTextureWrapper * texture() const { return mTexture; }
    QVariantList animations() const { return mAnimations; }
    QVariantMap exporterProperties() const { return mExporterProperties; }
    RootObjectWrapper(const DataFileWriteContext &context, const QString &smartUpdateKey,
                      const DataExporterInfo *description, const QVariantMap &exporterProperties,
                      bool withContentProtectionKey = true);

private:
    SettingsWrapper *mSettings = nullptr;
    int mMultiPackIndex = -1;
    int mVariantIndex = 0;
    QVariantList mAllResults;
    QString mDataAbsoluteFileName;
    QString mSmartUpdateKey;
    QString mSmartUpdateKeyShort;
    QVariantList mSprites;
    QVariantList mAllSprites;
    VariationParametersWrapper *mVariantParams = nullptr;
    PackedTextureWrapper *mTexture = nullptr;
    QVariantList mAnimations;
    QVariantMap mExporterProperties;
};

QVariantList wrapPackedSprites(QObject *parent, const QList<PackedSprite> &sprites, const DataExporterInfo *description);
QVariantList wrapPackedTextures(QObject *parent, const QList<PackedTexture> &textures,
                                const DataExporterInfo *description);
QVariantList wrapPackedResults(QObject *parent, const QList<PackedResult> &results, const DataExporterInfo *description);
QVariantList wrapAnimationFrames(QObject *parent, const QList<AnimationFrame> &frames, bool trimNames);
QVariantList wrapAutoSDSettings(QObject *parent, const ExportSettingsPtr &settings);
