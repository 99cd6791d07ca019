// The document cycle of a project window: prompt, save, save as, close, window settings; the
// critical-error box; the About box; the product's start-up helpers.
#include "UiTestSupport.h"

#include "qrv_tools/shell/About.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/shell/GFileDialog.h"
#include "qrv_tools/core/GLogServer.h"
#include "qrv_tools/shell/GRecentFileProvider.h"
#include "qrv_tools/core/GSettings.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "settings/IndividualSpriteSettings.h"
#include "settings/IndividualSpriteSettingsMap.h"
#include "settings/ProjectController.h"
#include "settings/Settings.h"
#include "settings/SettingsReaderWriter.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowController.h"
#include "ui/StatusBar.h"
#include "ui/UiProjectController.h"
#include "qrv_tools/widgets/WindowScreenFit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

class DocumentWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        MosaicryApplication::instance()->openQueuedFiles();
        window = new MainWindow;
        window->newProject();
        window->show();
        GFileDialog::setTestAnswerer([this](const GFileDialog::Request &request) {
            requests << request;
            return answers.isEmpty() ? QStringList() : QStringList{answers.takeFirst()};
        });
    }
    void TearDown() override
    {
        GFileDialog::setTestAnswerer({});
        uitest::closeAllWindows();
    }
    void modify() { window->projectController()->settings()->setChanged(true, "test"); }

    QTemporaryDir dir;
    MainWindow *window = nullptr;
    QList<GFileDialog::Request> requests;
    QStringList answers;
};

TEST_F(DocumentWindowTest, promptAnswers)
{
    struct Case { const char *name; QMessageBox::StandardButton button; QString saveAs; bool closes; bool written; };
    const QList<Case> cases = {
        {"Cancel keeps the window", QMessageBox::Cancel, QString(), false, false},
        {"Discard closes without writing", QMessageBox::Discard, QString(), true, false},
        {"Save writes, then closes", QMessageBox::Save, "saved.mws", true, true},
        {"Save with a cancelled save-as keeps the window", QMessageBox::Save, QString(), false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        uitest::closeAllWindows();
        window = new MainWindow;
        window->newProject();
        window->show();
        modify();
        const QString target = c.saveAs.isEmpty() ? QString() : dir.filePath(c.saveAs);
        QFile::remove(dir.filePath("saved.mws"));
        answers = target.isEmpty() ? QStringList() : QStringList{target};
        QStringList seen;
        uitest::answerNextMessageBox(c.button, &seen);
        EXPECT_EQ(window->closeWindow(), c.closes);
        EXPECT_TRUE(seen.contains("The document has been modified."));
        EXPECT_TRUE(seen.contains("Do you want to save your changes?"));
        EXPECT_EQ(QFile::exists(dir.filePath("saved.mws")), c.written);
        uitest::settle();
        EXPECT_EQ(MosaicryApplication::instance()->windowCount(), c.closes ? 0 : 1);
    }
}

TEST_F(DocumentWindowTest, closeWindowAsksOnlyOnce)
{
    modify();
    int boxes = 0;
    QStringList seen;
    uitest::answerNextMessageBox(QMessageBox::Discard, &seen);
    EXPECT_TRUE(window->closeWindow());
    boxes = int(seen.count("The document has been modified."));
    uitest::settle();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(MosaicryApplication::instance()->windowCount(), 0);
}

TEST_F(DocumentWindowTest, saveAsStartsInTheRecentFolderAndNamesTheWindowOnlyAfterAWrite)
{
    const QString recent = uitest::writeProject(dir.path(), "recent.mws");
    GRecentFileProvider::instance()->addFile(recent);
    const QString unwritable = dir.filePath("no-such-folder/x.mws");
    answers = {unwritable};
    uitest::answerNextMessageBox(QMessageBox::Ok);
    window->save();
    ASSERT_EQ(requests.size(), 2) << "a failed write asks again";
    EXPECT_EQ(requests.at(0).prompt, GFileDialog::Prompt::SaveFile);
    EXPECT_EQ(requests.at(0).dir, dir.path());
    EXPECT_EQ(requests.at(0).defaultSuffix, "mws");
    EXPECT_EQ(requests.at(1).dir, unwritable);
    EXPECT_TRUE(window->currentFileName().isEmpty()) << "the window is not named after a file never written";
    EXPECT_NE(GRecentFileProvider::instance()->mostRecentFile(), unwritable);

    const QString good = dir.filePath("good.mws");
    answers = {good};
    window->saveAs();
    EXPECT_EQ(window->currentFileName(), good);
    EXPECT_TRUE(QFile::exists(good));
    EXPECT_EQ(GRecentFileProvider::instance()->mostRecentFile(), good);
}

TEST_F(DocumentWindowTest, theTitleMarksUnsavedChangesAndUntitledWindowsAreNumbered)
{
    uitest::settle();
    EXPECT_EQ(window->windowTitle(), "untitled document[*]");
    EXPECT_FALSE(window->isWindowModified());
    window->projectController()->settings()->setShapePadding(7);
    EXPECT_TRUE(window->isWindowModified());

    auto *second = new MainWindow;
    second->newProject();
    uitest::settle();
    EXPECT_EQ(second->windowTitle(), "untitled document 2[*]");
    auto *app = MosaicryApplication::instance();
    app->updateWindowMenu();
    QStringList entries;
    for (QAction *action : app->windowMenu()->actions())
        entries << action->text();
    EXPECT_TRUE(entries.contains("untitled document")) << entries.join('|').toStdString();
    EXPECT_TRUE(entries.contains("untitled document 2")) << entries.join('|').toStdString();

    answers = {dir.filePath("named.mws")};
    window->save();
    uitest::settle();
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->windowTitle(), "named.mws[*]");
}

