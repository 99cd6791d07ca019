#include "SpriteTreeFixture.h"

#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/online/Metrics.h"
#include "ui/AnimationPreviewScene.h"
#include "ui/AnimationPreviewer.h"
#include "ui/ItemSelectionModel.h"
#include "ui/PresentationModel.h"
#include "ui/TreeItem.h"
#include "ui/TreeModel.h"
#include "ui/UiProjectController.h"

#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QJsonDocument>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QScreen>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A walk folder of three sprites (added as a smart folder) and a loose sprite in one sheet.
class AnimationPreviewFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.settings = controller.settings();
        project.image("walk/walk_1.png", QSize(10, 20));
        project.image("walk/walk_2.png", QSize(30, 40));
        project.image("walk/walk_3.png", QSize(10, 20));
        controller.settings()->addFiles("sheet", {project.path("walk"), project.image("hero.png")});
        sync();
    }
    void sync() { model()->syncSpriteList(project.scan(), project.spriteSettings()); }
    TreeModel *model() { return controller.presentationModel()->treeModel().data(); }
    ItemSelectionModel *selection() { return controller.presentationModel()->selectionModel(); }
    TreeItem *item(const QString &text)
    {
        for (TreeItem *candidate : model()->allItems())
            if (candidate->text() == text)
                return candidate;
        ADD_FAILURE() << "no tree item " << qPrintable(text);
        return nullptr;
    }
    QList<TreeItem *> items(const QStringList &texts)
    {
        QList<TreeItem *> list;
        for (const QString &text : texts)
            list << item(text);
        return list;
    }
    QSharedPointer<IndividualSpriteSettings> spriteSettings(const QString &text)
    {
        return controller.settings()->individualSpriteSettings()->value(GFileName(item(text)->filePath()));
    }
    int visibleFrame()
    {
        const QList<AnimationPreviewFrame *> frames = scene.frames();
        for (int i = 0; i < frames.size(); ++i)
            if (frames.at(i)->isVisible())
                return i;
        return -1;
    }

    uitest::SpriteProject project;
    UiProjectController controller{nullptr};
    AnimationPreviewScene scene{controller.presentationModel()};
};

TEST_F(AnimationPreviewFixture, selectedSpritesPlayInTreeOrderAndFoldersAloneShowTheEmptyText)
{
    selection()->setSelectedItems({item("walk")});
    EXPECT_EQ(scene.frameCount(), 0);
    EXPECT_TRUE(scene.emptyText()->isVisible());
    EXPECT_EQ(scene.sceneRect(), scene.emptyText()->sceneBoundingRect());

    // Selected in reverse order: the tree's order still rules.
    selection()->setSelectedItems(items({"walk_3.png", "walk_1.png", "walk_2.png"}));
    ASSERT_EQ(scene.frameCount(), 3);
    EXPECT_EQ(scene.frames(), QList<AnimationPreviewFrame *>({scene.frameOf(item("walk_1.png")),
                                                             scene.frameOf(item("walk_2.png")),
                                                             scene.frameOf(item("walk_3.png"))}));
    EXPECT_FALSE(scene.emptyText()->isVisible());
    EXPECT_EQ(scene.interval(), 200);
    EXPECT_TRUE(scene.isPlaying());
    EXPECT_EQ(visibleFrame(), 0);
    EXPECT_EQ(scene.currentFrame(), -1);

    // The first tick keeps the first frame, the following ones step on.
    scene.animate();
    EXPECT_EQ(visibleFrame(), 0);
    scene.animate();
    EXPECT_EQ(visibleFrame(), 1);
    scene.animate();
    EXPECT_EQ(visibleFrame(), 2);
    scene.animate();
    EXPECT_EQ(visibleFrame(), 0);
    EXPECT_TRUE(scene.isPlaying());
}

