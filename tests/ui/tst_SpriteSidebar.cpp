#include "SpriteTreeFixture.h"

#include "qrv_tools/core/Error.h"
#include "ui/ItemSelectionModel.h"
#include "ui/PresentationModel.h"
#include "ui/SpriteSidebar.h"
#include "ui/SpriteTreeView.h"
#include "ui/TreeItem.h"
#include "ui/TreeModel.h"
#include "ui/UiProjectController.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace {

class SidebarFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.settings = controller.settings();
        controller.settings()->addFiles("s1", {project.image("a.png"), project.image("b.png")});
        controller.settings()->addFiles("s2", {project.image("c.png")});
        controller.settings()->setMultiPackMode(SettingsBaseEnums::MultiPackManual);
        sync();
    }
    void sync() { model()->syncSpriteList(project.scan(), project.spriteSettings()); }
    TreeModel *model() { return controller.presentationModel()->treeModel().data(); }
    ItemSelectionModel *windowSelection() { return controller.presentationModel()->selectionModel(); }
    TreeItem *item(const QString &text)
    {
        for (TreeItem *candidate : model()->allItems())
            if (candidate->text() == text)
                return candidate;
        return nullptr;
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(&sidebar, &event);
    }

    uitest::SpriteProject project;
    UiProjectController controller{nullptr};
    SpriteSidebar sidebar{nullptr, &controller};
};

TEST_F(SidebarFixture, selectingASheetSelectsEverythingBelowItWindowWide)
{
    SpriteTreeView *view = sidebar.treeView();
    view->selectionModel()->select(item("s1")->index(), QItemSelectionModel::ClearAndSelect);
    QList<TreeItem *> selected = windowSelection()->selectedItems();
    EXPECT_EQ(selected.size(), 3);
    EXPECT_TRUE(selected.contains(item("a.png")) && selected.contains(item("b.png")));

    windowSelection()->setSelectedItems({item("c.png")});
    const QModelIndexList rows = view->selectionModel()->selectedIndexes();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first(), item("c.png")->index());
    EXPECT_TRUE(view->isExpanded(item("s2")->index()));
}

TEST_F(SidebarFixture, aSelectionListenerThatRaisesLeavesTheTreeInStepForTheNextClick)
{
    // As the sprite settings do for a sprite without its record.
    bool raise = true;
    QObject::connect(windowSelection(), &ItemSelectionModel::selectionChanged, &sidebar, [&raise] {
        if (std::exchange(raise, false))
            throw Error("Value for 'a.png' does not exist.");
    });
    SpriteTreeView *view = sidebar.treeView();
    EXPECT_THROW(view->selectionModel()->select(item("a.png")->index(), QItemSelectionModel::ClearAndSelect), Error);
    view->selectionModel()->select(item("c.png")->index(), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(windowSelection()->selectedItems(), QList<TreeItem *>{item("c.png")});
    windowSelection()->setSelectedItems({item("b.png")});
    EXPECT_EQ(view->selectionModel()->selectedIndexes(), QModelIndexList{item("b.png")->index()});
}

TEST_F(SidebarFixture, copyEscapeAndDeleteKeys)
{
    SpriteTreeView *view = sidebar.treeView();
    view->selectionModel()->select(item("a.png")->index(), QItemSelectionModel::ClearAndSelect);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), item("a.png")->relativePath());
    QApplication::clipboard()->clear();
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());

    view->selectionModel()->select(item("b.png")->index(), QItemSelectionModel::Select);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().count('\n'), 2);

    QSignalSpy removals(model(), &TreeModel::removeFiles);
    key(Qt::Key_Delete, Qt::NoModifier, true);
    EXPECT_EQ(removals.size(), 0);
    EXPECT_EQ(controller.settings()->sheetFileLists().value("s1").size(), 2);
    key(Qt::Key_Delete);
    EXPECT_EQ(controller.settings()->sheetFileLists().value("s1").size(), 0);

    key(Qt::Key_Escape);
    EXPECT_TRUE(view->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_TRUE(windowSelection()->isEmpty());
}

TEST_F(SidebarFixture, singleSheetBecomesTheRootOutsideManualMultipack)
{
    EXPECT_FALSE(sidebar.addSheetButton()->isHidden());
    controller.settings()->setMultiPackMode(SettingsBaseEnums::MultiPackAuto);
    EXPECT_TRUE(sidebar.addSheetButton()->isHidden());
    sync();
    EXPECT_EQ(sidebar.treeView()->rootIndex(), model()->index(0, 0));
}

TEST(SidebarEmpty, noRowsNoFocusAndThePlaceholderAsksForSprites)
{
    UiProjectController controller(nullptr);
    SpriteSidebar sidebar(nullptr, &controller);
    EXPECT_EQ(sidebar.treeView()->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(sidebar.treeView()->placeholderText().contains("Drop your sprites<br>or folders here"));
}

TEST_F(SidebarFixture, refusedDragOfAnEmptySheetWarnsOnceAndClearsOnRelease)
{
    controller.addSheet("empty");
    sync();
    SpriteTreeView *view = sidebar.treeView();
    sidebar.resize(300, 400);
    sidebar.show();
    view->selectionModel()->select(item("empty")->index(), QItemSelectionModel::ClearAndSelect);
    QSignalSpy warnings(&sidebar, &SpriteSidebar::showWarning);
    QSignalSpy cleared(&sidebar, &SpriteSidebar::clearWarning);
    const QPoint start = view->visualRect(item("empty")->index()).center();
    QMouseEvent press(QEvent::MouseButtonPress, start, view->viewport()->mapToGlobal(start), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    view->selectionModel()->select(item("empty")->index(), QItemSelectionModel::ClearAndSelect);
    for (int step = 1; step <= 3; ++step) {
        const QPoint to = start + QPoint(0, 20 * step);
        QMouseEvent move(QEvent::MouseMove, to, view->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    }
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0][0].toString(), "Sprite sheets cannot be moved using drag+drop.");
    QMouseEvent release(QEvent::MouseButtonRelease, start, view->viewport()->mapToGlobal(start), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &release);
    EXPECT_EQ(cleared.size(), 1);
}

} // namespace
