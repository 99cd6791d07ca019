#include "qrv_tools/widgets/EditorGraphicsView.h"
#include "qrv_tools/widgets/EditorScene.h"
#include "qrv_tools/widgets/ZoomWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGestureEvent>
#include <QGraphicsRectItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QPointingDevice>
#include <QRubberBand>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <ostream>

namespace {

// A large scene, so that the view can scroll anywhere it centres on.
class EditorViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scene.setSceneRect(0, 0, 4000, 3000);
        view.setFrameShape(QFrame::NoFrame);
        view.setScene(&scene);
        view.resize(400, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QWidget *viewport() { return view.viewport(); }

    void sendMouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, QPointF(pos), QPointF(viewport()->mapToGlobal(pos)), button, buttons, modifiers,
                          QPointingDevice::primaryPointingDevice());
        QApplication::sendEvent(viewport(), &event);
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        sendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
        const QPoint middle = (from + to) / 2;
        sendMouse(QEvent::MouseMove, middle, Qt::NoButton, Qt::LeftButton, modifiers);
        sendMouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
        sendMouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    void sendWheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers, const QPointingDevice *device)
    {
        const QPointF pos(200, 150);
        QWheelEvent event(pos, QPointF(viewport()->mapToGlobal(pos.toPoint())), QPoint(), angleDelta, Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized, device);
        QApplication::sendEvent(viewport(), &event);
    }
    void sendKey(QEvent::Type type, int key, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&view, &event);
    }
    QGraphicsRectItem *addSelectable(const QRectF &rect)
    {
        auto *item = scene.addRect(rect);
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        return item;
    }
    void pinch(double scaleFactor)
    {
        auto *gesture = new QPinchGesture;
        gesture->setChangeFlags(QPinchGesture::ScaleFactorChanged);
        gesture->setScaleFactor(scaleFactor);
        QGestureEvent event(QList<QGesture *>{gesture});
        QApplication::sendEvent(&view, &event);
        delete gesture;
    }

    EditorScene scene;
    EditorGraphicsView view{nullptr, true};
};

TEST_F(EditorViewTest, zoomsAtARestingCursorKeepTheFirstAnchorUnderIt)
{
    view.zoomTo(1.0, ZoomWidget::OriginViewCenter);
    view.centerOn(2000, 1500);
    const QPoint anchor(100, 80);
    const QPointF scenePoint = view.mapToScene(anchor);
    QCursor::setPos(viewport()->mapToGlobal(anchor));
    view.zoomTo(2.0, ZoomWidget::OriginMouse);
    EXPECT_LE((view.mapFromScene(scenePoint) - anchor).manhattanLength(), 1);
    QCursor::setPos(viewport()->mapToGlobal(anchor + QPoint(3, 2)));
    view.zoomTo(3.0, ZoomWidget::OriginMouse);
    EXPECT_LE((view.mapFromScene(scenePoint) - anchor).manhattanLength(), 1) << "the anchor moved with a 5 px nudge";
}

TEST_F(EditorViewTest, cursorMovedFurtherTakesANewAnchor)
{
    view.zoomTo(1.0, ZoomWidget::OriginViewCenter);
    view.centerOn(2000, 1500);
    QCursor::setPos(viewport()->mapToGlobal(QPoint(100, 80)));
    view.zoomTo(2.0, ZoomWidget::OriginMouse);
    const QPoint moved(104, 82);
    const QPointF scenePoint = view.mapToScene(moved);
    QCursor::setPos(viewport()->mapToGlobal(moved));
    view.zoomTo(3.0, ZoomWidget::OriginMouse);
    EXPECT_LE((view.mapFromScene(scenePoint) - moved).manhattanLength(), 1);
    EXPECT_DOUBLE_EQ(view.transform().m11(), 3.0);
}

TEST_F(EditorViewTest, pinchIsLimitedToTenthAndTen)
{
    QSignalSpy spy(&view, &EditorGraphicsView::zoomChanged);
    view.zoomTo(0.5, ZoomWidget::OriginViewCenter);
    pinch(0.1);
    EXPECT_DOUBLE_EQ(view.zoomValue(), 0.1);
    view.zoomTo(2.0, ZoomWidget::OriginViewCenter);
    pinch(6.0);
    EXPECT_DOUBLE_EQ(view.zoomValue(), 10.0);
    EXPECT_DOUBLE_EQ(spy.last().at(0).toDouble(), 10.0);
}

