#include "qrv_tools/online/AutoUpdater.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/online/InstallerLauncher.h"
#include "qrv_tools/online/UpdateFeed.h"
#include "qrv_tools/online/UpdaterDialog.h"

#include "qrv_tools/core/RecordingDesktopLauncher.h"
#include "UpdaterTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

class UpdaterDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("9.0.0"));
        feed.parseXML("<rss><channel><item><enclosure sparkle:version=\"9.1.0\" url=\"https://dl/setup-9.1.0.bin\" "
                      "sparkle:edSignature=\"c2ln\"/></item></channel></rss>",
                      false);
        ASSERT_EQ(feed.version(), "9.1.0");
    }
    IsolatedUpdaterSettings settings;
    UpdateFeed feed;
};

TEST_F(UpdaterDialogTest, showsVersionsAndOffersTheFeedsDownload)
{
    UpdaterDialog dialog(&feed);
    const QString name = QCoreApplication::applicationName();
    EXPECT_EQ(dialog.windowTitle(), "New version available");
    EXPECT_EQ(dialog.headerLabel->text(), "A newer version of " + name + " is available!");
    EXPECT_EQ(dialog.detailLabel->text(),
              name + " 9.1.0 is now available - you have 9.0.0. Would you like to download it now?");
    QSignalSpy install(&dialog, &UpdaterDialog::installUpdateClicked);
    dialog.installUpdateButton->click();
    ASSERT_EQ(install.size(), 1);
    EXPECT_EQ(install.first().at(0).toString(), "https://dl/setup-9.1.0.bin");
    EXPECT_EQ(install.first().at(1).toString(), "c2ln");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(GlobalSettings().skippedVersions().isEmpty());
}

TEST_F(UpdaterDialogTest, skipStoresTheVersionOnceRemindStoresNothing)
{
    {
        UpdaterDialog later(&feed);
        later.remindMeLaterButton->click();
        EXPECT_EQ(later.result(), QDialog::Rejected);
        EXPECT_TRUE(GlobalSettings().skippedVersions().isEmpty());
    }
    for (int i = 0; i < 2; ++i) {
        UpdaterDialog dialog(&feed);
        QSignalSpy install(&dialog, &UpdaterDialog::installUpdateClicked);
        dialog.skipVersionButton->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(install.size(), 0);
    }
    EXPECT_EQ(GlobalSettings().skippedVersions(), QStringList{"9.1.0"});
}

struct InstallCase
{
    const char *name;
    bool windowsClose;
    bool launcherStarts;
    bool launched;
    QStringList boxes;
};
void PrintTo(const InstallCase &c, std::ostream *os) { *os << c.name; }

class AutoUpdaterInstall : public ::testing::TestWithParam<InstallCase>
{
};

TEST_P(AutoUpdaterInstall, startsOnlyWhenEveryWindowClosed)
{
    const InstallCase &c = GetParam();
    const QString path = QStringLiteral("/tmp/mosaicry-update-abc/setup 9.1.0.bin");
    QStringList launched;
    AutoUpdater updater;
    updater.setInstallerLauncher(std::make_unique<RecordingInstallerLauncher>(&launched, c.launcherStarts));
    int closeRequests = 0;
    updater.setWindowCloser([&] {
        ++closeRequests;
        return c.windowsClose;
    });
    MessageBoxRecorder boxes;
    updater.installUpdate(path);
    EXPECT_EQ(closeRequests, 1);
    EXPECT_EQ(launched, c.launched ? QStringList{path} : QStringList{});
    EXPECT_EQ(boxes.texts(), c.boxes);
    if (!boxes.boxes.isEmpty()) {
        EXPECT_EQ(boxes.boxes.first().informativeText, "Failed to start:\n" + path);
    }
}

INSTANTIATE_TEST_SUITE_P(Install, AutoUpdaterInstall,
                         ::testing::Values(InstallCase{"windowRefusesToClose", false, true, false, {}},
                                           InstallCase{"allClosed", true, true, true, {}},
                                           InstallCase{"launcherFails", true, false, true, {"Failed to start update"}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AutoUpdaterInstallDefault, withoutTheWindowedApplicationNothingStarts)
{
    // The test program runs a plain QApplication: there are no windows to ask, so nothing starts.
    QStringList launched;
    AutoUpdater updater;
    updater.setInstallerLauncher(std::make_unique<RecordingInstallerLauncher>(&launched));
    updater.installUpdate(QStringLiteral("/tmp/x.bin"));
    EXPECT_TRUE(launched.isEmpty());
}

TEST(DesktopInstallerLauncher, handsTheFileToTheDesktopAndStartsNoProgram)
{
    RecordingDesktopLauncher desktop;
    DesktopInstallerLauncher launcher;
    const QString path = QStringLiteral("/tmp/mosaicry-update-x/setup 9.1.0;rm -rf ~.bin");
    EXPECT_TRUE(launcher.launch(path));
    ASSERT_EQ(desktop.urls.size(), 1);
    EXPECT_TRUE(desktop.urls.first().isLocalFile());
    EXPECT_EQ(desktop.urls.first().toLocalFile(), path);
    EXPECT_TRUE(desktop.starts.isEmpty());
    desktop.openSucceeds = false;
    EXPECT_FALSE(launcher.launch(path));
}

} // namespace
