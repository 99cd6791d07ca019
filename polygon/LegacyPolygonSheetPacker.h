#pragma once
// The legacy polygon sheet packer: packs sprites onto one sheet at a time with PolyPacker,
// configured once from the packing parameters, and reports "Packing: i / n" per placed sprite
// over the whole run. Sprites are never turned.

#include "packer/AlgorithmParameter.h"
#include "polygon/PlacedPolySprite.h"
#include "polygon/PolyPacker.h"

#include <QList>
#include <QSize>

class IAbortCheck;
class ILogListener;
class PolySprite;

class LegacyPolygonSheetPacker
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
    virtual ~LegacyPolygonSheetPacker();

    // Starts a new, empty sheet of at most sheetSize (fixed sides win). Every sprite must have
    // at least one shape.
    virtual void pack(const QList<const PolySprite *> &sprites, QSize sheetSize);
    virtual QList<PlacedPolySprite> packedSprites() const;
    virtual QList<const PolySprite *> unpackedSprites() const;
    virtual QSize sheetSize() const;

    const PolyPacker &packer() const { return mPacker; }

private:
    ProgressListener mProgressListener;
    PolyPacker mPacker;
};
