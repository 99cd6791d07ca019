// Every dialog of the program on a small screen at double scale (960 x 540 logical pixels on a
// 1920 x 1080 screen): none asks for more than that, and shown on a screen smaller than its
// preferred size it gives way, so its buttons stay on the screen.
#include "UiTestSupport.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/online/FeedbackDialog.h"
#include "qrv_tools/shell/About.h"
#include "qrv_tools/shell/GFrameworkSelector.h"
#include "qrv_tools/shell/MessageBoxes.h"
#include "qrv_tools/widgets/GListDialog.h"
#include "qrv_tools/widgets/GProgressDialog.h"
#include "settings/Settings.h"
#include "ui/ContentProtectionPopup.h"
#include "ui/FrameworkRefinementDialog.h"
#include "ui/InstallCommandLineTool.h"
#include "ui/KeyRequestDialog.h"
#include "ui/MainWindow.h"
#include "ui/Preferences.h"
#include "ui/PublishDialog.h"
#include "ui/ScalingVariantsDialog.h"
#include "ui/UiProjectController.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QSize kSmallScreen(960, 540);

QList<GFrameworkDescription *> descriptions(const QList<DataExporterInfo *> &infos)
{
    return {infos.begin(), infos.end()};
}

class DialogsFitSmallScreen : public ::testing::Test
{
protected:
    void TearDown() override { uitest::closeAllWindows(); }

    // What the dialog asks for at least, and where it lies once shown on this screen.
    static void checkFits(QDialog *dialog, const std::string &name)
    {
        SCOPED_TRACE(name);
        dialog->ensurePolished();
        const QSize minimum = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
        EXPECT_LE(minimum.width(), kSmallScreen.width()) << "minimum width";
        EXPECT_LE(minimum.height(), kSmallScreen.height()) << "minimum height";
        if (!dialog->isVisible())
            dialog->show();
        const QRect available = dialog->screen()->availableGeometry();
        ASSERT_LT(minimum.height(), available.height()) << "the test screen leaves the dialog no room to give way";
        // Some dialogs size themselves once shown.
        EXPECT_TRUE(QTest::qWaitFor([&] { return available.contains(dialog->frameGeometry()); }, 2000))
            << dialog->width() << "x" << dialog->height() << " at " << dialog->x() << "," << dialog->y()
            << " on a screen of " << available.width() << "x" << available.height();
        for (QDialogButtonBox *buttons : dialog->findChildren<QDialogButtonBox *>()) {
            if (!buttons->isVisible())
                continue;
            const QRect global(buttons->mapToGlobal(QPoint(0, 0)), buttons->size());
            EXPECT_TRUE(available.contains(global)) << "the buttons lie on the screen";
        }
    }

    // Runs a dialog that its caller executes itself, checks it, and closes it.
    static void checkModal(const std::string &name, const std::function<void()> &run)
    {
        bool seen = false;
        std::function<void()> poll;
        poll = [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                QTimer::singleShot(10, qApp, poll);
                return;
            }
            // The dialog settles its size once its loop runs.
            QTimer::singleShot(50, dialog, [&, dialog] {
                seen = true;
                checkFits(dialog, name);
                dialog->reject();
            });
        };
        QTimer::singleShot(0, qApp, poll);
        run();
        EXPECT_TRUE(seen) << name;
    }
};

TEST_F(DialogsFitSmallScreen, everyDialogFitsAndGivesWayOnASmallScreen)
{
    auto *window = new MainWindow;
    window->newProject();
    window->show();
    const QSharedPointer<Settings> settings = window->projectController()->settings();
    DataExporterRegistry *registry = DataExporterRegistry::instance();
    ASSERT_FALSE(registry->sortedByName().isEmpty());

    // Its list gives way; its first size is taller than a small screen at double scale.
    for (const QString &current : {QString(), QStringLiteral("cocos2d-x")}) {
        GFrameworkSelector selector(window, descriptions(registry->popularFormats()),
                                    descriptions(registry->genericFormats()), descriptions(registry->sortedByName()),
                                    current);
        // As at double scale on a 1366 x 768 screen: its first 635 pixels are more than the screen.
        const QRect available = window->screen()->availableGeometry();
        selector.resize(selector.width(), available.height() + 250);
        checkFits(&selector, "framework selector " + current.toStdString());
    }
    checkModal("refinement", [window] { FrameworkRefinementDialog::refine(window, QStringLiteral("json")); });

    const auto check = [](QDialog *dialog, const std::string &name) {
        std::unique_ptr<QDialog> owner(dialog);
        checkFits(dialog, name);
    };
    check(new PublishDialog(window), "publish");
    check(new Preferences(window), "preferences");
    check(new ScalingVariantsDialog(window, settings), "scaling variants");
    check(new ContentProtectionPopup(window, settings), "content protection");
    check(new KeyRequestDialog(window), "key request");
    check(new InstallCommandLineTool, "command-line tool");
    check(new About(window), "about");
    check(new FeedbackDialog(window), "feedback");
    check(new FeedbackDialog(window, {}, {}, QStringLiteral("a crash log")), "crash report");
    checkFits(window->animationPreviewer(), "animation preview");
    check(new GProgressDialog(QStringLiteral("Saving frames..."), 0, 100, window), "progress");
    auto *list = new GListDialog(window, QStringLiteral("Files"), QStringLiteral("These files exist already:"));
    for (int i = 0; i < 200; ++i)
        list->addEntry(QStringLiteral("frame_%1.png").arg(i));
    check(list, "list of many files");

    // A message with a long text, as when many exporters fail to load.
    QStringList lines;
    for (int i = 0; i < 80; ++i)
        lines << QStringLiteral("/exporters/custom-%1/exporter.xml: line 3: unknown element").arg(i);
    checkModal("long message", [&] { showWarningMessage(QStringLiteral("Failed to load exporters"), lines.join('\n')); });
}

} // namespace
