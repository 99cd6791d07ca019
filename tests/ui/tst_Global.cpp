#include "UiTestSupport.h"

#include "packer/AsyncPackerJobRunner.h"
#include "packer/PackerJobListener.h"
#include "packer/PackerJobProxy.h"
#include "qrv_tools/core/WorkerPool.h"
#include "qrv_tools/shell/GApplication.h"
#include "settings/SettingsReaderWriter.h"
#include "sprites/VariationParameters.h"
#include "ui/Global.h"
#include "ui/PresentationModel.h"
#include "ui/UiProjectController.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ResultRecorder : public PackerJobListener
{
public:
    void newResultAvailable(PackedResult result) override { results << result; }
    void done() override { ++finished; }
    QList<PackedResult> results;
    int finished = 0;
};

class BackgroundRepacking : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings = controller.settings();
        SettingsReaderWriter::staticNew(settings, "spritesheet-only");
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        picture.save(dir.filePath("sprites/a.png"), "PNG");
        spritePath = dir.filePath("sprites/a.png");
        global = std::make_unique<Global>(controller.presentationModel());
        global->addPackerListener(&recorder);
        QObject::connect(global->runner(), &AsyncPackerJobRunner::startLoadingSprites,
                         [this](PackerJobProxyPtr job) { jobs << job->forceRescan(); });
    }

    void TearDown() override { global->shutdownGlobal(); }

    // Adds the sprite folder with repacking off, then waits for the first walk to settle.
    void startWithBaseline()
    {
        settings->addFiles("default", {dir.filePath("sprites")});
        global->setRepackEnabled(true);
        global->rescanFilesAndRepackIfChanged();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !global->isScanning() && recorder.finished >= 1; }, 20000));
        jobs.clear();
        recorder.results.clear();
        recorder.finished = 0;
    }

    // A change that must repack, made after everything else: once its result is in, every job
    // the earlier steps started (and should not have) is in the record before it.
    void repackMarker()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !global->isScanning(); }, 10000));
        const auto padding = settings->borderPadding() + 7;
        settings->setBorderPadding(padding);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !recorder.results.isEmpty()
                       && recorder.results.last().variationParameters()->borderPadding() == int(padding);
            },
            20000));
    }

    QTemporaryDir dir;
    QString spritePath;
    UiProjectController controller{nullptr};
    QSharedPointer<Settings> settings;
    std::unique_ptr<Global> global;
    ResultRecorder recorder;
    QList<bool> jobs;

public:
    BackgroundRepacking() { QDir(dir.path()).mkpath("sprites"); }
};

TEST_F(BackgroundRepacking, burstOfChangesEndsWithOneResultForTheLastState)
{
    startWithBaseline();
    for (unsigned int padding = 1; padding <= 10; ++padding)
        settings->setBorderPadding(padding);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.results.isEmpty(); }, 20000));
    repackMarker();
    ASSERT_EQ(recorder.results.size(), 2) << "one for the burst, one for the marker";
    EXPECT_EQ(recorder.results.first().variationParameters()->borderPadding(), 10);
}

TEST_F(BackgroundRepacking, noJobWhileTheSpriteEditorShowsOneWhenItCloses)
{
    startWithBaseline();
    controller.presentationModel()->setSpriteEditorVisible(true);
    settings->setBorderPadding(3);
    controller.presentationModel()->setSpriteEditorVisible(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !jobs.isEmpty(); }, 5000));
    repackMarker();
    EXPECT_EQ(jobs, QList<bool>({false, false})) << "one on closing, one for the marker";
}

TEST_F(BackgroundRepacking, activationRepacksWithRescanOnlyAfterAFileChanged)
{
    startWithBaseline();
    auto *app = qobject_cast<GApplication *>(QCoreApplication::instance());
    ASSERT_TRUE(app);
    emit app->activate();
    repackMarker();
    EXPECT_EQ(jobs, QList<bool>({false})) << "the marker's job only";
    jobs.clear();

    QImage bigger(16, 16, QImage::Format_ARGB32);
    bigger.fill(Qt::red);
    ASSERT_TRUE(bigger.save(spritePath, "PNG"));
    emit app->activate();
    // The walk runs off the user-interface thread: nothing is decided before it ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !jobs.isEmpty(); }, 10000));
    EXPECT_EQ(jobs, QList<bool>({true}));
}

TEST_F(BackgroundRepacking, nothingStartsAfterShutdown)
{
    startWithBaseline();
    global->shutdownGlobal();
    settings->setBorderPadding(4);
    emit qobject_cast<GApplication *>(QCoreApplication::instance())->activate();
    // Nothing can start later: the packer's thread has ended, and a file walk (started on the
    // shared pool) and its report are waited for here.
    WorkerPool::global()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(global->isScanning());
    EXPECT_TRUE(jobs.isEmpty());
}

} // namespace
