#include "qrv_tools/widgets/WindowScreenFit.h"

#include <QApplication>
#include <QDataStream>
#include <QEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

// How far inside the available area a new window's frame stays on each side.
constexpr int newWindowInset = 10;

bool hasNegativeSide(const QMargins &margins)
{
    return margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0;
}

// A widget takes in its window's frame only when the window moves or is resized. Once it has
// done so before the window manager framed the window (on a loaded machine, a dialog's first
// configure can come first), a frame put around the window where it already stands leaves the
// widget believing it has none: its frame geometry, its moves by the frame's corner and the fit
// awaiting that frame all go by a frame of nothing. The window system knows the frame; Qt reads
// it again on a move, so it is given one to the place the window already has.
void takeInFrame(const QWidget *window)
{
    QWindow *handle = window->windowHandle();
    if (!handle || !handle->handle() || !window->isVisible())
        return;
    const QMargins known = handle->frameMargins();
    if (known.isNull() || hasNegativeSide(known))
        return;
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (known == QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                          frame.bottom() - client.bottom()))
        return;
    // The filters that watch the window for its frame see this move before Qt takes it in.
    static bool takingIn = false;
    if (takingIn)
        return;
    takingIn = true;
    QMoveEvent move(handle->position(), handle->position());
    QCoreApplication::sendEvent(handle, &move);
    takingIn = false;
}

// Null until the window manager has framed the window. While the frame's size is not announced
// yet, Qt works it out from the window tree, which in the middle of a resize can give a side a
// negative width: such a frame is not known yet either.
QMargins ownFrameMargins(const QWidget *window)
{
    takeInFrame(window);
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    if (hasNegativeSide(margins))
        return {};
    return margins;
}

bool hasOwnFrame(const QWidget *window)
{
    return !ownFrameMargins(window).isNull();
}

bool leftAsItIs(const QWidget *window)
{
    return window->isMaximized() || window->isFullScreen();
}

// A window not shown yet shows on the screen its geometry lies on, the one it was saved on.
const QScreen *screenOf(const QWidget *window)
{
    if (!window->isVisible())
        if (const QScreen *screen = QGuiApplication::screenAt(window->geometry().center()))
            return screen;
    return window->screen();
}

void fitWindow(QWidget *window, const QMargins &frame)
{
    const QScreen *screen = screenOf(window);
    if (!screen || leftAsItIs(window))
        return;
    const QRect fitted = fittedWindowGeometry(screen->availableGeometry(), window->geometry(), frame, window->minimumSize());
    if (fitted != window->geometry())
        window->setGeometry(fitted);
}

// Waits on the window's platform window, made when the window is first shown, for the frame.
// After the fit the window manager's answers can still bring other places: answers to earlier
// requests come late, and a manager may place the window again as it frames it, or apply an
// old request once more. Until the user's first input in the window, its hiding, or a quiet
// spell with no answer, an answer other than the program's latest request that leaves the frame
// off the screen, or one with a frame other than the one the fit went by (Qt reads a frame from
// the window tree while the manager is still building it), is fitted again.
class FrameWaiter : public QObject
{
public:
    FrameWaiter(QWidget *window, std::function<void()> fit) : QObject(window), mWindow(window), mFit(std::move(fit))
    {
        window->installEventFilter(this);
        watchHandle();
        mQuiet.setSingleShot(true);
        mQuiet.setInterval(quietSpellMs);
        connect(&mQuiet, &QTimer::timeout, this, &FrameWaiter::stop);
    }
    void setFit(std::function<void()> fit) { mFit = std::move(fit); }
    const std::function<void()> &fit() const { return mFit; }
    bool hasFitted() const { return mFitted; }
    bool isWaiting() const { return !mStopped; }
    // Also when a newer fit awaits the frame: that one decides the place.
    void stop()
    {
        mWindow->removeEventFilter(this);
        if (mHandle)
            mHandle->removeEventFilter(this);
        mQuiet.stop();
        mSettling = false;
        mStopped = true;
        deleteLater();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == mWindow && type == QEvent::Show)
            watchHandle();
        else if (watched == mWindow && type == QEvent::Hide && mSettling)
            stop();
        else if (watched == mHandle && !mFitted && (type == QEvent::Expose || type == QEvent::Move)
                 && hasOwnFrame(mWindow))
            fitOnce();
        else if (watched == mHandle && mSettling && (type == QEvent::Move || type == QEvent::Resize))
            settle();
        else if (watched == mHandle && mSettling && isUserInput(type))
            stop();
        return QObject::eventFilter(watched, event);
    }

