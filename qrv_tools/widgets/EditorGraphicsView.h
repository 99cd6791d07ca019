#pragma once
// Base of every graphics view of the windowed program: its own zoom factor (at the cursor or
// the view centre, pinch, auto-fit), panning by the middle button or by holding space, wheel
// scrolling with modifiers, and a selection mode with click, Ctrl-click and rubber band that
// the view runs itself. Linked to a ZoomWidget by connectZoomWidget.

#include "qrv_tools/widgets/ZoomWidget.h"

#include <QGraphicsView>
#include <QList>
#include <QMetaObject>
#include <QSet>

class EditorScene;
class QRubberBand;

class EditorGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    enum InteractionMode { PanMode = 0, RubberBandMode = 1, ItemMode = 2, ViewOnlyMode = 3, SelectMode = 4 };
    Q_ENUM(InteractionMode)

    EditorGraphicsView(QWidget *parent, bool autoFitAllowed);
    ~EditorGraphicsView() override;

    double zoomValue() const { return mZoom; }
    bool isAutoFit() const { return mAutoFitAllowed && mAutoFit; }
    InteractionMode interactionMode() const { return mInteractionMode; }
    EditorScene *editorScene() const { return mScene; }

    void connectZoomWidget(ZoomWidget *zoomWidget);
    // The stored connections alone decide what is disconnected.
    void disconnectZoomWidget(ZoomWidget *zoomWidget);

signals:
    // The wheel delta of an Alt+wheel; the linked zoom widget turns it into a factor.
    void mouseZoom(int delta);
    void zoomChanged(double zoom);

public slots:
    // Does not clamp; the callers do.
    void zoomTo(double value, ZoomWidget::ZoomOrigin origin);
    virtual void fitInView();
    void setAutoFit(bool autoFit);
    // Owners call this after the scene's content changed.
    void triggerAutoFit();
    void setScene(EditorScene *scene);
    void setInteractionMode(EditorGraphicsView::InteractionMode mode);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void applyMode(InteractionMode mode);
    void beginTemporaryPan();
    void endTemporaryPan();
    void applyZoom();
    void scrollBy(int dx, int dy);
    QGraphicsItem *selectableItemAt(const QPoint &pos) const;
    void updateRubberBand(const QPoint &pos);

    EditorScene *mScene = nullptr;
    double mZoom = 1.0;
    QPoint mZoomAnchor;
    QPointF mZoomAnchorScene;
    bool mAutoFitAllowed;
    bool mAutoFit = false;
    QList<QMetaObject::Connection> mZoomWidgetConnections;
    InteractionMode mInteractionMode = RubberBandMode;
    InteractionMode mSavedInteractionMode = RubberBandMode;
    // True while space or the middle button holds a pan that a release must undo.
    bool mTemporaryPan = false;
    bool mToggleSelection = false;
    QPoint mPressPos = QPoint(-1, -1);
    QRubberBand *mRubberBand = nullptr;
    QSet<QGraphicsItem *> mKeptSelection;
};

Q_DECLARE_METATYPE(EditorGraphicsView::InteractionMode)
