#include "qrv_tools/online/CrashHandler.h"
#include "qrv_tools/online/FeedbackDialog.h"
#include "qrv_tools/shell/GApplicationAddons.h"
#include "qrv_tools/core/GSettingsBase.h"
#include "qrv_tools/core/GlobalSettings.h"

#include "common/LocalTestServer.h"
#include "common/SanitizerBuild.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <csignal>

#include <dlfcn.h>
#include <sys/stat.h>

// Keeps the reports, the settings and the data folder of every case in a temporary folder.
class CrashReportsTest : public ::testing::Test
{
public:
    // How a crash of the probe ended: the reports in its own data folder and the arguments its
    // reporter was started with (empty when none started).
    struct ProbeCrash
    {
        bool ended = false;
        QProcess::ExitStatus status = QProcess::NormalExit;
        int exitCode = 0;
        QStringList reports;
        QByteArray reporterArguments;

        QString reportText() const
        {
            QFile report(reports.value(0));
            return report.open(QIODevice::ReadOnly) ? QString::fromUtf8(report.readAll()) : QString();
        }
    };

protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mOldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", path("data").toUtf8());
        GSettingsBase::setIniFilePath(path("settings.ini"));
    }

    void TearDown() override
    {
        GSettingsBase::setIniFilePath(QString());
        if (mOldDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", mOldDataHome);
    }

    QString path(const QString &name) const { return mDir.filePath(name); }

    QStringList reportsUnder(const QString &folder) const
    {
        QStringList found;
        QDirIterator it(folder, {QStringLiteral("*.dmp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }

    // A report file written as the handler would, with a chosen age.
    QString plantReport(const QString &name, const QByteArray &content, const QDateTime &modified)
    {
        const QString folder = crashLogDirectory();
        EXPECT_FALSE(folder.isEmpty());
        QFile file(folder + QLatin1Char('/') + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
        return file.fileName();
    }

    // Runs crash_probe with the argument that picks its crash and waits, bounded, for it to end
    // and for its reporter to record its arguments. A probe still running is killed.
    ProbeCrash crashProbe(const QString &how)
    {
        const QString data = path(QStringLiteral("data-") + how);
        const QString argsFile = path(QStringLiteral("args-%1.txt").arg(how));
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
        environment.insert(QStringLiteral("MOSAICRY_CRASH_PROBE_ARGS"), argsFile);
        probe.setProcessEnvironment(environment);
        probe.setStandardOutputFile(QProcess::nullDevice());
        probe.setStandardErrorFile(QProcess::nullDevice());
        probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/crash_probe"), {how});
        ProbeCrash crash;
        crash.ended = probe.waitForFinished(30000);
        if (!crash.ended)
            return crash;
        crash.status = probe.exitStatus();
        crash.exitCode = probe.exitCode();
        // The reporter is started by the crashed process and runs on its own. The probe renames
        // its record into place, so once the file is there it is complete.
        if (QTest::qWaitFor([&] { return QFile::exists(argsFile); }, 30000)) {
            QFile args(argsFile);
            if (args.open(QIODevice::ReadOnly))
                crash.reporterArguments = args.readAll();
        }
        crash.reports = reportsUnder(data);
        return crash;
    }

    QTemporaryDir mDir;
    QByteArray mOldDataHome;
};

namespace {

int modeOf(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

QString decodeCrashLog(const QString &text)
{
    return QString::fromUtf8(qUncompress(QByteArray::fromBase64(text.toLatin1())));
}

// Answers every dialog the reporter shows by pressing the named button, and counts them.
struct DialogAnswerer
{
    explicit DialogAnswerer(bool send)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, send] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<FeedbackDialog *>(widget);
                if (!dialog || !dialog->isVisible() || dialog->property("answered").toBool())
                    continue;
                dialog->setProperty("answered", true);
                logs << dialog->findChild<QTextEdit *>(QStringLiteral("crashInformation"))->toPlainText();
                ++shown;
                if (send)
                    dialog->accept();
                else
                    dialog->reject();
            }
        });
        timer.start(10);
    }
    QTimer timer;
    int shown = 0;
    QStringList logs;
};

} // namespace

TEST_F(CrashReportsTest, fatalSignalsLeaveOneReportAndStartTheReporter)
{
    struct Case
    {
        const char *argument;
        const char *signalLine;
    };
    for (const Case &c : {Case{"segv", "signal: 11 (SIGSEGV)"}, Case{"abort", "signal: 6 (SIGABRT)"}}) {
        SCOPED_TRACE(c.argument);
        const ProbeCrash crash = crashProbe(QLatin1String(c.argument));
        ASSERT_TRUE(crash.ended) << "the probe did not end after its crash";
        EXPECT_EQ(crash.status, QProcess::CrashExit);
        EXPECT_EQ(crash.reporterArguments, QByteArray("--report-crash")) << "the reporter was not started";

        ASSERT_EQ(crash.reports.size(), 1);
        EXPECT_EQ(modeOf(QFileInfo(crash.reports.first()).absolutePath()), 0700);
        EXPECT_EQ(modeOf(crash.reports.first()), 0600);
        const QString text = crash.reportText();
        EXPECT_TRUE(text.contains(QLatin1String("version: Mosaicry 9.0.0"))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QLatin1String(c.signalLine))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QLatin1String("fault address: 0x"))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("#\\d+ \\S*crash_probe \\+ 0x[0-9a-f]+"))))
            << qPrintable(text);
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("#\\d+ \\S*libMosaicryLib\\S* \\+ 0x|#\\d+ \\S*crash_probe"))));
        const qsizetype libraries = text.indexOf(QLatin1String("loaded libraries:"));
        ASSERT_GT(libraries, 0);
        EXPECT_TRUE(text.mid(libraries).contains(QLatin1String("libQt6Core"))) << qPrintable(text);
    }
}

