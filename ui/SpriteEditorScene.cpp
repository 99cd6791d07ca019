/*
 * Shows one sprite item for each selected tree item and writes the edits made on those items back
 * into each sprite's settings. mTreeItems and mSpriteItems are parallel lists: index i of one
 * belongs to index i of the other, and both are kept in the tree's order. layoutItems places the
 * sprites in rows that wrap at mPreferredWidth. setPreferredAspectRatio searches for a width at
 * which the rows also fit the view's shape. The scene reports a tree-item selection outward
 * through selectionChanged.
 */
#include "ui/SpriteEditorScene.h"

#include "exporters/DataExporterInfo.h"
#include "settings/IndividualSpriteSettingsMap.h"
#include "settings/Settings.h"
#include "settings/SpriteSettings.h"
#include "ui/ItemSelectionModel.h"
#include "ui/PresentationModel.h"
#include "ui/SpriteGraphicsItem.h"
#include "ui/TreeItem.h"
#include "ui/TreeModel.h"

#include <QGraphicsSceneMouseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QSet>

#include <climits>
#include <cmath>

namespace {

// The margin around the sprites, the gap between them and the smallest width tried, all in scene
// units.
constexpr int spriteSceneMargin = 30;
constexpr int spriteSceneGap = 50;
constexpr int spriteSceneMinWidth = 32;

// Halves away from zero, clamped so a tiny ratio cannot overflow the height.
int spriteSceneHeightFor(int width, double ratio)
{
    // For example, width 32 with ratio 1e-10 gives 3.2e11, which is clamped to INT_MAX. Width 100
    // with ratio 3 gives 33.
    const double h = std::round(width / ratio);
    return h >= double(INT_MAX) ? INT_MAX : int(h);
}

} // namespace

SpriteEditorScene::SpriteEditorScene(PresentationModel *model) : mModel(model), mSettings(model->settings())
{
    connect(mModel->treeModel().data(), &TreeModel::treeItemsChanged, this, &SpriteEditorScene::onTreeItemsChanged);
    connect(mModel->selectionModel(), &ItemSelectionModel::selectionChanged, this,
            &SpriteEditorScene::onTreeSelectionChanged);
    connect(mSettings.data(), &Settings::onExporterChanged, this, &SpriteEditorScene::updateItemVisibility);
    connect(mSettings->globalSpriteSettings().data(), &GSerializable::propertyChanged, this,
            &SpriteEditorScene::updateItemVisibility);
    updateItemVisibility();
}

SpriteEditorScene::~SpriteEditorScene()
{
    // Before QGraphicsScene deletes its top-level items: a sprite item deletes its own marker.
    const QList<SpriteGraphicsItem *> items = mSpriteItems;
    mSpriteItems.clear();
    mTreeItems.clear();
    qDeleteAll(items);
}

bool SpriteEditorScene::scale9Supported() const
{
    const DataExporterInfo *info = mSettings->dataExporterInfo();
    return info && info->supportsScale9();
}

// Items that stay selected keep their graphics item, so their position and selection survive the
// change. The order comes from walking every top-level row followed by its children, so the
// sprites follow tree order, not click order.
void SpriteEditorScene::onTreeSelectionChanged(QList<TreeItem *> selection)
{
    const QSet<TreeItem *> selected(selection.cbegin(), selection.cend());
    QHash<TreeItem *, SpriteGraphicsItem *> previous;
    for (qsizetype i = 0; i < mTreeItems.size(); ++i)
        previous.insert(mTreeItems.at(i), mSpriteItems.at(i));
    mTreeItems.clear();
    mSpriteItems.clear();

    TreeModel *tree = mModel->treeModel().data();
    QList<TreeItem *> ordered;
    for (int row = 0; row < tree->rowCount(); ++row) {
        auto *top = dynamic_cast<TreeItem *>(tree->item(row, 0));
        if (!top)
            continue;
        ordered.append(top);
        ordered += top->children(true);
    }
    for (TreeItem *item : std::as_const(ordered)) {
        // Branches, normal maps and items with an empty image get no sprite.
        if (item->isBranch() || item->isNormalMap() || item->imageSize(false).isEmpty())
            continue;
        if (!selected.contains(item))
            continue;
        SpriteGraphicsItem *sprite = previous.take(item);
        if (!sprite)
            sprite = createSpriteItem(item);
        mTreeItems.append(item);
        mSpriteItems.append(sprite);
    }
    // Whatever is left in previous was deselected in the tree, so its items are deleted.
    qDeleteAll(previous);

    // A height limit of 0 only makes the result false; the layout itself is still applied.
    layoutItems(mPreferredWidth, 0, false);
    // When no sprite is selected in the scene, every shown tree item counts as the selection.
    if (selectedItems().isEmpty())
        emit selectionChanged(mTreeItems);
}

