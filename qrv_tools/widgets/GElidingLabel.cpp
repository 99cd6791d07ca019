/*
 * Paints a label's text line by line; each line wider than the room left by indent and margins is
 * cut to fit, ending in an ellipsis. While any line is cut, the whole text goes in front of the
 * tool tip. Text that fits is painted by QLabel itself.
 */
#include "qrv_tools/widgets/GElidingLabel.h"

#include "qrv_tools/widgets/WidgetUtils.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {
const QChar labelEllipsis(0x2026);
}

GElidingLabel::GElidingLabel(QWidget *parent) : GElidingLabel(QString(), parent)
{
}

GElidingLabel::GElidingLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // Markup would be elided as text; a file name with angle brackets stays readable.
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Maximum, sizePolicy().verticalPolicy());
}

QString GElidingLabel::shownText() const
{
    // A negative indent, such as QLabel's automatic one, counts as none here.
    const int room = contentsRect().width() - 2 * qMax(indent(), 0) - 2 * margin();
    QStringList lines = text().split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // Only overlong lines change, so text that fits compares equal and isElided stays false.
        if (fontMetrics().horizontalAdvance(line) > room)
            line = fontMetrics().elidedText(line, Qt::ElideRight, qMax(room, 0));
    }
    return lines.join(QLatin1Char('\n'));
}

QString GElidingLabel::effectiveToolTip() const
{
    // A label shows an ampersand as it is: doubled, it stays one in the tip.
    return isElided() ? toolTipWithWholeText(QString(text()).replace(QLatin1Char('&'), QStringLiteral("&&")), toolTip())
                      : toolTip();
}

QSize GElidingLabel::minimumSizeHint() const
{
    QSize size = QLabel::minimumSizeHint();
    if (text().isEmpty())
        return size;
    const QMargins margins = contentsMargins();
    // qMin keeps Qt's own hint when it is already smaller. Otherwise the floor is one ellipsis
    // plus indent, margin and contents margins on both sides.
    size.setWidth(qMin(size.width(), fontMetrics().horizontalAdvance(labelEllipsis) + 2 * qMax(indent(), 0) + 2 * margin()
                                         + margins.left() + margins.right()));
    return size;
}

bool GElidingLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && isElided()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), effectiveToolTip(), this);
        // Handled here, so QLabel does not show the bare tool tip.
        return true;
    }
    return QLabel::event(event);
}

void GElidingLabel::paintEvent(QPaintEvent *event)
{
    // Text that is not shortened keeps QLabel's own painting.
    if (!isElided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const int inset = qMax(indent(), 0) + margin();
    // Uses the same room shownText measured: indent and margin in from each side, margin from top
    // and bottom. The alignment is mirrored for right-to-left layouts.
    const QRect room = contentsRect().adjusted(inset, margin(), -inset, -margin());
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}
