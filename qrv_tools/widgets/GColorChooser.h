#pragma once
// The colour dialog for a small screen at a large scale: Qt's colour chooser is of a fixed size,
// taller than such a screen. Here its controls scroll within a window that fits the screen, with
// OK and Cancel always shown below them.

#include <QColor>
#include <QDialog>

class GScrollingPage;
class QColorDialog;

class GColorChooser : public QDialog
{
    Q_OBJECT
public:
    GColorChooser(const QColor &initial, QWidget *parent);

    QColor selectedColor() const;
    // Tall enough to show every control without scrolling; the application's dialog fit makes
    // it smaller on a small screen.
    QSize sizeHint() const override;
    QColorDialog *colorDialog() const { return mColors; }

    // The chosen colour, or an invalid one when the user cancelled.
    static QColor getColor(const QColor &initial, QWidget *parent, const QString &title = QString());

protected:
    // Qt opens a window at most two thirds of the screen high; this one may take what fits.
    void showEvent(QShowEvent *event) override;

private:
    QColorDialog *mColors;
    GScrollingPage *mPage;
    bool mSized = false;
};
