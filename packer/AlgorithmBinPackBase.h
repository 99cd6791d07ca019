#pragma once
// Base of the algorithms that place padded sprite rectangles on equal pages: computes the
// usable page size of a trial, asks the subclass for placements and turns them into sheets
// of placed sprites plus the list of sprites that were not placed.

#include "packer/Algorithm.h"
#include "packer/MaxRectsBin.h"

#include <QSize>

#include <vector>

class AlgorithmBinPackBase : public Algorithm
{
public:
    using Algorithm::Algorithm;

    PackedResult pack(IAbortCheck *abortCheck, const AlgorithmParameter &parameter,
                      ILogListener *listener) const final;

    // One rectangle per placed sprite in placement order, with the padded size as placed;
    // page k covers x from k * usable width; pages are used in order.
    virtual std::vector<BinRect> packBins(IAbortCheck *abortCheck, const AlgorithmParameter &parameter,
                                          const QSize &usableSize) const = 0;

protected:
    PackedResult buildResult(const AlgorithmParameter &parameter, const std::vector<BinRect> &placed,
                             int usableWidth) const;
};
