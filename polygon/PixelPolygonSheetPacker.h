#pragma once
// The default polygon sheet packer: the pixel polygon packer, fed from the packing run's
// parameter, with the project's texture size rules as its sheet size constraints.

#include "packer/AlgorithmParameter.h"
#include "polygon/PixelPolygonPacker.h"
#include "polygon/PolygonSheetPacker.h"

class PixelPolygonSheetPacker : public PolygonSheetPacker
{
public:
    PixelPolygonSheetPacker(IAbortCheck *abortCheck, const AlgorithmParameter &parameter, ILogListener *listener);

    void pack(const QList<const PolySprite *> &sprites, QSize sheetSize) override;
    QList<PlacedPolySprite> packedSprites() const override;
    QList<const PolySprite *> unpackedSprites() const override;
    QSize sheetSize() const override;

    class SizeConstraints : public PolygonPro::ISheetSizeConstraints
    {
    public:
        explicit SizeConstraints(const AlgorithmParameter &parameter);
        QSize adjustSize(QSize size, QSize requestedSheetSize) const override;

    private:
        AlgorithmParameter mParameter;
    };

    static PolygonPro::PackerOptions optionsFor(const AlgorithmParameter &parameter, int installedMemoryMB);

private:
    SizeConstraints mSizeConstraints;
    PolygonPro::Packer mPacker;
};

// A quarter of the installed memory, at most 2 GiB.
qint64 memoryBudgetForInstalledMemory(int installedMemoryMB);
