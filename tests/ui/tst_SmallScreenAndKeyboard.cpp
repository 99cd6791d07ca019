// The project window driven by the keyboard alone: Tab reaches the sprite tree and the sheet
// view from the settings panel, the arrow keys move the tree's selection and Delete removes
// the selected sprite. And the window small enough for a small screen at a large scale.
#include "SpriteTreeFixture.h"
#include "UiTestSupport.h"
#include "WindowStates.h"
#include "common/ClippedWidgets.h"

#include "qrv_tools/online/GHelpBox.h"
#include "qrv_tools/widgets/GHelpZone.h"
#include "settings/Settings.h"
#include "sprites/PackedResult.h"
#include "ui/ItemSelectionModel.h"
#include "ui/MainWindow.h"
#include "ui/PresentationModel.h"
#include "ui/SimpleTextureSettings.h"
#include "ui/SpriteSheetEditor.h"
#include "ui/SpriteSheetGraphicsView.h"
#include "ui/SpriteSidebar.h"
#include "ui/SpriteTreeView.h"
#include "ui/TreeItem.h"
#include "ui/TreeModel.h"
#include "ui/UiProjectController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

namespace {

class SmallScreenAndKeyboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MosaicryApplication::instance()->openQueuedFiles();
        window = new MainWindow;
        window->newProject();
        window->sheetEditor()->showSimpleSettings();
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The tree as a finished preview job leaves it; the packer need not run.
        project.settings = window->projectController()->settings();
        project.settings->addFiles("default", {project.image("a.png"), project.image("b.png"), project.image("c.png")});
        window->presentationModel()->treeModel()->syncSpriteList(project.scan(), project.spriteSettings());
        ASSERT_EQ(spriteCount(), 3);
        tree = window->findChild<SpriteTreeView *>();
        ASSERT_NE(tree, nullptr);
    }
    void TearDown() override { uitest::closeAllWindows(); }

    int spriteCount() const
    {
        int count = 0;
        for (TreeItem *item : window->presentationModel()->treeModel()->allItems())
            count += item->isBranch() ? 0 : 1;
        return count;
    }
    QWidget *focus() const { return QApplication::focusWidget(); }
    // Presses key until the focus is on target; false when the focus went round without it.
    bool tabTo(QWidget *target, Qt::Key key = Qt::Key_Tab)
    {
        for (int step = 0; step < 80; ++step) {
            if (focus() == target)
                return true;
            QTest::keyClick(focus() ? focus() : window, key);
        }
        return focus() == target;
    }
    QStringList selectedTexts() const
    {
        QStringList texts;
        for (TreeItem *item : window->presentationModel()->selectionModel()->selectedItems())
            texts << item->text();
        return texts;
    }

    uitest::SpriteProject project;
    MainWindow *window = nullptr;
    SpriteTreeView *tree = nullptr;
};

TEST_F(SmallScreenAndKeyboardTest, tabReachesTheTreeAndTheSheetViewFromTheFrameworkButton)
{
    QWidget *framework = window->findChild<SimpleTextureSettings *>()->form().mFramework;
    QWidget *view = window->sheetEditor()->sheetView();
    ASSERT_TRUE(framework->isVisible());
    framework->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(focus(), framework);
    EXPECT_TRUE(tabTo(tree)) << "Tab reaches the sprite tree";
    EXPECT_TRUE(tabTo(view)) << "Tab reaches the sheet view";
    EXPECT_TRUE(tabTo(framework)) << "and comes round to the settings";
    EXPECT_TRUE(tabTo(tree, Qt::Key_Backtab)) << "Shift+Tab reaches the tree";
    EXPECT_TRUE(tabTo(view, Qt::Key_Backtab)) << "and the sheet view";
}

TEST_F(SmallScreenAndKeyboardTest, arrowsMoveTheSelectionAndDeleteRemovesTheSprite)
{
    QWidget *framework = window->findChild<SimpleTextureSettings *>()->form().mFramework;
    framework->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(tabTo(tree));
    QTest::keyClick(tree, Qt::Key_Down);
    const QStringList first = selectedTexts();
    ASSERT_EQ(first.size(), 1) << "an arrow key selects one sprite";
    QTest::keyClick(tree, Qt::Key_Down);
    const QStringList second = selectedTexts();
    ASSERT_EQ(second.size(), 1);
    EXPECT_NE(second, first) << "the next arrow moves the selection";

    QTest::keyClick(tree, Qt::Key_Delete);
    QStringList remaining;
    for (const QString &file : project.settings->inputFiles())
        remaining << QFileInfo(file).fileName();
    EXPECT_EQ(remaining.size(), 2) << "Delete removed one sprite from the project";
    EXPECT_FALSE(remaining.contains(second.first())) << "the selected one";
}

