#include "qrv_tools/CrashHandler.h"
#include "qrv_tools/FeedbackDialog.h"
#include "qrv_tools/GApplicationAddons.h"
#include "qrv_tools/GSettingsBase.h"
#include "qrv_tools/GlobalSettings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>

// Keeps the reports, the settings and the data folder of every case in a temporary folder.
class CrashReportsTest : public ::testing::Test
{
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
        const QString data = path(QStringLiteral("data-%1").arg(QLatin1String(c.argument)));
        const QString argsFile = path(QStringLiteral("args-%1.txt").arg(QLatin1String(c.argument)));
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
        environment.insert(QStringLiteral("MOSAICRY_CRASH_PROBE_ARGS"), argsFile);
        probe.setProcessEnvironment(environment);
        probe.setStandardOutputFile(QProcess::nullDevice());
        probe.setStandardErrorFile(QProcess::nullDevice());
        probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/crash_probe"),
                    {QLatin1String(c.argument)});
        ASSERT_TRUE(probe.waitForFinished(30000));
        EXPECT_EQ(probe.exitStatus(), QProcess::CrashExit);

        // The reporter is started by the crashed process and runs on its own.
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(argsFile) && waited.elapsed() < 20000)
            QThread::msleep(20);
        QThread::msleep(50);
        QFile args(argsFile);
        ASSERT_TRUE(args.open(QIODevice::ReadOnly)) << "the reporter was not started";
        EXPECT_EQ(args.readAll(), QByteArray("--report-crash"));

        const QStringList reports = reportsUnder(data);
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(modeOf(QFileInfo(reports.first()).absolutePath()), 0700);
        EXPECT_EQ(modeOf(reports.first()), 0600);
        QFile report(reports.first());
        ASSERT_TRUE(report.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(report.readAll());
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
