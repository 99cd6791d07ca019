#pragma once
// The loaded input image of one sprite with the individual settings of the current run:
// a snapshot of an image node that every scaling variant of the sprite shares. Made on the
// job's thread, then only read, so it needs no lock.

#include "sprites/FileData.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSharedPointer>
#include <QStringList>

class IndividualSpriteSettings;
class SpriteImageNode;

class SpriteSource
{
public:
    // The values of the sprite's individual settings that a source takes.
    struct Individual
    {
        QPointF pivotPoint = QPointF(0.5, 0.5);
        double spriteScale = 1.0;
        bool scale9Enabled = false;
        QRect scale9Borders = QRect(-1, -1, -1, -1);
        QRect scale9Paddings = QRect(-1, -1, -1, -1);
        bool scale9FromFile = false;
    };

    // applyScale9: whether the data format carries nine-patch data; only then the frame of a
    // nine-patch file is cut off and its borders apply.
    SpriteSource(const SpriteImageNode &node, const Individual &settings, bool applyScale9, const QString &sheetName);
    SpriteSource(const SpriteImageNode &node, const IndividualSpriteSettings &settings, bool applyScale9,
                 const QString &sheetName);
    static Individual individualValues(const IndividualSpriteSettings &settings);
    SpriteSource(const SpriteSource &) = delete;
    SpriteSource &operator=(const SpriteSource &) = delete;

    QImage image() const { return mImage; }
    QSize size() const { return mSize; }
    bool isSolid() const { return mIsSolid; }
    bool isNormalMap() const { return mIsNormalMap; }
    QStringList variantFilterMatches() const { return mVariantFilterMatches; }
    // Null: the sprite takes no part in that variant.
    QString variantFilterMatch(int variantIndex) const { return mVariantFilterMatches.value(variantIndex); }
    QString fullName() const { return mFullName; }
    QString relativePath() const { return mRelativePath; }
    FileData fileData() const { return mFileData; }
    QString sheetName() const { return mSheetName; }
    QPointF pivotPoint() const { return mPivotPoint; }
    double scale() const { return mScale; }
    bool scale9Enabled() const { return mScale9Enabled; }
    bool scale9FromFile() const { return mScale9FromFile; }
    QRect scale9Borders() const { return mScale9Borders; }
    QRect scale9Paddings() const { return mScale9Paddings; }
    QSharedPointer<SpriteSource> normalMap() const { return mNormalMap; }
    void setNormalMap(const QSharedPointer<SpriteSource> &normalMap) { mNormalMap = normalMap; }
    int nodeId() const { return mNodeId; }

private:
    QImage mImage;
    QSize mSize;
    bool mIsSolid = false;
    bool mIsNormalMap = false;
    QStringList mVariantFilterMatches;
    QString mFullName;
    QString mRelativePath;
    FileData mFileData;
    QString mSheetName;
    QPointF mPivotPoint;
    double mScale = 1.0;
    bool mScale9Enabled = false;
    bool mScale9FromFile = false;
    QRect mScale9Borders;
    QRect mScale9Paddings;
    QSharedPointer<SpriteSource> mNormalMap;
    int mNodeId = -1;
};
