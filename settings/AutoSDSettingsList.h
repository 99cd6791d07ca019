#pragma once
// The scaling variants of a project, in order; the list owns its variants, so a change
// of one climbs to the list and on to the project.

#include "settings/AutoSDSettings.h"
#include "settings/SettingsList.h"

class GLogStream;

class AutoSDSettingsList : public SettingsList<AutoSDSettingsPtr>
{
    Q_OBJECT
public:
    explicit AutoSDSettingsList(QObject *owner = nullptr);

    virtual QSharedPointer<AutoSDSettingsList> deepCopy() const;
};

using AutoSDSettingsListPtr = QSharedPointer<AutoSDSettingsList>;
Q_DECLARE_METATYPE(AutoSDSettingsListPtr)

const XmlDataReader &operator>>(const XmlDataReader &reader, const AutoSDSettingsListPtr &list);
GLogStream operator<<(GLogStream stream, const AutoSDSettingsListPtr &list);
