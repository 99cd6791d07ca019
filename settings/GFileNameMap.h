#pragma once
// The file name of each data-file kind of the data format ("data" and others).

#include "settings/DataFile.h"
#include "settings/SettingsMap.h"

class GFileNameMap : public SettingsMap<QString, DataFile>
{
    Q_OBJECT
public:
    explicit GFileNameMap(QObject *owner = nullptr);
};

using GFileNameMapPtr = QSharedPointer<GFileNameMap>;
Q_DECLARE_METATYPE(GFileNameMapPtr)

const XmlDataReader &operator>>(const XmlDataReader &reader, const GFileNameMapPtr &map);
GLogStream operator<<(GLogStream stream, const GFileNameMapPtr &map);
