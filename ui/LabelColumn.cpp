#include "ui/LabelColumn.h"

#include "qrv_tools/widgets/GComboBox.h"
#include "ui/SettingsBoxTools.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>

#include <utility>

namespace {

int horizontalMargins(const QLayout *layout)
{
    const QMargins margins = layout->contentsMargins();
    return margins.left() + margins.right();
}

int itemMinimumWidth(QLayoutItem *item, const QList<QLabel *> &labels, int labelWidth, bool wholeEntries)
{
    if (QWidget *widget = item->widget()) {
        if (widget->isHidden())
            return 0;
        if (auto *label = qobject_cast<QLabel *>(widget); label && labels.contains(label))
            return labelWidth;
        if (auto *box = qobject_cast<GComboBox *>(widget); box && wholeEntries)
            return qMax(item->minimumSize().width(), qMin(box->wholeEntriesWidth(), box->maximumWidth()));
    } else if (const QLayout *layout = item->layout()) {
        return LabelColumn::minimumWidthAt(layout, labels, labelWidth, wholeEntries);
    }
    return item->minimumSize().width();
}

int gridMinimumWidth(const QGridLayout *grid, const QList<QLabel *> &labels, int labelWidth, bool wholeEntries)
{
    const int columns = grid->columnCount();
    QList<int> widths(columns, 0);
    QList<bool> used(columns, false);
    QList<QPair<int, int>> spans; // first column, minimum width of an item spanning columns
    QList<int> spanLengths;
    for (int c = 0; c < columns; ++c)
        widths[c] = grid->columnMinimumWidth(c);
    for (int i = 0; i < grid->count(); ++i) {
        QLayoutItem *item = grid->itemAt(i);
        int row = 0;
        int column = 0;
        int rowSpan = 1;
        int columnSpan = 1;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (item->isEmpty() && !item->spacerItem())
            continue;
        const int width = itemMinimumWidth(item, labels, labelWidth, wholeEntries);
        columnSpan = qMin(columnSpan < 0 ? columns - column : columnSpan, columns - column);
        // Spacing goes only between columns that show something.
        if (!item->isEmpty())
            for (int c = column; c < column + columnSpan; ++c)
                used[c] = true;
        if (columnSpan == 1) {
            widths[column] = qMax(widths[column], width);
        } else {
            spans.append({column, width});
            spanLengths.append(columnSpan);
        }
    }
    const int spacing = qMax(grid->horizontalSpacing(), 0);
    const auto across = [&](int first, int count) {
        int sum = 0;
        int shown = 0;
        for (int c = first; c < first + count; ++c) {
            sum += widths[c];
            shown += used[c] ? 1 : 0;
        }
        return sum + spacing * qMax(shown - 1, 0);
    };
    // An item across columns wider than they are widens the last of them, as far as needed.
    for (int i = 0; i < spans.size(); ++i) {
        const auto [first, width] = spans[i];
        const int missing = width - across(first, spanLengths[i]);
        if (missing > 0)
            widths[first + spanLengths[i] - 1] += missing;
    }
    return horizontalMargins(grid) + across(0, columns);
}

int boxMinimumWidth(const QBoxLayout *box, const QList<QLabel *> &labels, int labelWidth, bool wholeEntries)
{
    const bool horizontal = box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft;
    int width = 0;
    int shown = 0;
    for (int i = 0; i < box->count(); ++i) {
        QLayoutItem *item = box->itemAt(i);
        const int itemWidth = itemMinimumWidth(item, labels, labelWidth, wholeEntries);
        if (!item->isEmpty())
            ++shown;
        width = horizontal ? width + itemWidth : qMax(width, itemWidth);
    }
    if (horizontal)
        width += qMax(box->spacing(), 0) * qMax(shown - 1, 0);
    return horizontalMargins(box) + width;
}

} // namespace

LabelColumn::LabelColumn(QWidget *page, std::function<QList<QLabel *>()> labels)
    : QObject(page), mPage(page), mLabels(std::move(labels))
{
}

int LabelColumn::minimumWidthAt(const QLayout *layout, const QList<QLabel *> &labels, int labelWidth, bool wholeEntries)
{
    if (const auto *grid = qobject_cast<const QGridLayout *>(layout))
        return gridMinimumWidth(grid, labels, labelWidth, wholeEntries);
    if (const auto *box = qobject_cast<const QBoxLayout *>(layout))
        return boxMinimumWidth(box, labels, labelWidth, wholeEntries);
    return layout->minimumSize().width();
}

void LabelColumn::watch(QWidget *form)
{
    for (const QPointer<QWidget> &known : std::as_const(mForms))
        if (known == form)
            return;
    mForms.append(form);
    form->installEventFilter(this);
}

void LabelColumn::fit()
{
    // Setting the widths makes the forms lay themselves out again, which asks for another fit.
    if (mFitting)
        return;
    mFitting = true;
    const QList<QLabel *> labels = mLabels();
    QList<QWidget *> forms;
    for (QLabel *label : labels)
        if (QWidget *form = label->parentWidget(); form && form->layout() && !forms.contains(form))
            forms.append(form);

    const int widest = uniformLabelWidth(labels);
    const int narrowest = uniformLabelWidth(labels, 0);
    int room = widest;
    int widestMinimum = 0;
    int narrowestMinimum = 0;
    int wholeEntriesMinimum = 0;
    for (QWidget *form : std::as_const(forms)) {
        watch(form);
        const QMargins margins = form->contentsMargins();
        const int extra = margins.left() + margins.right();
        const int atNarrowest = minimumWidthAt(form->layout(), labels, narrowest) + extra;
        const int atWidest = minimumWidthAt(form->layout(), labels, widest) + extra;
        // The form asks for the narrowest column: its fields' minimum beside the unbreakable
        // label pieces. The column takes what the form's width leaves beyond that.
        if (form->minimumWidth() != atNarrowest)
            form->setMinimumWidth(atNarrowest);
        // A collapsed box has no width to give.
        if (form->isHidden())
            continue;
        room = qMin(room, form->width() - (atWidest - widest));
        widestMinimum = qMax(widestMinimum, atWidest);
        narrowestMinimum = qMax(narrowestMinimum, atNarrowest);
        wholeEntriesMinimum = qMax(wholeEntriesMinimum, minimumWidthAt(form->layout(), labels, widest, true) + extra);
    }
    const int width = uniformLabelWidth(labels, room);
    const bool changed = width != mWidth;
    mWidth = width;
    setUniformLabelWidth(labels, width);
    if (changed) {
        // Laid out now rather than at the next turn of the event loop, which may paint first.
        for (QWidget *form : std::as_const(forms))
            if (!form->isHidden())
                form->layout()->activate();
    }
    const int unwrappedExtra = qMax(widestMinimum - narrowestMinimum, 0);
    const int wholeEntriesExtra = qMax(wholeEntriesMinimum - qMax(widestMinimum, narrowestMinimum), 0);
    if (unwrappedExtra != mUnwrappedExtra || wholeEntriesExtra != mWholeEntriesExtra) {
        mUnwrappedExtra = unwrappedExtra;
        mWholeEntriesExtra = wholeEntriesExtra;
        mPage->updateGeometry();
    }
    mFitting = false;
}

bool LabelColumn::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        fit();
    return QObject::eventFilter(watched, event);
}
