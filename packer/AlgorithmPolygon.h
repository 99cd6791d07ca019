#pragma once
// Packing by polygon outlines: one sheet packer and one polygon packing run per call.

#include "packer/Algorithm.h"

class AlgorithmPolygon : public Algorithm
{
public:
    AlgorithmPolygon();

    PackedResult pack(IAbortCheck *abortCheck, const AlgorithmParameter &parameter,
                      ILogListener *listener) const override;
};
