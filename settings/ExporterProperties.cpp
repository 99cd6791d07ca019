#include "settings/ExporterProperties.h"

namespace {
const bool registeredExporterProperties = registerSerializableClass<ExporterProperties>();
} // namespace

ExporterProperties::ExporterProperties(QObject *owner)
    : SettingsMap(owner, "ExporterProperties")
{
}

const XmlDataReader &operator>>(const XmlDataReader &reader, const ExporterPropertiesPtr &map)
{
    reader.readSerializable(QStringLiteral("ExporterProperties"), *map);
    return reader;
}

GLogStream operator<<(GLogStream stream, const ExporterPropertiesPtr &map)
{
    return printSettingsMap(stream, *map);
}
