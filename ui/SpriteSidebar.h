#pragma once
// The left panel of the main window: the project's sprites as a tree with an "Add sheet"
// button. Keeps the tree view's selection and the window-wide selection in step, opens the
// branches that matter after each sync and offers the tree's keys and context menu.

#include "qrv_tools/widgets/GStyledItemDelegate.h"

#include <QFrame>
#include <QItemSelection>
#include <QPointer>
#include <QSharedPointer>

class PresentationModel;
class QLabel;
class QMenu;
class QPushButton;
class SpriteTreeView;
#include "ui/TreeItem.h"
class TreeModel;
class UiProjectController;

class SpriteSidebar : public QFrame
{
    Q_OBJECT
public:
    SpriteSidebar(QWidget *parent, UiProjectController *controller);
    ~SpriteSidebar() override;

    void setModel(QSharedPointer<TreeModel> model);
    SpriteTreeView *treeView() const { return mTreeView; }
    QPushButton *addSheetButton() const { return mAddSheetButton; }

    // Paints the normal-map marker and the scale label at the right end of a row.
    class NormalMapMarkerRenderer : public GStyledItemDelegate
    {
    public:
        using GStyledItemDelegate::GStyledItemDelegate;
        void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    };

signals:
    void showWarning(QString msg);
    void clearWarning();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void selectionChangedInScene(QList<TreeItem *> selectedItems);
    void selectionChangedInTree(QItemSelection selected, QItemSelection deselected);
    void copyPathsToClipboard();
    void removeMenu();
    void showContextMenu(QPoint pos);
    void showSpriteEditor();
    void addSheet();
    void onSettingsChanged();
    void syncStarted();
    void modelSynced();
    void treeItemsChanged(QList<TreeItem *> addedItems, QList<TreeItem *> updatedItems,
                          QList<TreeItem *> removedItems);

private:
    void selectWithDescendants(const QModelIndex &index, QItemSelection &selection) const;

    QLabel *mTitleLabel = nullptr;
    QPushButton *mAddSheetButton = nullptr;
    SpriteTreeView *mTreeView = nullptr;
    bool mUpdatingSelection = false;
    UiProjectController *mController;
    PresentationModel *mPresentationModel;
    QSharedPointer<TreeModel> mTreeModel;
    QPointer<QMenu> mContextMenu;
    bool mSyncing = false;
    bool mManualMultipack = true;
};
