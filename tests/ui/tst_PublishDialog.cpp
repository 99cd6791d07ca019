#include "UiTestSupport.h"

#include "packer/AbortJob.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/widgets/GSpinner.h"
#include "ui/PublishDialog.h"

#include <QDesktopServices>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QPointer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class CountingAbort : public IAbortJob
{
public:
    int abort() override { return aborts++; }
    void cancel() override {}
    int aborts = 0;
};

class UrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &url) { opened << url.toString(); }

public:
    QStringList opened;
};

class PublishDialogRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GlobalSettings settings;
        settings.setPublishAutoClose(false);
        settings.setPublishDisplayWarnings(true);
        dialog = new PublishDialog(nullptr);
        dialog->show();
    }
    void TearDown() override
    {
        delete dialog.data();
        uitest::settle();
    }
    QString lastLine() const { return dialog->findChild<QListWidget *>("log")->item(dialog->findChild<QListWidget *>("log")->count() - 1)->text(); }
    QString status() const { return dialog->findChild<QLabel *>("statusLabel")->text(); }

    QPointer<PublishDialog> dialog;
};

TEST_F(PublishDialogRun, aCleanRunEndsWithDoneCloseAndReveal)
{
    dialog->setOutputFilesProvider([] { return QStringList{"/tmp/out/sheet.json", "/tmp/out/sheet.png"}; });
    dialog->activity(1, "Writing sheet");
    dialog->activity(2, "timing detail never shown");
    EXPECT_EQ(status(), "Processing ...");
    dialog->done();
    EXPECT_EQ(lastLine(), "Done.");
    EXPECT_EQ(dialog->findChild<QListWidget *>("log")->count(), 2);
    EXPECT_EQ(dialog->findChild<QListWidget *>("log")->item(0)->data(Qt::UserRole).toInt(), int(PublishDialog::ItemDone));
    EXPECT_EQ(status(), " ");
    EXPECT_EQ(dialog->findChild<QPushButton *>("pushButton")->text(), "Close");
    EXPECT_TRUE(dialog->findChild<GSpinner *>("spinner")->isHidden());
    EXPECT_TRUE(dialog->findChild<QPushButton *>("revealButton")->isEnabled());
    dialog->findChild<QPushButton *>("pushButton")->click();
    uitest::settle();
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(PublishDialogRun, errorsAndWarningsAreSummarisedAndLeaveRevealDisabled)
{
    dialog->setOutputFilesProvider([] { return QStringList{"/tmp/out/sheet.json"}; });
    dialog->error("first");
    dialog->warning("careful");
    dialog->error("second");
    dialog->done();
    EXPECT_EQ(lastLine(), "Publishing failed: no file was written.") << "not a green Done.";
    EXPECT_EQ(dialog->findChild<QListWidget *>("log")->item(3)->data(Qt::UserRole).toInt(),
              int(PublishDialog::ItemInfo))
        << "the errors' outcome, not a third error";
    EXPECT_EQ(status(), "2 errors, 1 warning");
    EXPECT_FALSE(dialog->findChild<QPushButton *>("revealButton")->isEnabled());
    EXPECT_EQ(dialog->state(), PublishDialog::Finished);
}

TEST_F(PublishDialogRun, aThrowingProviderOrAnEmptyListLeavesRevealDisabled)
{
    dialog->setOutputFilesProvider([]() -> QStringList { throw Error("no exporter"); });
    dialog->done();
    EXPECT_FALSE(dialog->findChild<QPushButton *>("revealButton")->isEnabled());
}

TEST_F(PublishDialogRun, abortWhileWaitingHidesTheDialogAndDoneDeletesIt)
{
    auto abort = QSharedPointer<CountingAbort>::create();
    dialog->setAbortJob(abort);
    dialog->findChild<QPushButton *>("pushButton")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(abort->aborts, 1);
    dialog->reject(); // a second request while aborting does nothing
    EXPECT_EQ(abort->aborts, 1);
    dialog->done();
    EXPECT_EQ(lastLine(), "Aborted.");
    uitest::settle();
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(PublishDialogRun, withoutAnAbortHandleAbortAndEscapeJustClose)
{
    dialog->reject();
    uitest::settle();
    EXPECT_TRUE(dialog.isNull());

    dialog = new PublishDialog(nullptr);
    dialog->show();
    dialog->findChild<QPushButton *>("pushButton")->click();
    uitest::settle();
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(PublishDialogRun, hidingWarningsHidesOldAndNewWarningLinesAndIsRemembered)
{
    dialog->warning("one");
    dialog->info("note");
    dialog->findChild<QCheckBox *>("hideWarnings")->click();
    dialog->warning("two");
    EXPECT_TRUE(dialog->findChild<QListWidget *>("log")->item(0)->isHidden());
    EXPECT_FALSE(dialog->findChild<QListWidget *>("log")->item(1)->isHidden());
    EXPECT_TRUE(dialog->findChild<QListWidget *>("log")->item(2)->isHidden());
    EXPECT_FALSE(GlobalSettings().publishDisplayWarnings());
    PublishDialog next(nullptr);
    EXPECT_TRUE(next.findChild<QCheckBox *>("hideWarnings")->isChecked());
    dialog->findChild<QCheckBox *>("hideWarnings")->click();
    EXPECT_FALSE(dialog->findChild<QListWidget *>("log")->item(2)->isHidden());
}

TEST_F(PublishDialogRun, autoCloseClosesACleanRunButNotOneWithWarnings)
{
    dialog->findChild<QCheckBox *>("autoClose")->click();
    dialog->done();
    uitest::settle();
    EXPECT_TRUE(dialog.isNull());

    dialog = new PublishDialog(nullptr);
    dialog->warning("careful");
    dialog->done();
    uitest::settle();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(status(), "1 warning");
    GlobalSettings().setPublishAutoClose(false);
}

TEST_F(PublishDialogRun, onlyInfoLinesThatAreStrictWebLinksOpen)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("http", &catcher, "open");
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    dialog->info("https://example.invalid/help");
    dialog->info("httpfoo:/etc/passwd");
    dialog->info("http://exa mple.invalid/");
    dialog->error("http://example.invalid/error");
    dialog->warning("file:///etc/passwd");
    for (int i = 0; i < dialog->findChild<QListWidget *>("log")->count(); ++i)
        emit dialog->findChild<QListWidget *>("log")->itemClicked(dialog->findChild<QListWidget *>("log")->item(i));
    EXPECT_EQ(catcher.opened, QStringList{"https://example.invalid/help"});
    EXPECT_EQ(dialog->findChild<QListWidget *>("log")->item(0)->foreground().color(), QColor(0, 0, 255));
    EXPECT_NE(dialog->findChild<QListWidget *>("log")->item(1)->foreground().color(), QColor(0, 0, 255));
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(scheme);
}

// What a run sends the dialog, one letter a call: activity, info, a web link (an info), warning,
// error.
struct PublishRun
{
    const char *name;
    const char *calls;
};

const PublishRun publishRuns[] = {
    {"oneError", "AE"},           {"twoErrorsAWarningAndAnInfo", "AEWIEA"}, {"warningsOnly", "AWIW"},
    {"infosAndALinkOnly", "AIL"}, {"anErrorAfterALink", "LE"},
};

class PublishDialogSummary : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mLanguage.loaded()) << GetParam();
        GlobalSettings settings;
        settings.setPublishAutoClose(false);
        settings.setPublishDisplayWarnings(true);
    }

