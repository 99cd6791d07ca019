#include "EditorGraphicsView.h"

#include "EditorScene.h"

#include <QCursor>
#include <QGestureEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QPointingDevice>
#include <QRubberBand>
#include <QScrollBar>
#include <QWheelEvent>

#include <climits>
#include <cmath>

namespace {

int roundAwayFromZeroClamped(double value)
{
    const double rounded = std::round(value);
    if (rounded >= double(INT_MAX))
        return INT_MAX;
    if (rounded <= double(INT_MIN))
        return INT_MIN;
    return int(rounded);
}

// Qt's hand drag pans only with the left button; a middle-button pan hands it this stand-in.
QMouseEvent editorViewLeftButtonCopy(const QMouseEvent *event, Qt::MouseButtons buttons)
{
    return QMouseEvent(event->type(), event->position(), event->globalPosition(), Qt::LeftButton, buttons,
                       event->modifiers(), QPointingDevice::primaryPointingDevice());
}

} // namespace

EditorGraphicsView::EditorGraphicsView(QWidget *parent, bool autoFitAllowed)
    : QGraphicsView(parent), mAutoFitAllowed(autoFitAllowed)
{
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    applyMode(RubberBandMode);
}

EditorGraphicsView::~EditorGraphicsView() = default;

void EditorGraphicsView::applyMode(InteractionMode mode)
{
    switch (mode) {
    case PanMode:
        setDragMode(QGraphicsView::ScrollHandDrag);
        setInteractive(false);
        break;
    case RubberBandMode:
        setDragMode(QGraphicsView::RubberBandDrag);
        setInteractive(true);
        break;
    case ItemMode:
        setDragMode(QGraphicsView::NoDrag);
        setInteractive(true);
        break;
    case ViewOnlyMode:
    case SelectMode:
        setDragMode(QGraphicsView::NoDrag);
        setInteractive(false);
        break;
    }
}

void EditorGraphicsView::setInteractionMode(EditorGraphicsView::InteractionMode mode)
{
    mInteractionMode = mode;
    applyMode(mode);
}

void EditorGraphicsView::applyZoom()
{
    setTransform(QTransform::fromScale(mZoom, mZoom));
}

void EditorGraphicsView::zoomTo(double value, ZoomWidget::ZoomOrigin origin)
{
    mZoom = value;
    if (origin != ZoomWidget::OriginMouse) {
        const QPointF centre = mapToScene(viewport()->rect().center());
        applyZoom();
        centerOn(centre);
    } else {
        // Viewport coordinates, the ones mapToScene takes, so a frame cannot shift the anchor.
        const QPoint cursor = viewport()->mapFromGlobal(QCursor::pos());
        // A run of steps at a resting cursor keeps the first anchor, so rounding cannot drift.
        if ((cursor - mZoomAnchor).manhattanLength() > 5) {
            mZoomAnchor = cursor;
            mZoomAnchorScene = mapToScene(cursor);
        }
        applyZoom();
        centerOn(mZoomAnchorScene);
        // centerOn lands within a pixel of the viewport centre; moving the scroll bars by the
        // remaining whole pixels puts the anchor's scene point exactly under the cursor.
        const QPointF error = mapFromScene(mZoomAnchorScene) - QPointF(mZoomAnchor);
        scrollBy(roundAwayFromZeroClamped(error.x()), roundAwayFromZeroClamped(error.y()));
    }
    emit zoomChanged(mZoom);
}

void EditorGraphicsView::fitInView()
{
    if (scene())
        QGraphicsView::fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}

void EditorGraphicsView::setAutoFit(bool autoFit)
{
    if (!mAutoFitAllowed)
        return;
    mAutoFit = autoFit;
    if (autoFit)
        fitInView();
}

void EditorGraphicsView::triggerAutoFit()
{
    if (isAutoFit())
        fitInView();
}

