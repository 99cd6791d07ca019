#include "TrackingTestFixture.h"

#include "qrv_tools/widgets/ZoomWidget.h"
#include "tracking/SheetEditorTracker.h"
#include "tracking/TrackingTimer.h"
#include "ui/PresentationModel.h"
#include "ui/SheetSceneSupport.h"
#include "ui/SpriteSheetGraphicsView.h"
#include "ui/SpriteShape.h"
#include "ui/SpriteSheetScene.h"
#include "ui/TreeModel.h"
#include "ui/UiProjectController.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace sheettest;

namespace {

// Accepts file drags as the sheet editor does.
class DropTarget : public QWidget
{
protected:
    void dragEnterEvent(QDragEnterEvent *event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent *event) override { event->acceptProposedAction(); }
};

// Ten 20 × 20 sprites in a row at x = 0, 30, …, 270 on one 512 × 64 sheet, shown at 100 %
// in the sheet view inside an editor widget, with the tracker on a manual clock.
class SheetEditorTrackerFixture : public RecordingFixture
{
protected:
    void SetUp() override
    {
        TrackingTimer::useManualClock(true);
        RecordingFixture::SetUp();
        project.settings = controller.settings();
        QStringList files;
        for (int i = 0; i < 10; ++i)
            files << project.image(QStringLiteral("s%1.png").arg(i));
        controller.settings()->addFiles("s1", files);
        controller.presentationModel()->treeModel()->syncSpriteList(project.scan(), project.spriteSettings());
        const auto sources = sourcesOf(project.tree.get());
        QList<PackedSprite> sprites;
        for (int i = 0; i < 10; ++i)
            sprites << placed(preparedSprite(sources.value(QStringLiteral("s%1.png").arg(i)), QSize(20, 20)), 30 * i, 0);
        scene.updateSpritesFromResult(result({sheet(QSize(512, 64), sprites)}));

        auto *layout = new QVBoxLayout(&editor);
        view = new SpriteSheetGraphicsView(&editor, &scene, &controller);
        zoom = new ZoomWidget(&editor, true);
        view->connectZoomWidget(zoom);
        layout->addWidget(view);
        layout->addWidget(zoom);
        editor.setAcceptDrops(true); // as the sheet editor does
        editor.resize(800, 400);
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        view->setAutoFit(false);
        view->zoomTo(1.0, ZoomWidget::OriginViewCenter);
        tracker = new SheetEditorTracker(&editor, &scene, view, zoom);
        TrackingTimer::advanceManualClock(1000);
        QCoreApplication::processEvents();
        seen = OnboardingRecorder::instance()->actions().size();
    }
    void TearDown() override
    {
        TrackingTimer::useManualClock(false);
        RecordingFixture::TearDown();
    }

    QPoint at(QPointF scenePoint) const { return view->mapFromScene(scenePoint); }
    // The centre of the i-th sprite from the left, in viewport coordinates.
    QPoint sprite(int i) const
    {
        QList<QRectF> rects;
        for (QGraphicsItem *item : scene.items())
            if (dynamic_cast<SpriteShape *>(item))
                rects << item->sceneBoundingRect();
        std::sort(rects.begin(), rects.end(), [](const QRectF &a, const QRectF &b) { return a.x() < b.x(); });
        return at(rects.at(i).center());
    }
    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, pos, view->viewport()->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &e);
    }
    void wheel(Qt::KeyboardModifiers modifiers)
    {
        const QPoint pos = at(QPointF(100, 30));
        QWheelEvent e(pos, view->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &e);
    }
    // Press, move along the given points with the left button held, release; then let the
    // zero-delay clean-up run.
    void drag(const QList<QPoint> &points)
    {
        mouse(QEvent::MouseButtonPress, points.first(), Qt::LeftButton, Qt::LeftButton);
        for (const QPoint &p : points.mid(1))
            mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, points.last(), Qt::LeftButton, Qt::NoButton);
        QCoreApplication::processEvents();
    }

    uitest::SpriteProject project;
    UiProjectController controller{nullptr};
    SpriteSheetScene scene{controller.presentationModel()};
    DropTarget editor;
    SpriteSheetGraphicsView *view = nullptr;
    ZoomWidget *zoom = nullptr;
    SheetEditorTracker *tracker = nullptr;
};

