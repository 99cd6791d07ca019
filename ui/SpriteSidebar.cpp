#include "ui/SpriteSidebar.h"

#include "qrv_tools/shell/ApplicationTheme.h"
#include "qrv_tools/core/DesktopInteraction.h"
#include "qrv_tools/shell/GSvgIconEngine.h"
#include "qrv_tools/shell/ShellStyleSheets.h"
#include "settings/Settings.h"
#include "ui/ItemSelectionModel.h"
#include "ui/PresentationModel.h"
#include "ui/SpriteTreeView.h"
#include "ui/TreeItem.h"
#include "ui/TreeModel.h"
#include "ui/UiProjectController.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSet>
#include <QTextOption>
#include <QVBoxLayout>

SpriteSidebar::SpriteSidebar(QWidget *parent, UiProjectController *controller)
    : QFrame(parent), mController(controller), mPresentationModel(controller->presentationModel())
{
    setObjectName(QStringLiteral("Sprites"));
    resize(348, 576);
    // Sideways the tree may give way below its wish, down to its minimum.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *header = new QFrame(this);
    header->setObjectName(QStringLiteral("header"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    mTitleLabel = new QLabel(tr("Sprites"), header);
    mTitleLabel->setObjectName(QStringLiteral("titleLabel"));
    mTitleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    headerLayout->addWidget(mTitleLabel);
    mAddSheetButton = new QPushButton(tr("Add sheet"), header);
    mAddSheetButton->setObjectName(QStringLiteral("addSheetButton"));
    headerLayout->addWidget(mAddSheetButton);
    verticalLayout->addWidget(header);

    mTreeView = new SpriteTreeView(this);
    mTreeView->setObjectName(QStringLiteral("spriteTreeView"));
    // The tree's placeholder wraps on a small screen: its minimum is less than its wish.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    policy.setHorizontalStretch(5);
    mTreeView->setSizePolicy(policy);
    mTreeView->setAcceptDrops(true);
    mTreeView->setFrameShape(QFrame::NoFrame);
    mTreeView->setFrameShadow(QFrame::Plain);
    mTreeView->setLineWidth(0);
    mTreeView->setMidLineWidth(0);
    mTreeView->setDragEnabled(true);
    mTreeView->setDragDropMode(QAbstractItemView::DragDrop);
    mTreeView->setDefaultDropAction(Qt::MoveAction);
    mTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mTreeView->setHeaderHidden(true);
    // Qt keeps the one column at least as wide as its font's widest glyph: in a narrower tree
    // names would then scroll sideways instead of ending in "…".
    mTreeView->header()->setMinimumSectionSize(mTreeView->fontMetrics().averageCharWidth() * 4);
    verticalLayout->addWidget(mTreeView);

    setThemedStyleSheet(this, [] { return scrollAreaNoBorderStyleSheet(); });
    setFocusProxy(mTreeView);
    mTreeView->setItemDelegate(new NormalMapMarkerRenderer(this));
    mTreeView->setPlaceholderText(tr("<center>Drop your sprites<br>or folders here</center>"));
    mTreeView->setPlaceholderIcon(createSvgIcon(QStringLiteral(":qrv_icons/mw/download.svg")));

    setModel(mPresentationModel->treeModel());
    connect(mPresentationModel->selectionModel(), &ItemSelectionModel::selectionChanged, this,
            &SpriteSidebar::selectionChangedInScene);
    modelSynced();

    mTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mTreeView, &QWidget::customContextMenuRequested, this, &SpriteSidebar::showContextMenu);
    connect(mTreeView, &SpriteTreeView::showWarning, this, &SpriteSidebar::showWarning);
    connect(mTreeView, &SpriteTreeView::clearWarning, this, &SpriteSidebar::clearWarning);
    connect(mTreeView, &QAbstractItemView::doubleClicked, this, &SpriteSidebar::showSpriteEditor);
    connect(mAddSheetButton, &QPushButton::clicked, this, &SpriteSidebar::addSheet);
    connect(mPresentationModel->settings().data(), &GSerializable::propertyChanged, this,
            &SpriteSidebar::onSettingsChanged);
}

SpriteSidebar::~SpriteSidebar() = default;

void SpriteSidebar::setModel(QSharedPointer<TreeModel> model)
{
    removeMenu();
    mTreeView->setModel(model.data());
    if (model) {
        connect(model.data(), &QAbstractItemModel::columnsAboutToBeRemoved, this, &SpriteSidebar::removeMenu);
        connect(model.data(), &QAbstractItemModel::rowsAboutToBeRemoved, this, &SpriteSidebar::removeMenu);
        connect(model.data(), &TreeModel::syncStarted, this, &SpriteSidebar::syncStarted);
        connect(model.data(), &TreeModel::syncDone, this, &SpriteSidebar::modelSynced);
        connect(model.data(), &TreeModel::treeItemsChanged, this, &SpriteSidebar::treeItemsChanged);
        connect(mTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &SpriteSidebar::selectionChangedInTree);
    }
    mTreeModel = model;
}

void SpriteSidebar::selectionChangedInScene(QList<TreeItem *> selectedItems)
{
    if (mUpdatingSelection || mSyncing || !mTreeView->selectionModel())
        return;
    QItemSelection selection;
    for (TreeItem *item : selectedItems) {
        const QModelIndex index = item->index();
        expandToIndex(mTreeView, index.parent());
        mTreeView->scrollTo(index, QAbstractItemView::EnsureVisible);
        selection.select(index, index);
    }
    const QScopedValueRollback updating(mUpdatingSelection, true);
    mTreeView->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void SpriteSidebar::selectWithDescendants(const QModelIndex &index, QItemSelection &selection) const
{
    // Whole child ranges at once: merging row by row would be quadratic in a large folder.
    const QAbstractItemModel *model = index.model();
    const int rows = model->rowCount(index);
    if (rows == 0)
        return;
    selection.append(QItemSelectionRange(model->index(0, 0, index), model->index(rows - 1, 0, index)));
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = model->index(row, 0, index);
        if (model->hasChildren(child))
            selectWithDescendants(child, selection);
    }
}

void SpriteSidebar::selectionChangedInTree(QItemSelection, QItemSelection)
{
    if (mUpdatingSelection || mSyncing || !mTreeModel)
        return;
    // One pass: a sheet of thousands of rows grows the selection once and reaches the
    // window-wide selection once.
    QItemSelection grown;
    const QModelIndexList current = mTreeView->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : current) {
        grown.append(QItemSelectionRange(index));
        selectWithDescendants(index, grown);
    }
    QList<TreeItem *> items;
    const QModelIndexList indexes = grown.indexes();
    items.reserve(indexes.size());
    QSet<TreeItem *> seen;
    for (const QModelIndex &index : indexes) {
        TreeItem *item = mTreeModel->treeItem(index);
        if (item && !seen.contains(item)) {
            seen.insert(item);
            items << item;
        }
    }
    // Restored when a listener of the selection raises too: a flag left set would make the tree
    // deaf to every later click.
    const QScopedValueRollback updating(mUpdatingSelection, true);
    mTreeView->selectionModel()->select(grown, QItemSelectionModel::Select);
    mPresentationModel->selectionModel()->setSelectedItems(items);
}