namespace {

// A crash inside or beside the allocator: the handler must neither wait for the allocator's lock
// nor allocate, so the process still ends by its signal, with a complete report, and the
// reporter starts.
void expectEndedByDefaultActionWithReporter(const CrashReportsTest::ProbeCrash &crash, int signal,
                                            const char *signalLine)
{
    ASSERT_TRUE(crash.ended) << "the probe hung after its crash";
    EXPECT_EQ(crash.status, QProcess::CrashExit);
    EXPECT_EQ(crash.exitCode, signal) << "ended by the signal's default action";
    EXPECT_EQ(crash.reporterArguments, QByteArray("--report-crash")) << "the reporter was not started";
    ASSERT_EQ(crash.reports.size(), 1);
    const QString text = crash.reportText();
    EXPECT_TRUE(text.contains(QLatin1String(signalLine))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("#\\d+ \\S*crash_probe \\+ 0x[0-9a-f]+"))))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QLatin1String("libQt6Core"))) << "the report is complete: " << qPrintable(text);
}

} // namespace

// The allocator aborts on a double free while the crashed thread holds its lock.
TEST_F(CrashReportsTest, doubleFreeCaughtByTheAllocatorStillEndsAndStartsTheReporter)
{
    if (testutils::kSanitizerAllocator)
        GTEST_SKIP() << "the checkers' allocator reports a double free itself and exits, no signal is raised";
    expectEndedByDefaultActionWithReporter(crashProbe(QStringLiteral("double-free")), SIGABRT, "signal: 6 (SIGABRT)");
}

// A fault while another thread is stuck inside the allocator holding its lock.
TEST_F(CrashReportsTest, faultWhileAnotherThreadHoldsTheAllocatorStillEndsAndStartsTheReporter)
{
    expectEndedByDefaultActionWithReporter(crashProbe(QStringLiteral("allocator-held")), SIGSEGV,
                                           "signal: 11 (SIGSEGV)");
}

TEST_F(CrashReportsTest, reportFolderIsPrivateOrRefused)
{
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1Char('/')
        + QCoreApplication::applicationName().toLower() + QStringLiteral("-crashlogs");
    QDir().mkpath(expected);
    ::chmod(QFile::encodeName(expected).constData(), 0755);
    EXPECT_EQ(crashLogDirectory(), expected);
    EXPECT_EQ(modeOf(expected), 0700) << "an existing folder of ours is made private";

    // A link planted under the name is never used, wherever it points.
    ASSERT_TRUE(QDir(expected).removeRecursively());
    QDir().mkpath(path("elsewhere"));
    ::chmod(QFile::encodeName(path("elsewhere")).constData(), 0755);
    ASSERT_TRUE(QFile::link(path("elsewhere"), expected));
    EXPECT_TRUE(crashLogDirectory().isEmpty());
    EXPECT_EQ(modeOf(path("elsewhere")), 0755);
    QFile::remove(expected);
}

