#include "qrv_tools/widgets/GElidingPushButton.h"

#include "qrv_tools/widgets/WidgetUtils.h"

#include <QHelpEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

GElidingPushButton::GElidingPushButton(QWidget *parent) : QPushButton(parent)
{
}

int GElidingPushButton::textRoom() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    if (!option.icon.isNull())
        room -= option.iconSize.width() + 4;
    return room;
}

QString GElidingPushButton::shownText() const
{
    const QString whole = text();
    if (fontMetrics().horizontalAdvance(whole) <= textRoom())
        return whole;
    return fontMetrics().elidedText(whole, Qt::ElideRight, textRoom());
}

QString GElidingPushButton::effectiveToolTip() const
{
    return isElided() ? toolTipWithWholeText(text(), toolTip()) : toolTip();
}

bool GElidingPushButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && isElided()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), effectiveToolTip(), this);
        return true;
    }
    return QPushButton::event(event);
}

void GElidingPushButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = shownText();
    painter.drawControl(QStyle::CE_PushButton, option);
}