void SpriteSidebar::syncStarted()
{
    mSyncing = true;
}

void SpriteSidebar::modelSynced()
{
    mSyncing = false;
    if (!mTreeModel || mTreeModel->isEmpty()) {
        mTreeView->setFocusPolicy(Qt::NoFocus);
        mTreeView->clearFocus();
        return;
    }
    mTreeView->setFocusPolicy(Qt::StrongFocus);
    mTreeView->setRootIndex(mManualMultipack ? QModelIndex() : mTreeModel->index(0, 0));
    expandItemsWithErrors(mTreeView);
}

void SpriteSidebar::treeItemsChanged(QList<TreeItem *> addedItems, QList<TreeItem *>, QList<TreeItem *>)
{
    for (TreeItem *item : addedItems) {
        if (item->isSheet()) {
            mTreeView->expand(item->index());
        } else if (TreeItem *parent = item->parentItem(); parent && parent->isSheet()) {
            mTreeView->expand(parent->index());
            mTreeView->expand(item->index());
        }
    }
}

void SpriteSidebar::onSettingsChanged()
{
    mManualMultipack = mPresentationModel->settings()->multiPackMode() == SettingsBaseEnums::MultiPackManual;
    mAddSheetButton->setVisible(mManualMultipack);
}

void SpriteSidebar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_C && event->modifiers() == Qt::ControlModifier) {
        copyPathsToClipboard();
    } else if (!event->isAutoRepeat()
               && (event->matches(QKeySequence::Delete) || event->key() == Qt::Key_Backspace)) {
        mController->removeSelectedItems();
    } else if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
    } else if (mTreeView->selectionModel()) {
        mTreeView->selectionModel()->clear();
    }
}