private:
    // Longer than a loaded machine's manager takes between its answers.
    static constexpr int quietSpellMs = 750;
    static constexpr int refitsAtMost = 3;

    static bool isUserInput(QEvent::Type type)
    {
        return type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::Wheel
               || type == QEvent::TouchBegin || type == QEvent::TabletPress;
    }
    void watchHandle()
    {
        QWindow *handle = mWindow->windowHandle();
        if (!handle || handle == mHandle)
            return;
        if (mHandle)
            mHandle->removeEventFilter(this);
        mHandle = handle;
        mHandle->installEventFilter(this);
    }
    void fitOnce()
    {
        mFitted = true;
        // After the event that brought the frame: Qt has taken in the window's new place by then.
        QTimer::singleShot(0, this, [this] { fitAndSettle(); });
    }
    void fitAndSettle()
    {
        // A fit queued before the wait ended.
        if (mStopped)
            return;
        if (mFit)
            mFit();
        mFrameAssumed = mHandle ? mHandle->frameMargins() : QMargins();
        mLastAnswer = QRect();
        mSettling = true;
        mQuiet.start();
    }
    // The window system's place reaches the platform window before the widget takes it in.
    void settle()
    {
        if (!mHandle) {
            stop();
            return;
        }
        const QRect answer = mHandle->geometry();
        const QMargins frame = mHandle->frameMargins();
        // One answer brings a resize and a move.
        if (answer == mLastAnswer && frame == mLastFrame)
            return;
        mLastAnswer = answer;
        mLastFrame = frame;
        mQuiet.start();
        // The answer to the program's latest request (the widget holds it until the answer is
        // taken in) stands as asked for, wherever that is.
        if (answer == mWindow->geometry() && frame == mFrameAssumed)
            return;
        const QScreen *screen = mHandle->screen();
        const bool onScreen = !screen || screen->availableGeometry().contains(answer.marginsAdded(frame));
        if ((!onScreen || frame != mFrameAssumed) && mRefits < refitsAtMost) {
            ++mRefits;
            mSettling = false;
            QTimer::singleShot(0, this, [this] { fitAndSettle(); });
        }
    }

    QWidget *mWindow;
    QPointer<QWindow> mHandle;
    std::function<void()> mFit;
    QTimer mQuiet;
    bool mFitted = false;
    bool mSettling = false;
    bool mStopped = false;
    QMargins mFrameAssumed;
    QRect mLastAnswer;
    QMargins mLastFrame;
    int mRefits = 0;
};

FrameWaiter *awaitedFit(QWidget *window)
{
    for (QObject *child : window->children())
        if (auto *waiter = dynamic_cast<FrameWaiter *>(child); waiter && !waiter->hasFitted())
            return waiter;
    return nullptr;
}

void cascadeNow(QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (!screen || leftAsItIs(window))
        return;
    QList<QPoint> taken;
    for (const QWidget *other : QApplication::topLevelWidgets())
        if (other != window && other->metaObject() == window->metaObject() && other->isVisible() && !other->isMinimized())
            taken << other->frameGeometry().topLeft();
    if (taken.isEmpty())
        return;
    const QMargins frame = windowFrameMargins(window);
    // A title bar's height, as window managers cascade.
    const int step = qMax(frame.top(), 20);
    const QRect cascaded =
        cascadedWindowGeometry(screen->availableGeometry(), window->geometry(), frame, window->minimumSize(), taken, step);
    if (cascaded != window->geometry())
        window->setGeometry(cascaded);
}

// Bounds the window's size so that its frame fits the screen's available area (less inset on
// each side where there is room), and moves it by its frame's corner until the frame lies inside.
void fitWindowIntoScreenBy(QWidget *window, int inset)
{
    const QScreen *screen = window->screen();
    if (!screen || leftAsItIs(window))
        return;
    const QRect available = screen->availableGeometry();
    // The size with the frame the window will have; the place with the one it has, as Qt moves
    // a window by its frame's corner once it is framed, by its client area's before.
    const QSize size =
        fittedWindowGeometry(available, window->geometry(), windowFrameMargins(window), window->minimumSize(), inset).size();
    if (size != window->size())
        window->resize(size);
    const QMargins frame = ownFrameMargins(window);
    const QRect placed = fittedWindowGeometry(available, window->geometry(), frame, window->minimumSize(), inset);
    if (placed.topLeft() != window->geometry().topLeft())
        window->move(placed.topLeft() - QPoint(frame.left(), frame.top()));
}

