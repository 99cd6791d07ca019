// Usage tracking of whole project windows: numbering, the help zone's, outline and zoom
// signals, tracked actions, and nothing left behind when a window goes.
#include "UiTestSupport.h"

#include "common/RecordedActions.h"
#include "common/TestUtils.h"

#include "qrv_tools/shell/GAction.h"
#include "qrv_tools/widgets/GHelpZone.h"
#include "qrv_tools/widgets/ZoomWidget.h"
#include "tracking/OnboardingRecorder.h"
#include "tracking/OnboardingTracker.h"
#include "tracking/TrackedAction.h"
#include "tracking/WindowInstanceRegistry.h"
#include "ui/DisplayOutlinesButton.h"
#include "ui/MainWindow.h"
#include "ui/SpriteSheetEditor.h"
#include "ui/StatusBar.h"

#include <QAction>
#include <QCheckBox>
#include <QPointer>

#include <gtest/gtest.h>

#include <optional>

namespace {

class MainWindowTrackingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        log.emplace("MW_ONBOARDING_LOG", "stdout");
        OnboardingRecorder::create(nullptr);
        resetWindowInstancesForTests();
        MosaicryApplication::instance()->openQueuedFiles();
    }
    void TearDown() override
    {
        uitest::closeAllWindows();
        OnboardingTracker::shutdown();
        OnboardingRecorder::destroyInstance();
        log.reset();
    }

    MainWindow *openWindow()
    {
        auto *window = new MainWindow;
        window->newProject();
        seen = OnboardingRecorder::instance()->actions().size();
        return window;
    }

    QStringList take()
    {
        const QStringList out = recordedActionsSince(seen);
        seen = OnboardingRecorder::instance()->actions().size();
        return out;
    }

    static QAction *action(QWidget *window, const QString &objectName)
    {
        for (QAction *candidate : window->findChildren<QAction *>())
            if (candidate->objectName() == objectName)
                return candidate;
        return nullptr;
    }

    std::optional<testutils::ScopedEnvironmentVariable> log;
    qsizetype seen = 0;
};

TEST_F(MainWindowTrackingTest, helpZoneSignalsOfTheSecondWindowCarryItsNumber)
{
    openWindow();
    MainWindow *second = openWindow();
    ASSERT_TRUE(second->sheetEditor());
    ASSERT_TRUE(second->sheetEditor()->helpZone());
    GHelpZone *zone = second->sheetEditor()->helpZone();
    emit zone->helpItemShown(QStringLiteral("maxSizeTooSmall"), 1);
    emit zone->helpItemDismissed(QStringLiteral("maxSizeTooSmall"), QStringLiteral("later"));
    emit zone->helpItemSolutionTriggered(QStringLiteral("maxSizeTooSmall"), 2);
    emit zone->helpItemHidden(QStringLiteral("maxSizeTooSmall"));
    emit zone->helpItemShown(QStringLiteral("info"), 0);
    EXPECT_EQ(take(), (QStringList{"HelpZone-2 Warning  {message=maxSizeTooSmall}",
                                   "HelpZone-2 Click  {dismiss=later,message=maxSizeTooSmall}",
                                   "HelpZone-2 Click  {message=maxSizeTooSmall,solution=2}",
                                   "HelpZone-2 Close  {message=maxSizeTooSmall}",
                                   "HelpZone-2 Info  {message=info}"}));
}

TEST_F(MainWindowTrackingTest, outlinesZoomFitAndMarkedActionsAreRecorded)
{
    MainWindow *window = openWindow();
    StatusBar *status = window->mainStatusBar();
    ASSERT_TRUE(status);
    status->displayOutlinesButton()->findChild<QCheckBox *>()->click();
    emit status->zoomWidget()->fitInView();
    // Any marked action is a tracked click; the sprite settings switch opens nothing modal.
    QAction *spriteSettings = action(window, QStringLiteral("spriteSettings"));
    ASSERT_TRUE(spriteSettings);
    ASSERT_TRUE(GAction::hasTriggerObserver());
    spriteSettings->setEnabled(true);
    spriteSettings->trigger();
    const QStringList recorded = take();
    // The switch to the sprite editor is seen by the centre-view tracker too.
    EXPECT_TRUE(recorded.contains(QStringLiteral("CenterView Open SpriteEditor {}")));
    EXPECT_EQ(recorded.mid(0, 3), (QStringList{"MainWindow ValueChanged displayOutlines {value=true}",
                                   "MainWindow Click fit {}", "MainWindow Click spriteSettings {}"}))
        << recorded.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindowTrackingTest, aClosedWindowsNumberIsNotReusedAndNothingOfItStays)
{
    openWindow();
    QPointer<MainWindow> second = openWindow();
    EXPECT_EQ(windowInstanceSuffix(second), QStringLiteral("-2"));
    QObject *key = second.data();
    second->setAttribute(Qt::WA_DeleteOnClose, false);
    delete second.data();
    EXPECT_EQ(OnboardingTracker::trackingObjectCount(key), 0);
    MainWindow *third = openWindow();
    EXPECT_EQ(windowInstanceSuffix(third), QStringLiteral("-3"));
}

} // namespace
