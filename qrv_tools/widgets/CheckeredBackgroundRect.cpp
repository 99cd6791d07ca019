#include "CheckeredBackgroundRect.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

CheckeredBackgroundRect::CheckeredBackgroundRect(const QSize &size, int cellSize, QGraphicsItem *parent)
    : QGraphicsItem(parent), mSize(size), mCellSize(cellSize)
{
    buildPattern();
}

CheckeredBackgroundRect::~CheckeredBackgroundRect() = default;

void CheckeredBackgroundRect::buildPattern()
{
    mPattern = QImage(2, 2, QImage::Format_ARGB32);
    mPattern.setPixelColor(0, 0, mColor1);
    mPattern.setPixelColor(1, 1, mColor1);
    mPattern.setPixelColor(0, 1, mColor2);
    mPattern.setPixelColor(1, 0, mColor2);
}

void CheckeredBackgroundRect::setSize(const QSize &size)
{
    prepareGeometryChange();
    mSize = size;
}

void CheckeredBackgroundRect::setColors(const QColor &color1, const QColor &color2)
{
    mColor1 = color1;
    mColor2 = color2;
    buildPattern();
    update();
}

void CheckeredBackgroundRect::setBorder(bool enabled, int width, const QColor &color)
{
    mBorderEnabled = enabled;
    mBorderWidth = width;
    mBorderColor = color;
    update();
}

QRectF CheckeredBackgroundRect::boundingRect() const
{
    return QRectF(QPointF(0, 0), QSizeF(mSize));
}

void CheckeredBackgroundRect::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const double scale = painter->transform().m11();
    if (scale <= 0)
        return;
    const double cell = mCellSize / scale;
    const QRectF rect = boundingRect();

    // The fill below covers the inner half of the stroke, leaving mBorderWidth device pixels
    // of border outside the rectangle.
    if (mBorderEnabled && mBorderWidth > 0) {
        painter->setPen(QPen(QBrush(mBorderColor), 2.0 * mBorderWidth / scale, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect);
    }

    painter->save();
    painter->scale(cell, cell);
    painter->fillRect(QRectF(rect.topLeft(), rect.size() / cell), QBrush(mPattern));
    painter->restore();

    if (mBorderEnabled && mBorderWidth == 0) {
        painter->setClipping(false);
        QPen hairline(mBorderColor);
        hairline.setWidth(0);
        painter->setPen(hairline);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect);
    }
}
