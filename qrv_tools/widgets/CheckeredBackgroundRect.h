#pragma once
// The transparency checkerboard behind an image. Its cells keep one size on screen at every
// zoom: the painter is scaled so that each pixel of a 2 × 2 pattern covers the cell size in
// device pixels, which keeps the paint one texture fill however large the item is.

#include <QColor>
#include <QGraphicsItem>
#include <QImage>
#include <QSize>

class CheckeredBackgroundRect : public QGraphicsItem
{
public:
    // cellSize: the side of one cell in device pixels.
    CheckeredBackgroundRect(const QSize &size, int cellSize, QGraphicsItem *parent = nullptr);
    ~CheckeredBackgroundRect() override;

    // Callers set a new scene rectangle right after, which repaints.
    void setSize(const QSize &size);
    QSize size() const { return mSize; }
    void setColors(const QColor &color1, const QColor &color2);
    // A width of 0 draws a hairline.
    void setBorder(bool enabled, int width, const QColor &color);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void buildPattern();

    QSize mSize;
    double mCellSize;
    bool mBorderEnabled = true;
    int mBorderWidth = 1;
    QColor mBorderColor = QColor(Qt::black);
    QColor mColor1 = QColor(Qt::white);
    QColor mColor2 = QColor(Qt::lightGray);
    QImage mPattern;
};
