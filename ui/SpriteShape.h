#pragma once
// One placed sprite in the sheet view: its image as drawn into the sheet, a stack icon for
// sprites that stand for identical ones, the triangle mesh as a switchable overlay, an optional
// grid-cell frame, a tooltip and a context menu. Hit tests use the triangles, so clicks on
// cut-away corners fall through. The node ids tie it to the sprite tree.

#include "qrv_tools/widgets/GGraphicsPixmapItem.h"
#include "sprites/PackedSprite.h"

#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QStringList>

class QMenu;
class SpritePixmaps;

class SpriteShape : public QObject, public GGraphicsPixmapItem
{
    Q_OBJECT
public:
    // pixmaps: where the sprite's pixmap is ready made; null: made here.
    SpriteShape(QGraphicsItem *parent, PackedSprite sprite, SpritePixmaps *pixmaps = nullptr);
    ~SpriteShape() override;

    QPainterPath shape() const override;

    PackedSprite sprite() const { return mSprite; }
    int sourceNodeId() const;
    QList<int> aliasNodeIds() const;
    // An invalid size hides the frame.
    void showGrid(QSize cellSize);
    void setPolygonOverlayVisible(bool visible);
    bool isPolygonOverlayVisible() const { return mPolygonOverlay && mPolygonOverlay->isVisible(); }
    bool isGridVisible() const { return mGridRect && mGridRect->isVisible(); }
    QRectF gridRect() const { return mGridRect ? mGridRect->rect() : QRectF(); }
    QString filePath() const;
    // The bold names of the sprite and its aliases, in natural order; escaped for rich text.
    QStringList spriteNames() const;
    QString toolTipText() const;
    // Sets the tool tip from toolTipText() unless done already; the scene calls it when a tip
    // is asked for, so that the sprites nobody points at never format one.
    void ensureToolTip();
    QMenu *contextMenu() const { return mContextMenu; }
    // The stack icon of a sprite with aliases; null without aliases.
    QGraphicsPixmapItem *aliasIcon() const { return mAliasIcon; }

    static QPainterPath trianglePath(const PackedSprite &sprite);

signals:
    void showSpriteEditor();

public slots:
    void revealInFinder();

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    // The triangles, hit tests, the overlay and the grid cell are made when first needed: every
    // item of a sheet of thousands costs the scene time whenever the sheet is shown or replaced.
    const QPainterPath &shapePath() const;

    mutable QPainterPath mShapePath;
    mutable bool mShapePathMade = false;
    PackedSprite mSprite;
    QMenu *mContextMenu = nullptr;
    // Children of this item, deleted with it.
    QGraphicsPathItem *mPolygonOverlay = nullptr;
    QGraphicsRectItem *mGridRect = nullptr;
    QGraphicsPixmapItem *mAliasIcon = nullptr;
};
