#pragma once
// One call of the Polygon algorithm: packs the parameter's sprites by their polygon shapes,
// sheet after sheet with one sheet packer, and turns what it placed into packed textures.

#include "packer/AlgorithmParameter.h"
#include "polygon/PolygonSheetPacker.h"
#include "sprites/PackedResult.h"

#include <unordered_map>

class IAbortCheck;
class ILogListener;
class PackedTexture;
class PackedSprite;
class PolySprite;
class Sprite;

class PolygonPackingRun
{
public:
    // listener must not be null.
    PolygonPackingRun(const AlgorithmParameter &parameter, IAbortCheck *abortCheck, ILogListener *listener);

    // Throws AbortException after a sheet once the job is aborted; sheet packer errors pass.
    PackedResult run(PolygonSheetPacker &sheetPacker);

    QSharedPointer<Sprite> spriteHandle(const PolySprite *sprite) const;

private:
    void prepareSprites();
    PackedTexture packSheet(PolygonSheetPacker &sheetPacker, const QList<const PolySprite *> &remaining);
    QList<PackedSprite> toPackedSprites(const QList<PlacedPolySprite> &placed) const;

    AlgorithmParameter mParameter;
    IAbortCheck *mAbortCheck;
    ILogListener *mListener;
    QList<const PolySprite *> mSprites;
    // A standard map: the packing runs on worker threads, and Qt's hash grows inside functions
    // that may not throw.
    std::unordered_map<const PolySprite *, QSharedPointer<Sprite>> mSpriteTable;
};