TEST_F(CrashReportsTest, collectorOffersEveryNewReportOldestFirstOnce)
{
    const QDateTime now = QDateTime::currentDateTime();
    // No check stored yet: even a report from long ago is offered (the crash that started the
    // very first reporter).
    const QString older = plantReport(QStringLiteral("b.dmp"), "older report", now.addDays(-30));
    const QString newer = plantReport(QStringLiteral("a.dmp"), "newer report", now.addSecs(-60));
    plantReport(QStringLiteral("notes.txt"), "not a report", now.addSecs(-60));

    QList<GCrashLog> logs = GCrashLogCollector().collect();
    ASSERT_EQ(logs.size(), 2);
    EXPECT_EQ(logs[0].path, older);
    EXPECT_EQ(decodeCrashLog(logs[0].text), QStringLiteral("older report"));
    EXPECT_EQ(logs[1].path, newer);
    EXPECT_EQ(decodeCrashLog(logs[1].text), QStringLiteral("newer report"));
    EXPECT_TRUE(GlobalSettings().contains(QStringLiteral("crashlogger-last-check")));

    // Reports from before the stored check are not offered again; a later one is.
    plantReport(QStringLiteral("c.dmp"), "next crash", QDateTime::currentDateTime().addSecs(5));
    logs = GCrashLogCollector().collect();
    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(decodeCrashLog(logs[0].text), QStringLiteral("next crash"));
}

TEST_F(CrashReportsTest, everyReportIsOfferedInItsOwnDialogAndDeletedWhenDeclined)
{
    plantReport(QStringLiteral("one.dmp"), QByteArray(4095, 'x'), QDateTime::currentDateTime().addSecs(-20));
    plantReport(QStringLiteral("two.dmp"), "second", QDateTime::currentDateTime().addSecs(-10));
    DialogAnswerer cancel(false);
    runCrashReporter();
    EXPECT_EQ(cancel.shown, 2);
    EXPECT_TRUE(reportsUnder(crashLogDirectory()).isEmpty());
    EXPECT_TRUE(GApplicationAddons::isCrashReportMode());
    GApplicationAddons::setCrashReportMode(false);
}

TEST_F(CrashReportsTest, crashReporterNamesWhatItSendsAndItsSize)
{
    // The size is the text's length in characters over 1024, rounded down.
    for (const auto &[length, kilobytes] : {std::pair{4095, 3}, std::pair{4096, 4}, std::pair{100, 0}}) {
        FeedbackDialog dialog(nullptr, {}, {}, QString(length, QLatin1Char('A')));
        const QString information = dialog.findChild<QTextEdit *>(QStringLiteral("crashInformation"))->toPlainText();
        EXPECT_TRUE(information.contains(QStringLiteral("(size %1 kB)").arg(kilobytes))) << qPrintable(information);
        for (const char *item : {"signal", "fault address", "call stack", "loaded libraries", "program version"})
            EXPECT_TRUE(information.contains(QLatin1String(item))) << item;
        EXPECT_TRUE(dialog.findChild<QPushButton *>(QStringLiteral("feedbackSend"))->isEnabled());
    }
}

// The crash handler's stack walker brings an unwinder of C++ exceptions of its own, which masks
// signals around every frame it looks up: each throw in the program (a failed allocation, a
// broken file) is to go through the compiler's.
TEST(CrashReportsStackWalker, leavesExceptionsToTheCompilersUnwinder)
{
    // The first definition after the program's own: the address checker's runtime puts one of its
    // own in the program, which hands each throw on to this one.
    void *raise = ::dlsym(RTLD_NEXT, "_Unwind_RaiseException");
    ASSERT_NE(raise, nullptr);
    Dl_info info{};
    ASSERT_NE(::dladdr(raise, &info), 0);
    EXPECT_THAT(info.dli_fname, ::testing::HasSubstr("libgcc_s")) << "exceptions are thrown through " << info.dli_fname;
}

namespace {

// Child elements of a parent, in document order: "name=text" for leaves, "name" otherwise.
QStringList feedbackChildren(const QDomElement &parent)
{
    QStringList children;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        children << (e.firstChildElement().isNull() ? e.tagName() + QLatin1Char('=') + e.text() : e.tagName());
    return children;
}

} // namespace

