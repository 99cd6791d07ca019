#pragma once
// The scene behind the animation preview: the selected sprites as frames shown one at a time on
// a timer, each placed with its pivot point at the scene origin so an animation's frames stay
// aligned where the game will anchor them.

#include <QColor>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QTimer>

class PresentationModel;
class QGraphicsTextItem;
#include "ui/TreeItem.h"

class AnimationPreviewFrame : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    explicit AnimationPreviewFrame(const QPixmap &pixmap);

signals:
    void pivotPointChanged();

public slots:
    // point is relative to the sprite size, y downwards.
    void setPivotPoint(QPointF point);
};

class AnimationPreviewScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit AnimationPreviewScene(PresentationModel *presentationModel, QObject *parent = nullptr);
    ~AnimationPreviewScene() override;

    int frameCount() const { return int(mFrames.size()); }
    bool isLooping() const { return mLoop; }
    int interval() const { return mTimer.interval(); }
    bool isPlaying() const { return mTimer.isActive(); }
    // Index of the frame on screen; -1 right after a rebuild, before the first step.
    int currentFrame() const { return mCurrent; }
    QList<AnimationPreviewFrame *> frames() const { return mFrames; }
    AnimationPreviewFrame *frameOf(TreeItem *item) const { return mFrameOfItem.value(item); }
    QGraphicsTextItem *emptyText() const { return mEmptyText; }
    QColor backgroundColor() const { return mBackgroundColor; }

signals:
    void animationPlaying(bool isPlaying);
    void animationRectChanged(QRectF animationRect);
    void animationChanged();

public slots:
    void togglePlay();
    void play();
    void stop();
    void setLoop(bool playLoop);
    void speedChange(int speed);
    void setBackgroundColor(QColor color);
    void setScale(double scaleFactor);
    void animate();
    void onTreeSelectionChanged(QList<TreeItem *> selection);
    void onTreeItemsChanged(QList<TreeItem *> addedItems, QList<TreeItem *> updatedItems,
                            QList<TreeItem *> removedItems);
    void updateBackground();
    void updateSceneRect();

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    void rebuildFrames(const QList<TreeItem *> &selected);
    AnimationPreviewFrame *createFrame(TreeItem *item);
    void deleteAllFrames();

    QTimer mTimer;
    int mCurrent = 0;
    QList<AnimationPreviewFrame *> mFrames;
    QHash<TreeItem *, AnimationPreviewFrame *> mFrameOfItem;
    bool mLoop = true;
    PresentationModel *mPresentationModel;
    QGraphicsTextItem *mEmptyText = nullptr;
    QColor mBackgroundColor = QColor(0, 0, 0, 0);
};

// Two by two cells of cellSize: first colour top left and bottom right, second elsewhere.
QImage makeCheckerImage(int cellSize, const QColor &first, const QColor &second);
