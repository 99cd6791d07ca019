/*
 * Tests the sprite editor's scene, graphics view, side bar and status-bar hookup against the
 * fixture's model. Each test adds image files, calls sync before selecting them in the tree, and
 * then checks the scene's sprite items, pivot markers, border lines, row layout and the selection
 * it sends to the side bar. SpriteEditorSceneTest builds one scene on the fixture model for every
 * test and drives it with plain events. SpriteEditorViewTest turns screenshot mode on in SetUp and
 * off in TearDown, so grabbed viewports can be compared pixel by pixel against one plain
 * background colour.
 */
#include "SpriteEditorFixture.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "ui/SpriteEditor.h"
#include "ui/SpriteEditorGraphicsView.h"
#include "ui/SpriteEditorScene.h"
#include "ui/SpriteEditorSideBar.h"
#include "ui/SpriteGraphicsItem.h"
#include "ui/SpriteSettingsPropertyAdapter.h"
#include "ui/DisplayOutlinesButton.h"
#include "ui/StatusBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPen>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <limits>

namespace {

class SpriteEditorSceneTest : public uitest::SpriteEditorFixture
{
protected:
    // Looks up the tree item's index among the scene's shown tree items and takes the sprite item
    // at that same index, so it relies on the two lists running in step; a sprite that is not
    // shown gives null.
    SpriteGraphicsItem *spriteItem(const QString &name)
    {
        const qsizetype i = scene->shownTreeItems().indexOf(item(name));
        return i < 0 ? nullptr : scene->spriteItems().at(i);
    }
    // The event's button is always left, while buttons gives the held state, so a release passes
    // Qt::NoButton; sendEvent delivers it at once, without QTest's event timing.
    static void sendMouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // Sends the key press straight to the target, so the scene's own key handling runs even with
    // no view attached.
    void sendKey(QObject *target, int key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &event);
    }

    // Built on the fixture's model when the fixture is created; a unique_ptr, so a test can
    // destroy the scene before the test ends.
    std::unique_ptr<SpriteEditorScene> scene{new SpriteEditorScene(model())};
};