SpriteGraphicsItem *SpriteEditorScene::createSpriteItem(TreeItem *item)
{
    // Settings are looked up by file path, and the same lookup is used in settingsFor.
    const IndividualSpriteSettingsPtr settings =
        mSettings->individualSpriteSettings()->value(GFileName(item->filePath()));
    const bool fromFile = settings->scale9FromFile();
    // The image is cut by its borders only when the borders come from the file and the exporter
    // supports 9-patch.
    const bool cut = fromFile && scale9Supported();
    auto *sprite = new SpriteGraphicsItem(item->image(cut), this, fromFile);
    sprite->updateItem(settings);
    sprite->setPivotVisible(mSettings->pivotPointsEnabled());
    sprite->setBordersVisible(scale9Supported());
    connect(sprite, &SpriteGraphicsItem::pivotPointChanged, this, &SpriteEditorScene::onPivotPointChangedInScene);
    connect(sprite, &SpriteGraphicsItem::bordersChanged, this, &SpriteEditorScene::onBordersChangedInScene);
    connect(sprite, &SpriteGraphicsItem::pivotPointSelectionChanged, this,
            &SpriteEditorScene::updateAndEmitGraphicsItemSelection);
    // The connection's context is the sprite, so it ends when the sprite is deleted. The lambda
    // holds its own copy of the settings pointer.
    connect(settings.data(), &GSerializable::propertyChanged, sprite,
            [sprite, settings] { sprite->updateItem(settings); });
    return sprite;
}

// Returns whether every sprite fits in maxWidth × maxHeight. A dry run only measures and moves
// nothing. For example, with maxWidth 300 and two sprites 100 wide: the first goes at x 30
// (30+100+30 < 300), and the next x is 180. The second needs 180+100+30 = 310, which is at least
// 300, so it starts a new row at 30 + rowHeight + 50.
bool SpriteEditorScene::layoutItems(int maxWidth, int maxHeight, bool dryRun)
{
    bool fits = true;
    int x = spriteSceneMargin;
    int y = spriteSceneMargin;
    int rowHeight = 0;
    for (SpriteGraphicsItem *item : std::as_const(mSpriteItems)) {
        const int w = item->size().width();
        const int h = item->size().height();
        if (w + x + spriteSceneMargin >= maxWidth) {
            if (x == spriteSceneMargin) {
                // Too wide even alone: it gets a row of its own.
                if (!dryRun)
                    item->setPos(spriteSceneMargin, y);
                y += h + spriteSceneGap;
                rowHeight = 0;
                x = spriteSceneMargin;
                fits = false;
                continue;
            }
            y += rowHeight + spriteSceneGap;
            rowHeight = 0;
            x = spriteSceneMargin;
        }
        if (!dryRun)
            item->setPos(x, y);
        rowHeight = std::max(rowHeight, h);
        x += w + spriteSceneGap;
        // A maxHeight of 0 makes every layout that holds any sprite count as not fitting.
        if (rowHeight + y + spriteSceneMargin >= maxHeight)
            fits = false;
    }
    if (!dryRun) {
        QRectF bounds;
        for (SpriteGraphicsItem *item : std::as_const(mSpriteItems))
            bounds |= item->sceneBoundingRect();
        // With no sprites the bounds are null, and the scene rect becomes (-30, -30, 60 × 60).
        setSceneRect(bounds.adjusted(-spriteSceneMargin, -spriteSceneMargin, spriteSceneMargin, spriteSceneMargin));
    }
    return fits;
}

void SpriteEditorScene::setPreferredSceneWidth(int w)
{
    mPreferredWidth = w;
    layoutItems(w, 0, false);
}

// The height for each width tried is width / ratio. The width doubles until the layout fits. Then
// it moves halfway back, shrinking after a fit and growing after a miss, until the step is 32 or
// less. For example, if 256 fits: try 128 (fits, step -64), then 64 (fits, step -32), and the
// search stops at 64. An empty scene always fits, so its width only shrinks.
void SpriteEditorScene::setPreferredAspectRatio(double ratio)
{
    // A view without height sends an infinite or undefined ratio, for which no layout fits.
    if (!std::isfinite(ratio) || ratio <= 0)
        return;
    int width = std::max(mPreferredWidth, spriteSceneMinWidth);
    mPreferredWidth = width;
    // The INT_MAX / 2 bound keeps the doubling from overflowing int.
    while (!layoutItems(width, spriteSceneHeightFor(width, ratio), true) && width <= INT_MAX / 2) {
        width *= 2;
        mPreferredWidth = width;
    }
    int step = -(width / 2);
    while (!(step >= -spriteSceneMinWidth && step <= spriteSceneMinWidth)) {
        width = mPreferredWidth + step;
        mPreferredWidth = width;
        const bool fits = mSpriteItems.isEmpty() || layoutItems(width, spriteSceneHeightFor(width, ratio), true);
        step = fits ? -(std::abs(step) / 2) : std::abs(step) / 2;
    }
    // The last width tried is stored in mPreferredWidth and is also what setPreferredSceneWidth
    // later keeps.
    layoutItems(mPreferredWidth, 0, false);
}

void SpriteEditorScene::onViewTransformChanged(QTransform transform)
{
    // Kept only for hit testing in mouseReleaseEvent.
    mViewTransform = transform;
}