TEST_F(EditorViewTest, altWheelAsksTheZoomWidgetCtrlMultipliesByFive)
{
    QSignalSpy spy(&view, &EditorGraphicsView::mouseZoom);
    const QPointingDevice *mouse = QPointingDevice::primaryPointingDevice();
    sendWheel(QPoint(0, 120), Qt::AltModifier | Qt::ControlModifier, mouse);
    sendWheel(QPoint(-120, 0), Qt::AltModifier, mouse);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 600);
    EXPECT_EQ(spy.at(1).at(0).toInt(), -120) << "a purely horizontal mouse delta";
    EXPECT_DOUBLE_EQ(view.zoomValue(), 1.0) << "the view does not zoom itself";
}

TEST_F(EditorViewTest, shiftWheelFromAMouseScrollsSidewaysFromATouchpadBothWays)
{
    view.centerOn(2000, 1500);
    const int h = view.horizontalScrollBar()->value();
    const int v = view.verticalScrollBar()->value();
    sendWheel(QPoint(0, -120), Qt::ShiftModifier, QPointingDevice::primaryPointingDevice());
    EXPECT_EQ(view.horizontalScrollBar()->value(), h + 120);
    EXPECT_EQ(view.verticalScrollBar()->value(), v);

    QPointingDevice touchpad(QStringLiteral("pad"), 4711, QInputDevice::DeviceType::TouchPad,
                             QPointingDevice::PointerType::Finger, QInputDevice::Capability::Scroll, 2, 0);
    sendWheel(QPoint(-30, -60), Qt::ShiftModifier, &touchpad);
    EXPECT_EQ(view.horizontalScrollBar()->value(), h + 150);
    EXPECT_EQ(view.verticalScrollBar()->value(), v + 60);
}