void EditorGraphicsView::setScene(EditorScene *scene)
{
    mScene = scene;
    QGraphicsView::setScene(scene);
    if (scene) {
        connect(this, &EditorGraphicsView::zoomChanged, scene,
                [scene](double zoom) { scene->scaleFactorChanged(float(zoom)); });
        if (isAutoFit())
            fitInView();
    }
}

void EditorGraphicsView::connectZoomWidget(ZoomWidget *zoomWidget)
{
    mZoomWidgetConnections << connect(zoomWidget, &ZoomWidget::zoomScaleChanged, this, &EditorGraphicsView::zoomTo);
    mZoomWidgetConnections << connect(zoomWidget, &ZoomWidget::fitInView, this, &EditorGraphicsView::fitInView);
    mZoomWidgetConnections << connect(zoomWidget, &ZoomWidget::autoFitChanged, this, &EditorGraphicsView::setAutoFit);
    mZoomWidgetConnections << connect(this, &EditorGraphicsView::zoomChanged, zoomWidget, &ZoomWidget::setZoom);
    mZoomWidgetConnections << connect(this, &EditorGraphicsView::mouseZoom, zoomWidget, &ZoomWidget::mouseZoom);
    zoomWidget->setZoom(mZoom);
    zoomWidget->setAutoFitVisible(mAutoFitAllowed);
    zoomWidget->setAutoFit(mAutoFit);
}

void EditorGraphicsView::disconnectZoomWidget(ZoomWidget *)
{
    for (const QMetaObject::Connection &connection : std::as_const(mZoomWidgetConnections))
        disconnect(connection);
    mZoomWidgetConnections.clear();
}

bool EditorGraphicsView::event(QEvent *event)
{
    if (event->type() == QEvent::Gesture) {
        auto *gestureEvent = static_cast<QGestureEvent *>(event);
        if (auto *pinch = static_cast<QPinchGesture *>(gestureEvent->gesture(Qt::PinchGesture))) {
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) {
                const double factor = qMax(qMin(mZoom * pinch->scaleFactor(), 10.0), 0.1);
                zoomTo(factor, ZoomWidget::OriginMouse);
            }
        }
        return true;
    }
    return QGraphicsView::event(event);
}

void EditorGraphicsView::scrollBy(int dx, int dy)
{
    QScrollBar *h = horizontalScrollBar();
    QScrollBar *v = verticalScrollBar();
    h->setValue(qBound(h->minimum(), h->value() + dx, h->maximum()));
    v->setValue(qBound(v->minimum(), v->value() + dy, v->maximum()));
}

void EditorGraphicsView::wheelEvent(QWheelEvent *event)
{
    int dx = event->angleDelta().x();
    int dy = event->angleDelta().y();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::ControlModifier) {
        dx *= 5;
        dy *= 5;
    }
    const bool fromMouse = event->device() && event->device()->type() == QInputDevice::DeviceType::Mouse;
    if (modifiers & Qt::AltModifier) {
        emit mouseZoom(fromMouse && dy == 0 ? dx : dy);
    } else if ((modifiers & Qt::ShiftModifier) && fromMouse && dx == 0 && dy != 0) {
        scrollBy(-dy, 0);
    } else {
        scrollBy(-dx, -dy);
    }
    event->accept();
}

void EditorGraphicsView::beginTemporaryPan()
{
    mSavedInteractionMode = mInteractionMode;
    mInteractionMode = PanMode;
    mTemporaryPan = true;
    applyMode(PanMode);
}

// A release never leaves the view in a mode other than the one it had before the press.
void EditorGraphicsView::endTemporaryPan()
{
    if (!mTemporaryPan)
        return;
    mTemporaryPan = false;
    setInteractionMode(mSavedInteractionMode);
}

void EditorGraphicsView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        if (mInteractionMode != PanMode && QGuiApplication::mouseButtons() == Qt::NoButton)
            beginTemporaryPan();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void EditorGraphicsView::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        endTemporaryPan();
        return;
    }
    QGraphicsView::keyReleaseEvent(event);
}

