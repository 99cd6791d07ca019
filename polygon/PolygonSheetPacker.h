#pragma once
// One sheet at a time, by polygon shapes: what a polygon packing run needs of a packer.
// PixelPolygonSheetPacker is the default; createPolygonSheetPacker picks the implementation.

#include "polygon/PlacedPolySprite.h"

#include <QList>
#include <QPoint>
#include <QSize>

#include <memory>

class AlgorithmParameter;
class IAbortCheck;
class ILogListener;
class PolySprite;

class PolygonSheetPacker
{
public:
    virtual ~PolygonSheetPacker();
    virtual void pack(const QList<const PolySprite *> &sprites, QSize sheetSize) = 0;
    virtual QList<PlacedPolySprite> packedSprites() const = 0;
    virtual QList<const PolySprite *> unpackedSprites() const = 0;
    virtual QSize sheetSize() const = 0;
};

// The legacy free-list packer when `legacy` is set, the pixel packer otherwise.
std::unique_ptr<PolygonSheetPacker> createPolygonSheetPacker(bool legacy, IAbortCheck *abortCheck,
                                                             const AlgorithmParameter &parameter,
                                                             ILogListener *listener);
