// A window's frame, title bar included, within the screen's available area: placed new, fitted,
// restored, and placed or fitted again once the window manager's frame is known.
#include "qrv_tools/widgets/WindowScreenFit.h"

#include "qrv_tools/widgets/DialogScreenFit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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
    int inset = 0;
};

void PrintTo(const ScreenFitCase &c, std::ostream *os) { *os << c.name; }

class ScreenFitTest : public ::testing::TestWithParam<ScreenFitCase>
{
};

TEST_P(ScreenFitTest, frameInsideTheScreenTitleBarFirst)
{
    const ScreenFitCase &c = GetParam();
    const QRect available(0, 0, 1366, 768);
    EXPECT_EQ(rectText(fittedWindowGeometry(available, c.geometry, openboxFrame, c.minimum, c.inset)), rectText(c.client));
}

INSTANTIATE_TEST_SUITE_P(
    WindowScreenFit, ScreenFitTest,
    ::testing::Values(
        ScreenFitCase{"inside already: left alone", {100, 100, 800, 600}, {}, {100, 100, 800, 600}},
        ScreenFitCase{"the title bar above the screen: lower and shorter", {33, 10, 1300, 748}, {}, {33, 20, 1300, 743}},
        ScreenFitCase{"saved on a larger screen: the whole available area", {401, 270, 1440, 810}, {}, {1, 20, 1364, 743}},
        ScreenFitCase{"taller at its minimum than the screen: the title bar stays on it", {200, 100, 1000, 900}, {1000, 900},
                {200, 20, 1000, 900}},
        ScreenFitCase{"partly past the left edge: moved in", {-300, 100, 800, 600}, {}, {1, 100, 800, 600}},
        ScreenFitCase{"flush with the screen's corner, a place of the user's: left alone", {1, 463, 500, 300}, {},
                      {1, 463, 500, 300}},
        // Placed by the program, as a new window: 10 px inside.
        ScreenFitCase{"the title bar at the screen's top: 10 px lower", {100, 20, 600, 370}, {}, {100, 30, 600, 370}, 10},
        ScreenFitCase{"flush in the bottom left corner: 10 px in from both edges", {1, 463, 500, 300}, {},
                      {11, 453, 500, 300}, 10},
        ScreenFitCase{"within 10 px of the right edge: moved left", {900, 100, 460, 300}, {}, {895, 100, 460, 300}, 10},
        ScreenFitCase{"inside by more than 10 px: left alone", {100, 100, 800, 600}, {}, {100, 100, 800, 600}, 10},
        ScreenFitCase{"larger than the screen: smaller, 10 px inside", {0, 0, 1400, 800}, {}, {11, 30, 1344, 723}, 10},
        ScreenFitCase{"too tall at its minimum for the margin: 10 px in at the sides only", {0, 100, 600, 750}, {600, 750},
                      {11, 20, 600, 750}, 10}),
    [](const ::testing::TestParamInfo<ScreenFitCase> &info) { return "case" + std::to_string(info.index); });

struct CascadeCase
{
    const char *name;
    QRect available;
    QRect geometry;
    QSize minimum;
    QList<QPoint> taken;
    QRect client;
};

void PrintTo(const CascadeCase &c, std::ostream *os) { *os << c.name; }

class CascadeTest : public ::testing::TestWithParam<CascadeCase>
{
};

TEST_P(CascadeTest, aNewWindowLeavesTheOnesBeforeItInSightAndStaysInside)
{
    const CascadeCase &c = GetParam();
    const QRect cascaded = cascadedWindowGeometry(c.available, c.geometry, openboxFrame, c.minimum, c.taken, 20);
    EXPECT_EQ(rectText(cascaded), rectText(c.client));
    EXPECT_TRUE(c.available.adjusted(10, 10, -10, -10).contains(cascaded.marginsAdded(openboxFrame)));
}

INSTANTIATE_TEST_SUITE_P(
    WindowScreenFit, CascadeTest,
    ::testing::Values(
        CascadeCase{"no window at its place: left alone", {0, 0, 1920, 1080}, {310, 172, 1300, 750}, {}, {{700, 500}},
                    {310, 172, 1300, 750}},
        CascadeCase{"over the first: a title bar lower and to the right", {0, 0, 1920, 1080}, {310, 172, 1300, 750}, {},
                    {{309, 152}}, {330, 192, 1300, 750}},
        CascadeCase{"a few pixels off the first still counts as over it", {0, 0, 1920, 1080}, {310, 172, 1300, 750}, {},
                    {{314, 149}}, {330, 192, 1300, 750}},
        CascadeCase{"over the first and the second: past both", {0, 0, 1920, 1080}, {310, 172, 1300, 750}, {},
                    {{329, 172}, {309, 152}}, {350, 212, 1300, 750}},
        CascadeCase{"no room further down: smaller", {0, 0, 1280, 720}, {11, 30, 1258, 675}, {}, {{10, 10}},
                    {31, 50, 1238, 655}},
        CascadeCase{"too large to be smaller: from the top left corner", {0, 0, 1366, 768}, {340, 150, 1000, 600},
                    {1000, 600}, {{339, 130}}, {11, 30, 1000, 600}}),
    [](const ::testing::TestParamInfo<CascadeCase> &info) { return "case" + std::to_string(info.index); });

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