TEST(FeedbackAddresses, onlyCompleteAddressesAreValid)
{
    const struct
    {
        const char *text;
        bool valid;
    } cases[] = {
        {"a@b.c", true},           {"  dev@example.org \n", true}, {"first.last@mail.example.org", true},
        {"a@b", false},            {"a b@c.d", false},             {"a@b c.d", false},
        {"@b.c", false},           {"a@.c", false},                {"a@b.", false},
        {"a@@b.c", false},         {"", false},                    {"a@b.c@d.e", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isValidEmailAddress(QString::fromLatin1(c.text)), c.valid) << c.text;
}

TEST_F(CrashReportsTest, documentHoldsTheCurrentTabOnlyInTheServicesLayout)
{
    FeedbackDialog dialog(nullptr);
    dialog.findChild<QLineEdit *>(QStringLiteral("feedbackMail"))->setText(QStringLiteral("  dev@example.org "));
    dialog.findChild<QTextEdit *>(QStringLiteral("feedbackMessage"))->setPlainText(QStringLiteral("Nice & <fast>"));
    dialog.findChild<QTextEdit *>(QStringLiteral("supportQuestion"))->setPlainText(QStringLiteral("not sent"));
    const QByteArray bytes = dialog.feedbackDocument();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("\n\t<os>")) << "one tab per level";
    QDomDocument document;
    ASSERT_TRUE(document.setContent(bytes));
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("feedback"));
    EXPECT_EQ(root.attribute(QStringLiteral("version")), QStringLiteral("1.0"));
    const QStringList children = feedbackChildren(root);
    ASSERT_EQ(children.size(), 7) << qPrintable(children.join(QLatin1Char('|')));
    EXPECT_TRUE(children[0].startsWith(QLatin1String("os=")));
    EXPECT_EQ(children.mid(1), (QStringList{QStringLiteral("mail=dev@example.org"),
                                            QStringLiteral("appName=") + QCoreApplication::applicationName(),
                                            QStringLiteral("appVersion=") + QCoreApplication::applicationVersion(),
                                            QStringLiteral("additional="), QStringLiteral("type=feedback"),
                                            QStringLiteral("feedback")}));
    EXPECT_EQ(feedbackChildren(root.lastChildElement()), QStringList{QStringLiteral("message=Nice & <fast>")});
}

TEST_F(CrashReportsTest, everyTabWritesItsSectionAndAdditionalItemsAsKeyValuePairs)
{
    FeedbackDialog dialog(nullptr, {{QStringLiteral("lastExporter"), QStringLiteral("pixijs4")}},
                          {QStringLiteral("exporter")});
    auto *tabs = dialog.findChild<QTabWidget *>();
    dialog.findChild<QTextEdit *>(QStringLiteral("supportQuestion"))->setPlainText(QStringLiteral("How?"));
    dialog.findChild<QTextEdit *>(QStringLiteral("featureRequest"))->setPlainText(QStringLiteral("More"));
    dialog.findChild<QTextEdit *>(QStringLiteral("bugExpected"))->setPlainText(QStringLiteral("Expected"));
    dialog.findChild<QCheckBox *>()->setChecked(true);
    const struct
    {
        int tab;
        const char *type;
        QStringList section;
    } cases[] = {
        {1, "question", {"question=How?", "topic="}},
        {2, "feature", {"request=More", "urgency=Nice to have", "topic="}},
        {3, "bug", {"expected=Expected", "reproduce=", "critical=yes", "topic="}},
    };
    for (const auto &c : cases) {
        tabs->setCurrentIndex(c.tab);
        QDomDocument document;
        ASSERT_TRUE(document.setContent(dialog.feedbackDocument()));
        const QDomElement root = document.documentElement();
        EXPECT_EQ(feedbackChildren(root.firstChildElement(QStringLiteral("additional"))),
                  (QStringList{QStringLiteral("key=lastExporter"), QStringLiteral("value=pixijs4")}));
        EXPECT_EQ(root.firstChildElement(QStringLiteral("type")).text(), QLatin1String(c.type));
        EXPECT_EQ(feedbackChildren(root.lastChildElement()), c.section) << c.type;
    }
    const QString consent = dialog.findChild<QLabel *>(QStringLiteral("feedbackConsent"))->text();
    EXPECT_TRUE(consent.contains(QLatin1String("operating system, exporter,"))) << qPrintable(consent);
}