TEST_F(AnimationPreviewFixture, withoutLoopOnePassStopsOnTheFirstFrame)
{
    selection()->setSelectedItems(items({"walk_1.png", "walk_2.png", "walk_3.png"}));
    scene.setLoop(false);
    QSignalSpy playing(&scene, &AnimationPreviewScene::animationPlaying);
    for (int i = 0; i < 3; ++i)
        scene.animate();
    EXPECT_EQ(visibleFrame(), 2);
    EXPECT_TRUE(playing.isEmpty());
    scene.animate();
    EXPECT_EQ(visibleFrame(), 0);
    EXPECT_FALSE(scene.isPlaying());
    ASSERT_EQ(playing.size(), 1);
    EXPECT_FALSE(playing.first().first().toBool());
}

TEST_F(AnimationPreviewFixture, framesSitWithTheirPivotAtTheOriginAndFollowPivotEdits)
{
    spriteSettings("walk_1.png")->setPivotPoint(QPointF(0, 0));
    spriteSettings("walk_2.png")->setPivotPoint(QPointF(1, 1));
    selection()->setSelectedItems(items({"walk_1.png", "walk_2.png"}));
    AnimationPreviewFrame *first = scene.frameOf(item("walk_1.png"));
    AnimationPreviewFrame *second = scene.frameOf(item("walk_2.png"));
    EXPECT_EQ(first->sceneBoundingRect(), QRectF(0, 0, 10, 20));
    EXPECT_EQ(second->sceneBoundingRect(), QRectF(-30, -40, 30, 40));
    EXPECT_EQ(scene.sceneRect(), QRectF(-30, -40, 40, 60));

    QSignalSpy rect(&scene, &AnimationPreviewScene::animationRectChanged);
    spriteSettings("walk_1.png")->setPivotPoint(QPointF(0.5, 0.5));
    EXPECT_EQ(first->sceneBoundingRect(), QRectF(-5, -10, 10, 20));
    EXPECT_FALSE(rect.isEmpty());
    EXPECT_EQ(scene.sceneRect(), QRectF(-30, -40, 35, 50));
}

TEST_F(AnimationPreviewFixture, addingToTheSelectionKeepsFramesAndATreeUpdateReloadsThemAll)
{
    selection()->setSelectedItems(items({"walk_1.png"}));
    AnimationPreviewFrame *kept = scene.frameOf(item("walk_1.png"));
    selection()->setSelectedItems(items({"walk_1.png", "hero.png"}));
    EXPECT_EQ(scene.frameOf(item("walk_1.png")), kept);
    EXPECT_EQ(scene.frameCount(), 2);

    // Nothing but a changed image makes the tree report updated items.
    QList<TreeItem *> before = {item("walk_1.png")};
    emit model()->treeItemsChanged({}, before, {});
    EXPECT_EQ(scene.frameCount(), 2);
    EXPECT_NE(scene.frameOf(item("walk_1.png")), nullptr);
    EXPECT_EQ(scene.items().size(), 3); // two frames and the empty text: the old frames are gone
}

TEST(AnimationPreviewCheckerImage, cellsAlternateFromTheFirstColourTopLeft)
{
    const QImage image = makeCheckerImage(24, Qt::white, Qt::gray);
    EXPECT_EQ(image.size(), QSize(48, 48));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(47, 47), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(24, 0), QColor(Qt::gray));
    EXPECT_EQ(image.pixelColor(0, 24), QColor(Qt::gray));
}

TEST_F(AnimationPreviewFixture, checkerCellsKeepEightScreenPixelsAtEveryZoom)
{
    GlobalSettings().setGridColor1(0xffffffff);
    GlobalSettings().setGridColor2(0xffc0c0c0);
    selection()->setSelectedItems(items({"walk_1.png"}));
    scene.setBackgroundColor(QColor(0, 0, 0, 0));
    for (qreal zoom : {1.0, 4.0}) {
        // Away from the frame; the scene origin lands on a cell corner at both zooms.
        QImage target(32, 32, QImage::Format_RGB32);
        QPainter painter(&target);
        scene.render(&painter, QRectF(0, 0, 32, 32), QRectF(96, 96, 32 / zoom, 32 / zoom));
        painter.end();
        SCOPED_TRACE(zoom);
        EXPECT_EQ(target.pixelColor(3, 3), target.pixelColor(4, 4));
        EXPECT_EQ(target.pixelColor(0, 0), target.pixelColor(7, 7));
        EXPECT_NE(target.pixelColor(3, 3), target.pixelColor(11, 3));
        EXPECT_EQ(target.pixelColor(3, 3), target.pixelColor(19, 3));
    }
}