TEST_F(SpriteEditorSceneTest, markerSitsOnThePivotSnapsWhenDraggedAndKeepsSideBarFractions)
{
    addSprite("small.png", QSize(7, 5));
    sync();
    select({"small.png"});
    SpriteGraphicsItem *sprite = spriteItem("small.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->pos(), QPointF(30, 30));
    // The default pivot is the centre of the 7 x 5 sprite: 30 + 3.5 and 30 + 2.5.
    EXPECT_EQ(sprite->pivotItem()->pos(), QPointF(33.5, 32.5));

    SpriteEditorGraphicsView view(nullptr, settings());
    view.setScene(scene.get());
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy moves(sprite, &SpriteGraphicsItem::pivotPointChanged);
    const QPoint start = view.mapFromScene(sprite->pivotItem()->pos());
    // Plain events: QTest may take a press soon after another test's click for a double click.
    const QPoint end = start + QPoint(0, -1);
    sendMouse(view.viewport(), QEvent::MouseButtonPress, start, Qt::LeftButton);
    sendMouse(view.viewport(), QEvent::MouseMove, end, Qt::LeftButton);
    sendMouse(view.viewport(), QEvent::MouseButtonRelease, end, Qt::NoButton);
    EXPECT_FALSE(scene->mouseGrabberItem());
    // The one-pixel drag lands on whole pixels: 34 - 30 = 4 and 32 - 30 = 2, giving the fractions
    // 4/7 and 2/5 checked below.
    EXPECT_EQ(sprite->pivotItem()->pos(), QPointF(34, 32));
    ASSERT_FALSE(moves.isEmpty());
    EXPECT_DOUBLE_EQ(spriteSettings("small.png")->pivotPoint().x(), 4.0 / 7);
    EXPECT_DOUBLE_EQ(spriteSettings("small.png")->pivotPoint().y(), 2.0 / 5);
    // Moving a marker by hand turns on writing pivot points for all sprites.
    EXPECT_TRUE(settings()->globalSpriteSettings()->writePivotPoints());

    // A value typed into the side bar is shown as it is and not reported back.
    moves.clear();
    spriteSettings("small.png")->setPivotPoint(QPointF(0.3, 0.3));
    // A typed value is not snapped: 30 + 7 × 0.3 = 32.1 and 30 + 5 × 0.3 = 31.5.
    EXPECT_EQ(sprite->pivotItem()->pos(), QPointF(30 + 7 * 0.3, 30 + 5 * 0.3));
    EXPECT_TRUE(moves.isEmpty());
    EXPECT_EQ(spriteSettings("small.png")->pivotPoint(), QPointF(0.3, 0.3));
}

TEST_F(SpriteEditorSceneTest, borderLinesNormaliseStopAtTheEdgeAndFileBordersAreFixed)
{
    addSprite("panel.png", QSize(100, 50));
    addNinePatch("button.9.png", QSize(32, 32), QRect(10, 12, 12, 8));
    sync();
    spriteSettings("panel.png")->setScale9Enabled(true);
    spriteSettings("panel.png")->setScale9Borders(QRect(10, 5, 70, 40));
    select({"panel.png", "button.9.png"});
    SpriteGraphicsItem *panel = spriteItem("panel.png");
    ASSERT_TRUE(panel);
    BordersItem *borders = panel->bordersItem();
    EXPECT_TRUE(borders->isVisible());
    // The right line sits at left plus width of the 9-slice rect: 10 + 70 = 80.
    EXPECT_EQ(borders->right()->position(), 80);
    for (BorderLineItem *line : {borders->left(), borders->right(), borders->top(), borders->bottom()}) {
        EXPECT_EQ(line->pen().style(), Qt::SolidLine);
        EXPECT_EQ(line->pen().color(), QColor(Qt::green));
        EXPECT_TRUE(line->flags() & QGraphicsItem::ItemIsMovable);
    }

    QSignalSpy sideBar(scene.get(), &SpriteEditorScene::selectionChanged);
    // Dragged to 90.4, 7 the vertical line keeps y 0 and rounds to x 90, past the right line at
    // 80, so the borders swap into order: left 80, width 10.
    borders->left()->setPos(90.4, 7);
    EXPECT_EQ(borders->left()->pos(), QPointF(90, 0));
    EXPECT_EQ(spriteSettings("panel.png")->scale9Borders(), QRect(80, 5, 10, 40));
    // The change reports the panel alone to the side bar and selects its sprite.
    ASSERT_FALSE(sideBar.isEmpty());
    EXPECT_EQ(sideBar.last().at(0).value<QList<TreeItem *>>(), QList<TreeItem *>{item("panel.png")});
    EXPECT_TRUE(panel->isSelected());

    // A line dragged past the sprite stops at its edge: the bottom at height 50, the top at 0, so
    // the rect becomes 0 to 50.
    borders->bottom()->setPos(0, 500);
    EXPECT_EQ(borders->bottom()->position(), 50);
    borders->top()->setPos(0, -20);
    EXPECT_EQ(spriteSettings("panel.png")->scale9Borders(), QRect(80, 0, 10, 50));

    SpriteGraphicsItem *button = spriteItem("button.9.png");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->size(), QSize(32, 32));
    // Borders read from a nine-patch file are dashed, cannot be moved and show a forbidden cursor.
    for (BorderLineItem *line : {button->bordersItem()->left(), button->bordersItem()->bottom()}) {
        EXPECT_EQ(line->pen().style(), Qt::DashLine);
        EXPECT_FALSE(line->flags() & QGraphicsItem::ItemIsMovable);
        EXPECT_EQ(line->cursor().shape(), Qt::ForbiddenCursor);
    }
}