TEST_F(SmallScreenAndKeyboardTest, theFrameworkButtonShortensALongFormatName)
{
    window->projectController()->setDataFormat(QStringLiteral("babylonjs-array"), true);
    GElidingPushButton *framework = window->findChild<SimpleTextureSettings *>()->form().mFramework;
    const QString name = QStringLiteral("Babylon.js (JSON Array for SpriteMap)");
    ASSERT_EQ(framework->text(), name);
    framework->resize(framework->minimumWidth(), framework->height());
    EXPECT_TRUE(framework->shownText().endsWith(QChar(0x2026))) << framework->shownText().toStdString();
    EXPECT_TRUE(framework->effectiveToolTip().contains(name));
}

// 1366 x 768 at 200 % leaves 683 x 384 device-independent pixels; the settings scroll instead.
TEST_F(SmallScreenAndKeyboardTest, theWindowsMinimumFitsASmallScreenAtDoubleScale)
{
    const QSize smallest(683, 384);
    struct Case { const char *name; bool simple; };
    for (const Case &c : {Case{"simple settings", true}, Case{"advanced settings", false}}) {
        SCOPED_TRACE(c.name);
        if (c.simple)
            window->sheetEditor()->showSimpleSettings();
        else
            window->sheetEditor()->showAdvancedSettings();
        const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
        EXPECT_LE(minimum.width(), smallest.width());
        EXPECT_LE(minimum.height(), smallest.height());
    }
    auto *start = new MainWindow;
    start->newProject();
    start->show();
    EXPECT_LE(start->minimumSizeHint().width(), smallest.width()) << "with the start screen";
    EXPECT_LE(start->minimumSizeHint().height(), smallest.height());
}

// The same small screen with the help zone showing a hint with three buttons, a sprite name
// longer than the tree is wide and either settings page: the hint wraps and puts its buttons
// below its text, and the tree shortens the name, rather than widening the window.
TEST_F(SmallScreenAndKeyboardTest, aHintAndALongNameStillFitASmallScreenAtDoubleScale)
{
    // A preview's result would replace the hint's box while the window is resized.
    ASSERT_TRUE(uitest::stopBackgroundPacking(window));
    const QString longName = QStringLiteral("a_very_long_sprite_name_of_the_hero_character_walking_to_the_left_frame_0001");
    project.settings->addFiles("default", {project.image(longName + QStringLiteral(".png"))});
    window->presentationModel()->treeModel()->syncSpriteList(project.scan(), project.spriteSettings());
    project.settings->setDataFormat(QStringLiteral("json-array"));
    window->sheetEditor()->updateFromResult(PackedResult());
    uitest::settle();
    // Any provider's publication rebuilds the zone with new boxes: looked up each time.
    const auto shownHint = [this]() -> GHelpBox * {
        for (GHelpBox *box : window->sheetEditor()->helpZone()->findChildren<GHelpBox *>())
            if (box->isVisible() && box->item().solutions().size() == 3)
                return box;
        return nullptr;
    };
    // The hints come from a validation queued after the change: wait for the box, not a while.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownHint() != nullptr; }, 10000)) << "the Phaser or PixiJS hint";
    ASSERT_EQ(shownHint()->findChildren<QPushButton *>().size(), 4) << "three solutions and the close button";

    const QSize smallest(683, 384);
    for (bool simple : {true, false}) {
        SCOPED_TRACE(simple ? "simple settings" : "advanced settings");
        if (simple)
            window->sheetEditor()->showSimpleSettings();
        else
            window->sheetEditor()->showAdvancedSettings();
        uitest::settle();
        const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
        EXPECT_LE(minimum.width(), smallest.width());
        EXPECT_LE(minimum.height(), smallest.height());
    }

    // At that size the hint's buttons stand below its text, all inside the box.
    window->resize(smallest - QSize(20, 20));
    uitest::settle();
    ASSERT_LE(window->width(), smallest.width());
    GHelpBox *hint = shownHint();
    ASSERT_NE(hint, nullptr);
    const QLabel *text = hint->findChild<QLabel *>(QStringLiteral("helpBoxText"));
    ASSERT_NE(text, nullptr);
    for (QPushButton *button : hint->findChildren<QPushButton *>()) {
        EXPECT_TRUE(hint->rect().contains(button->geometry())) << button->text().toStdString();
        if (!button->text().isEmpty()) {
            EXPECT_GE(button->y(), text->geometry().bottom()) << button->text().toStdString();
        }
    }
    // The name is shortened within the tree's width, with no sideways scroll.
    TreeItem *item = nullptr;
    for (TreeItem *candidate : window->presentationModel()->treeModel()->allItems())
        if (candidate->text().startsWith(longName))
            item = candidate;
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(tree->horizontalScrollBar()->isVisible());
    EXPECT_LE(tree->visualRect(item->index()).right(), tree->viewport()->width());
    EXPECT_EQ(tree->textElideMode(), Qt::ElideRight);
}

