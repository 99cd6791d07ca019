#include "qrv_tools/GGlobalIgnoreList.h"

#include "qrv_tools/GSettings.h"

namespace {
const QString kIgnoredWarningsKey = QStringLiteral("ignoredWarnings");
}

GGlobalIgnoreList *GGlobalIgnoreList::instance()
{
    static GGlobalIgnoreList *list = new GGlobalIgnoreList;
    return list;
}

bool GGlobalIgnoreList::contains(const QString &id) const
{
    return GSettings().value(kIgnoredWarningsKey).toStringList().contains(id);
}

void GGlobalIgnoreList::add(const QString &id)
{
    GSettings settings;
    QStringList ids = settings.value(kIgnoredWarningsKey).toStringList();
    if (ids.contains(id))
        return;
    ids.append(id);
    settings.setValue(kIgnoredWarningsKey, ids);
    emit ignoredWarningsChanged();
}
