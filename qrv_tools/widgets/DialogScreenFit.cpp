#include "qrv_tools/widgets/DialogScreenFit.h"

#include "qrv_tools/widgets/WindowScreenFit.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>

bool DialogScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow()) {
            fitWindowIntoScreen(dialog);
            // Some dialogs (message boxes among them) size themselves once they are shown.
            QTimer::singleShot(0, dialog, [dialog] { fitWindowIntoScreen(dialog); });
            // The frame then known may be taller than the one assumed.
            if (dialog->frameGeometry().size() == dialog->geometry().size())
                refitWhenFramed(dialog, [dialog] { fitWindowIntoScreen(dialog); });
        }
    }
    return QObject::eventFilter(watched, event);
}
