#pragma once
// The label column that several settings forms share (the boxes of the side bar, the sections
// of the simple page): labels in column 0 of grid layouts, one width for all of them. The width
// follows the room the forms have: the widest label on one line when the fields keep their
// minimum beside it, else narrower down to the widest piece a line may not break, where longer
// labels wrap. It is fitted again whenever a form's widget is resized or lays itself out anew
// (rows shown, hidden or rebuilt).
//
// The forms' widgets ask for no more than the narrowest column, so that the column can give way
// on a small screen; the page that holds them adds unwrappedExtraWidth() to its size hint so that
// a window with room gives the column the width where no label wraps. wholeEntriesExtraWidth()
// tells what the drop-downs would take beyond that to show every entry whole, for a window with
// room to spare. User-interface thread only.

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QLabel;
class QLayout;
class QWidget;

class LabelColumn : public QObject
{
public:
    // labels is asked anew at each fit; the forms are the labels' parent widgets. page is told
    // (updateGeometry) when the width it wants changes.
    LabelColumn(QWidget *page, std::function<QList<QLabel *>()> labels);

    void fit();
    int width() const { return mWidth; }
    // How much wider than their minimum the shown forms must be for no label to wrap.
    int unwrappedExtraWidth() const { return mUnwrappedExtra; }
    // How much wider still, beyond that, for every drop-down to show its entries whole.
    int wholeEntriesExtraWidth() const { return mWholeEntriesExtra; }

    // The smallest width of layout with labels fixed to labelWidth pixels, as the layout works it
    // out: hidden items take none, grids and box layouts are followed down, any other item counts
    // its own minimum; with wholeEntries, a drop-down the width that shows its entries whole.
    static int minimumWidthAt(const QLayout *layout, const QList<QLabel *> &labels, int labelWidth,
                              bool wholeEntries = false);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWidget *form);

    QWidget *mPage;
    std::function<QList<QLabel *>()> mLabels;
    QList<QPointer<QWidget>> mForms;
    int mWidth = 0;
    int mUnwrappedExtra = 0;
    int mWholeEntriesExtra = 0;
    bool mFitting = false;
};