TEST_F(SpriteEditorSceneTest, spritesSitInRowsInTreeOrderAndItemsSurviveReselection)
{
    for (const char *name : {"c.png", "a.png", "b.png"})
        addSprite(name, QSize(100, 100));
    sync();
    scene->setPreferredSceneWidth(400);
    select({"c.png", "b.png", "a.png"});
    ASSERT_EQ(scene->spriteItems().size(), 3);
    // Rows follow tree order, not selection order; with 100-pixel sprites, a 30 margin and 50
    // between them, a third sprite in the first row would span 330 to 430, beyond 400, so c starts
    // a second row at y 180. The scene is 30 + 100 + 50 + 100 + 30 = 310 each way.
    EXPECT_EQ(spriteItem("a.png")->pos(), QPointF(30, 30));
    EXPECT_EQ(spriteItem("b.png")->pos(), QPointF(180, 30));
    EXPECT_EQ(spriteItem("c.png")->pos(), QPointF(30, 180));
    EXPECT_EQ(scene->sceneRect(), QRectF(0, 0, 310, 310));

    SpriteGraphicsItem *kept = spriteItem("b.png");
    kept->setSelected(true);
    select({"b.png", "c.png"});
    // A sprite still selected in the tree keeps the same item and its selection; a dropped sprite
    // loses its item.
    EXPECT_EQ(spriteItem("b.png"), kept);
    EXPECT_TRUE(kept->isSelected());
    EXPECT_FALSE(spriteItem("a.png"));

    // A folder or sheet alone shows nothing.
    select({"s"});
    EXPECT_TRUE(scene->spriteItems().isEmpty());
}

TEST_F(SpriteEditorSceneTest, aspectRatioSearchNarrowsToTheMinimumAndIgnoresViewsWithoutHeight)
{
    // With nothing shown, zero, negative, infinite and NaN ratios each leave the width at 1024.
    for (double ratio : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        scene->setPreferredAspectRatio(ratio);
        EXPECT_EQ(scene->preferredSceneWidth(), 1024) << ratio;
    }
    // An empty scene's search narrows to a small width: 64 for 1.5, and 32 for 1.0 after the width
    // was set to 10.
    scene->setPreferredAspectRatio(1.5);
    EXPECT_EQ(scene->preferredSceneWidth(), 64);
    scene->setPreferredSceneWidth(10);
    scene->setPreferredAspectRatio(1.0);
    EXPECT_EQ(scene->preferredSceneWidth(), 32);

    // With a sprite shown no layout ever fits such a ratio: the search must not start.
    addSprite("a.png", QSize(20, 20));
    sync();
    select({"a.png"});
    scene->setPreferredSceneWidth(700);
    for (double ratio : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        scene->setPreferredAspectRatio(ratio);
        EXPECT_EQ(scene->preferredSceneWidth(), 700) << ratio;
    }

    SpriteEditorGraphicsView view(nullptr, settings());
    view.setScene(scene.get());
    scene->setPreferredSceneWidth(500);
    // A view with no height gives no ratio, so fitting it leaves the preferred width alone.
    view.resize(400, 0);
    view.fitInView();
    EXPECT_EQ(scene->preferredSceneWidth(), 500);
}

