#include "qrv_tools/widgets/DialogScreenFit.h"

#include "qrv_tools/widgets/WindowScreenFit.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>

bool DialogScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow()) {
            // Placed by the program, 10 px inside the screen as a new window; a dialog back where
            // the user left it stays there, on the screen.
            const auto fit = [dialog] {
                if (isShownWhereTheUserLeftIt(dialog))
                    fitWindowIntoScreen(dialog);
                else
                    fitNewWindowIntoScreen(dialog);
            };
            // Only made to fit before the dialog centres itself over its parent: a move now would
            // keep it from doing so.
            fitWindowIntoScreen(dialog);
            // Some dialogs (message boxes among them) size themselves once they are shown.
            QTimer::singleShot(0, dialog, fit);
            // The frame then known may be taller than the one assumed.
            if (dialog->frameGeometry().size() == dialog->geometry().size())
                refitWhenFramed(dialog, fit);
        }
    }
    return QObject::eventFilter(watched, event);
}
