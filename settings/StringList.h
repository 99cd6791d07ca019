#pragma once
// A list of texts: ignore patterns, name replacement rules and silenced warnings.

#include "settings/SettingsList.h"

class GLogStream;

class StringList : public SettingsList<QString>
{
    Q_OBJECT
public:
    explicit StringList(QObject *owner = nullptr);

    virtual QSharedPointer<StringList> deepCopy() const;
};

using StringListPtr = QSharedPointer<StringList>;
Q_DECLARE_METATYPE(StringListPtr)

const XmlDataReader &operator>>(const XmlDataReader &reader, const StringListPtr &list);
GLogStream operator<<(GLogStream stream, const StringListPtr &list);