constexpr char userPlaceProperty[] = "shownWhereTheUserLeftIt";

struct SavedGeometry
{
    bool valid = false;
    bool maximized = false;
    bool fullScreen = false;
    QRect frame;
    QRect normal;
    QRect client;
};

// QWidget::saveGeometry's data from version 3 on: magic number, version, frame geometry,
// normal geometry, screen number, maximised and full-screen flags, screen width, geometry.
SavedGeometry readSavedGeometry(const QByteArray &saved)
{
    SavedGeometry result;
    QDataStream stream(saved);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    stream >> magic >> major >> minor;
    if (magic != 0x1D9D0CB || major != 3)
        return result;
    qint32 screenNumber = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    qint32 screenWidth = 0;
    stream >> result.frame >> result.normal >> screenNumber >> maximized >> fullScreen >> screenWidth >> result.client;
    result.maximized = maximized != 0;
    result.fullScreen = fullScreen != 0;
    result.valid = stream.status() == QDataStream::Ok && result.client.isValid();
    return result;
}

} // namespace

QMargins windowFrameMargins(const QWidget *window)
{
    const QMargins own = ownFrameMargins(window);
    if (!own.isNull())
        return own;
    QList<const QWidget *> framed;
    if (const QWidget *parent = window->parentWidget())
        framed << parent->window();
    framed << QApplication::activeWindow();
    for (const QWidget *top : QApplication::topLevelWidgets())
        framed << top;
    for (const QWidget *other : std::as_const(framed)) {
        if (!other || other == window || !other->isVisible())
            continue;
        const QMargins frame = ownFrameMargins(other);
        if (!frame.isNull())
            return frame;
    }
    return own;
}

