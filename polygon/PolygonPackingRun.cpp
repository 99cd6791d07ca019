/*
 * Packs the parameter's sprites by polygon shape, one sheet per loop pass. prepareSprites reports
 * each shapeless sprite to the listener and records every other sprite under its PolySprite
 * pointer, the handle the sheet packer works with; spriteHandle maps those pointers back to shared
 * sprites. run offers the still unplaced sprites to the packer for each new sheet, and whatever
 * the last pack left unplaced is reported as non-fitting.
 */
#include "polygon/PolygonPackingRun.h"

#include "packer/AbortJob.h"
#include "packer/PackerJob.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/ILogListener.h"
#include "settings/SettingsEnums.h"
#include "sprites/PackedSprite.h"
#include "sprites/PackedTexture.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"

#include <QObject>

PolygonPackingRun::PolygonPackingRun(const AlgorithmParameter &parameter, IAbortCheck *abortCheck,
                                     ILogListener *listener)
    : mParameter(parameter)
    , mAbortCheck(abortCheck)
    , mListener(listener)
{
}

QSharedPointer<Sprite> PolygonPackingRun::spriteHandle(const PolySprite *sprite) const
{
    // A pointer that prepareSprites did not record gives a null handle.
    const auto it = mSpriteTable.find(sprite);
    return it == mSpriteTable.end() ? QSharedPointer<Sprite>() : it->second;
}

void PolygonPackingRun::prepareSprites()
{
    const QList<QSharedPointer<Sprite>> sprites = mParameter.sprites();
    for (const QSharedPointer<Sprite> &sprite : sprites) {
        // A shapeless sprite is left out of mSprites, so it is neither packed nor listed as
        // non-fitting.
        if (sprite->shapes().isEmpty()) {
            //: %1 is a sprite name, %2 the support email address
            mListener->error(QObject::tr("Unable to pack '%1' (no shapes), please contact %2")
                                 .arg(sprite->source() ? sprite->source()->fullName() : QString(),
                                      PackerJob::supportContact()));
            continue;
        }
        const PolySprite *pointer = sprite.data();
        mSprites.append(pointer);
        mSpriteTable.insert_or_assign(pointer, sprite);
    }
}

PackedResult PolygonPackingRun::run(PolygonSheetPacker &sheetPacker)
{
    prepareSprites();
    PackedResult result;
    QList<const PolySprite *> remaining = mSprites;
    for (;;) {
        PackedTexture texture = packSheet(sheetPacker, remaining);
        // Checked after the sheet is packed and before it is added, so a sheet finished as the
        // abort arrives is dropped.
        if (mAbortCheck && mAbortCheck->abortState() != 0)
            throw AbortException();
        remaining = sheetPacker.unpackedSprites();
        // A sheet that placed nothing ends the loop; without this, sprites that fit nowhere would
        // be offered to new empty sheets without end in automatic mode.
        if (texture.sprites().isEmpty())
            break;
        result.addTexture(texture);
        // Only MultiPackAuto with sprites left goes on to another sheet; any other mode stops
        // after the first sheet that placed something.
        if (!(mParameter.multiPack() == SettingsBaseEnums::MultiPackAuto && !remaining.isEmpty()))
            break;
    }
    QList<PackedSprite> nonFitting;
    const QList<const PolySprite *> unpacked = sheetPacker.unpackedSprites();
    for (const PolySprite *sprite : unpacked)
        nonFitting.append(PackedSprite(spriteHandle(sprite)));
    result.setNonFittingSprites(nonFitting);
    return result;
}

PackedTexture PolygonPackingRun::packSheet(PolygonSheetPacker &sheetPacker, const QList<const PolySprite *> &remaining)
{
    sheetPacker.pack(remaining, mParameter.textureSize());
    PackedTexture texture = PackedTexture::create(mParameter.borderPadding(), mParameter.shapePadding());
    texture.setSize(sheetPacker.sheetSize());
    for (const PackedSprite &sprite : toPackedSprites(sheetPacker.packedSprites()))
        texture.addSprite(sprite);
    return texture;
}

QList<PackedSprite> PolygonPackingRun::toPackedSprites(const QList<PlacedPolySprite> &placed) const
{
    QList<PackedSprite> out;
    out.reserve(placed.size());
    for (const PlacedPolySprite &p : placed) {
        PackedSprite packed(spriteHandle(p.sprite));
        packed.setPosition(p.position.x(), p.position.y());
        packed.syncAliases();
        // Any nonzero placement rotation becomes a quarter turn, 270 for a counter-clockwise
        // sprite and 90 otherwise; aliases are synced after the position and again after the
        // rotation.
        packed.setRotation(p.rotation == 0 ? 0 : (packed.counterClockwise() ? 270 : 90));
        packed.syncAliases();
        out.append(packed);
    }
    return out;
}
