/*
 * Turns the tree's selected sprites into an animation: rebuildFrames keeps one
 * AnimationPreviewFrame per selected sprite that can be shown, reusing frames from the last build
 * and deleting the rest, and animate shows them one at a time on mTimer. A selection change
 * rebuilds from the new selection, while an update of items first deletes every frame so their
 * images are loaded again. Each frame is placed by its pivot point, and the scene rect is the
 * union of the frames' bounds, or the empty text's bounds when there are no frames.
 * updateBackground switches between the global brush with the empty text, and the chosen colour or
 * a checkerboard.
 */
#include "ui/AnimationPreviewScene.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/shell/GApplication.h"
#include "qrv_tools/core/GFileName.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "settings/IndividualSpriteSettings.h"
#include "settings/IndividualSpriteSettingsMap.h"
#include "settings/Settings.h"
#include "ui/ItemSelectionModel.h"
#include "ui/PresentationModel.h"
#include "ui/TreeItem.h"
#include "ui/TreeModel.h"

#include <QCoreApplication>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QSet>

AnimationPreviewFrame::AnimationPreviewFrame(const QPixmap &pixmap) : QGraphicsPixmapItem(pixmap) {}

void AnimationPreviewFrame::setPivotPoint(QPointF point)
{
    // With pivot (0.5, 0.5) on a 64x32 pixmap the position becomes (-32, -16), which puts the
    // sprite's centre on the scene origin.
    setPos(-pixmap().width() * point.x(), -pixmap().height() * point.y());
    emit pivotPointChanged();
}

// A brush tiles this image, so a cellSize of 8 gives a 16x16 tile that repeats as an endless
// checkerboard.
QImage makeCheckerImage(int cellSize, const QColor &first, const QColor &second)
{
    QImage image(2 * cellSize, 2 * cellSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, cellSize, cellSize, first);
    painter.fillRect(cellSize, cellSize, cellSize, cellSize, first);
    painter.fillRect(cellSize, 0, cellSize, cellSize, second);
    painter.fillRect(0, cellSize, cellSize, cellSize, second);
    return image;
}

AnimationPreviewScene::AnimationPreviewScene(PresentationModel *presentationModel, QObject *parent)
    : QGraphicsScene(parent), mPresentationModel(presentationModel)
{
    connect(&mTimer, &QTimer::timeout, this, &AnimationPreviewScene::animate);
    // 200 ms is the interval speedChange sets for a speed of 5.
    mTimer.setInterval(200);
    mTimer.start();
    connect(mPresentationModel->treeModel().data(), &TreeModel::treeItemsChanged, this,
            &AnimationPreviewScene::onTreeItemsChanged);
    connect(mPresentationModel->selectionModel(), &ItemSelectionModel::selectionChanged, this,
            &AnimationPreviewScene::onTreeSelectionChanged);
    // If the application is not a GApplication, the cast gives null and the background is not
    // refreshed when settings sync.
    if (auto *app = dynamic_cast<GApplication *>(QCoreApplication::instance()))
        connect(app, &GApplication::syncSettings, this, &AnimationPreviewScene::updateBackground);

    // The item has no parent; addItem below hands it to the scene, which deletes it with itself.
    mEmptyText = new QGraphicsTextItem;
    mEmptyText->setHtml(QStringLiteral("<div style='font-size:28px'>") + tr("No sprites selected") +
                        QStringLiteral("</div>"));
    mEmptyText->setDefaultTextColor(QColor(255, 255, 255, 255));
    updateBackground();
    addItem(mEmptyText);
}

AnimationPreviewScene::~AnimationPreviewScene() = default;

void AnimationPreviewScene::animate()
{
    // With mCurrent at -1, as after a rebuild, nothing is hidden and the step shows frame 0.
    if (mFrames.isEmpty())
        return;
    if (mCurrent != -1)
        mFrames.at(mCurrent)->hide();
    // With 3 frames, mCurrent 2 becomes 3, wraps to 0, and without looping the timer stops there,
    // so a single run ends showing the first frame.
    if (++mCurrent >= mFrames.size()) {
        mCurrent = 0;
        if (!mLoop) {
            mTimer.stop();
            emit animationPlaying(false);
        }
    }
    mFrames.at(mCurrent)->show();
}

void AnimationPreviewScene::speedChange(int speed)
{
    // Speed 5 gives 200 ms and 60 gives 16 ms by integer division; 0 or a negative speed is
    // clamped to 1, giving 1000 ms.
    mTimer.setInterval(1000 / qMax(1, speed));
}

void AnimationPreviewScene::play()
{
    // Stopping first makes the next step wait a full interval, even if the timer was already
    // running.
    mTimer.stop();
    mTimer.start();
    emit animationPlaying(true);
}

void AnimationPreviewScene::stop()
{
    mTimer.stop();
    emit animationPlaying(false);
}

void AnimationPreviewScene::togglePlay()
{
    if (mTimer.isActive())
        stop();
    else
        play();
}

void AnimationPreviewScene::setLoop(bool playLoop)
{
    mLoop = playLoop;
}

void AnimationPreviewScene::setBackgroundColor(QColor color)
{
    mBackgroundColor = color;
    updateBackground();
}

void AnimationPreviewScene::setScale(double scaleFactor)
{
    // The text is scaled against the view's zoom so it keeps its size on screen; the scene rect
    // follows it only while no frames are shown.
    mEmptyText->setScale(1.0 / scaleFactor);
    if (mEmptyText->isVisible())
        setSceneRect(mEmptyText->sceneBoundingRect());
}