QRect placedWindowGeometry(const QRect &available, const QSize &request, const QMargins &frame)
{
    const QSize decoration(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize size = request.boundedTo(available.size() - QSize(2 * newWindowInset, 2 * newWindowInset) - decoration);
    QRect framed(QPoint(0, 0), size + decoration);
    framed.moveCenter(available.center());
    return framed.marginsRemoved(frame);
}

QSize windowClientRoom(const QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    QMargins frame = windowFrameMargins(window);
    if (frame.isNull())
        frame = QMargins(newWindowInset, newWindowInset, newWindowInset, newWindowInset);
    const QSize decoration(frame.left() + frame.right(), frame.top() + frame.bottom());
    return (screen->availableGeometry().size() - QSize(2 * newWindowInset, 2 * newWindowInset) - decoration)
        .expandedTo(QSize(0, 0));
}

QRect fittedWindowGeometry(const QRect &available, const QRect &geometry, const QMargins &frame, const QSize &minimum,
                           int inset)
{
    const QSize decoration(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize smallest = minimum.expandedTo(QSize(0, 0)) + decoration;
    // Each way on its own: a dialog too tall for the margin above and below keeps it at the sides.
    QRect area = available;
    if (smallest.width() <= available.width() - 2 * inset)
        area.adjust(inset, 0, -inset, 0);
    if (smallest.height() <= available.height() - 2 * inset)
        area.adjust(0, inset, 0, -inset);
    const QSize room = (area.size() - decoration).expandedTo(minimum);
    QRect framed = QRect(geometry.topLeft(), geometry.size().boundedTo(room)).marginsAdded(frame);
    if (!area.contains(framed)) {
        framed.moveRight(qMin(framed.right(), area.right()));
        framed.moveBottom(qMin(framed.bottom(), area.bottom()));
        framed.moveLeft(qMax(framed.left(), area.left()));
        framed.moveTop(qMax(framed.top(), area.top()));
    }
    return framed.marginsRemoved(frame);
}

void placeWindowOnScreen(QWidget *window, const QSize &request)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    window->setGeometry(placedWindowGeometry(screen->availableGeometry(), request, windowFrameMargins(window)));
    if (hasOwnFrame(window))
        return;
    // No user can have moved the window before it is framed, but the window manager may have:
    // openbox pushes a title bar above the screen down, which leaves no room below.
    refitWhenFramed(window, [window, request] {
        if (leftAsItIs(window))
            return;
        placeWindowOnScreen(window, request);
        fitWindowIntoScreen(window);
    });
}

void fitWindowIntoScreen(QWidget *window)
{
    fitWindowIntoScreenBy(window, 0);
}

void fitNewWindowIntoScreen(QWidget *window)
{
    fitWindowIntoScreenBy(window, newWindowInset);
}

void setShownWhereTheUserLeftIt(QWidget *window, bool userPlace)
{
    window->setProperty(userPlaceProperty, userPlace);
}

bool isShownWhereTheUserLeftIt(const QWidget *window)
{
    return window->property(userPlaceProperty).toBool();
}

bool restoreWindowGeometry(QWidget *window, const QByteArray &saved)
{
    const SavedGeometry geometry = readSavedGeometry(saved);
    if (!geometry.valid) {
        if (!window->restoreGeometry(saved))
            return false;
    } else {
        window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        // A maximised window keeps its normal place for when it is restored down. Qt's own
        // restore refuses data from a screen much wider or narrower than this one, and would
        // bring a window maximised on a large screen back unmaximised on a small one.
        const bool maximised = geometry.maximized || geometry.fullScreen;
        window->setGeometry(maximised && geometry.normal.isValid() ? geometry.normal : geometry.client);
    }
    // Until the window has a frame of its own, the one it had when saved is the best guess.
    const QMargins known = windowFrameMargins(window);
    QMargins savedFrame(geometry.client.left() - geometry.frame.left(), geometry.client.top() - geometry.frame.top(),
                        geometry.frame.right() - geometry.client.right(), geometry.frame.bottom() - geometry.client.bottom());
    if (!geometry.valid || savedFrame.left() < 0 || savedFrame.top() < 0 || savedFrame.right() < 0 || savedFrame.bottom() < 0)
        savedFrame = QMargins();
    fitWindow(window, known.isNull() ? savedFrame : known);
    if (geometry.valid && geometry.fullScreen)
        window->setWindowState(window->windowState() | Qt::WindowFullScreen);
    else if (geometry.valid && geometry.maximized)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    if (!hasOwnFrame(window))
        refitWhenFramed(window, [window] { fitWindowIntoScreen(window); });
    return true;
}

void refitWhenFramed(QWidget *window, std::function<void()> fit)
{
    if (FrameWaiter *waiter = awaitedFit(window)) {
        waiter->setFit(std::move(fit));
        return;
    }
    for (QObject *child : window->children())
        if (auto *waiter = dynamic_cast<FrameWaiter *>(child); waiter && waiter->isWaiting())
            waiter->stop();
    new FrameWaiter(window, std::move(fit));
}

bool awaitsWindowManager(const QWidget *window)
{
    const QObjectList children = window->children();
    return std::any_of(children.cbegin(), children.cend(), [](const QObject *child) {
        const auto *waiter = dynamic_cast<const FrameWaiter *>(child);
        return waiter && waiter->isWaiting();
    });
}

QRect cascadedWindowGeometry(const QRect &available, const QRect &geometry, const QMargins &frame, const QSize &minimum,
                             const QList<QPoint> &taken, int step)
{
    const QRect room = available.adjusted(newWindowInset, newWindowInset, -newWindowInset, -newWindowInset);
    const QSize smallest = minimum.expandedTo(QSize(0, 0))
                           + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const auto isTaken = [&taken, step](const QPoint &corner) {
        return std::any_of(taken.cbegin(), taken.cend(), [&corner, step](const QPoint &other) {
            return qAbs(other.x() - corner.x()) <= step / 2 && qAbs(other.y() - corner.y()) <= step / 2;
        });
    };
    QRect framed = geometry.marginsAdded(frame);
    for (qsizetype moves = 0; moves <= taken.size() && isTaken(framed.topLeft()); ++moves) {
        framed.translate(step, step);
        if (room.contains(framed))
            continue;
        const QSize fits(room.right() - framed.left() + 1, room.bottom() - framed.top() + 1);
        if (fits.width() >= smallest.width() && fits.height() >= smallest.height())
            framed.setSize(framed.size().boundedTo(fits));
        else
            framed.moveTopLeft(room.topLeft());
    }
    return framed.marginsRemoved(frame);
}

void cascadeWindow(QWidget *window)
{
    cascadeNow(window);
    if (hasOwnFrame(window))
        return;
    // After the fit awaited, which may place the window anew.
    FrameWaiter *waiter = awaitedFit(window);
    std::function<void()> awaited = waiter ? waiter->fit() : std::function<void()>();
    refitWhenFramed(window, [window, awaited] {
        if (awaited)
            awaited();
        cascadeNow(window);
    });
}
