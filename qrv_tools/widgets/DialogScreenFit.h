#pragma once
// Dialogs on a small screen at a large scale: a dialog whose preferred size is larger than the
// screen it opens on is made smaller (down to its minimum, which gives way in its list or
// scroll area) and moved so that its buttons lie within the screen: 10 px inside it, as a new
// window is placed, unless the dialog comes back where the user left it.

#include <QObject>

// Fits every dialog of the application into its screen when it is shown, and once more when
// the window manager's frame becomes known; owned by the application it watches.
class DialogScreenFit : public QObject
{
    Q_OBJECT
public:
    explicit DialogScreenFit(QObject *application) : QObject(application) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