QGraphicsItem *EditorGraphicsView::selectableItemAt(const QPoint &pos) const
{
    const QList<QGraphicsItem *> under = items(pos);
    for (QGraphicsItem *item : under) {
        if (item->flags() & QGraphicsItem::ItemIsSelectable)
            return item;
    }
    return nullptr;
}

void EditorGraphicsView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && mInteractionMode != PanMode) {
        beginTemporaryPan();
        QMouseEvent synthetic = editorViewLeftButtonCopy(event, Qt::LeftButton);
        QGraphicsView::mousePressEvent(&synthetic);
        return;
    }
    if (event->button() == Qt::LeftButton && mInteractionMode == SelectMode) {
        mToggleSelection = event->modifiers() & Qt::ControlModifier;
        QGraphicsItem *pressed = selectableItemAt(event->position().toPoint());
        if (!mToggleSelection && scene()) {
            scene()->clearSelection();
            if (pressed)
                pressed->setSelected(true);
        }
        mPressPos = event->position().toPoint();
        mKeptSelection.clear();
        if (mToggleSelection && scene()) {
            const QList<QGraphicsItem *> selected = scene()->selectedItems();
            mKeptSelection = QSet<QGraphicsItem *>(selected.begin(), selected.end());
        }
    }
    QGraphicsView::mousePressEvent(event);
}

void EditorGraphicsView::updateRubberBand(const QPoint &pos)
{
    if (mPressPos.x() == -1)
        return;
    const QRect rect = QRect(mPressPos, pos).normalized();
    if (mRubberBand) {
        mRubberBand->setGeometry(rect);
    } else if (rect.width() + rect.height() > 10) {
        mRubberBand = new QRubberBand(QRubberBand::Rectangle, this);
        mRubberBand->setGeometry(rect);
        mRubberBand->show();
    }
    if (!mRubberBand || !scene())
        return;
    const QList<QGraphicsItem *> inBand = items(rect, Qt::IntersectsItemShape);
    const QSet<QGraphicsItem *> bandSet(inBand.begin(), inBand.end());
    const QList<QGraphicsItem *> selected = scene()->selectedItems();
    for (QGraphicsItem *item : selected) {
        if (!mKeptSelection.contains(item) && !bandSet.contains(item))
            item->setSelected(false);
    }
    for (QGraphicsItem *item : inBand) {
        if (!item->isSelected() && (item->flags() & QGraphicsItem::ItemIsSelectable))
            item->setSelected(true);
    }
}

void EditorGraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    if (mInteractionMode == SelectMode && event->buttons() == Qt::LeftButton)
        updateRubberBand(event->position().toPoint());
    QGraphicsView::mouseMoveEvent(event);
}

void EditorGraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        QMouseEvent synthetic = editorViewLeftButtonCopy(event, Qt::NoButton);
        QGraphicsView::mouseReleaseEvent(&synthetic);
        endTemporaryPan();
        return;
    }
    if (event->button() == Qt::LeftButton && mInteractionMode == SelectMode) {
        if (mPressPos.x() != -1) {
            QGraphicsItem *pressed = selectableItemAt(mPressPos);
            if (!mRubberBand && mToggleSelection && pressed)
                pressed->setSelected(!pressed->isSelected());
        }
        delete mRubberBand;
        mRubberBand = nullptr;
        mKeptSelection.clear();
        mPressPos = QPoint(-1, -1);
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void EditorGraphicsView::paintEvent(QPaintEvent *event)
{
    // Picks up transforms set by Qt's fitInView or anyone else.
    const double m11 = transform().m11();
    if (m11 != mZoom) {
        mZoom = m11;
        emit zoomChanged(mZoom);
    }
    QGraphicsView::paintEvent(event);
}

void EditorGraphicsView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (mScene)
        mScene->viewResized(viewport()->size());
    if (isAutoFit())
        fitInView();
}

bool EditorGraphicsView::viewportEvent(QEvent *event)
{
    if (mScene) {
        if (event->type() == QEvent::Enter)
            mScene->viewEntered();
        else if (event->type() == QEvent::Leave)
            mScene->viewLeft();
    }
    return QGraphicsView::viewportEvent(event);
}
