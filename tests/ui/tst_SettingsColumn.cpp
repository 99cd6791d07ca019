// The settings column beside the sheet: the handle between them stops where the shown page
// would scroll sideways, on either page, and a switch to a wider page widens the column.
#include "UiTestSupport.h"

#include "qrv_tools/widgets/GSideBar.h"
#include "ui/MainWindow.h"
#include "ui/SimpleTextureSettings.h"
#include "ui/SpriteSheetEditor.h"
#include "ui/TextureSettings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

namespace {

class SettingsColumnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = new MainWindow;
        window->newProject();
        window->resize(1300, 750);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        splitter = window->findChild<QSplitter *>(QStringLiteral("sheetEditorSplitter"));
        column = window->findChild<QScrollArea *>(QStringLiteral("settingsScrollArea"));
        ASSERT_TRUE(splitter && column);
        for (GSideBarBox *box : window->sheetEditor()->advancedSettings()->sideBar()->boxes())
            box->setExpanded(true);
        uitest::settle();
    }
    void TearDown() override { uitest::closeAllWindows(); }

    // As the mouse drags the handle: QSplitter keeps either pane at its minimum.
    void dragHandle(int dx)
    {
        QSplitterHandle *handle = splitter->handle(1);
        const QPoint from = handle->rect().center();
        const auto send = [handle](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, handle->mapToGlobal(at), button, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(handle, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, from + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
        uitest::settle();
    }
    int sidewaysScroll() const
    {
        int range = column->horizontalScrollBar()->maximum();
        if (!window->sheetEditor()->isSimpleSettingsShown())
            range = qMax(range, window->sheetEditor()->advancedSettings()->sideBar()->horizontalScrollBar()->maximum());
        return range;
    }
    // The layouts take a page switch or a drag in over a few turns of the event loop.
    bool fitsSideways()
    {
        return QTest::qWaitFor([this] { return sidewaysScroll() == 0; }, 5000);
    }
    int columnWidth() const { return splitter->sizes().value(1); }

    MainWindow *window = nullptr;
    QSplitter *splitter = nullptr;
    QScrollArea *column = nullptr;
};

TEST_F(SettingsColumnTest, theHandleStopsWhereTheShownPageWouldScrollSideways)
{
    SpriteSheetEditor *editor = window->sheetEditor();
    editor->showSimpleSettings();
    uitest::settle();
    dragHandle(5000);
    const int basicNarrowest = columnWidth();
    EXPECT_TRUE(fitsSideways()) << "basic page in a column of " << basicNarrowest << " px";
    EXPECT_GE(column->viewport()->width(), editor->simpleSettings()->minimumSizeHint().width());

    // The wider page widens the column at once, and keeps it at its own minimum when dragged.
    editor->showAdvancedSettings();
    uitest::settle();
    const int advancedMinimum = editor->advancedSettings()->minimumSizeHint().width();
    ASSERT_GT(advancedMinimum, editor->simpleSettings()->minimumSizeHint().width())
        << "the advanced page is the wider one";
    EXPECT_TRUE(fitsSideways()) << "advanced page after the narrowest basic page, column of " << columnWidth() << " px";
    dragHandle(5000);
    EXPECT_TRUE(fitsSideways()) << "advanced page in a column of " << columnWidth() << " px";
    EXPECT_GE(column->viewport()->width(), advancedMinimum);
    EXPECT_GT(columnWidth(), basicNarrowest);

    // Back on the basic page the handle goes as far as that page allows.
    editor->showSimpleSettings();
    uitest::settle();
    dragHandle(5000);
    EXPECT_EQ(columnWidth(), basicNarrowest);

    // Dragged the other way the sheet stops at its minimum and the page still fits.
    dragHandle(-5000);
    QWidget *sheet = splitter->widget(0);
    EXPECT_EQ(sheet->width(), qMax(sheet->minimumSizeHint().width(), sheet->minimumWidth()));
    EXPECT_TRUE(fitsSideways());
}

// Where the screen leaves the editor less than the advanced page's minimum beside the sheet's,
// the editor asks for no more than that room and the page scrolls sideways within its side bar,
// whose vertical scroll bar stays in the column's view; with room again, the column asks for its
// page's minimum once more.
TEST_F(SettingsColumnTest, withoutRoomOnTheScreenTheColumnScrollsInsteadOfWideningTheWindow)
{
    SpriteSheetEditor *editor = window->sheetEditor();
    editor->showAdvancedSettings();
    uitest::settle();
    const int pageMinimum = column->minimumSizeHint().width();
    QWidget *sheet = splitter->widget(0);
    const int beside = qMax(sheet->minimumSizeHint().width(), sheet->minimumWidth()) + splitter->handle(1)->sizeHint().width();
    const int room = beside + pageMinimum - 60;
    editor->setRoom([room] { return room; });
    uitest::settle();
    EXPECT_LE(editor->minimumSizeHint().width(), room);
    EXPECT_LE(splitter->widget(1)->minimumSizeHint().width(), pageMinimum - 60);

    // Low enough for the side bar to scroll up and down too.
    window->resize(window->minimumSizeHint().width(), 450);
    uitest::settle();
    dragHandle(5000);
    EXPECT_LT(columnWidth(), pageMinimum);
    EXPECT_TRUE(QTest::qWaitFor([this] { return sidewaysScroll() > 0; }, 5000))
        << "the page scrolls sideways in a column of " << columnWidth() << " px";
    GSideBar *sideBar = editor->advancedSettings()->sideBar();
    const QScrollBar *vertical = sideBar->verticalScrollBar();
    ASSERT_GT(vertical->maximum(), 0) << "the side bar scrolls up and down";
    EXPECT_EQ(column->horizontalScrollBar()->maximum(), 0) << "the column itself never scrolls the bar away";
    EXPECT_GT(sideBar->horizontalScrollBar()->maximum(), 0) << "the side bar scrolls sideways instead";
    const QRect view = column->viewport()->rect();
    const QRect bar(vertical->mapTo(column->viewport(), QPoint(0, 0)), vertical->size());
    EXPECT_TRUE(vertical->isVisible() && view.contains(bar))
        << "the side bar's vertical bar at x " << bar.left() << ".." << bar.right() << " shows in the column's view 0.."
        << view.right();

    editor->setRoom({});
    uitest::settle();
    EXPECT_GE(splitter->widget(1)->minimumSizeHint().width(), pageMinimum);
}

} // namespace