TEST_F(DocumentWindowTest, anOpenedProjectStaysUnmodifiedAfterItsPreviewAndSavesAsItWasWritten)
{
    QDir(dir.path()).mkpath("art");
    for (int i = 0; i < 5; ++i) {
        QImage image(16 + i, 12, QImage::Format_ARGB32);
        image.fill(QColor::fromHsv(50 * i, 200, 200));
        image.save(dir.filePath(QStringLiteral("art/s%1.png").arg(i)));
    }
    const QString project = dir.filePath("plain.mws");
    {
        ProjectController plain;
        SettingsReaderWriter::staticNew(plain.settings(), QStringLiteral("json"));
        plain.settings()->addFiles(QString(), {dir.filePath("art")});
        SettingsReaderWriter::save(project, plain.settings());
    }
    auto *opened = new MainWindow;
    ASSERT_TRUE(opened->readDocument(project));
    opened->setCurrentFileName(project);
    StatusBar *status = opened->mainStatusBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->textLabel()->text().contains('x'); }, 30000))
        << qPrintable(status->textLabel()->text());
    uitest::settle();
    EXPECT_FALSE(opened->isModified()) << "nothing was edited";
    EXPECT_FALSE(opened->isWindowModified());

    const QString again = dir.filePath("again.mws");
    ASSERT_TRUE(opened->writeDocument(again));
    QFile first(project), second(again);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), first.readAll()) << "no records of defaults are added";

    // A real edit marks the window and reaches the file.
    const QString sprite = dir.filePath("art/s2.png");
    opened->projectController()->settings()->individualSpriteSettings()->value(GFileName(sprite))->setPivotPoint(
        QPointF(0.25, 0.75));
    EXPECT_TRUE(opened->isModified());
    EXPECT_TRUE(opened->isWindowModified());
    ASSERT_TRUE(opened->writeDocument(again));
    QFile edited(again);
    ASSERT_TRUE(edited.open(QIODevice::ReadOnly));
    EXPECT_TRUE(edited.readAll().contains("s2.png"));
}

TEST_F(DocumentWindowTest, thePvrViewerOffersImagesButNoProjects)
{
    window->controller()->imageViewer();
    ASSERT_FALSE(requests.isEmpty());
    EXPECT_FALSE(requests.last().filter.contains("mws")) << requests.last().filter.toStdString();
    EXPECT_TRUE(requests.last().filter.contains("pvr")) << requests.last().filter.toStdString();
}

TEST(OpeningAProject, aDamagedFileWithNothingElseOpenEndsTheProgramSayingItFailed)
{
    uitest::closeAllWindows();
    QTemporaryDir dir;
    const QString garbage = dir.filePath("garbage.mws");
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x89\x01\xfe random bytes \x00\x13", 20));
    file.close();

    auto *app = MosaicryApplication::instance();
    // Past the start, where opens wait in a queue.
    app->openQueuedFiles();
    QStringList seen;
    uitest::answerNextMessageBox(QMessageBox::Ok, &seen);
    app->openFile(garbage);
    uitest::settle();
    EXPECT_EQ(app->windowCount(), 0);
    EXPECT_EQ(app->exitCode(), 10) << "the program must not end with 0 after a failed open";
    EXPECT_TRUE(seen.join('|').contains("is not a project file, or it is damaged")) << seen.join('|').toStdString();

    // A window opened afterwards is a fresh start.
    auto *window = new MainWindow;
    window->newProject();
    EXPECT_EQ(app->exitCode(), 0);
    uitest::closeAllWindows();
}

