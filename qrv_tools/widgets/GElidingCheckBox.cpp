/*
 * Paints a check box through the style as QCheckBox would, only with its text shortened by
 * shownText to the room beside the indicator. While the text is shortened, the whole text goes in
 * front of the tool tip. isElided, the tool tip and painting each recompute shownText at the
 * current width.
 */
#include "qrv_tools/widgets/GElidingCheckBox.h"

#include "qrv_tools/widgets/WidgetUtils.h"

#include <QHelpEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

namespace {
const QChar checkBoxEllipsis(0x2026);
}

GElidingCheckBox::GElidingCheckBox(QWidget *parent) : GElidingCheckBox(QString(), parent)
{
}

GElidingCheckBox::GElidingCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent)
{
    // Maximum lets the layout shrink the box below its size hint, down to minimumSizeHint.
    setSizePolicy(QSizePolicy::Maximum, sizePolicy().verticalPolicy());
}

int GElidingCheckBox::textRoom() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style's contents area beside the indicator, less the icon and a fixed gap when the box
    // has an icon.
    int room = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).width();
    if (!option.icon.isNull())
        room -= option.iconSize.width() + 4;
    return room;
}

QString GElidingCheckBox::shownText() const
{
    const QString whole = text();
    const int room = textRoom();
    // A mnemonic's ampersand takes no room of its own.
    if (fontMetrics().size(Qt::TextShowMnemonic, whole).width() <= room)
        return whole;
    return fontMetrics().elidedText(whole, Qt::ElideRight, qMax(room, 0), Qt::TextShowMnemonic);
}

QString GElidingCheckBox::effectiveToolTip() const
{
    return isElided() ? toolTipWithWholeText(text(), toolTip()) : toolTip();
}

QSize GElidingCheckBox::minimumSizeHint() const
{
    QSize size = QCheckBox::minimumSizeHint();
    if (text().isEmpty())
        return size;
    // The box itself, its gap to the text and the ellipsis.
    const int textWidth = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
    const int ellipsisWidth = fontMetrics().horizontalAdvance(checkBoxEllipsis);
    // Example: a hint of 120 with text 100 wide and an ellipsis 8 wide gives 28.
    size.setWidth(qMax(size.width() - textWidth + ellipsisWidth, 0));
    return size;
}

bool GElidingCheckBox::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && isElided()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), effectiveToolTip(), this);
        // Handled here, so QCheckBox does not show the bare tool tip.
        return true;
    }
    return QCheckBox::event(event);
}

void GElidingCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = shownText();
    painter.drawControl(QStyle::CE_CheckBox, option);
}
