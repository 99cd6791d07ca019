// The second pane of a splitter gets the width it asks for as far as the first can give way,
// and is widened again when room comes, but never narrowed by a fit.
#include "qrv_tools/widgets/SplitterPaneFitter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSplitter>
#include <QTest>
#include <QWidget>

namespace {

class SplitterPaneFitterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        splitter.setChildrenCollapsible(false);
        first = new QWidget;
        first->setMinimumWidth(200);
        pane = new QWidget;
        splitter.addWidget(first);
        splitter.addWidget(pane);
        splitter.setStretchFactor(0, 1);
        splitter.resize(600, 100);
        splitter.setSizes({500, 100});
        splitter.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&splitter));
        fitter = new SplitterPaneFitter(&splitter, pane, [this] { return wanted; });
    }

    int paneWidth() const { return splitter.sizes().at(1); }
    // A fit is queued behind the event that asked for it; both have run after two rounds of
    // the events already posted.
    void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    }

    QSplitter splitter;
    QWidget *first = nullptr;
    QWidget *pane = nullptr;
    SplitterPaneFitter *fitter = nullptr;
    int wanted = 250;
};

TEST_F(SplitterPaneFitterTest, thePaneGetsWhatItAsksAsFarAsTheFirstPaneCanGiveWay)
{
    fitter->schedule(false);
    settle();
    EXPECT_EQ(paneWidth(), 250);

    // More than the first pane can give: held at the first pane's minimum.
    wanted = 500;
    // What the pane's layout posts when a child's need changes.
    QCoreApplication::postEvent(pane, new QEvent(QEvent::LayoutRequest));
    settle();
    const int room = splitter.sizes().at(0) + paneWidth() - 200;
    EXPECT_EQ(paneWidth(), room);

    // The window grows: the held-back pane gets its width.
    splitter.resize(900, 100);
    fitter->scheduleIfHeldBack();
    EXPECT_TRUE(QTest::qWaitFor([&] { return paneWidth() == 500; }, 5000)) << paneWidth();
}

TEST_F(SplitterPaneFitterTest, aFitNeverNarrowsAndADraggedWidthStaysUntilTheNeedChanges)
{
    fitter->schedule(false);
    settle();
    ASSERT_EQ(paneWidth(), 250);

    // Asking for less leaves the pane as wide as it is.
    wanted = 150;
    fitter->schedule(false);
    settle();
    EXPECT_EQ(paneWidth(), 250);

    // The user drags the pane narrower: the same need does not undo it, a forced fit does.
    wanted = 250;
    fitter->schedule(false);
    settle();
    auto *handle = splitter.handle(1);
    const QPoint grab = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grab);
    QTest::mouseMove(handle, grab + QPoint(60, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grab + QPoint(60, 0));
    const int dragged = paneWidth();
    ASSERT_LT(dragged, 250);
    EXPECT_TRUE(fitter->wasDragged());
    fitter->schedule(false);
    settle();
    EXPECT_EQ(paneWidth(), dragged);
    fitter->schedule(true);
    settle();
    EXPECT_EQ(paneWidth(), 250);
}

// What the pane would take beyond its need comes only out of the first pane's room beyond its
// minimum, half of it at most, and all of it once the window is wide enough.
TEST_F(SplitterPaneFitterTest, aWishBeyondTheNeedTakesAtMostHalfTheRoomToSpare)
{
    delete fitter;
    int wished = 400;
    fitter = new SplitterPaneFitter(&splitter, pane, [this] { return wanted; }, [&wished] { return wished; });
    fitter->schedule(false);
    settle();
    const int total = splitter.sizes().at(0) + paneWidth();
    const int spare = total - 200 - wanted;
    ASSERT_GT(spare, 0);
    EXPECT_EQ(paneWidth(), wanted + spare / 2) << "of " << total << " px";

    // Room for the whole wish: the pane takes it and no more.
    splitter.resize(1200, 100);
    fitter->scheduleIfHeldBack();
    EXPECT_TRUE(QTest::qWaitFor([&] { return paneWidth() == 400; }, 5000)) << paneWidth();

    // The need alone is met before the wish: held at the first pane's minimum.
    splitter.resize(600, 100);
    splitter.setSizes({500, 100});
    wanted = 500;
    fitter->schedule(true);
    settle();
    EXPECT_EQ(splitter.sizes().at(0), 200);
}

} // namespace