// A window manager may move a new window before it frames it (openbox pushes a title bar that
// would lie above the screen down): the window is placed again all the same, 10 px inside.
TEST(WindowScreenFitTest, aWindowMovedBeforeItIsFramedIsStillPlacedWithItsMargin)
{
    QWidget window;
    placeWindowOnScreen(&window, QSize(5000, 5000));
    window.move(window.pos() + QPoint(0, 15));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect wanted = window.screen()->availableGeometry().adjusted(10, 10, -10, -10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() == wanted; }, 2000))
        << "frame " << rectText(window.frameGeometry()) << ", wanted " << rectText(wanted);
}

// After the fit the window manager may hand back another place: its answer to an earlier
// request, before or after the one that confirms the fit, or a place of its own as it frames the
// window. Offscreen, the test stands in for the manager: it answers after the platform's answer
// to the fit, or in place of it. A place off the screen is fitted again; a place on the screen
// stands, and so does any place after the user's input.
struct ManagerAnswerCase
{
    const char *name;
    QRect (*answer)(const QRect &available, const QRect &askedFor);
    bool fittedAgain;
    bool dropsConfirmation = true;
    bool userInputFirst = false;
};

void PrintTo(const ManagerAnswerCase &c, std::ostream *os) { *os << c.name; }

class ManagerAnswerTest : public ::testing::TestWithParam<ManagerAnswerCase>
{
};

// Answers once the platform has answered the fit (a move and a resize), which it drops or lets
// through as the case says.
class StandInManager : public QObject
{
public:
    StandInManager(QWidget *window, QRect fitted, QRect answer, const ManagerAnswerCase &c)
        : mHandle(window->windowHandle()), mFitted(fitted), mAnswer(answer), mCase(c)
    {
        mHandle->installEventFilter(this);
    }
    bool answered() const { return mAnswered; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool geometry = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        if (watched != mHandle || !geometry || mAnswered || mHandle->geometry() != mFitted)
            return false;
        if (!mConfirmed)
            QTimer::singleShot(0, this, [this] { answer(); });
        mConfirmed = true;
        return mCase.dropsConfirmation;
    }

private:
    void answer()
    {
        if (mCase.userInputFirst)
            QTest::mouseClick(mHandle, Qt::LeftButton, {}, QPoint(5, 5));
        mHandle->setGeometry(mAnswer);
        mAnswered = true;
    }

    QWindow *mHandle;
    QRect mFitted;
    QRect mAnswer;
    ManagerAnswerCase mCase;
    bool mConfirmed = false;
    bool mAnswered = false;
};

TEST_P(ManagerAnswerTest, aPlaceOffTheScreenWhileTheManagerAnswersIsFittedAgain)
{
    QWidget window;
    placeWindowOnScreen(&window, QSize(5000, 5000));
    window.show();
    ASSERT_TRUE(window.windowHandle());
    const QMargins frame = window.windowHandle()->frameMargins();
    ASSERT_FALSE(frame.isNull()) << "the platform frames its windows";
    const QRect available = window.screen()->availableGeometry();
    const QRect wanted = available.adjusted(10, 10, -10, -10);
    const QRect fitted = wanted.marginsRemoved(frame);
    StandInManager manager(&window, fitted, GetParam().answer(available, fitted), GetParam());
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.answered(); }, 2000)) << "the fit was asked for";
    if (GetParam().fittedAgain) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() == wanted; }, 2000))
            << "frame " << rectText(window.frameGeometry()) << ", wanted " << rectText(wanted);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !awaitsWindowManager(&window); }, 5000));
        EXPECT_EQ(rectText(window.frameGeometry()), rectText(wanted)) << "and it stays there";
    } else {
        // Where the platform puts the manager's place.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.geometry() != fitted; }, 2000)) << "the manager's place";
        const QRect placed = window.geometry();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !awaitsWindowManager(&window); }, 5000));
        EXPECT_EQ(rectText(window.geometry()), rectText(placed)) << "the manager's place stands";
    }
}

QRect titleBarAboveTheScreen(const QRect &available, const QRect &askedFor)
{
    return QRect(QPoint(askedFor.x(), available.top() - 30), askedFor.size());
}

QRect framePastTheBottom(const QRect &, const QRect &askedFor)
{
    return askedFor.adjusted(0, 0, 0, 15);
}