void AnimationPreviewScene::rebuildFrames(const QList<TreeItem *> &selected)
{
    // Frames that are kept are taken out of this copy, so the qDeleteAll below deletes only the
    // frames no longer wanted.
    QHash<TreeItem *, AnimationPreviewFrame *> previous = mFrameOfItem;
    mFrameOfItem.clear();
    mFrames.clear();
    const QSet<TreeItem *> wanted(selected.cbegin(), selected.cend());
    // Frames follow the order of allItems, not the selection order, and a sprite selected twice
    // yields one frame through the set.
    for (TreeItem *item : mPresentationModel->treeModel()->allItems()) {
        // Branches, normal maps and items with errors never become frames, so the frame count can
        // be lower than the selection size.
        if (item->isBranch() || item->isNormalMap() || item->hasError() || !wanted.contains(item))
            continue;
        AnimationPreviewFrame *frame = previous.take(item);
        if (!frame) {
            frame = createFrame(item);
            if (!frame)
                continue;
            addItem(frame);
        }
        // Every frame starts hidden; only the first is shown once the list is complete.
        frame->hide();
        mFrameOfItem.insert(item, frame);
        mFrames.append(frame);
    }
    qDeleteAll(previous);
    if (!mFrames.isEmpty())
        mFrames.constFirst()->show();
    // A rebuild always restarts playback, even if it was stopped.
    mTimer.stop();
    mTimer.start();
    emit animationPlaying(true);
    updateBackground();
    emit animationChanged();
}

AnimationPreviewFrame *AnimationPreviewScene::createFrame(TreeItem *item)
{
    IndividualSpriteSettingsPtr entry;
    try {
        // The lookup can throw Error; returning null makes rebuildFrames skip this item.
        entry = mPresentationModel->settings()->individualSpriteSettings()->value(GFileName(item->filePath()));
    } catch (const Error &) {
        // A sprite the project holds no settings for (yet) simply does not play.
        return nullptr;
    }
    auto *frame = new AnimationPreviewFrame(QPixmap::fromImage(item->image(false)));
    frame->setPivotPoint(entry->pivotPoint());
    IndividualSpriteSettings *record = entry.data();
    // Any property change on the record re-applies its pivot; Qt removes the connection when the
    // frame or the record is destroyed.
    connect(record, &GSerializable::propertyChanged, frame,
            [frame, record] { frame->setPivotPoint(record->pivotPoint()); });
    // A moved pivot changes the frames' union, so the scene rect is recomputed.
    connect(frame, &AnimationPreviewFrame::pivotPointChanged, this, &AnimationPreviewScene::updateSceneRect);
    return frame;
}

void AnimationPreviewScene::deleteAllFrames()
{
    // The empty text is not in mFrames and survives this.
    qDeleteAll(mFrames);
    mFrames.clear();
    mFrameOfItem.clear();
}

void AnimationPreviewScene::onTreeSelectionChanged(QList<TreeItem *> selection)
{
    rebuildFrames(selection);
    updateSceneRect();
    // Reset after the rebuild so the next step shows frame 0 without hiding another.
    mCurrent = -1;
}

void AnimationPreviewScene::onTreeItemsChanged(QList<TreeItem *> addedItems, QList<TreeItem *> updatedItems,
                                               QList<TreeItem *> removedItems)
{
    Q_UNUSED(addedItems)
    Q_UNUSED(removedItems)
    if (updatedItems.isEmpty())
        return;
    // Deleting all frames first keeps rebuildFrames from reusing frames that hold the old pixmaps.
    deleteAllFrames();
    rebuildFrames(mPresentationModel->selectionModel()->selectedItems());
    updateSceneRect();
    mCurrent = -1;
}

void AnimationPreviewScene::updateSceneRect()
{
    QRectF rect;
    if (mFrames.isEmpty()) {
        rect = mEmptyText->sceneBoundingRect();
    } else {
        // Uniting with the null start rect yields the first frame's bounds unchanged.
        for (AnimationPreviewFrame *frame : std::as_const(mFrames))
            rect |= frame->sceneBoundingRect();
    }
    setSceneRect(rect);
    emit animationRectChanged(rect);
}

void AnimationPreviewScene::updateBackground()
{
    // Settings are read on each call, so a syncSettings signal picks up new grid colours.
    GlobalSettings settings;
    if (mFrames.isEmpty()) {
        setBackgroundBrush(settings.backgroundBrush());
        mEmptyText->show();
        return;
    }
    // A transparent colour, the default, selects the checkerboard.
    if (mBackgroundColor.alpha() > 0)
        setBackgroundBrush(QBrush(mBackgroundColor));
    else
        setBackgroundBrush(QBrush(makeCheckerImage(8, QColor::fromRgba(settings.gridColor1()),
                                                   QColor::fromRgba(settings.gridColor2()))));
    mEmptyText->hide();
}

void AnimationPreviewScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    // Scaled against the view's zoom so the checkerboard cells keep their size on screen.
    QBrush brush = backgroundBrush();
    // m11 is the horizontal zoom; at zoom 4 the brush is scaled by 1/4 so 8-pixel cells stay 8
    // pixels on screen, and a zero or negative value leaves the brush unscaled.
    const qreal scale = painter->transform().m11();
    if (scale > 0)
        brush.setTransform(QTransform::fromScale(1.0 / scale, 1.0 / scale));
    painter->fillRect(rect, brush);
}