TEST_F(CrashReportsTest, sendIsOfferedOnlyForCompleteForms)
{
    FeedbackDialog dialog(nullptr);
    auto *tabs = dialog.findChild<QTabWidget *>();
    auto *send = dialog.findChild<QPushButton *>(QStringLiteral("feedbackSend"));
    auto *mail = dialog.findChild<QLineEdit *>(QStringLiteral("feedbackMail"));
    const QList<QLineEdit *> topics = dialog.findChildren<QLineEdit *>();
    EXPECT_FALSE(send->isEnabled()) << "empty quick feedback";
    dialog.findChild<QTextEdit *>(QStringLiteral("feedbackMessage"))->setPlainText(QStringLiteral("Hi"));
    EXPECT_TRUE(send->isEnabled()) << "quick feedback needs no address";
    mail->setText(QStringLiteral("a@b"));
    EXPECT_FALSE(send->isEnabled()) << "an invalid address blocks sending";
    mail->clear();

    tabs->setCurrentIndex(1);
    dialog.findChild<QTextEdit *>(QStringLiteral("supportQuestion"))->setPlainText(QStringLiteral("How?"));
    EXPECT_FALSE(send->isEnabled()) << "a support question needs an address";
    mail->setText(QStringLiteral("dev@example.org"));
    EXPECT_TRUE(send->isEnabled());
    mail->clear();

    tabs->setCurrentIndex(3);
    dialog.findChild<QCheckBox *>()->setChecked(true);
    dialog.updateSendButton();
    EXPECT_FALSE(send->isEnabled()) << "only the critical box";
    QLineEdit *bugTopic = nullptr;
    for (QLineEdit *edit : topics)
        if (edit != mail && tabs->widget(3)->isAncestorOf(edit))
            bugTopic = edit;
    ASSERT_TRUE(bugTopic);
    QTest::keyClicks(bugTopic, QStringLiteral("Crash on drop"));
    EXPECT_TRUE(send->isEnabled()) << "a bug report with only a topic";
}

namespace {

// Closes every message box the dialog shows and keeps its title and text.
struct MessageBoxCatcher
{
    MessageBoxCatcher()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (!box || !box->isVisible())
                    continue;
                boxes << box->windowTitle() + QStringLiteral(": ") + box->text();
                box->done(QMessageBox::Ok);
            }
        });
        timer.start(10);
    }
    bool waitForBox(int timeoutMs = 30000)
    {
        return QTest::qWaitFor([&] { return !boxes.isEmpty(); }, timeoutMs);
    }
    QTimer timer;
    QStringList boxes;
};

QString feedbackPath()
{
    return applicationUrlProvider()->feedbackUrl().path();
}

// A quick-feedback form ready to send.
void fillQuickFeedback(FeedbackDialog &dialog, const QString &mail)
{
    dialog.findChild<QLineEdit *>(QStringLiteral("feedbackMail"))->setText(mail);
    dialog.findChild<QTextEdit *>(QStringLiteral("feedbackMessage"))->setPlainText(QStringLiteral("Works well"));
}

} // namespace

TEST_F(CrashReportsTest, serviceAnswersDecideSuccess)
{
    const struct
    {
        int status;
        QByteArray body;
        const char *box;
        bool accepted;
    } cases[] = {
        {200, "OK", "Message sent: Thank you! Your message has been sent.\n\nReplies will go to: dev@example.org", true},
        {200, " OK\n", "Message sent", true},
        {200, "", "Message sent", true},
        {200, "ok", "Sending message failed: ok", false},
        {500, "broken", "Sending message failed", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body.constData());
        testutils::LocalTestServer server;
        ASSERT_TRUE(server.isListening());
        testutils::ScopedServicesUrl services(server.baseUrl());
        server.respond(feedbackPath(), {c.status, c.body, {}, 0});
        MessageBoxCatcher catcher;
        FeedbackDialog dialog(nullptr);
        fillQuickFeedback(dialog, QStringLiteral("  dev@example.org "));
        dialog.show();
        dialog.accept();
        ASSERT_TRUE(server.waitForRequests(1));
        ASSERT_TRUE(catcher.waitForBox());
        EXPECT_TRUE(catcher.boxes.first().startsWith(QLatin1String(c.box))) << qPrintable(catcher.boxes.first());
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        const testutils::RecordedRequest request = server.requests().first();
        EXPECT_EQ(request.method, QByteArray("POST"));
        EXPECT_EQ(request.header("Content-Type"), QByteArray("text/xml"));
        EXPECT_TRUE(request.body.contains("<mail>dev@example.org</mail>"));
        EXPECT_EQ(GlobalSettings().feedBackMail(), QStringLiteral("dev@example.org")) << "stored trimmed";
    }
}