// A hint that comes up on the small screen finds its width already given: the sheet page keeps
// the room of the widest box at all times, so the box never shows cut while the window around it
// makes room, as it did when the settings column had just left the page less.
TEST_F(SmallScreenAndKeyboardTest, aHintThatComesUpFindsItsWidthAlreadyGiven)
{
    ASSERT_TRUE(uitest::stopBackgroundPacking(window));
    window->resize(683, 384);
    window->sheetEditor()->showAdvancedSettings();
    uitest::settle();
    window->sheetEditor()->showSimpleSettings();
    uitest::settle();
    ASSERT_TRUE(uitest::shownHelpBoxes(window).isEmpty());
    auto *area = window->findChild<QScrollArea *>(QStringLiteral("helpZoneScrollArea"));
    ASSERT_NE(area, nullptr);
    const int room = area->viewport()->width();
    EXPECT_GE(room, GHelpBox::largestMinimumWidth()) << "the page keeps the room of the widest box";

    project.settings->setDataFormat(QStringLiteral("json-array"));
    window->sheetEditor()->updateFromResult(PackedResult());
    GHelpBox *hint = nullptr;
    // Checked at the first moment it shows, before anything else settles.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QList<GHelpBox *> shown = uitest::shownHelpBoxes(window);
        hint = shown.isEmpty() ? nullptr : shown.constFirst();
        return hint != nullptr;
    }, 10000));
    EXPECT_LE(hint->minimumSizeHint().width(), GHelpBox::largestMinimumWidth());
    EXPECT_LE(hint->minimumSizeHint().width(), room);
    uitest::settle();
    const QStringList cut = clipped::clippedWidgets(window->sheetEditor()->helpZone(), window);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

// Several hints at once on the small screen: their boxes scroll within a share of the sheet page,
// so the window still fits 384 px in height and the sheet keeps most of the page; with room
// every hint shows whole, and the zone shrinks again when a hint goes.
TEST_F(SmallScreenAndKeyboardTest, severalHintsScrollWithinAShareOfTheSheetPage)
{
    ASSERT_TRUE(uitest::stopBackgroundPacking(window));
    uitest::showTwoHints(window, project);
    ASSERT_EQ(uitest::shownHelpBoxes(window).size(), 2);
    auto *area = window->findChild<QScrollArea *>(QStringLiteral("helpZoneScrollArea"));
    ASSERT_NE(area, nullptr);
    GHelpZone *zone = window->sheetEditor()->helpZone();
    ASSERT_EQ(area->widget(), zone);
    const QWidget *page = area->parentWidget();
    const QWidget *view = window->sheetEditor()->sheetView();

    window->resize(1300, 750);
    uitest::settle();
    ASSERT_EQ(window->size(), QSize(1300, 750));
    EXPECT_EQ(area->height(), zone->height()) << "with room both hints show whole";
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());

    const QSize smallest(683, 384);
    const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
    EXPECT_LE(minimum.width(), smallest.width());
    EXPECT_LE(minimum.height(), smallest.height());
    window->resize(smallest);
    uitest::settle();
    ASSERT_LE(window->height(), smallest.height());
    EXPECT_LE(area->height(), page->height() * 2 / 5 + 1) << "the hints take at most two fifths of the page";
    EXPECT_GE(view->height(), page->height() / 2) << "the sheet keeps most of it";
    EXPECT_GT(zone->height(), area->height()) << "the hints scroll";
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    const QStringList cut = clipped::clippedWidgets(zone, window);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    uitest::settle();
    const GHelpBox *last = uitest::shownHelpBoxes(window).constLast();
    EXPECT_EQ(last->mapTo(area->viewport(), QPoint(0, last->height())).y(), area->viewport()->height())
        << "scrolled to the end, the last hint shows to its bottom";

    // Flipping solves one warning: the zone follows the one left.
    project.settings->setFlipPVR(true);
    uitest::settle();
    ASSERT_EQ(uitest::shownHelpBoxes(window).size(), 1);
    window->resize(1300, 750);
    uitest::settle();
    EXPECT_EQ(area->height(), uitest::shownHelpBoxes(window).constFirst()->height());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

// On a narrow window the sprite tree lends width to the sheet or sprite editor, down to its
// minimum, rather than leave the editor less than it asks for; with room again it gets it back.
TEST_F(SmallScreenAndKeyboardTest, theTreeLendsWidthToTheEditorOnANarrowWindow)
{
    ASSERT_TRUE(uitest::stopBackgroundPacking(window));
    auto *splitter = window->findChild<QSplitter *>(QStringLiteral("mainWindowSplitter"));
    ASSERT_NE(splitter, nullptr);
    window->resize(1300, 750);
    uitest::settle();
    const int treeWidth = splitter->sizes().value(0);
    uitest::showSpriteEditorWithEveryRow(window, project);
    const int treeMinimum = window->spriteSidebar()->minimumSizeHint().width();
    const int editorWants = window->centreStack()->sizeHint().width();

    window->resize(683, 384);
    uitest::settle();
    ASSERT_EQ(window->width(), 683);
    const QList<int> narrow = splitter->sizes();
    EXPECT_GE(narrow.value(0), treeMinimum);
    EXPECT_GE(narrow.value(1), qMin(editorWants, splitter->width() - splitter->handleWidth() - treeMinimum))
        << "the tree keeps " << narrow.value(0) << " px of " << splitter->width();

    window->resize(1300, 750);
    uitest::settle();
    EXPECT_EQ(splitter->sizes().value(0), treeWidth) << "the tree gets its width back";
}

} // namespace
