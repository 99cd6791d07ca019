#include "qrv_tools/widgets/GTextButton.h"

#include "qrv_tools/widgets/WidgetUtils.h"

#include <QPainter>

GTextButton::GTextButton(QWidget *parent) : QAbstractButton(parent) {}

GTextButton::GTextButton(const QString &text, QWidget *parent) : QAbstractButton(parent)
{
    QAbstractButton::setText(text);
}

GTextButton::~GTextButton() = default;

void GTextButton::setText(const QString &text)
{
    QAbstractButton::setText(text);
    updateGeometry();
    repaint();
}

void GTextButton::setAlignment(int flags)
{
    mAlignment = flags;
    repaint();
}

void GTextButton::setMargin(int margin)
{
    mMargin = margin;
    repaint();
}

void GTextButton::setIndent(int indent)
{
    mIndent = indent;
}

void GTextButton::setLinkStyle()
{
    mLinkStyle = true;
}

QSize GTextButton::sizeHint() const
{
    const QSize textSize = fontMetrics().boundingRect(text()).size();
    return QSize(textSize.width() + mMargin + mIndent, textSize.height() + mMargin);
}

QSize GTextButton::minimumSizeHint() const
{
    return sizeHint();
}

void GTextButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    repaint();
}

void GTextButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    repaint();
}

void GTextButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor colour = palette().color(QPalette::Text);
    QFont font = this->font();
    if (mLinkStyle) {
        colour = palette().color(QPalette::Link);
        if (underMouse())
            colour = colour.darker(isDarkMode() ? 70 : 140);
        font.setUnderline(underMouse() || hasFocus());
    }
    painter.setPen(colour);
    painter.setFont(font);
    painter.drawText(rect().adjusted(mIndent, 0, 0, 0), mAlignment, text());
}