TEST_F(EditorViewTest, ctrlDragAddsTheBandsItemsAndKeepsEarlierOnes)
{
    view.setInteractionMode(EditorGraphicsView::SelectMode);
    view.zoomTo(1.0, ZoomWidget::OriginViewCenter);
    view.centerOn(200, 150);
    QGraphicsRectItem *earlier = addSelectable(QRectF(10, 10, 20, 20));
    QGraphicsRectItem *first = addSelectable(QRectF(100, 100, 20, 20));
    QGraphicsRectItem *second = addSelectable(QRectF(150, 100, 20, 20));
    QGraphicsRectItem *outside = addSelectable(QRectF(300, 250, 20, 20));
    const auto at = [this](double x, double y) { return view.mapFromScene(QPointF(x, y)); };

    sendMouse(QEvent::MouseButtonPress, at(20, 20), Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, at(20, 20), Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(earlier->isSelected());

    drag(at(90, 90), at(180, 130), Qt::ControlModifier);
    EXPECT_TRUE(earlier->isSelected()) << "the band deselected an item selected before the press";
    EXPECT_TRUE(first->isSelected());
    EXPECT_TRUE(second->isSelected());
    EXPECT_FALSE(outside->isSelected());
    EXPECT_EQ(view.findChild<QRubberBand *>(), nullptr) << "the band outlives the release";

    drag(at(90, 90), at(130, 130));
    EXPECT_FALSE(earlier->isSelected()) << "a plain drag starts a new selection";
    EXPECT_TRUE(first->isSelected());
    EXPECT_FALSE(second->isSelected());
}

TEST_F(EditorViewTest, tinyDragSelectsNothingAndCtrlClickToggles)
{
    view.setInteractionMode(EditorGraphicsView::SelectMode);
    view.zoomTo(1.0, ZoomWidget::OriginViewCenter);
    view.centerOn(200, 150);
    QGraphicsRectItem *item = addSelectable(QRectF(100, 100, 20, 20));
    const QPoint empty = view.mapFromScene(QPointF(96, 96));
    // Both corners count: from (0, 0) to (4, 4) the band is 5 by 5.
    drag(empty, empty + QPoint(4, 4));
    EXPECT_FALSE(item->isSelected()) << "width plus height of 10 px selects by band";
    EXPECT_EQ(view.findChild<QRubberBand *>(), nullptr);

    const QPoint onItem = view.mapFromScene(QPointF(110, 110));
    for (bool expected : {true, false}) {
        sendMouse(QEvent::MouseButtonPress, onItem, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
        sendMouse(QEvent::MouseButtonRelease, onItem, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
        EXPECT_EQ(item->isSelected(), expected);
    }
    item->setSelected(true);
    sendMouse(QEvent::MouseButtonPress, empty, Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, empty, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(item->isSelected()) << "a plain click on an empty spot clears the selection";
}

struct PanCase
{
    const char *name;
    EditorGraphicsView::InteractionMode mode;
    bool useMiddleButton;
};

void PrintTo(const PanCase &c, std::ostream *os)
{
    *os << c.name;
}

class EditorViewPan : public EditorViewTest, public ::testing::WithParamInterface<PanCase>
{
};

TEST_P(EditorViewPan, pressPansAndReleaseRestoresTheMode)
{
    const PanCase c = GetParam();
    view.setInteractionMode(c.mode);
    const QPoint pos(200, 150);
    if (c.useMiddleButton)
        sendMouse(QEvent::MouseButtonPress, pos, Qt::MiddleButton, Qt::MiddleButton);
    else
        sendKey(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(view.dragMode(), QGraphicsView::ScrollHandDrag);
    EXPECT_FALSE(view.isInteractive());
    if (c.useMiddleButton)
        sendMouse(QEvent::MouseButtonRelease, pos, Qt::MiddleButton, Qt::NoButton);
    else
        sendKey(QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(view.interactionMode(), c.mode);
    EXPECT_EQ(view.dragMode() == QGraphicsView::ScrollHandDrag, c.mode == EditorGraphicsView::PanMode);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, EditorViewPan,
    ::testing::Values(PanCase{"spaceInSelectMode", EditorGraphicsView::SelectMode, false},
                      PanCase{"spaceInRubberBandMode", EditorGraphicsView::RubberBandMode, false},
                      PanCase{"spaceInPanMode", EditorGraphicsView::PanMode, false},
                      PanCase{"middleInItemMode", EditorGraphicsView::ItemMode, true},
                      PanCase{"middleInPanMode", EditorGraphicsView::PanMode, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EditorViewTest, autoRepeatedSpaceDoesNotPan)
{
    view.setInteractionMode(EditorGraphicsView::SelectMode);
    sendKey(QEvent::KeyPress, Qt::Key_Space, true);
    EXPECT_EQ(view.interactionMode(), EditorGraphicsView::SelectMode);
}

TEST_F(EditorViewTest, paintPicksUpAFitOnce)
{
    QSignalSpy spy(&view, &EditorGraphicsView::zoomChanged);
    view.fitInView();
    viewport()->repaint();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_DOUBLE_EQ(spy.at(0).at(0).toDouble(), view.transform().m11());
    EXPECT_LT(view.zoomValue(), 0.2);
    viewport()->repaint();
    EXPECT_EQ(spy.count(), 1) << "a paint without change emits";
}

TEST(EditorViewAutoFit, onlyViewsThatAllowItFit)
{
    EditorGraphicsView view(nullptr, false);
    view.setAutoFit(true);
    EXPECT_FALSE(view.isAutoFit());
    ZoomWidget zoom(nullptr, true);
    view.connectZoomWidget(&zoom);
    EXPECT_TRUE(zoom.findChild<QCheckBox *>()->isHidden());
}

TEST_F(EditorViewTest, linkedZoomWidgetDrivesTheViewUntilDisconnected)
{
    ZoomWidget zoom(nullptr, true);
    view.zoomTo(2.0, ZoomWidget::OriginViewCenter);
    view.connectZoomWidget(&zoom);
    EXPECT_DOUBLE_EQ(zoom.zoomValue(), 2.0);
    zoom.zoomIn();
    EXPECT_DOUBLE_EQ(view.zoomValue(), 3.0);
    view.zoomTo(0.5, ZoomWidget::OriginViewCenter);
    EXPECT_DOUBLE_EQ(zoom.zoomValue(), 0.5);
    zoom.setAutoFit(true);
    EXPECT_TRUE(view.isAutoFit());
    view.disconnectZoomWidget(&zoom);
    zoom.zoom100();
    EXPECT_DOUBLE_EQ(view.zoomValue(), 0.5);
}

class HookRecordingScene : public EditorScene
{
public:
    void viewResized(const QSize &size) override { lastSize = size; }
    void scaleFactorChanged(float factor) override { lastFactor = factor; }
    QSize lastSize;
    float lastFactor = 0;
};

TEST(EditorSceneHooks, viewReportsSizeAndZoom)
{
    HookRecordingScene scene;
    EditorGraphicsView view(nullptr, false);
    view.setScene(&scene);
    view.resize(320, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(scene.lastSize, view.viewport()->size());
    view.zoomTo(1.5, ZoomWidget::OriginViewCenter);
    EXPECT_FLOAT_EQ(scene.lastFactor, 1.5f);
}

} // namespace
