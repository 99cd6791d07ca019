#pragma once
// The legacy polygon sheet packer: packs sprites onto one sheet at a time with PolyPacker,
// configured once from the packing parameters, and reports "Packing: i / n" per placed sprite
// over the whole run. Sprites are never turned.

#include "packer/AlgorithmParameter.h"
#include "polygon/PlacedPolySprite.h"
#include "polygon/PolyPacker.h"
#include "polygon/PolygonSheetPacker.h"

#include <QList>
#include <QSize>

class IAbortCheck;
class ILogListener;
class PolySprite;

class LegacyPolygonSheetPacker : public PolygonSheetPacker
{
public:
    class ProgressListener : public PolyPacker::ProgressListener
    {
    public:
        ProgressListener(ILogListener *log, int total) : mLog(log), mTotal(total) {}
        void progress(const PlacedPolySprite &placed) override;
        int done() const { return mDone; }

    private:
        ILogListener *mLog;
        qint32 mTotal;
        qint32 mDone = 0;
    };

    // abortCheck and listener may be null; both must outlive the packer.
    LegacyPolygonSheetPacker(IAbortCheck *abortCheck, const AlgorithmParameter &parameter, ILogListener *listener);
    ~LegacyPolygonSheetPacker() override;

    // Starts a new, empty sheet of at most sheetSize (fixed sides win). Every sprite must have
    // at least one shape.
    void pack(const QList<const PolySprite *> &sprites, QSize sheetSize) override;
    QList<PlacedPolySprite> packedSprites() const override;
    QList<const PolySprite *> unpackedSprites() const override;
    QSize sheetSize() const override;

    const PolyPacker &packer() const { return mPacker; }

private:
    ProgressListener mProgressListener;
    PolyPacker mPacker;
};