// Only the updated items matter here. The lists are emptied before the rebuild, so
// onTreeSelectionChanged finds nothing to reuse and creates every sprite item again.
void SpriteEditorScene::onTreeItemsChanged(QList<TreeItem *>, QList<TreeItem *> updatedItems, QList<TreeItem *>)
{
    if (updatedItems.isEmpty())
        return;
    // The images may have been reloaded: every item is made anew.
    const QList<SpriteGraphicsItem *> items = mSpriteItems;
    mSpriteItems.clear();
    mTreeItems.clear();
    qDeleteAll(items);
    onTreeSelectionChanged(mModel->selectionModel()->selectedItems());
}

// Runs when the exporter or the global sprite settings change. The pivot setting and the
// exporter's 9-patch support apply to every shown sprite.
void SpriteEditorScene::updateItemVisibility()
{
    const bool pivotVisible = mSettings->pivotPointsEnabled();
    const bool bordersAllowed = scale9Supported();
    for (SpriteGraphicsItem *item : std::as_const(mSpriteItems)) {
        item->setPivotVisible(pivotVisible);
        item->setBordersVisible(bordersAllowed);
    }
}

// Collects the tree items of the selected sprites in tree order. When none are selected, it
// reports every shown tree item.
void SpriteEditorScene::updateAndEmitGraphicsItemSelection()
{
    QList<TreeItem *> selected;
    for (qsizetype i = 0; i < mSpriteItems.size(); ++i) {
        SpriteGraphicsItem *item = mSpriteItems.at(i);
        if (!item->isSelected())
            continue;
        item->setSelected(true);
        selected.append(mTreeItems.at(i));
    }
    emit selectionChanged(selected.isEmpty() ? mTreeItems : selected);
}

// Returns a null pointer for an item that is not in mSpriteItems.
IndividualSpriteSettingsPtr SpriteEditorScene::settingsFor(SpriteGraphicsItem *item) const
{
    const qsizetype index = mSpriteItems.indexOf(item);
    if (index < 0)
        return {};
    return mSettings->individualSpriteSettings()->value(GFileName(mTreeItems.at(index)->filePath()));
}

void SpriteEditorScene::onPivotPointChangedInScene(SpriteGraphicsItem *item, QPointF pos)
{
    const IndividualSpriteSettingsPtr settings = settingsFor(item);
    if (!settings)
        return;
    settings->setPivotPoint(pos);
    // Also sets the global flag for writing pivot points, since a pivot was just edited.
    mSettings->globalSpriteSettings()->setWritePivotPoints(true);
}

void SpriteEditorScene::onBordersChangedInScene(SpriteGraphicsItem *item, QRect borders)
{
    // Dragging a sprite's borders leaves that sprite as the only selection before its borders are
    // stored.
    clearSelection();
    // The cast calls QGraphicsItem::setSelected, whatever the sprite class declares under that
    // name.
    static_cast<QGraphicsItem *>(item)->setSelected(true);
    updateAndEmitGraphicsItemSelection();
    if (const IndividualSpriteSettingsPtr settings = settingsFor(item))
        settings->setScale9Borders(borders);
}

void SpriteEditorScene::keyPressEvent(QKeyEvent *event)
{
    QPointF direction;
    switch (event->key()) {
    case Qt::Key_Right:
        direction = QPointF(1, 0);
        break;
    case Qt::Key_Left:
        direction = QPointF(-1, 0);
        break;
    case Qt::Key_Up:
        direction = QPointF(0, -1);
        break;
    case Qt::Key_Down:
        direction = QPointF(0, 1);
        break;
    default:
        QGraphicsScene::keyPressEvent(event);
        return;
    }
    // Shift moves by 10 scene units instead of 1, as the hint text says. Only movable selected
    // items move.
    const double step = (event->modifiers() & Qt::ShiftModifier) ? 10 : 1;
    const QList<QGraphicsItem *> selected = selectedItems();
    for (QGraphicsItem *item : selected) {
        if (item->flags() & QGraphicsItem::ItemIsMovable)
            item->moveBy(direction.x() * step, direction.y() * step);
    }
    event->accept();
}

void SpriteEditorScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    EditorScene::mouseReleaseEvent(event);
    // A Ctrl+left click on an item that is not selected deselects the sprite under the cursor. If
    // the click hit a pivot marker, the marker's owner sprite is deselected instead.
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
        // Markers ignore the view's transformation: only the view's transform finds them.
        QGraphicsItem *hit = itemAt(event->scenePos(), mViewTransform);
        if (hit)
            hit = hit->topLevelItem();
        if (hit && !hit->isSelected()) {
            SpriteGraphicsItem *sprite = dynamic_cast<SpriteGraphicsItem *>(hit);
            if (!sprite) {
                if (auto *pivot = dynamic_cast<PivotPointItem *>(hit))
                    sprite = pivot->owner();
            }
            if (sprite)
                sprite->setSelected(false);
        }
    }
    // Every release reports the resulting selection, including releases without Ctrl.
    updateAndEmitGraphicsItemSelection();
}
