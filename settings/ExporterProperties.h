#pragma once
// The values of the data format's own options, keyed "<exporter id>::<option name>".

#include "settings/ExporterProperty.h"
#include "settings/SettingsMap.h"

class ExporterProperties : public SettingsMap<QString, ExporterProperty>
{
    Q_OBJECT
public:
    explicit ExporterProperties(QObject *owner = nullptr);
};

using ExporterPropertiesPtr = QSharedPointer<ExporterProperties>;
Q_DECLARE_METATYPE(ExporterPropertiesPtr)

const XmlDataReader &operator>>(const XmlDataReader &reader, const ExporterPropertiesPtr &map);
GLogStream operator<<(GLogStream stream, const ExporterPropertiesPtr &map);