class AnimationPreviewerFixture : public AnimationPreviewFixture
{
protected:
    template<typename T> T *child(const char *name) { return previewer().findChild<T *>(name); }
    AnimationPreviewer &previewer()
    {
        if (!mPreviewer)
            mPreviewer = std::make_unique<AnimationPreviewer>(nullptr, controller.presentationModel());
        return *mPreviewer;
    }
    std::unique_ptr<AnimationPreviewer> mPreviewer;
};

TEST_F(AnimationPreviewerFixture, startsAtFiveFramesPerSecondFittedAndTheSliderSetsTheInterval)
{
    EXPECT_EQ(child<QLabel>("fpsLabel")->text(), "5 FPS");
    EXPECT_EQ(previewer().scene()->interval(), 200);
    EXPECT_EQ(child<QPushButton>("zoomButton")->text(), "Fit");
    child<QSlider>("speedSlider")->setValue(60);
    EXPECT_EQ(child<QLabel>("fpsLabel")->text(), "60 FPS");
    EXPECT_EQ(previewer().scene()->interval(), 16);
}

TEST_F(AnimationPreviewerFixture, loopButtonSwitchesToOnePassAndBackRestartingPlay)
{
    AnimationPreviewScene *scene = previewer().scene();
    ASSERT_TRUE(scene->isLooping());
    child<QPushButton>("loopButton")->click();
    EXPECT_FALSE(scene->isLooping());
    scene->stop();
    child<QPushButton>("loopButton")->click();
    EXPECT_TRUE(scene->isLooping());
    EXPECT_TRUE(scene->isPlaying());
}

TEST_F(AnimationPreviewerFixture, fixedZoomScalesTheViewWhateverItsSize)
{
    previewer().resize(200, 150);
    previewer().setZoom(4);
    EXPECT_EQ(child<QPushButton>("zoomButton")->text(), "4x");
    EXPECT_EQ(previewer().view()->transform().m11(), 4.0);
    previewer().resize(600, 500);
    EXPECT_EQ(previewer().view()->transform().m11(), 4.0);
    previewer().setZoom(-1);
    EXPECT_EQ(child<QPushButton>("zoomButton")->text(), "Fit");
    EXPECT_LE(previewer().view()->transform().m11(), 1.0);
}

struct StoredBackground
{
    int stored;
    int index;
    const char *name;
};

void PrintTo(const StoredBackground &row, std::ostream *os)
{
    *os << row.name;
}

class AnimationPreviewerBackground : public AnimationPreviewerFixture,
                                     public ::testing::WithParamInterface<StoredBackground>
{
};

