#pragma once
// A pixmap item that draws smooth when zoomed out and crisp pixels when zoomed in.

#include <QGraphicsPixmapItem>

class GGraphicsPixmapItem : public QGraphicsPixmapItem
{
public:
    explicit GGraphicsPixmapItem(QGraphicsItem *parent = nullptr);
    ~GGraphicsPixmapItem() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};
