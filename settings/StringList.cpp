#include "settings/StringList.h"

namespace {
const bool registeredStringList = registerSerializableClass<StringList>();
} // namespace

StringList::StringList(QObject *owner)
    : SettingsList(owner, "StringList")
{
}

QSharedPointer<StringList> StringList::deepCopy() const
{
    return qSharedPointerObjectCast<StringList>(clone());
}

const XmlDataReader &operator>>(const XmlDataReader &reader, const StringListPtr &list)
{
    reader.readSerializable(QStringLiteral("StringList"), *list);
    return reader;
}

GLogStream operator<<(GLogStream stream, const StringListPtr &list)
{
    return RecordPrinter::printAddress(stream, list.data());
}
