#include "qrv_tools/widgets/GColorButton.h"

#include "qrv_tools/widgets/GColorChooser.h"

#include <QPainter>

GColorButton::GColorButton(QWidget *parent) : QToolButton(parent)
{
    connect(this, &QToolButton::clicked, this, [this] { pickColor(); });
}

GColorButton::~GColorButton() = default;

void GColorButton::setColor(const QColor &color)
{
    mColor = color;
    update();
}

bool GColorButton::pickColor()
{
    const QColor chosen = GColorChooser::getColor(mColor, this);
    if (!chosen.isValid())
        return false;
    mColor = chosen;
    update();
    return true;
}

void GColorButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(mColor);
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}
