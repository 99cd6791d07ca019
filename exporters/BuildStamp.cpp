#include "exporters/BuildStamp.h"

QString buildStamp()
{
    // __DATE__ pads a one-digit day with a blank ("Nov  2 2026"), which is the wanted form.
    return QStringLiteral("%1,%2").arg(QLatin1String(__DATE__), QLatin1String(__TIME__));
}
