#include "ui/ItemSelectionModel.h"

#include <QSet>

ItemSelectionModel::ItemSelectionModel() = default;

void ItemSelectionModel::setSelectedItems(const QList<TreeItem *> &items)
{
    if (items == mItems)
        return;
    mItems = items;
    emit selectionChanged(mItems);
}

void ItemSelectionModel::clear()
{
    if (mItems.isEmpty())
        return;
    mItems.clear();
    emit selectionChanged(mItems);
}

void ItemSelectionModel::removeItems(const QList<TreeItem *> &items)
{
    if (mItems.isEmpty() || items.isEmpty())
        return;
    const QSet<TreeItem *> gone(items.cbegin(), items.cend());
    bool changed = false;
    for (qsizetype i = mItems.size() - 1; i >= 0; --i) {
        if (gone.contains(mItems.at(i))) {
            mItems.removeAt(i);
            changed = true;
        }
    }
    if (changed)
        emit selectionChanged(mItems);
}
