#include "TrackingTestFixture.h"

#include "packer/PackerJob.h"
#include "packer/PackerJobProxy.h"
#include "settings/Settings.h"
#include "sprites/PackedResult.h"
#include "tracking/OnboardingPackerListener.h"
#include "tracking/PackerResultTracker.h"
#include "tracking/TrackingTimer.h"
#include "tracking/WindowInstanceRegistry.h"

#include <QWidget>

namespace {

// A recording fixture with a manual clock for the trackers' timers.
class PackerTrackingFixture : public RecordingFixture
{
protected:
    void SetUp() override
    {
        TrackingTimer::useManualClock(true);
        RecordingFixture::SetUp();
    }
    void TearDown() override
    {
        TrackingTimer::useManualClock(false);
        RecordingFixture::TearDown();
    }

    static PackedResult resultOfSheets(const QList<QSize> &sizes)
    {
        PackedResult result;
        for (const QSize &size : sizes) {
            PackedTexture sheet = PackedTexture::create(0, 0);
            sheet.setSize(size);
            result.addTexture(sheet);
        }
        return result;
    }
};

// One step of a listener script: 'S' job started, 'W'/'E' message, 'D' done, 'I' idle.
struct Step
{
    char kind;
    const char *message = "";
};

void run(OnboardingPackerListener &listener, const QList<Step> &steps)
{
    for (const Step &s : steps) {
        switch (s.kind) {
        case 'S': listener.jobStarted(); break;
        case 'W': listener.warning(QString::fromUtf8(s.message)); break;
        case 'E': listener.error(QString::fromUtf8(s.message)); break;
        case 'D': listener.done(); break;
        case 'I': listener.packerIdle(); break;
        }
    }
}

struct ListenerCase
{
    const char *name;
    int kind;
    QList<Step> steps;
    QStringList recorded;
};

TEST_F(PackerTrackingFixture, listenerRecordsWhatChangedOrEveryPublishMessage)
{
    const QString w = QStringLiteral("Packer Warning StatusBar {message=%1}");
    const QList<ListenerCase> cases{
        {"a warning ending two bursts is recorded once",
         0,
         {{'S'}, {'W', "a"}, {'S'}, {'W', "too big"}, {'I'}, {'S'}, {'W', "too big"}, {'I'}},
         {w.arg("too big")}},
        {"a burst without messages empties the list, so the warning comes again",
         0,
         {{'S'}, {'W', "x"}, {'I'}, {'S'}, {'I'}, {'S'}, {'W', "x"}, {'I'}},
         {w.arg("x"), w.arg("x")}},
        {"a reordered set is recorded again",
         0,
         {{'S'}, {'W', "a"}, {'E', "b"}, {'I'}, {'S'}, {'E', "b"}, {'W', "a"}, {'I'}},
         {w.arg("a"), "Packer Error StatusBar {message=b}", "Packer Error StatusBar {message=b}", w.arg("a")}},
        {"two headings in a row keep the first; a plain line lets the next through",
         0,
         {{'S'}, {'W', "Sprites too big:"}, {'W', "Also:\nmore"}, {'W', "one"}, {'W', "Next\uff1a"}, {'I'}},
         {w.arg("Sprites too big:"), w.arg("one"), w.arg("Next\uff1a")}},
        {"first line only; a line starting with blank records nothing",
         0,
         {{'S'}, {'W', "first\nsecond"}, {'W', " indented"}, {'I'}},
         {w.arg("first")}},
        {"a publish job's warnings are recorded at once, again and again",
         1,
         {{'W', "w1"}, {'W', "w2"}, {'D'}, {'W', "w1"}},
         {"Packer Warning PublishDialog {message=w1}", "Packer Warning PublishDialog {message=w2}",
          "Packer Warning PublishDialog {message=w1}"}},
    };
    for (const ListenerCase &c : cases) {
        OnboardingPackerListener listener(nullptr, c.kind);
        run(listener, c.steps);
        EXPECT_EQ(take(), c.recorded) << c.name;
    }
}

TEST_F(PackerTrackingFixture, listenerWithoutRecorderStillRemembersTheLastSet)
{
    OnboardingPackerListener listener(nullptr, OnboardingPackerListener::Preview);
    OnboardingRecorder::destroyInstance();
    run(listener, {{'S'}, {'W', "w"}, {'I'}});
    setLog("stdout");
    OnboardingRecorder::create(nullptr);
    seen = OnboardingRecorder::instance()->actions().size();
    run(listener, {{'S'}, {'W', "w"}, {'I'}});
    EXPECT_EQ(take(), QStringList());
}

TEST_F(PackerTrackingFixture, resultsAreRecordedOnceTheyStayForASecond)
{
    QWidget window;
    PackerResultTracker tracker(&window);
    for (int i = 1; i <= 5; ++i) {
        tracker.setResult(resultOfSheets({QSize(64 * i, 64)}));
        TrackingTimer::advanceManualClock(200);
    }
    EXPECT_EQ(take(), QStringList());
    TrackingTimer::advanceManualClock(799);
    EXPECT_EQ(take(), QStringList());
    TrackingTimer::advanceManualClock(1);
    EXPECT_EQ(take(), (QStringList{"Packer PackerResult  {fit=true,multipack=off,sheets=1,size=320x64,waste=100}"}));

    const PackedResult same = resultOfSheets({});
    tracker.setResult(same);
    TrackingTimer::advanceManualClock(600);
    tracker.setResult(same);
    TrackingTimer::advanceManualClock(999);
    EXPECT_EQ(take(), QStringList());
    TrackingTimer::advanceManualClock(1);
    EXPECT_EQ(take(), (QStringList{"Packer PackerResult  {fit=true,multipack=off,sheets=0}"}));
}

TEST_F(PackerTrackingFixture, aWindowClosedWithinTheSecondRecordsNothing)
{
    auto window = std::make_unique<QWidget>();
    OnboardingTracker::trackPackerResult(window.get(), resultOfSheets({QSize(8, 8)}));
    EXPECT_EQ(OnboardingTracker::trackingObjectCount(window.get()), 1);
    QObject *key = window.get();
    window.reset();
    TrackingTimer::advanceManualClock(2000);
    EXPECT_EQ(take(), QStringList());
    EXPECT_EQ(OnboardingTracker::trackingObjectCount(key), 0);
}

TEST_F(PackerTrackingFixture, publishRecordsTheLastShownResultAndListensToItsJob)
{
    QWidget first;
    QWidget second;
    resetWindowInstancesForTests();
    registerWindowInstance(&first);
    registerWindowInstance(&second);
    auto settings = QSharedPointer<Settings>::create();

    // Before any result was shown: the job's messages only.
    PackerJobProxy early(PackerJob::SmartPublish, settings, 0, false);
    OnboardingTracker::trackPublish(&second, &early);
    emit early.warning(QStringLiteral("careful"));
    EXPECT_EQ(take(), (QStringList{"Packer-2 Warning PublishDialog {message=careful}"}));

    auto *child = new QWidget(&second);
    OnboardingTracker::trackPackerResult(child, resultOfSheets({QSize(32, 16)}));
    OnboardingTracker::trackPackerResult(&second, resultOfSheets({QSize(16, 16)}));
    PackerJobProxy job(PackerJob::SmartPublish, settings, 0, false);
    OnboardingTracker::trackPublish(&second, &job);
    emit job.warning(QStringLiteral("w1"));
    emit job.warning(QStringLiteral("w2"));
    EXPECT_EQ(take(), (QStringList{"Packer-2 PackerResult PublishDialog {fit=true,multipack=off,sheets=1,size=16x16,waste=100}",
                                   "Packer-2 Warning PublishDialog {message=w1}",
                                   "Packer-2 Warning PublishDialog {message=w2}"}));
    // One publish listener and one result tracker serve the window.
    EXPECT_EQ(OnboardingTracker::trackingObjectCount(&second), 2);
    forgetTrackedWindow(&second);
    forgetTrackedWindow(&first);
    EXPECT_EQ(OnboardingTracker::trackingObjectCount(&second), 1) << "the result tracker goes with the window";
}

} // namespace

#include "packer/AsyncPackerJobRunner.h"
#include "ui/Global.h"
#include "ui/UiProjectController.h"

namespace {

TEST_F(PackerTrackingFixture, aForgottenWindowsPreviewListenerLeavesTheRunnerBeforeItIsDeleted)
{
    UiProjectController controller(nullptr);
    Global global(controller.presentationModel());
    auto window = std::make_unique<QWidget>();
    OnboardingTracker::attachPackerListener(window.get(), &global);
    OnboardingTracker::attachPackerListener(window.get(), &global);
    ASSERT_EQ(global.runner()->listeners().size(), 1) << "a second attach adds no second listener";
    forgetTrackedWindow(window.get());
    EXPECT_TRUE(global.runner()->listeners().isEmpty());
    EXPECT_EQ(OnboardingTracker::trackingObjectCount(window.get()), 0);
    // The runner's idle notification at shut-down reaches no deleted listener.
    global.shutdownGlobal();
}

} // namespace