TEST_P(AnimationPreviewerBackground, storedIndexSelectsOneOfFourBackgrounds)
{
    const QList<QColor> colours = {QColor(0, 0, 0, 0), QColor(0, 0, 0), QColor(255, 255, 255), QColor(255, 0, 255)};
    GlobalSettings().setAnimationPerviewerBackgroundColorIndex(GetParam().stored);
    EXPECT_EQ(previewer().colorIndex(), GetParam().index);
    EXPECT_EQ(previewer().scene()->backgroundColor(), colours.at(GetParam().index));
    EXPECT_EQ(GlobalSettings().animationPerviewerBackgroundColorIndex(), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(AnimationPreviewer, AnimationPreviewerBackground,
                         ::testing::Values(StoredBackground{0, 0, "checkeredFirstRun"},
                                           StoredBackground{2, 2, "white"},
                                           StoredBackground{7, 3, "sevenIsPink"},
                                           StoredBackground{-1, 3, "minusOneIsPink"},
                                           StoredBackground{-6, 2, "minusSixIsWhite"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AnimationPreviewerFixture, choosingABackgroundStoresItAndNextColourWraps)
{
    previewer().setPink();
    EXPECT_EQ(GlobalSettings().animationPerviewerBackgroundColorIndex(), 3);
    previewer().nextColor();
    EXPECT_EQ(previewer().colorIndex(), 0);
    EXPECT_EQ(previewer().scene()->backgroundColor().alpha(), 0);
}

} // namespace

namespace {

TEST_F(AnimationPreviewerFixture, closingCountsAUseOnlyAfterAnAnimationOfSeveralFrames)
{
    const int before = GlobalSettings().usageStatistic("animationPreview");
    selection()->setSelectedItems(items({"walk_1.png"}));
    previewer().show();
    previewer().hide();
    EXPECT_EQ(GlobalSettings().usageStatistic("animationPreview"), before);

    previewer().show();
    selection()->setSelectedItems(items({"walk_1.png", "walk_2.png"}));
    selection()->setSelectedItems(items({"walk_1.png"}));
    previewer().hide();
    EXPECT_EQ(GlobalSettings().usageStatistic("animationPreview"), before + 1);
}

// The first time it shows, the previewer is placed as a new window: centred, its frame 10 px
// inside the screen, not flush with a corner; shown again, it is where the user left it, even
// against the screen's edge.
TEST_F(AnimationPreviewerFixture, opensTenPixelsInsideTheScreenThenWhereTheUserLeftIt)
{
    previewer().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&previewer()));
    const QRect available = previewer().screen()->availableGeometry();
    const QRect inner = available.adjusted(10, 10, -10, -10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return inner.contains(previewer().frameGeometry()); }, 2000))
        << previewer().frameGeometry().x() << "," << previewer().frameGeometry().y();
    EXPECT_LE((previewer().frameGeometry().center() - available.center()).manhattanLength(), 4);

    const QPoint corner = available.bottomLeft() - QPoint(0, previewer().frameGeometry().height() - 1);
    previewer().move(corner);
    ASSERT_TRUE(QTest::qWaitFor([&] { return previewer().frameGeometry().topLeft() == corner; }, 2000));
    previewer().hide();
    previewer().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&previewer()));
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(previewer().frameGeometry().topLeft(), corner);
}

// With statistics on, the count and the closing event pass the client's allow-list.
TEST_F(AnimationPreviewerFixture, closingReportsItsUseToUsageMetricsWhileStatisticsAreOn)
{
    const bool hadSwitch = GlobalSettings().contains(QStringLiteral("sendStatisticsEnabled"));
    const bool wasOn = GlobalSettings().sendStatisticsEnabled();
    GlobalSettings().setSendStatisticsEnabled(true);
    ASSERT_EQ(Metrics::instance(), nullptr);
    Metrics::create(QString()); // no client number: nothing leaves the machine
    QStringList tracked;
    Metrics::setTrackObserver([&](const QString &event, const QJsonObject &properties) {
        tracked << event + ' ' + QString::fromUtf8(QJsonDocument(properties).toJson(QJsonDocument::Compact));
    });
    previewer().show();
    selection()->setSelectedItems(items({"walk_1.png", "walk_2.png", "walk_3.png"}));
    previewer().hide();
    Metrics::setTrackObserver({});
    Metrics::destroyInstance();
    if (hadSwitch)
        GlobalSettings().setSendStatisticsEnabled(wasOn);
    else
        GlobalSettings().remove(QStringLiteral("sendStatisticsEnabled"));

    const int count = GlobalSettings().usageStatistic("animationPreview");
    EXPECT_EQ(tracked.join('|').toStdString(),
              QStringLiteral(" {\"usage count: animation preview\":%1}|animation preview closed {\"max animation length\":3}")
                  .arg(count)
                  .toStdString());
}

} // namespace