void SpriteSidebar::copyPathsToClipboard()
{
    if (!mTreeModel || !mTreeView->selectionModel())
        return;
    const QModelIndexList indexes = mTreeView->selectionModel()->selectedIndexes();
    QString text;
    for (const QModelIndex &index : indexes) {
        if (TreeItem *item = mTreeModel->treeItem(index)) {
            text += item->relativePath();
            if (indexes.size() > 1)
                text += QLatin1Char('\n');
        }
    }
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void SpriteSidebar::showSpriteEditor()
{
    mPresentationModel->setSpriteEditorVisible(true);
}

void SpriteSidebar::addSheet()
{
    const QString name =
        QInputDialog::getText(this, QStringLiteral("Add sheet"), QStringLiteral("Sheet name:"), QLineEdit::Normal,
                              QString());
    if (mTreeModel)
        emit mTreeModel->addSheet(name);
}

void SpriteSidebar::removeMenu()
{
    if (mContextMenu)
        mContextMenu->hide();
}

void SpriteSidebar::showContextMenu(QPoint pos)
{
    const QModelIndex index = mTreeView->indexAt(pos);
    auto *model = qobject_cast<TreeModel *>(mTreeView->model());
    TreeItem *item = model ? model->treeItem(index) : nullptr;
    if (!item)
        return;
    if (mContextMenu)
        mContextMenu->deleteLater();
    auto *menu = new QMenu(this);
    mContextMenu = menu;
    if (!mPresentationModel->isSpriteEditorVisible()) {
        menu->addAction(tr("Sprite settings"), this, &SpriteSidebar::showSpriteEditor);
        menu->addSeparator();
    }
    if (item->isSheet()) {
        menu->addAction(tr("Rename sheet"), this, [this, index] { mTreeView->edit(index); });
        const QString sheet = item->text();
        menu->addAction(tr("Remove sheet"), this, [this, sheet] {
            if (mTreeModel)
                emit mTreeModel->removeSheet(sheet);
        });
    } else {
        const QString revealText = DesktopInteraction::revealInExplorerText();
        if (!revealText.isNull()) {
            const QString path = item->path();
            menu->addAction(revealText, this, [path] { DesktopInteraction::revealInExplorer(path); });
        }
        menu->addAction(tr("Copy path"), this, &SpriteSidebar::copyPathsToClipboard);
    }
    bool anyBranch = false;
    for (TreeItem *selected : mPresentationModel->selectionModel()->selectedItems())
        anyBranch = anyBranch || selected->isBranch();
    if (anyBranch) {
        menu->addSeparator();
        QAction *expandAll = menu->addAction(tr("Expand all"), mTreeView, &SpriteTreeView::expandSelected);
        expandAll->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
        QAction *collapseAll = menu->addAction(tr("Collapse all"), mTreeView, &SpriteTreeView::collapseSelected);
        collapseAll->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    }
    menu->popup(mTreeView->viewport()->mapToGlobal(pos));
}

void SpriteSidebar::NormalMapMarkerRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                                   const QModelIndex &index) const
{
    GStyledItemDelegate::paint(painter, option, index);
    const int textWidth = sizeHint(option, index).width();
    auto *model = qobject_cast<const TreeModel *>(index.model());
    TreeItem *item = model ? model->treeItem(index) : nullptr;
    if (!item)
        return;
    const QString marker = item->normalMapMarker();
    const QString label = item->scaleLabel();
    const QFontMetrics metrics(option.font);
    const int space = metrics.averageCharWidth();
    int right = option.rect.width();
    if (!marker.isEmpty()) {
        right = right - space - metrics.size(Qt::TextSingleLine, marker).width();
        if (textWidth < right) {
            painter->save();
            painter->setPen(QColor(127, 127, 255));
            painter->drawText(QRectF(option.rect.translated(right, 0)), marker, QTextOption(Qt::AlignVCenter));
            painter->restore();
        }
    }
    if (!label.isEmpty()) {
        const int x = right - space - metrics.size(Qt::TextSingleLine, label).width();
        if (textWidth < x) {
            painter->save();
            painter->setOpacity(0.5);
            painter->drawText(QRectF(option.rect.translated(x, 0)), label, QTextOption(Qt::AlignVCenter));
            painter->restore();
        }
    }
}
