#include "ui/SpriteTreeView.h"

#include "tracking/OnboardingTracker.h"

#include "ui/TreeItem.h"
#include "ui/TreeModel.h"

#include <QApplication>
#include <QDropEvent>
#include <QMouseEvent>
#include <QSet>
#include <QShortcut>

SpriteTreeView::SpriteTreeView(QWidget *parent) : GTreeView(parent)
{
    auto *expand = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this);
    expand->setContext(Qt::WidgetShortcut);
    connect(expand, &QShortcut::activated, this, &SpriteTreeView::expandSelected);
    auto *collapse = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    collapse->setContext(Qt::WidgetShortcut);
    connect(collapse, &QShortcut::activated, this, &SpriteTreeView::collapseSelected);
}

void SpriteTreeView::expandSelected()
{
    if (!selectionModel())
        return;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        expand(index);
}

void SpriteTreeView::collapseSelected()
{
    if (!selectionModel())
        return;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        collapse(index);
}

void SpriteTreeView::countSelection(int *movable, int *locked, int *emptySheets) const
{
    *movable = *locked = *emptySheets = 0;
    auto *treeModel = qobject_cast<TreeModel *>(model());
    if (!treeModel || !selectionModel())
        return;
    QList<TreeItem *> items;
    for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
        if (TreeItem *item = treeModel->treeItem(index))
            items << item;
    }
    const QSet<TreeItem *> selected(items.cbegin(), items.cend());
    for (TreeItem *item : std::as_const(items)) {
        if (item->isSheet()) {
            if (!item->hasChildren())
                ++*emptySheets;
        } else if (!item->isInSmartFolder()) {
            ++*movable;
        } else {
            bool covered = false;
            for (TreeItem *up = item->parentItem(); up && !covered; up = up->parentItem())
                covered = selected.contains(up);
            if (!covered)
                ++*locked;
        }
    }
}

void SpriteTreeView::mousePressEvent(QMouseEvent *event)
{
    mPressPos = event->position().toPoint();
    GTreeView::mousePressEvent(event);
}

void SpriteTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    GTreeView::mouseReleaseEvent(event);
    if (mDragRefused) {
        emit clearWarning();
        mDragRefused = false;
    }
}

void SpriteTreeView::mouseMoveEvent(QMouseEvent *event)
{
    int movable = 0, locked = 0, emptySheets = 0;
    countSelection(&movable, &locked, &emptySheets);
    if (movable > 0) {
        GTreeView::mouseMoveEvent(event);
        return;
    }
    if (mDragRefused || (locked == 0 && emptySheets == 0))
        return;
    if ((event->position().toPoint() - mPressPos).manhattanLength() <= QApplication::startDragDistance())
        return;
    mDragRefused = true;
    OnboardingTracker::recordRemoveNotAllowed();
    emit showWarning(locked > 0 ? QStringLiteral("Sprites inside a smart folder cannot be moved using drag+drop.\n"
                                                 "Move the whole smart folder if you want to put them onto another "
                                                 "sheet")
                                : QStringLiteral("Sprite sheets cannot be moved using drag+drop."));
}

void SpriteTreeView::startDrag(Qt::DropActions supportedActions)
{
    int movable = 0, locked = 0, emptySheets = 0;
    countSelection(&movable, &locked, &emptySheets);
    OnboardingTracker::recordStart(movable);
    if (locked > 0)
        emit showWarning(QStringLiteral("Some sprites will not be moved because they are inside a smart folder\n"
                                        "Move the whole smart folder if you want to put them onto another sheet"));
    mDropAccepted = false;
    GTreeView::startDrag(supportedActions);
    if (!mDropAccepted)
        OnboardingTracker::recordDropRejected();
    if (locked > 0)
        emit clearWarning();
}

void SpriteTreeView::dropEvent(QDropEvent *event)
{
    event->setAccepted(false);
    GTreeView::dropEvent(event);
    if (event->isAccepted())
        mDropAccepted = true;
}

namespace {
bool expandErrorBranch(QTreeView *view, TreeItem *item)
{
    bool open = false;
    for (TreeItem *child : item->children(false)) {
        const bool below = expandErrorBranch(view, child);
        open = open || below || !child->errorText().isEmpty();
    }
    if (open)
        view->expand(item->index());
    return open;
}
} // namespace

void expandItemsWithErrors(QTreeView *view)
{
    auto *model = qobject_cast<TreeModel *>(view->model());
    if (!model)
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (TreeItem *item = model->treeItem(model->index(row, 0)))
            expandErrorBranch(view, item);
    }
}

void expandToIndex(QTreeView *view, const QModelIndex &index)
{
    if (!index.isValid())
        return;
    expandToIndex(view, index.parent());
    view->expand(index);
}