TEST_F(SheetEditorTrackerFixture, aClickSelectionIsReportedAfterAQuarterSecond)
{
    drag({sprite(0)});
    EXPECT_EQ(take(), QStringList());
    TrackingTimer::advanceManualClock(250);
    EXPECT_EQ(take(), (QStringList{"MainWindow Select spriteSheet {count=1}"}));
    // A click on empty space that clears the selection reports 0.
    drag({at(QPointF(400, 50))});
    TrackingTimer::advanceManualClock(250);
    EXPECT_EQ(take(), (QStringList{"MainWindow Select spriteSheet {count=0}"}));
}

TEST_F(SheetEditorTrackerFixture, aRubberBandOverTenSpritesOpensSelectsAndClosesWithTheirCount)
{
    const QPoint start = at(QPointF(-10, -10));
    drag({start, start + QPoint(40, 20), at(QPointF(150, 30)), at(QPointF(300, 40))});
    TrackingTimer::advanceManualClock(1000);
    const QStringList actions = take();
    ASSERT_GE(actions.size(), 3) << actions.join('\n').toStdString();
    EXPECT_EQ(actions.first(), QStringLiteral("MainWindow Open rubberband {}"));
    EXPECT_TRUE(actions.at(1).startsWith(QStringLiteral("MainWindow Select spriteSheet {count=")));
    EXPECT_EQ(actions.last(), QStringLiteral("MainWindow Close rubberband {count=10}"));
}

TEST_F(SheetEditorTrackerFixture, theStartDragDistanceItselfStartsNoBand)
{
    const QPoint start = at(QPointF(400, 50));
    const int d = QApplication::startDragDistance();
    drag({start, start + QPoint(d, 0)});
    TrackingTimer::advanceManualClock(1000);
    EXPECT_EQ(take(), QStringList()) << "no band and no selection change";
    drag({start, start + QPoint(d + 1, 0)});
    TrackingTimer::advanceManualClock(1000);
    EXPECT_EQ(take(), (QStringList{"MainWindow Open rubberband {}", "MainWindow Close rubberband {count=0}"}));
}

TEST_F(SheetEditorTrackerFixture, wheelStepsCondenseToOneZoomOrOneScroll)
{
    for (int i = 0; i < 5; ++i) {
        wheel(Qt::AltModifier);
        TrackingTimer::advanceManualClock(100);
    }
    EXPECT_EQ(take(), QStringList());
    TrackingTimer::advanceManualClock(300);
    const QStringList zoomed = take();
    ASSERT_EQ(zoomed.size(), 1);
    EXPECT_TRUE(zoomed.first().startsWith(QStringLiteral("MainWindow ValueChanged zoom {origin=wheel,value=")))
        << zoomed.first().toStdString();
    EXPECT_FALSE(zoomed.first().contains(QStringLiteral("value=1.00")));

    for (int i = 0; i < 6; ++i) {
        wheel(Qt::NoModifier);
        TrackingTimer::advanceManualClock(300);
    }
    TrackingTimer::advanceManualClock(400);
    EXPECT_EQ(take(), (QStringList{"MainWindow Scroll spriteSheet {}"}));
}

TEST_F(SheetEditorTrackerFixture, tooltipsNameTheSpriteAndDropsCountTheirFiles)
{
    const QPoint over = sprite(1);
    QHelpEvent overSprite(QEvent::ToolTip, over, view->viewport()->mapToGlobal(over));
    QApplication::sendEvent(view->viewport(), &overSprite);
    const QPoint gap = (sprite(0) + sprite(1)) / 2;
    QHelpEvent overGap(QEvent::ToolTip, gap, view->viewport()->mapToGlobal(gap));
    QApplication::sendEvent(view->viewport(), &overGap);
    const QStringList hovered = take();
    ASSERT_EQ(hovered.size(), 1);
    auto *shape = dynamic_cast<SpriteShape *>(scene.itemAt(view->mapToScene(over), view->transform()));
    ASSERT_TRUE(shape);
    const int id = shape->sourceNodeId();
    ASSERT_GE(id, 0);
    EXPECT_EQ(hovered.first(), QStringLiteral("MainWindow Hover sprite {id=%1}").arg(id));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/a.png"), QUrl::fromLocalFile("/b.png"), QUrl::fromLocalFile("/c.png")});
    // As the desktop delivers it: enter, then drop.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&editor, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&editor, &drop);
    EXPECT_EQ(take(), (QStringList{"MainWindow ValueChanged spriteList {action=added,count=3,source=drop}"}));
}

TEST_F(SheetEditorTrackerFixture, selectingInTheSpriteListRecordsNothing)
{
    for (QGraphicsItem *item : scene.items())
        item->setSelected(true);
    TrackingTimer::advanceManualClock(1000);
    EXPECT_EQ(take(), QStringList());
}

} // namespace
