#pragma once
// Skyline packing, bottom-left: the tallest sprites first, each at the lowest spot of the
// skyline it fits. Far cheaper than the maximal-rectangles bin (no free-rectangle list), and
// on thousands of sprites of similar size about as tight, so the sheet-shape search uses it
// to rank many sheet widths and keeps its layout where it wins. It is not offered to users
// and not registered: the shape search owns the one object.

#include "packer/AlgorithmBinPackBase.h"

#include <QCoreApplication>

class AlgorithmSkyline : public AlgorithmBinPackBase
{
    Q_DECLARE_TR_FUNCTIONS(AlgorithmSkyline)
public:
    // Outside the registry's ids, so its trials never share a layout cache entry with them.
    static constexpr int Id = 100;

    AlgorithmSkyline();

    // One page; sprites that fit nowhere are left out. Rotation is never used.
    std::vector<BinRect> packBins(IAbortCheck *abortCheck, const AlgorithmParameter &parameter,
                                  const QSize &usableSize) const override;
};
