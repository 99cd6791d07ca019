#include "settings/AutoSDSettingsList.h"

namespace {
const bool registeredAutoSDSettingsList = registerSerializableClass<AutoSDSettingsList>();
} // namespace

AutoSDSettingsList::AutoSDSettingsList(QObject *owner)
    : SettingsList(owner, "AutoSDSettingsList")
{
}

QSharedPointer<AutoSDSettingsList> AutoSDSettingsList::deepCopy() const
{
    return qSharedPointerObjectCast<AutoSDSettingsList>(clone());
}

const XmlDataReader &operator>>(const XmlDataReader &reader, const AutoSDSettingsListPtr &list)
{
    reader.readSerializable(QStringLiteral("AutoSDSettingsList"), *list);
    return reader;
}

GLogStream operator<<(GLogStream stream, const AutoSDSettingsListPtr &list)
{
    return RecordPrinter::printAddress(stream, list.data());
}
