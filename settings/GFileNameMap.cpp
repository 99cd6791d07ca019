#include "settings/GFileNameMap.h"

namespace {
const bool registeredGFileNameMap = registerSerializableClass<GFileNameMap>();
} // namespace

GFileNameMap::GFileNameMap(QObject *owner)
    : SettingsMap(owner, "GFileNameMap")
{
}

const XmlDataReader &operator>>(const XmlDataReader &reader, const GFileNameMapPtr &map)
{
    reader.readSerializable(QStringLiteral("GFileNameMap"), *map);
    return reader;
}

GLogStream operator<<(GLogStream stream, const GFileNameMapPtr &map)
{
    return printSettingsMap(stream, *map);
}
