#include "polygon/PolygonSheetPacker.h"

#include "polygon/PixelPolygonSheetPacker.h"
#include "qrv_tools/Error.h"

#include <QObject>

PolygonSheetPacker::~PolygonSheetPacker() = default;

// The seam for the legacy free-list packer: it plugs in here once it is part of the build.
std::unique_ptr<PolygonSheetPacker> createPolygonSheetPacker(bool legacy, IAbortCheck *abortCheck,
                                                             const AlgorithmParameter &parameter,
                                                             ILogListener *listener)
{
    if (legacy)
        throw Error(QObject::tr("The legacy polygon packer is not available in this version. "
                                "Clear the option \"legacyPacker\" to use the default polygon packer."));
    return std::make_unique<PixelPolygonSheetPacker>(abortCheck, parameter, listener);
}
