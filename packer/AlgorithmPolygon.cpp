#include "packer/AlgorithmPolygon.h"

#include "qrv_tools/Error.h"
#include "settings/SettingsEnums.h"

#include <QObject>

AlgorithmPolygon::AlgorithmPolygon()
    : Algorithm(AlgorithmSettingsEnums::Polygon, QStringLiteral("Polygon"), QStringLiteral("Polygon"),
                QStringLiteral("Polygon packing"))
{
}

PackedResult AlgorithmPolygon::pack(IAbortCheck *abortCheck, const AlgorithmParameter &parameter,
                                    ILogListener *listener) const
{
    Q_UNUSED(abortCheck);
    Q_UNUSED(parameter);
    Q_UNUSED(listener);
    throw Error(QObject::tr("Polygon packing is not available in this version."));
}
