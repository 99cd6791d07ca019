#pragma once
// Everything that decides the outcome of one packing trial: the algorithm and its options,
// the sheet size rules of the trial and, per sprite and alias, its size, shapes and node id.
// Trials with equal keys have equal layouts, so the packer core answers them from its cache.
// The maximum size, the first-fit flag and the data format's size multiple belong to the
// key too: each of them changes what a trial returns (an error, another heuristic's
// placement, another sheet size).

#include "packer/SpriteDataFields.h"

#include <QList>
#include <QSharedPointer>
#include <QSize>
#include <QString>

class AlgorithmParameter;
class Sprite;

struct LayoutCacheKey
{
    QList<SpriteDataFields> spriteFields;
    QList<QSize> untrimmedSizes;
    bool allowRotation = true;
    QSize textureSize;
    QSize fixedTextureSize;
    quint32 borderPadding = 0;
    quint32 shapePadding = 0;
    qint32 baseFactor = 1;
    QString algorithmKey;
    bool forceSquared = false;
    qint32 multiPack = 0;
    quint32 polygonGridSize = 1;
    qint32 rotationDirection = 0;
    qint32 sizeConstraints = 0;
    QSize compressionBlockSize;
    QSize maxTextureSize;
    bool takeFirstFit = false;
    bool completeOnly = false;
    qint32 textureSizeFactor = 1;
    // 0 until computed; written by the thread that built the key or under the cache's lock.
    mutable quint32 hashValue = 0;

    // Never 0.
    quint32 hash() const;
    bool operator==(const LayoutCacheKey &other) const;
};

using LayoutCacheKeyPtr = QSharedPointer<LayoutCacheKey>;

// algorithmId: the algorithm about to run (Basic 0, Grid 1, MaxRects 2, Polygon 3, the shape
// search's skyline AlgorithmSkyline::Id).
LayoutCacheKeyPtr createLayoutCacheKey(int algorithmId, const AlgorithmParameter &parameter);
// Each sprite's untrimmed size followed by those of its aliases.
QList<QSize> collectUntrimmedSizes(const QList<QSharedPointer<Sprite>> &sprites);

// The cache hashes and compares the keys, not the pointers.
size_t qHash(const LayoutCacheKeyPtr &key, size_t seed = 0);
bool operator==(const LayoutCacheKeyPtr &a, const LayoutCacheKeyPtr &b);
