#include "settings/FilenameList.h"

namespace {
const bool registeredFilenameList = registerSerializableClass<FilenameList>();
} // namespace

FilenameList::FilenameList(QObject *owner)
    : SettingsList(owner, "FilenameList")
{
}

QSharedPointer<FilenameList> FilenameList::deepCopy() const
{
    return qSharedPointerObjectCast<FilenameList>(clone());
}

const XmlDataReader &operator>>(const XmlDataReader &reader, const FilenameListPtr &list)
{
    reader.readSerializable(QStringLiteral("FilenameList"), *list);
    return reader;
}

GLogStream operator<<(GLogStream stream, const FilenameListPtr &list)
{
    return RecordPrinter::printAddress(stream, list.data());
}