INSTANTIATE_TEST_SUITE_P(
    WindowScreenFit, ManagerAnswerTest,
    ::testing::Values(
        ManagerAnswerCase{"its own place instead of the fit's: the title bar above the screen", titleBarAboveTheScreen, true},
        ManagerAnswerCase{"an earlier request's size instead of the fit's: the frame past the bottom", framePastTheBottom, true},
        ManagerAnswerCase{"an earlier request's size after the fit's", framePastTheBottom, true, false},
        ManagerAnswerCase{"its own place on the screen",
                          [](const QRect &, const QRect &askedFor) { return askedFor.adjusted(5, 5, -5, -5); }, false},
        ManagerAnswerCase{"a place off the screen after the user's input", titleBarAboveTheScreen, false, false, true}),
    [](const ::testing::TestParamInfo<ManagerAnswerCase> &info) { return "case" + std::to_string(info.index); });

// A window manager may put its frame around a window where the window already stands, after Qt
// took in the window's place while it had none: no move or resize tells the widget. The fit
// awaiting the frame comes all the same, and the window's frame is the one it has. (Offscreen, a
// window given its frame back and its state anew is framed where it stands.)
TEST(WindowScreenFitTest, aFrameAddedWhereTheWindowStandsIsTakenIn)
{
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    const QRect available = window.screen()->availableGeometry();
    window.setGeometry(QRect(available.topLeft() + QPoint(100, 100), QSize(300, 200)));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settleWindow();
    const QRect client = window.geometry();
    ASSERT_EQ(rectText(window.frameGeometry()), rectText(client)) << "no frame yet";
    bool fitted = false;
    refitWhenFramed(&window, [&fitted] { fitted = true; });
    QWindow *handle = window.windowHandle();
    handle->setFlags(handle->flags() & ~Qt::FramelessWindowHint);
    handle->setWindowStates(Qt::WindowNoState);
    ASSERT_FALSE(handle->frameMargins().isNull()) << "the platform frames the window";
    EXPECT_TRUE(QTest::qWaitFor([&fitted] { return fitted; }, 2000)) << "the fit awaiting the frame came";
    EXPECT_EQ(rectText(window.geometry()), rectText(client)) << "framed where it stands";
    EXPECT_EQ(rectText(window.frameGeometry()), rectText(client.marginsAdded(handle->frameMargins())));
}

// A dialog shows 10 px inside the screen wherever it was put, the way a new window is placed,
// unless it comes back where the user left it: that place stands while it is on the screen.
TEST(WindowScreenFitTest, aDialogShowsTenPixelsInsideUnlessBackWhereTheUserLeftIt)
{
    DialogScreenFit fit(nullptr);
    qApp->installEventFilter(&fit);
    const auto settle = [] { QTest::qWait(0); settleWindow(); };

    QDialog placed;
    placed.resize(300, 200);
    placed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&placed));
    const QRect available = placed.screen()->availableGeometry();
    const QRect inner = available.adjusted(10, 10, -10, -10);
    for (const QPoint &corner : {available.topLeft(), available.bottomLeft() - QPoint(0, 199),
                                 available.bottomRight() - QPoint(299, 199)}) {
        placed.hide();
        placed.move(corner);
        placed.show();
        settle();
        EXPECT_TRUE(QTest::qWaitFor([&] { return inner.contains(placed.frameGeometry()); }, 2000))
            << "shown at " << rectText(placed.frameGeometry()) << ", not inside " << rectText(inner);
    }

    QDialog userPlaced;
    userPlaced.resize(300, 200);
    setShownWhereTheUserLeftIt(&userPlaced, true);
    userPlaced.move(available.topLeft());
    userPlaced.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&userPlaced));
    settle();
    EXPECT_EQ(userPlaced.frameGeometry().topLeft(), available.topLeft());
    qApp->removeEventFilter(&fit);
}

// QWidget::saveGeometry's data with the width of the screen it was saved on replaced.
QByteArray savedOnScreenOfWidth(QByteArray saved, qint32 width)
{
    // Magic number, version, frame and normal geometry, screen number, two flags.
    const int offset = 4 + 2 + 2 + 16 + 16 + 4 + 1 + 1;
    for (int i = 0; i < 4; ++i)
        saved[offset + i] = char((quint32(width) >> (8 * (3 - i))) & 0xff);
    return saved;
}

// Maximised on a large screen, the window comes back maximised on a small one, and restored down
// it lies on that screen.
TEST(WindowScreenFitTest, aMaximisedWindowComesBackMaximisedFromAMuchWiderScreen)
{
    QWidget first;
    first.resize(300, 200);
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    const QRect available = first.screen()->availableGeometry();
    first.setGeometry(available.translated(available.width() / 2, available.height() / 2));
    first.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isMaximized(); }, 2000));
    const QByteArray saved = savedOnScreenOfWidth(first.saveGeometry(), first.screen()->geometry().width() * 3 / 2);
    first.hide();

    QWidget second;
    ASSERT_TRUE(restoreWindowGeometry(&second, saved));
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.isMaximized(); }, 2000)) << "state " << int(second.windowState());
    second.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !second.isMaximized() && available.contains(second.frameGeometry()); }, 2000))
        << "restored down to " << rectText(second.frameGeometry());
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
