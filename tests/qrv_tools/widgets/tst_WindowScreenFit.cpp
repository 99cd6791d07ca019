// A window's frame, title bar included, within the screen's available area: placed new, fitted,
// restored, and placed or fitted again once the window manager's frame is known.
#include "qrv_tools/widgets/WindowScreenFit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <ostream>
#include <string>

namespace {

// Rectangles compared as text, so a failure reads as one.
std::string rectText(const QRect &r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
           + std::to_string(r.height());
}

// What openbox adds at 100 %: a title bar of 20 px, a border of 1 px and a bottom edge of 5 px.
const QMargins openboxFrame(1, 20, 1, 5);

struct ScreenPlacementCase
{
    const char *name;
    QRect available;
    QSize request;
    QMargins frame;
    QRect client;
};

void PrintTo(const ScreenPlacementCase &c, std::ostream *os) { *os << c.name; }

class ScreenPlacementTest : public ::testing::TestWithParam<ScreenPlacementCase>
{
};

TEST_P(ScreenPlacementTest, frameCentredWithinTheAvailableAreaLess20)
{
    const ScreenPlacementCase &c = GetParam();
    const QRect placed = placedWindowGeometry(c.available, c.request, c.frame);
    EXPECT_EQ(rectText(placed), rectText(c.client));
    EXPECT_TRUE(c.available.contains(placed.marginsAdded(c.frame)));
}

INSTANTIATE_TEST_SUITE_P(
    WindowScreenFit, ScreenPlacementTest,
    ::testing::Values(
        ScreenPlacementCase{"no frame known: the screen less 20 each way", {0, 0, 1280, 720}, {1300, 750}, {}, {10, 10, 1260, 700}},
        ScreenPlacementCase{"a title bar: the frame takes the room, the client less", {0, 0, 1366, 768}, {1300, 750}, openboxFrame,
                      {33, 30, 1300, 723}},
        ScreenPlacementCase{"room enough: the size asked, the frame centred", {0, 0, 1920, 1080}, {1300, 750}, openboxFrame,
                      {310, 172, 1300, 750}},
        ScreenPlacementCase{"below a panel: centred on what the panel leaves", {0, 30, 1280, 690}, {800, 600}, openboxFrame,
                      {240, 82, 800, 600}}),
    [](const ::testing::TestParamInfo<ScreenPlacementCase> &info) { return "case" + std::to_string(info.index); });

struct ScreenFitCase
{
    const char *name;
    QRect geometry;
    QSize minimum;
    QRect client;
};

void PrintTo(const ScreenFitCase &c, std::ostream *os) { *os << c.name; }

class ScreenFitTest : public ::testing::TestWithParam<ScreenFitCase>
{
};

TEST_P(ScreenFitTest, frameInsideTheScreenTitleBarFirst)
{
    const ScreenFitCase &c = GetParam();
    const QRect available(0, 0, 1366, 768);
    EXPECT_EQ(rectText(fittedWindowGeometry(available, c.geometry, openboxFrame, c.minimum)), rectText(c.client));
}

INSTANTIATE_TEST_SUITE_P(
    WindowScreenFit, ScreenFitTest,
    ::testing::Values(
        ScreenFitCase{"inside already: left alone", {100, 100, 800, 600}, {}, {100, 100, 800, 600}},
        ScreenFitCase{"the title bar above the screen: lower and shorter", {33, 10, 1300, 748}, {}, {33, 20, 1300, 743}},
        ScreenFitCase{"saved on a larger screen: the whole available area", {401, 270, 1440, 810}, {}, {1, 20, 1364, 743}},
        ScreenFitCase{"taller at its minimum than the screen: the title bar stays on it", {200, 100, 1000, 900}, {1000, 900},
                {200, 20, 1000, 900}},
        ScreenFitCase{"partly past the left edge: moved in", {-300, 100, 800, 600}, {}, {1, 100, 800, 600}}),
    [](const ::testing::TestParamInfo<ScreenFitCase> &info) { return "case" + std::to_string(info.index); });

void settleWindow()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The frame is known only once the window shows: a new window is placed again with it, once;
// the user's own move afterwards stands, even partly off the screen.
TEST(WindowScreenFitTest, aWindowPlacedBeforeItIsFramedIsPlacedAgainWithItsFrame)
{
    QWidget window;
    placeWindowOnScreen(&window, QSize(5000, 5000));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_NE(window.frameGeometry(), window.geometry()) << "the platform frames its windows";
    const QRect available = window.screen()->availableGeometry();
    const QRect wanted = available.adjusted(10, 10, -10, -10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() == wanted; }, 2000))
        << "frame " << rectText(window.frameGeometry()) << ", wanted " << rectText(wanted);

    const QPoint moved(available.right() - 100, available.top() + 50);
    window.move(moved);
    settleWindow();
    EXPECT_EQ(window.frameGeometry().topLeft(), moved);
}

// A geometry saved at the screen's top comes back where it was, not lower by a guessed title bar.
TEST(WindowScreenFitTest, aRestoredWindowComesBackWhereItWas)
{
    QWidget first;
    first.resize(400, 300);
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    const QRect available = first.screen()->availableGeometry();
    first.move(available.topLeft() + QPoint(40, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.frameGeometry().topLeft() == available.topLeft() + QPoint(40, 0); }, 2000));
    const QByteArray saved = first.saveGeometry();
    const QRect frame = first.frameGeometry();

    QWidget second;
    ASSERT_TRUE(restoreWindowGeometry(&second, saved));
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    settleWindow();
    EXPECT_EQ(rectText(second.frameGeometry()), rectText(frame));

    QWidget untouched;
    untouched.setGeometry(50, 60, 200, 100);
    EXPECT_FALSE(restoreWindowGeometry(&untouched, QByteArray("not a geometry")));
    EXPECT_EQ(rectText(untouched.geometry()), rectText(QRect(50, 60, 200, 100)));
}

} // namespace