TEST_F(DocumentWindowTest, windowSettingsKeyAndNamedSplitters)
{
    EXPECT_EQ(GMainWindow::windowSettingsKey("/projects/demo.mws"), "projectsdemomws");
    EXPECT_EQ(GMainWindow::windowSettingsKey(""), "");
    EXPECT_FALSE(window->isInUse());
    modify();
    EXPECT_TRUE(window->isInUse());

    auto *splitter = window->findChild<QSplitter *>("mainWindowSplitter");
    ASSERT_NE(splitter, nullptr);
    splitter->setSizes({111, 500});
    window->saveWindowSettings(QString());
    GSettings settings;
    settings.beginGroup("windowSettings");
    EXPECT_TRUE(settings.contains("mainWindowSplitter")) << "an untitled window uses the group itself";
    EXPECT_TRUE(settings.contains("geometry"));
    settings.endGroup();

    window->hide();
    GSettings().remove("windowSettings");
    window->saveWindowSettings(QString());
    EXPECT_FALSE(GSettings().contains("windowSettings/geometry")) << "a hidden window saves nothing";
}

// The frame the project window shows with is what the new window gets too.
TEST_F(DocumentWindowTest, resizeStaysInsideTheScreen)
{
    QWidget plain;
    const QRect available = plain.screen()->availableGeometry();
    const QMargins frame = windowFrameMargins(window);
    resizeWindowToScreen(&plain, 5000, 5000);
    EXPECT_EQ(plain.geometry().marginsAdded(frame), available.adjusted(10, 10, -10, -10))
        << "frame " << plain.geometry().marginsAdded(frame).width() << "x" << plain.geometry().marginsAdded(frame).height();
    resizeWindowToScreen(&plain, 300, 200);
    EXPECT_EQ(plain.geometry().size(), QSize(300, 200));
    EXPECT_EQ(plain.geometry().marginsAdded(frame).center(), available.center());
}

// Quit and start again: the new project window comes back where the last one was, title bar
// and all, even at the top of the screen, where a guess of the title bar's height moved it.
TEST_F(DocumentWindowTest, aRestartBringsTheWindowBackWhereItWas)
{
    const QRect available = window->screen()->availableGeometry();
    const QPoint top(available.left() + (available.width() - window->frameGeometry().width()) / 2, available.top());
    window->move(top);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry().topLeft() == top; }, 2000));
    const QRect frame = window->frameGeometry();
    ASSERT_TRUE(available.contains(frame));
    // The windows of later tests open where they would on a fresh profile.
    const auto forget = qScopeGuard([] { GSettings().remove("windowSettings"); });
    window->saveWindowSettings(QString());
    uitest::closeAllWindows();

    auto *restarted = new MainWindow;
    restarted->newProject();
    restarted->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(restarted));
    uitest::settle();
    EXPECT_EQ(restarted->frameGeometry(), frame)
        << "at " << restarted->frameGeometry().x() << "," << restarted->frameGeometry().y() << ", was at " << frame.x()
        << "," << frame.y();
}

TEST_F(DocumentWindowTest, aShownWindowLargerThanTheScreenIsBroughtInside)
{
    const QRect available = window->screen()->availableGeometry();
    window->hide();
    // As a geometry stored on a larger screen or at a smaller scale would place it.
    window->setGeometry(available.right() - 100, available.top() + 40, available.width() + 300,
                        available.height() + 200);
    window->show();
    uitest::settle();
    EXPECT_TRUE(available.contains(window->frameGeometry()))
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
}

