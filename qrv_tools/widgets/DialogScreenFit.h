#pragma once
// Dialogs on a small screen at a large scale: a dialog whose preferred size is larger than the
// screen it opens on is made smaller (down to its minimum, which gives way in its list or
// scroll area) and moved so that its buttons lie within the screen.

#include <QList>
#include <QObject>
#include <QPointer>

class QDialog;
class QSize;
class QWidget;
class QWindow;

// What the window manager's frame adds to the window's size; for a window not framed yet, what
// the application's other windows have.
QSize windowFrameSize(const QWidget *window);

// Bounds the window's size by its screen's available area and moves it inside.
void fitWindowIntoScreen(QWidget *window);

// Fits every dialog of the application into its screen when it is shown, and once more when
// the window manager's frame becomes known; owned by the application it watches.
class DialogScreenFit : public QObject
{
    Q_OBJECT
public:
    explicit DialogScreenFit(QObject *application) : QObject(application) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool hasOwnFrame(const QWidget *window);
    void refitFramed(const QWindow *handle);

    // Shown before their window manager framed them.
    QList<QPointer<QDialog>> mAwaitingFrame;
};
