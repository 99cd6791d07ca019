#pragma once
// Windows whose frame must lie within the screen's available area, title bar included. A window
// manager frames a window only after it is shown, so a window placed, restored or fitted before
// that is fitted once more when its frame becomes known: once, so that the user's own moves
// afterwards stand.

#include <QList>
#include <QMargins>
#include <QRect>

#include <functional>

class QByteArray;
class QWidget;

// What the window manager's frame adds on each side of the window: its own; for a window not
// framed yet, what its parent or another window of the application has; null when none is framed.
QMargins windowFrameMargins(const QWidget *window);

// The client rectangle of a new window of the requested client size: the frame at most the
// available area less 20 pixels each way, centred on it.
QRect placedWindowGeometry(const QRect &available, const QSize &request, const QMargins &frame);

// The largest client size the window may ask for as its minimum on its screen: what a new
// window is placed in, the available area less 10 pixels on each side and the frame. Before the
// window manager has framed any window, each side of the frame counts 10 pixels, so that
// the frame it brings finds its room already kept. Unbounded without a screen.
QSize windowClientRoom(const QWidget *window);

// The client rectangle bounded so that the frame fits the available area (never below minimum)
// and moved so that the frame lies inside it, its top left corner, with the title bar, first.
// Unchanged when the frame already lies inside. With an inset, the frame keeps that far inside
// the area on each side where the minimum leaves room for it, as a new window is placed.
QRect fittedWindowGeometry(const QRect &available, const QRect &geometry, const QMargins &frame, const QSize &minimum,
                           int inset = 0);

// The client rectangle moved on by step, right and down, while its frame's top left corner lies
// within step / 2 of one in taken, so that a new window leaves the one it opened over in sight.
// Where a step would take the frame past the available area less 10 pixels, the window is made
// smaller to stay inside (never below minimum), or else goes to that area's top left corner.
QRect cascadedWindowGeometry(const QRect &available, const QRect &geometry, const QMargins &frame, const QSize &minimum,
                             const QList<QPoint> &taken, int step);

// Places the window as placedWindowGeometry does on its screen; once framed, placed again in the
// same way with the real frame (no user can have moved it before), then fitted into the screen.
void placeWindowOnScreen(QWidget *window, const QSize &request);

// Bounds the window's size so that its frame fits the screen's available area, and moves it by
// its frame's corner until the frame lies inside; a maximised or full-screen window is left as
// it is.
void fitWindowIntoScreen(QWidget *window);

// Fits the window as a new one is placed, the program's own placement: its frame 10 px inside
// the screen's available area (made smaller for it, never below its minimum), where it is not
// already. fitWindowIntoScreen is for a place the user chose, which stands wherever it is on the
// screen.
void fitNewWindowIntoScreen(QWidget *window);

// Whether the window shows at a place the user gave it, which a dialog's fit keeps: set by a
// window that brings back where it was when it was last hidden.
void setShownWhereTheUserLeftIt(QWidget *window, bool userPlace);
bool isShownWhereTheUserLeftIt(const QWidget *window);

// Moves the window as cascadedWindowGeometry does, off the frames of the other shown windows of
// its class, by a title bar's height; again once framed, after the fit awaited then.
void cascadeWindow(QWidget *window);

// Restores a geometry of QWidget::saveGeometry, then fits it into the screen the window is on
// now, and again once framed. The client area goes where it was: Qt's own restore moves a
// window saved near the screen's top by its guess of the title bar's height, and gives up on a
// geometry from a much wider screen. A window maximised or full screen comes back so, on any
// screen, with its normal place fitted into this one. False when the data holds no geometry.
bool restoreWindowGeometry(QWidget *window, const QByteArray &saved);

// Calls fit, queued, at the first expose or move of the window that shows its frame; a later
// call replaces the fit awaited. The window need not be shown yet. Until the window manager has
// been quiet for a moment, the user's first input or the window's hiding, fit is called again
// where the manager hands back a place off the screen that the program did not ask for last, or
// a frame other than the fit went by.
void refitWhenFramed(QWidget *window, std::function<void()> fit);

// True while a fit of the window awaits its frame or the window manager's answers.
bool awaitsWindowManager(const QWidget *window);