// File > New project beside an open window: the new window opens a title bar lower and to the
// right of it, not exactly over it, and inside the screen.
TEST_F(DocumentWindowTest, aNewProjectOpensOffTheWindowBeforeIt)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect available = window->screen()->availableGeometry();
    const int before = MosaicryApplication::instance()->windows().size();
    MosaicryApplication::instance()->newDocument();
    ASSERT_EQ(MosaicryApplication::instance()->windows().size(), before + 1);
    GMainWindow *second = MosaicryApplication::instance()->windows().constLast();
    ASSERT_NE(second, window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
    uitest::settle();
    const QPoint offset = second->frameGeometry().topLeft() - window->frameGeometry().topLeft();
    EXPECT_GE(offset.x(), 10) << "first at " << window->frameGeometry().x() << ", second at " << second->frameGeometry().x();
    EXPECT_GE(offset.y(), 10) << "first at " << window->frameGeometry().y() << ", second at " << second->frameGeometry().y();
    EXPECT_TRUE(available.adjusted(10, 10, -10, -10).contains(second->frameGeometry()))
        << second->frameGeometry().x() << "," << second->frameGeometry().y() << " " << second->frameGeometry().width() << "x"
        << second->frameGeometry().height();
}

// Throws what it is given when its event arrives.
class Thrower : public QObject
{
public:
    std::function<void()> doThrow;
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            doThrow();
        return QObject::event(e);
    }
};

TEST(CriticalErrors, escapedExceptionsBecomeABoxOrOneLogLine)
{
    auto *app = MosaicryApplication::instance();
    struct Case { const char *name; std::function<void()> doThrow; QString startsWith; QString holds; };
    const QList<Case> cases = {
        {"Error", [] { throw Error("disk <b>full</b>"); }, "Caught unhandled error:<br/>", "disk &lt;b&gt;full&lt;/b&gt;"},
        {"standard exception", [] { throw std::runtime_error("bad state"); }, "Caught unhandled exception:<br/>",
         "bad state"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Thrower thrower;
        thrower.doThrow = c.doThrow;
        QStringList seen;
        uitest::answerNextMessageBox(QMessageBox::Ok, &seen);
        QEvent event(QEvent::User);
        EXPECT_FALSE(QCoreApplication::sendEvent(&thrower, &event));
        ASSERT_EQ(seen.size(), 3);
        EXPECT_EQ(seen.at(0), "Critical Exception");
        EXPECT_TRUE(seen.at(1).startsWith(c.startsWith)) << seen.at(1).toStdString();
        EXPECT_TRUE(seen.at(1).contains(c.holds)) << seen.at(1).toStdString();
        EXPECT_TRUE(seen.at(1).endsWith("</a>")) << "the support line ends the text";
    }

    QTemporaryDir dir;
    const QString log = dir.filePath("log.txt");
    GLogServer::instance()->setLogFile(log);
    Thrower thrower;
    thrower.doThrow = [] { throw 42; };
    QSignalSpy boxes(app, &GApplication::criticalError);
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);
    GLogServer::instance()->setLogFile(QString());
    EXPECT_EQ(boxes.count(), 0);
    const QStringList lines = QString::fromUtf8(FileTools::readFile(log, false)).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().contains("Caught unhandled exception of unknown type. Please report to "));
}

TEST(AboutBox, fixedSizeVersionAndTitle)
{
    About about(nullptr);
    EXPECT_EQ(about.minimumSize(), QSize(600, 370));
    EXPECT_EQ(about.maximumSize(), QSize(600, 370));
    EXPECT_EQ(about.windowTitle(), "About Mosaicry");
    auto *label = about.findChild<QLabel *>("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "9.0.0");
    EXPECT_EQ(label->pos(), QPoint(460, 57));
    EXPECT_FALSE(about.findChild<QTextBrowser *>("textBrowser")->toPlainText().isEmpty());
    EXPECT_EQ(About::versionLabelX("Unknown"), 470);
}

TEST(MosaicryStartup, argumentsToOpen)
{
    const QStringList args = {"--language=de", "a.mws", "-x", "b.pvr", "/abs/c.mws", "--gui"};
    EXPECT_EQ(MosaicryApplication::fileArguments(args, "/start/here"),
              (QStringList{"/start/here/a.mws", "-x", "/start/here/b.pvr", "/abs/c.mws"}));
    EXPECT_EQ(MosaicryApplication::fileArguments(args, QString()), (QStringList{"a.mws", "-x", "b.pvr", "/abs/c.mws"}));
    EXPECT_EQ(MosaicryApplication::exporterErrorsText({"a <x>\nb", "c"}), "a &lt;x><br/>b<br/><br/>c");
    EXPECT_NE(MosaicryApplication::instance(), nullptr);
    EXPECT_EQ(MosaicryApplication::instance()->startDirectory().isEmpty(), false);
}

} // namespace
