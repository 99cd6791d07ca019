#include "qrv_tools/widgets/DialogScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

QSize windowFrameSize(const QWidget *window)
{
    const QSize own = window->frameGeometry().size() - window->geometry().size();
    if (own.width() > 0 || own.height() > 0)
        return own;
    // A window just shown has no frame yet: the window manager adds one only later. Its
    // parent's, or another window's of the application, is what it will get.
    QList<const QWidget *> framed;
    if (const QWidget *parent = window->parentWidget())
        framed << parent->window();
    framed << QApplication::activeWindow();
    for (const QWidget *top : QApplication::topLevelWidgets())
        framed << top;
    for (const QWidget *other : std::as_const(framed)) {
        if (!other || other == window || !other->isVisible())
            continue;
        const QSize frame = other->frameGeometry().size() - other->geometry().size();
        if (frame.width() > 0 || frame.height() > 0)
            return frame;
    }
    return own;
}

void fitWindowIntoScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The frame drawn by the window manager counts too.
    const QSize frame = windowFrameSize(window);
    const QSize room = (available.size() - frame).expandedTo(window->minimumSize());
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room));
    QRect placed = window->frameGeometry();
    if (available.contains(placed))
        return;
    placed.moveRight(qMin(placed.right(), available.right()));
    placed.moveBottom(qMin(placed.bottom(), available.bottom()));
    placed.moveLeft(qMax(placed.left(), available.left()));
    placed.moveTop(qMax(placed.top(), available.top()));
    window->move(placed.topLeft());
}

bool DialogScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow()) {
            fitWindowIntoScreen(dialog);
            // Some dialogs (message boxes among them) size themselves once they are shown.
            QTimer::singleShot(0, dialog, [dialog] { fitWindowIntoScreen(dialog); });
            // A window manager frames the window only after it is shown; the frame then known
            // may be taller than the one assumed.
            if (!hasOwnFrame(dialog) && !mAwaitingFrame.contains(dialog))
                mAwaitingFrame << dialog;
        }
    } else if (event->type() == QEvent::Expose || event->type() == QEvent::Move) {
        if (auto *handle = qobject_cast<QWindow *>(watched); handle && !mAwaitingFrame.isEmpty())
            refitFramed(handle);
    }
    return QObject::eventFilter(watched, event);
}

bool DialogScreenFit::hasOwnFrame(const QWidget *window)
{
    return window->frameGeometry().size() != window->geometry().size();
}

void DialogScreenFit::refitFramed(const QWindow *handle)
{
    mAwaitingFrame.removeAll(nullptr);
    for (qsizetype i = 0; i < mAwaitingFrame.size(); ++i) {
        QDialog *dialog = mAwaitingFrame.at(i);
        if (dialog->windowHandle() != handle || !hasOwnFrame(dialog))
            continue;
        mAwaitingFrame.removeAt(i);
        QTimer::singleShot(0, dialog, [dialog] { fitWindowIntoScreen(dialog); });
        return;
    }
}