TEST_F(CrashReportsTest, redirectsAreFollowedOnlyWithinTheSameOrigin)
{
    testutils::LocalTestServer server;
    testutils::LocalTestServer other;
    testutils::ScopedServicesUrl services(server.baseUrl());
    server.respond(QStringLiteral("/moved"), {200, "OK", {}, 0});

    {
        server.respond(feedbackPath(), testutils::CannedResponse::redirect(QStringLiteral("/moved"), 307));
        MessageBoxCatcher catcher;
        FeedbackDialog dialog(nullptr);
        fillQuickFeedback(dialog, QString());
        dialog.show();
        dialog.accept();
        ASSERT_TRUE(server.waitForRequests(2));
        ASSERT_TRUE(catcher.waitForBox());
        EXPECT_TRUE(catcher.boxes.first().startsWith(QLatin1String("Message sent")));
        EXPECT_EQ(server.requests().at(1).path, QStringLiteral("/moved"));
        EXPECT_EQ(server.requests().at(1).body, server.requests().at(0).body);
    }
    server.clearRequests();
    {
        server.respond(feedbackPath(), testutils::CannedResponse::redirect(other.baseUrl() + QStringLiteral("/moved"), 307));
        MessageBoxCatcher catcher;
        FeedbackDialog dialog(nullptr);
        fillQuickFeedback(dialog, QString());
        dialog.show();
        dialog.accept();
        // The dialog tells how the sending ended only once its last request was answered: had it
        // followed the redirect, the other port would have recorded that request before the box.
        ASSERT_TRUE(catcher.waitForBox());
        EXPECT_TRUE(catcher.boxes.first().startsWith(QLatin1String("Sending message failed")));
        EXPECT_TRUE(other.requests().isEmpty()) << "nothing goes to another port";
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    server.clearRequests();
    {
        // A loop of redirects ends after three repeats.
        server.respond(feedbackPath(), testutils::CannedResponse::redirect(feedbackPath(), 307));
        MessageBoxCatcher catcher;
        FeedbackDialog dialog(nullptr);
        fillQuickFeedback(dialog, QString());
        dialog.show();
        dialog.accept();
        ASSERT_TRUE(catcher.waitForBox());
        EXPECT_EQ(server.requests().size(), 4);
        EXPECT_TRUE(catcher.boxes.first().startsWith(QLatin1String("Sending message failed")));
    }
}

TEST_F(CrashReportsTest, unknownCertificateSendsNothing)
{
    testutils::LocalTestServer server(testutils::LocalTestServer::Https);
    ASSERT_TRUE(server.isListening());
    testutils::ScopedServicesUrl services(server.baseUrl());
    server.respond(feedbackPath(), {200, "OK", {}, 0});
    MessageBoxCatcher catcher;
    FeedbackDialog dialog(nullptr);
    fillQuickFeedback(dialog, QString());
    dialog.show();
    dialog.accept();
    ASSERT_TRUE(catcher.waitForBox());
    EXPECT_TRUE(catcher.boxes.first().startsWith(QLatin1String("Sending message failed")));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_GE(server.handshakeFailures(), 1);
}

TEST_F(CrashReportsTest, sentCrashReportCarriesTheReportAndLeavesNoFile)
{
    testutils::LocalTestServer server;
    testutils::ScopedServicesUrl services(server.baseUrl());
    server.respond(feedbackPath(), {200, "OK", {}, 0});
    const QByteArray report = "crash report\nversion: Mosaicry 9.0.0\nsignal: 11 (SIGSEGV)\n";
    plantReport(QStringLiteral("crash.dmp"), report, QDateTime::currentDateTime().addSecs(-5));
    MessageBoxCatcher catcher;
    DialogAnswerer send(true);
    runCrashReporter();
    GApplicationAddons::setCrashReportMode(false);
    EXPECT_EQ(send.shown, 1);
    ASSERT_EQ(server.requests().size(), 1);
    QDomDocument document;
    ASSERT_TRUE(document.setContent(server.requests().first().body));
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.firstChildElement(QStringLiteral("type")).text(), QStringLiteral("crash"));
    const QDomElement crash = root.lastChildElement();
    EXPECT_EQ(crash.tagName(), QStringLiteral("crash"));
    EXPECT_TRUE(crash.firstChildElement(QStringLiteral("description")).text().endsWith(QLatin1String("\n\nOverlayIcons: ")));
    EXPECT_EQ(decodeCrashLog(crash.firstChildElement(QStringLiteral("log")).text()).toUtf8(), report);
    EXPECT_TRUE(reportsUnder(crashLogDirectory()).isEmpty());
}
