#include "ui/SpriteShape.h"

#include "qrv_tools/core/DesktopInteraction.h"
#include "qrv_tools/core/NaturalCompare.h"
#include "sprites/SpriteSource.h"
#include "ui/SpritePixmaps.h"

#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QPen>
#include <QPolygonF>

#include <algorithm>

SpriteShape::SpriteShape(QGraphicsItem *parent, PackedSprite sprite, SpritePixmaps *pixmaps)
    : GGraphicsPixmapItem(parent), mSprite(std::move(sprite))
{
    setPixmap(pixmaps ? pixmaps->pixmap(mSprite) : QPixmap::fromImage(SpritePixmaps::displayImage(mSprite)));
    setPos(mSprite.x(), mSprite.y());
    if (!mSprite.aliases().isEmpty()) {
        auto *icon = new GGraphicsPixmapItem(this);
        icon->setPixmap(pixmaps ? pixmaps->aliasIcon() : SpritePixmaps::makeAliasIcon());
        icon->setFlag(ItemIgnoresTransformations);
        // Above the overlay and the grid cell, made when first shown.
        icon->setZValue(1);
        mAliasIcon = icon;
    }
    setFlag(ItemIsSelectable);
    setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
}

SpriteShape::~SpriteShape()
{
    delete mContextMenu;
}

QPainterPath SpriteShape::shape() const
{
    return shapePath();
}

const QPainterPath &SpriteShape::shapePath() const
{
    if (!mShapePathMade) {
        mShapePath = trianglePath(mSprite);
        mShapePathMade = true;
    }
    return mShapePath;
}

void SpriteShape::ensureToolTip()
{
    if (toolTip().isEmpty())
        setToolTip(toolTipText());
}

int SpriteShape::sourceNodeId() const
{
    const QSharedPointer<SpriteSource> source = mSprite.source();
    return source ? source->nodeId() : -1;
}

QList<int> SpriteShape::aliasNodeIds() const
{
    QList<int> ids;
    for (const PackedSprite &alias : mSprite.aliases()) {
        const QSharedPointer<SpriteSource> source = alias.source();
        ids << (source ? source->nodeId() : -1);
    }
    return ids;
}

void SpriteShape::showGrid(QSize cellSize)
{
    if (!cellSize.isValid()) {
        if (mGridRect)
            mGridRect->hide();
        return;
    }
    if (!mGridRect) {
        mGridRect = new QGraphicsRectItem(this);
        mGridRect->setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), 0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    }
    mGridRect->setRect(0, 0, cellSize.width(), cellSize.height());
    mGridRect->show();
}

void SpriteShape::setPolygonOverlayVisible(bool visible)
{
    if (!mPolygonOverlay) {
        if (!visible)
            return;
        mPolygonOverlay = new QGraphicsPathItem(shapePath(), this);
        QPen overlayPen{QColor(Qt::blue)};
        overlayPen.setWidth(0);
        mPolygonOverlay->setPen(overlayPen);
        mPolygonOverlay->setBrush(QBrush(QColor(0, 0, 255, 64), Qt::SolidPattern));
    }
    mPolygonOverlay->setVisible(visible);
}

QString SpriteShape::filePath() const
{
    const QSharedPointer<SpriteSource> source = mSprite.source();
    return source ? source->fileData().absoluteFileName() : QString();
}

QStringList SpriteShape::spriteNames() const
{
    // File and folder names are the user's: a name such as "<b>x.png" must show as written,
    // never as markup.
    auto boldName = [](const PackedSprite &sprite) {
        const QSharedPointer<SpriteSource> source = sprite.source();
        return QStringLiteral("<b>%1</b><br/>\n").arg((source ? source->fullName() : QString()).toHtmlEscaped());
    };
    QStringList names{boldName(mSprite)};
    for (const PackedSprite &alias : mSprite.aliases())
        names << boldName(alias);
    std::stable_sort(names.begin(), names.end(),
                     [](const QString &a, const QString &b) { return naturalCompare(a, b) < 0; });
    return names;
}

QString SpriteShape::toolTipText() const
{
    const QString pattern = QStringLiteral("%1<br/>\n<table><tr><td>") +
                            //: Row of a sprite's tooltip; the size in pixels follows
                            tr("original size") + QStringLiteral("</td><td>%2x%3</td></tr><tr><td>") +
                            //: Row of a sprite's tooltip; "yes" or "no" follows
                            tr("rotated") + QStringLiteral("</td><td>%4</td></tr><tr><td>") +
                            //: Row of a sprite's tooltip; its x / y position on the sheet follows
                            tr("position") + QStringLiteral("</td><td>%5 / %6</td></tr><tr><td>") +
                            //: Row of a sprite's tooltip; the image file's path follows
                            tr("file") + QStringLiteral("</td><td>%7</td></tr></table>");
    const QSize untrimmed = mSprite.untrimmedSize();
    // Filled in one pass, so a "%" in a name is never taken for a later placeholder.
    return pattern.arg(spriteNames().join(QString()), QString::number(untrimmed.width()),
                       QString::number(untrimmed.height()), mSprite.rotation() != 0 ? tr("yes") : tr("no"),
                       QString::number(mSprite.x()), QString::number(mSprite.y()), filePath().toHtmlEscaped());
}

QPainterPath SpriteShape::trianglePath(const PackedSprite &sprite)
{
    QPainterPath path;
    const QList<QPoint> vertices = sprite.verticesUV();
    const QList<int> indices = sprite.triangleIndices();
    const QPointF offset(sprite.x(), sprite.y());
    auto vertex = [&](int index) {
        return index >= 0 && index < vertices.size() ? QPointF(vertices.at(index)) - offset : QPointF();
    };
    for (qsizetype i = 0; i + 2 < indices.size(); i += 3) {
        QPolygonF triangle;
        triangle << vertex(indices.at(i)) << vertex(indices.at(i + 1)) << vertex(indices.at(i + 2));
        path.addPolygon(triangle);
    }
    return path;
}

void SpriteShape::revealInFinder()
{
    DesktopInteraction::revealInExplorer(filePath());
}

void SpriteShape::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    if (!mContextMenu) {
        mContextMenu = new QMenu;
        QAction *settings = mContextMenu->addAction(tr("Sprite settings"));
        connect(settings, &QAction::triggered, this, &SpriteShape::showSpriteEditor);
        const QString revealText = DesktopInteraction::revealInExplorerText();
        if (!revealText.isNull()) {
            mContextMenu->addSeparator();
            QAction *reveal = mContextMenu->addAction(revealText);
            connect(reveal, &QAction::triggered, this, &SpriteShape::revealInFinder);
        }
    }
    if (!isSelected()) {
        if (QGraphicsScene *owner = scene())
            owner->clearSelection();
        setSelected(true);
    }
    mContextMenu->popup(event->screenPos());
    event->accept();
}