TEST_F(SpriteEditorSceneTest, shiftRightMovesASelectedMarkerTenPixelsAndSwitchesPivotOutputOn)
{
    addSprite("small.png", QSize(7, 5));
    addSprite("other.png", QSize(20, 20));
    sync();
    select({"small.png", "other.png"});
    ASSERT_FALSE(settings()->globalSpriteSettings()->writePivotPoints());
    SpriteGraphicsItem *small = spriteItem("small.png");
    const QPointF start = small->pivotItem()->pos();
    // The marker starts at the sprite's centre, 3.5 and 2.5 from its corner.
    EXPECT_EQ(start, small->pos() + QPointF(3.5, 2.5));
    small->pivotItem()->setSelected(true);
    // Shift with an arrow moves a selected marker by 10; only markers that are selected move, so
    // other.png keeps its pivot.
    sendKey(scene.get(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(small->pivotItem()->pos(), start + QPointF(10, 0));
    // The pivot may leave the sprite: 3.5 + 10 = 13.5 over a width of 7 gives a fraction near
    // 1.93.
    EXPECT_DOUBLE_EQ(spriteSettings("small.png")->pivotPoint().x(), 13.5 / 7);
    EXPECT_EQ(spriteSettings("other.png")->pivotPoint(), QPointF(0.5, 0.5));
    EXPECT_TRUE(settings()->globalSpriteSettings()->writePivotPoints());
    // A plain arrow moves by one pixel.
    sendKey(scene.get(), Qt::Key_Up, Qt::NoModifier);
    EXPECT_EQ(small->pivotItem()->pos(), start + QPointF(10, -1));
}

TEST_F(SpriteEditorSceneTest, selectingOnlyTheMarkerFramesItsSpriteInRed)
{
    addSprite("box.png", QSize(40, 30));
    sync();
    select({"box.png"});
    SpriteGraphicsItem *sprite = spriteItem("box.png");
    sprite->pivotItem()->setSelected(true);
    // Selecting the marker selects its sprite as well, and deselecting it below deselects the
    // sprite.
    EXPECT_TRUE(sprite->isSelected());
    QImage picture(100, 100, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Renders the first 100 x 100 scene units at 1:1 onto a white image, so image pixels match
    // scene coordinates.
    scene->render(&painter, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
    painter.end();
    // The two-pixel outline lies half outside the frame, left of the marker.
    EXPECT_EQ(picture.pixelColor(29, 40), QColor(Qt::red));
    sprite->pivotItem()->setSelected(false);
    EXPECT_FALSE(sprite->isSelected());
}

class SpriteEditorViewTest : public uitest::SpriteEditorFixture
{
protected:
    // A plain background instead of the cloth texture, so hints and sprites stand out.
    void SetUp() override
    {
        uitest::SpriteEditorFixture::SetUp();
        GlobalSettings().setScreenShotMode(true);
    }
    void TearDown() override { GlobalSettings().setScreenShotMode(false); }
    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros need a function that returns
    // void.
    QImage grabView(SpriteEditor &editor)
    {
        editor.resize(1000, 700);
        editor.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
        return editor.view()->viewport()->grab().toImage();
    }
    // The background colour is read two pixels in from the bottom-right corner; both area edges
    // are counted, as QRect's right and bottom are inclusive.
    static int differingPixels(const QImage &image, QRect area)
    {
        const QColor background = image.pixelColor(image.width() - 2, image.height() - 2);
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y) != background)
                    ++count;
        return count;
    }
};

TEST_F(SpriteEditorViewTest, withNothingSelectedTheViewShowsItsHints)
{
    {
        // The first editor lives in the inner block and is destroyed before the data format
        // changes and a second editor is built.
        SpriteEditor editor(nullptr, model(), nullptr);
        const QImage shot = grabView(editor);
        // The select-sprites picture's place at its own size.
        EXPECT_GT(differingPixels(shot, QRect(20, 20, 133, 152)), 500);
        // The pivot hint is centred but kept at least 40 from the left and 120 from the top; a
        // viewport 1000 wide would place it at (1000 - 570) / 2 = 215.
        const QRect pivotHint(std::max((shot.width() - 570) / 2, 40), std::max((shot.height() - 300) / 2, 120), 570, 300);
        EXPECT_GT(differingPixels(shot, pivotHint), 500);
    }
    settings()->setDataFormat(QStringLiteral("spritesheet-only"));
    SpriteEditor editor(nullptr, model(), nullptr);
    const QImage shot = grabView(editor);
    const QRect pivotHint(std::max((shot.width() - 570) / 2, 40), std::max((shot.height() - 300) / 2, 120), 570, 300);
    // With the spritesheet-only format the pivot hint area stays background; only the part right
    // of x 200 is checked, which leaves out the select-sprites picture at x 20 to 153.
    EXPECT_EQ(differingPixels(shot, pivotHint.intersected(QRect(200, 0, 2000, 2000))), 0);
}

// In a short view the pivot-point picture shows its sprite alone, with the words beside it: the
// arrow beside that sprite in the picture stays out of the view.
TEST_F(SpriteEditorViewTest, aShortViewShowsThePivotPicturesSpriteWithoutItsArrow)
{
    SpriteEditorScene scene(model());
    SpriteEditorGraphicsView view(nullptr, settings());
    view.setScene(&scene);
    view.resize(600, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QImage shot = view.viewport()->grab().toImage();
    const SpriteEditorHintLayout layout =
        SpriteEditorGraphicsView::hintLayout(QSizeF(view.viewport()->size()), view.font(), true);
    ASSERT_FALSE(layout.pivotPicture.isEmpty());
    ASSERT_NE(layout.pivotSource.size(), QSizeF(570, 300)) << "the whole picture shows";
    const QRect picture = layout.pivotPicture.toAlignedRect();
    EXPECT_GT(differingPixels(shot, picture), 500);
    // The strip from the picture's right edge to the viewport's right edge, across the picture's
    // rows, must be all background.
    const QRect beside(picture.right() + 1, picture.top(), shot.width() - picture.right() - 1, picture.height());
    EXPECT_EQ(differingPixels(shot, beside), 0);
}

TEST_F(SpriteEditorViewTest, controlASelectsFramesAndMarkersOnlyWithControlAlone)
{
    addSprite("a.png", QSize(20, 20));
    addSprite("b.png", QSize(20, 20));
    sync();
    SpriteEditor editor(nullptr, model(), nullptr);
    select({"a.png", "b.png"});
    SpriteEditorGraphicsView *view = editor.view();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    // Control with Shift and A selects nothing.
    EXPECT_TRUE(editor.scene()->selectedItems().isEmpty());
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    // Control and A alone selects a frame and a marker for each of the two sprites.
    EXPECT_EQ(editor.scene()->selectedItems().size(), 4);
    // Escape clears the selection only without Shift; Control and D clears it too.
    QTest::keyClick(view, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(editor.scene()->selectedItems().size(), 4);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_TRUE(editor.scene()->selectedItems().isEmpty());
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(editor.scene()->selectedItems().isEmpty());
}

TEST_F(SpriteEditorViewTest, aResizeAtTwoHundredPercentReportsHalfTheWidthAndNeverRefits)
{
    for (const char *name : {"a.png", "b.png", "c.png"})
        addSprite(name, QSize(300, 300));
    sync();
    SpriteEditorScene scene(model());
    select({"a.png", "b.png", "c.png"});
    auto viewOwner = std::make_unique<SpriteEditorGraphicsView>(nullptr, settings());
    SpriteEditorGraphicsView *view = viewOwner.get();
    view->setScene(&scene);
    view->resize(300, 300);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    view->zoomTo(2.0, ZoomWidget::OriginViewCenter);
    // The spy starts after the zoom, so it sees only the resize.
    QSignalSpy widths(view, &SpriteEditorGraphicsView::widthChanged);
    view->resize(600, 400);
    ASSERT_FALSE(widths.isEmpty());
    // The handler sees the viewport's size: the visible width, without a scroll bar.
    EXPECT_GT(view->viewport()->width(), 550);
    // At 200 % the reported width is the viewport width halved.
    EXPECT_EQ(widths.last().at(0).toInt(), view->viewport()->width() / 2);
    // The resize keeps the zoom at 2 rather than fitting the view again.
    EXPECT_EQ(view->zoomValue(), 2.0);
    EXPECT_EQ(view->transform().m11(), 2.0);

    // The base handler ran: the scroll range follows the new size at once.
    const int before = view->horizontalScrollBar()->maximum();
    view->resize(1200, 400);
    EXPECT_LT(view->horizontalScrollBar()->maximum(), before);
}

TEST_F(SpriteEditorViewTest, backToSheetClearsTheEditorFlagAndKeepsTheTreeSelection)
{
    addSprite("a.png", QSize(20, 20));
    sync();
    SpriteEditor editor(nullptr, model(), nullptr);
    select({"a.png"});
    model()->setSpriteEditorVisible(true);
    auto *button = editor.findChild<QPushButton *>(QStringLiteral("backToSheetButton"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), QStringLiteral("Back to sheet"));
    QTest::mouseClick(button, Qt::LeftButton);
    // The button clears the model's editor flag but leaves the tree selection as it was.
    EXPECT_FALSE(model()->isSpriteEditorVisible());
    EXPECT_EQ(model()->selectionModel()->selectedItems(), QList<TreeItem *>{item("a.png")});
}

} // namespace

namespace {

TEST_F(SpriteEditorViewTest, sideBarGetsEveryShownSpriteUntilARubberBandPicksSome)
{
    for (const char *name : {"a.png", "b.png", "c.png"})
        addSprite(name, QSize(40, 40));
    sync();
    SpriteEditorScene scene(model());
    // The spy starts before the selection, so it catches the first report of all shown sprites.
    QSignalSpy toSideBar(&scene, &SpriteEditorScene::selectionChanged);
    select({"a.png", "b.png", "c.png"});
    ASSERT_FALSE(toSideBar.isEmpty());
    EXPECT_EQ(toSideBar.last().at(0).value<QList<TreeItem *>>().size(), 3);

    auto view = std::make_unique<SpriteEditorGraphicsView>(nullptr, settings());
    view->setScene(&scene);
    view->resize(500, 300);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    // From the margin above the first sprite to the middle of the second.
    const QPoint from = view->mapFromScene(QPointF(10, 10));
    // With 40-pixel sprites and the 50-pixel gap seen above, b spans 120 to 160, so the band to x
    // 140 touches a and b but not c.
    const QPoint to = view->mapFromScene(QPointF(140, 60));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
    // A move halfway before the last one.
    QTest::mouseMove(view->viewport(), (from + to) / 2);
    QTest::mouseMove(view->viewport(), to);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
    const QList<TreeItem *> picked = toSideBar.last().at(0).value<QList<TreeItem *>>();
    EXPECT_EQ(picked, (QList<TreeItem *>{item("a.png"), item("b.png")}));
}

TEST_F(SpriteEditorViewTest, onlyUpdatedTreeItemsRebuildTheSideBarsAdapters)
{
    addSprite("a.png", QSize(10, 10));
    sync();
    SpriteEditorSideBar sideBar(nullptr, model());
    // The side bar is given a's tree item directly, without a scene.
    sideBar.onSelectionChanged({item("a.png")});
    QSignalSpy gone(sideBar.adapters().first(), &QObject::destroyed);
    // The signal alone, with a in its first list, destroys no adapter; only sync replaces it,
    // leaving one adapter.
    emit tree()->treeItemsChanged({item("a.png")}, {}, {});
    EXPECT_TRUE(gone.isEmpty());
    sync();
    EXPECT_EQ(gone.size(), 1);
    ASSERT_EQ(sideBar.adapters().size(), 1);
}

} // namespace

namespace {

TEST_F(SpriteEditorViewTest, whileActiveTheStatusBarZoomDrivesTheViewAndOnlyZoomShows)
{
    QWidget window;
    // The status bar and the editor both belong to the window, which owns and destroys them.
    auto *statusBar = new StatusBar(&window);
    SpriteEditor editor(&window, model(), statusBar);
    window.resize(800, 600);
    window.show();
    editor.activate();
    // While active, only the status bar's zoom widget shows; its text label and outline button are
    // hidden.
    EXPECT_FALSE(statusBar->zoomWidget()->isHidden());
    EXPECT_TRUE(statusBar->textLabel()->isHidden());
    EXPECT_TRUE(statusBar->displayOutlinesButton()->isHidden());
    // A zoom from the status bar reaches the view only while the editor is active.
    emit statusBar->zoomWidget()->zoomScaleChanged(2.0, ZoomWidget::OriginViewCenter);
    EXPECT_EQ(editor.view()->zoomValue(), 2.0);

    editor.deactivate();
    emit statusBar->zoomWidget()->zoomScaleChanged(4.0, ZoomWidget::OriginViewCenter);
    EXPECT_EQ(editor.view()->zoomValue(), 2.0);
}

} // namespace

namespace {

TEST_F(SpriteEditorSceneTest, aSpriteWithoutSettingsFailsWithoutLeavingStrayItems)
{
    addSprite("a.png", QSize(10, 10));
    addSprite("b.png", QSize(10, 10));
    sync();
    select({"a.png"});
    // Removing b's settings entry makes selecting b fail.
    settings()->individualSpriteSettings()->entries().remove(GFileName(item("b.png")->filePath()));
    EXPECT_THROW(model()->selectionModel()->setSelectedItems({item("b.png")}), Error);
    // After the failure the scene holds no items at all, not even a's sprite from the earlier
    // selection.
    EXPECT_TRUE(scene->spriteItems().isEmpty());
    EXPECT_TRUE(scene->items().isEmpty());
    // The scene is destroyed inside the test body.
    scene.reset();
}

} // namespace
