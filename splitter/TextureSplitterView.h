#pragma once
// The splitter's sheet over a checkerboard with one translucent blue rectangle for every
// distinct frame rectangle. It reports the selected frames; nothing selected means all.

#include "qrv_tools/widgets/EditorGraphicsView.h"
#include "splitter/DetectedFrame.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QImage>
#include <QList>
#include <QPen>

class CheckeredBackgroundRect;
class EditorScene;
class GGraphicsPixmapItem;
class TextureSplitterView;

// One sheet rectangle and every frame that lies on it (aliases of a data file share one).
class FrameGraphicsItem : public QGraphicsRectItem
{
public:
    FrameGraphicsItem(const FrameList &frames, TextureSplitterView *view);
    ~FrameGraphicsItem() override;

    const FrameList &frames() const { return mFrames; }
    // The fill the item paints with now, which depends on the whole view's selection.
    QBrush currentBrush() const;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    TextureSplitterView *mView;
    FrameList mFrames;
    QPen mPen;
    QBrush mUnselectedBrush;
    QBrush mSelectedBrush;
};

class TextureSplitterView : public EditorGraphicsView
{
    Q_OBJECT
public:
    explicit TextureSplitterView(QWidget *parent);
    ~TextureSplitterView() override;

    // Frames on exactly equal upright rectangles share a group; groups in order of first frame.
    static QList<FrameList> groupFramesByRect(const FrameList &frames);

    const QList<FrameGraphicsItem *> &frameItems() const { return mFrameItems; }
    const QList<FrameGraphicsItem *> &selectedItems() const { return mSelectedItems; }
    CheckeredBackgroundRect *background() const { return mBackground; }
    QImage image() const { return mImage; }

signals:
    void selectionChanged(const FrameList &selection);

public slots:
    void setImage(const QImage &image);
    void setSpriteRects(const FrameList &boundingBoxes);
    void updateGridColors();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    void updateSelection();

private:
    QImage mImage;
    EditorScene *mScene = nullptr;
    CheckeredBackgroundRect *mBackground = nullptr;
    GGraphicsPixmapItem *mSheetItem = nullptr;
    QList<FrameGraphicsItem *> mFrameItems;
    QList<FrameGraphicsItem *> mSelectedItems;
    bool mBlockSelectionUpdates = false;
};
