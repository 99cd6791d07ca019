#include "settings/SpriteSheetMap.h"

namespace {
const bool registeredSpriteSheetMap = registerSerializableClass<SpriteSheetMap>();
} // namespace

SpriteSheetMap::SpriteSheetMap(QObject *owner)
    : SettingsMap(owner, "SpriteSheetMap")
{
}

const XmlDataReader &operator>>(const XmlDataReader &reader, const SpriteSheetMapPtr &map)
{
    reader.readSerializable(QStringLiteral("SpriteSheetMap"), *map);
    return reader;
}

GLogStream operator<<(GLogStream stream, const SpriteSheetMapPtr &map)
{
    return printSettingsMap(stream, *map);
}
