#include "qrv_tools/widgets/GColorChooser.h"

#include "qrv_tools/widgets/WindowScreenFit.h"
#include "qrv_tools/widgets/GScrollingPage.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <utility>

namespace {
// Qt's chooser as a part of the window: its keys go to the window around it, so that Return
// and Escape confirm or cancel the whole window rather than hide the part.
class EmbeddedColorDialog : public QColorDialog
{
public:
    EmbeddedColorDialog(const QColor &initial, QWidget *parent) : QColorDialog(initial, parent)
    {
        setWindowFlags(Qt::Widget);
        setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
            event->ignore();
        else
            QColorDialog::keyPressEvent(event);
    }
};
} // namespace

GColorChooser::GColorChooser(const QColor &initial, QWidget *parent)
    : QDialog(parent), mColors(new EmbeddedColorDialog(initial, this))
{
    setObjectName(QStringLiteral("colorChooser"));
    setWindowTitle(mColors->windowTitle());
    auto *layout = new QVBoxLayout(this);
    mPage = new GScrollingPage(mColors, this);
    mPage->setObjectName(QStringLiteral("colorChooserPage"));
    mPage->setFrameShape(QFrame::NoFrame);
    layout->addWidget(mPage, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("colorChooserButtons"));
    layout->addWidget(buttons, 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    mColors->show();
}

QSize GColorChooser::sizeHint() const
{
    const QSize size = QDialog::sizeHint();
    return {size.width(), size.height() - mPage->sizeHint().height() + mPage->wholePageSize().height()};
}

void GColorChooser::showEvent(QShowEvent *event)
{
    if (!std::exchange(mSized, true)) {
        resize(sizeHint());
        fitWindowIntoScreen(this);
    }
    QDialog::showEvent(event);
}

QColor GColorChooser::selectedColor() const
{
    return mColors->currentColor();
}

QColor GColorChooser::getColor(const QColor &initial, QWidget *parent, const QString &title)
{
    GColorChooser chooser(initial, parent);
    if (!title.isEmpty())
        chooser.setWindowTitle(title);
    return chooser.exec() == QDialog::Accepted ? chooser.selectedColor() : QColor();
}