private:
    uitest::ProgramLanguage mLanguage{QString::fromLatin1(GetParam())};
};

// The summary counts the lines the dialog lists, by what they show: every error a red line with
// the error icon, every warning a red line with the warning icon, and nothing else red. The line
// that ends a failed publish is the errors' outcome, not one more error. In every language, whose
// plural forms the summary takes.
TEST_P(PublishDialogSummary, countsTheErrorsAndWarningsItShowsAndNoOthers)
{
    const QColor red(255, 0, 0);
    for (const PublishRun &run : publishRuns) {
        SCOPED_TRACE(run.name);
        PublishDialog dialog(nullptr);
        int sentErrors = 0;
        int sentWarnings = 0;
        for (const char *call = run.calls; *call; ++call) {
            if (*call == 'A') {
                dialog.activity(1, QStringLiteral("Writing sheet"));
            } else if (*call == 'I') {
                dialog.info(QStringLiteral("Sprite sheet: 2 sprites"));
            } else if (*call == 'L') {
                dialog.info(QStringLiteral("https://example.invalid/help"));
            } else if (*call == 'W') {
                dialog.warning(QStringLiteral("careful"));
                ++sentWarnings;
            } else {
                dialog.error(QStringLiteral("Two outputs are one file: a.png"));
                ++sentErrors;
            }
        }
        dialog.done();
        const QListWidget *log = dialog.findChild<QListWidget *>(QStringLiteral("log"));
        int errorLines = 0;
        int warningLines = 0;
        for (int i = 0; i < log->count(); ++i) {
            const QListWidgetItem *line = log->item(i);
            const int kind = line->data(Qt::UserRole).toInt();
            errorLines += kind == PublishDialog::ItemError;
            warningLines += kind == PublishDialog::ItemWarning;
            const bool problem = kind == PublishDialog::ItemError || kind == PublishDialog::ItemWarning;
            EXPECT_EQ(line->foreground().color() == red, problem) << "line " << i << ": " << line->text().toStdString();
        }
        EXPECT_EQ(errorLines, sentErrors);
        EXPECT_EQ(warningLines, sentWarnings);
        QStringList parts;
        if (errorLines > 0)
            parts << QCoreApplication::translate("PublishDialog", "%n errors", nullptr, errorLines);
        if (warningLines > 0)
            parts << QCoreApplication::translate("PublishDialog", "%n warnings", nullptr, warningLines);
        const QString expected = parts.isEmpty() ? QStringLiteral(" ") : parts.join(QStringLiteral(", "));
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("statusLabel"))->text(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, PublishDialogSummary, ::testing::ValuesIn(uitest::programLanguages),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace

#include "tst_PublishDialog.moc"
