#include "settings/IndividualSpriteSettingsMap.h"

namespace {
const bool registeredIndividualSpriteSettingsMap = registerSerializableClass<IndividualSpriteSettingsMap>();
} // namespace

IndividualSpriteSettingsMap::IndividualSpriteSettingsMap(QObject *owner)
    : SettingsMap(owner, "IndividualSpriteSettingsMap")
{
}

const XmlDataReader &operator>>(const XmlDataReader &reader, const IndividualSpriteSettingsMapPtr &map)
{
    reader.readSerializable(QStringLiteral("IndividualSpriteSettingsMap"), *map);
    return reader;
}

GLogStream operator<<(GLogStream stream, const IndividualSpriteSettingsMapPtr &map)
{
    return printSettingsMap(stream, *map);
}
