#include "GGraphicsPixmapItem.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

GGraphicsPixmapItem::GGraphicsPixmapItem(QGraphicsItem *parent) : QGraphicsPixmapItem(parent) {}

GGraphicsPixmapItem::~GGraphicsPixmapItem() = default;

void GGraphicsPixmapItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const double scale = painter->transform().m11();
    const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const bool integralRatio = ratio == 1.0 || ratio == 2.0 || ratio == 3.0 || ratio == std::floor(ratio);
    // At 1:1 on a fractional screen scale the pixels do not line up with device pixels, so
    // nearest-neighbour would double some rows and columns.
    const bool smooth = scale < 1.0 || (scale == 1.0 && !integralRatio);
    setTransformationMode(smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
    QGraphicsPixmapItem::paint(painter, option, widget);
}
