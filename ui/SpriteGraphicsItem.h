#pragma once
// One sprite in the sprite editor: a framed checkerboard with the sprite picture, a draggable
// pivot marker and four draggable nine-patch border lines. The items only report the user's
// edits; the scene writes them into the sprite's settings, and every settings change comes back
// through updateItem. Scene units are sprite pixels.

#include "qrv_tools/widgets/CheckeredBackgroundRect.h"
#include "settings/IndividualSpriteSettings.h"

#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QRect>

class BordersItem;
class GGraphicsPixmapItem;
class PivotPointItem;
class QGraphicsScene;

class SpriteGraphicsItem : public QObject, public CheckeredBackgroundRect
{
    Q_OBJECT
public:
    // Adds the frame (with its children) and the pivot marker to scene.
    SpriteGraphicsItem(const QImage &image, QGraphicsScene *scene, bool bordersReadOnly);
    ~SpriteGraphicsItem() override;

    // Frame and marker together.
    void setSelected(bool selected);
    bool isSelected() const;
    void setPivotVisible(bool visible);
    void setBordersVisible(bool allowed);
    void updateBorderColor();
    void onPivotItemMoved();
    void onBordersMoved(const QRect &borders);

    PivotPointItem *pivotItem() const { return mPivot; }
    BordersItem *bordersItem() const { return mBorders; }
    QPointF pivotPoint() const { return mPivotPoint; }

signals:
    void pivotPointChanged(SpriteGraphicsItem *item, QPointF pos);
    void bordersChanged(SpriteGraphicsItem *item, QRect borders);
    void pivotPointSelectionChanged();

public slots:
    void updateItem(IndividualSpriteSettingsPtr settings);
    void updateBackground();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void applyBordersVisibility();

    GGraphicsPixmapItem *mPicture;
    PivotPointItem *mPivot = nullptr;
    BordersItem *mBorders = nullptr;
    bool mScale9Enabled = false;
    bool mBordersAllowed = false;
    QPointF mPivotPoint = QPointF(0.5, 0.5);
    bool mUpdating = false;
};

class PivotPointItem : public QGraphicsPixmapItem
{
public:
    explicit PivotPointItem(SpriteGraphicsItem *owner);

    SpriteGraphicsItem *owner() const { return mOwner; }
    QPointF relativePosition() const;
    // Not rounded: fractional pivot points stay exact.
    void setRelativePosition(const QPointF &position);
    void updatePixmap();

    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    SpriteGraphicsItem *mOwner;
    QPixmap mNormal;
    QPixmap mActive;
    QPainterPath mShape;
};

class BorderLineItem;

class BordersItem : public QGraphicsItem
{
public:
    BordersItem(SpriteGraphicsItem *owner, const QSize &spriteSize, bool readOnly);

    // left, top, right, bottom positions follow r; an equal r changes nothing.
    void setBorders(const QRect &r);
    QRect borders() const { return mBorders; }
    // The normalised rectangle of the four lines; reported when it changed.
    void onLineMoved();

    BorderLineItem *left() const { return mLeft; }
    BorderLineItem *right() const { return mRight; }
    BorderLineItem *top() const { return mTop; }
    BorderLineItem *bottom() const { return mBottom; }

    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    SpriteGraphicsItem *mOwner;
    BorderLineItem *mLeft;
    BorderLineItem *mRight;
    BorderLineItem *mTop;
    BorderLineItem *mBottom;
    QRect mBorders;
    QSize mSpriteSize;
};

class BorderLineItem : public QGraphicsLineItem
{
public:
    // Horizontal lines are top and bottom, vertical ones left and right.
    BorderLineItem(BordersItem *borders, Qt::Orientation orientation, const QSize &spriteSize, int position,
                   bool readOnly);

    int position() const { return mPosition; }
    void setPosition(int position);
    bool isReadOnly() const { return mReadOnly; }
    Qt::Orientation orientation() const { return mOrientation; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QRectF band() const;

    BordersItem *mBorders;
    Qt::Orientation mOrientation;
    int mLength;
    int mPosition;
    int mMaximum;
    bool mReadOnly;
};
