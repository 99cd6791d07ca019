#include "qrv_tools/widgets/DialogScreenFit.h"

#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

void fitWindowIntoScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The frame drawn by the window manager counts too.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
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
        }
    }
    return QObject::eventFilter(watched, event);
}
