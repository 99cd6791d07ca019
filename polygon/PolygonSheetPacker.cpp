/*
 * Gives the sheet packer interface its out-of-line destructor and a factory that builds the legacy
 * packer when legacy is set and the pixel packer otherwise, both from the same abort check,
 * parameter and listener.
 */
#include "polygon/PolygonSheetPacker.h"

#include "polygon/LegacyPolygonSheetPacker.h"
#include "polygon/PixelPolygonSheetPacker.h"

PolygonSheetPacker::~PolygonSheetPacker() = default;

std::unique_ptr<PolygonSheetPacker> createPolygonSheetPacker(bool legacy, IAbortCheck *abortCheck,
                                                             const AlgorithmParameter &parameter,
                                                             ILogListener *listener)
{
    if (legacy)
        return std::make_unique<LegacyPolygonSheetPacker>(abortCheck, parameter, listener);
    return std::make_unique<PixelPolygonSheetPacker>(abortCheck, parameter, listener);
}
