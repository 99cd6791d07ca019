#pragma once
// Packing by polygon outlines. The polygon sheet packers are not part of this build yet, so
// the algorithm is listed with its identity but packing with it reports an error.

#include "packer/Algorithm.h"

class AlgorithmPolygon : public Algorithm
{
public:
    AlgorithmPolygon();

    PackedResult pack(IAbortCheck *abortCheck, const AlgorithmParameter &parameter,
                      ILogListener *listener) const override;
};
