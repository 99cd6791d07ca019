// The application object's window bookkeeping, opening of documents, Exit, the Window menu and
// the standard menus, over real project windows.
#include "UiTestSupport.h"

#include "qrv_tools/shell/GMainWindow.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/shell/SingleInstanceChannel.h"
#include "settings/ProjectController.h"
#include "settings/SettingsReaderWriter.h"
#include "ui/MainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <chrono>
#include <future>

namespace {

class ApplicationShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        app = MosaicryApplication::instance();
        ASSERT_NE(app, nullptr);
        app->openQueuedFiles();
    }
    void TearDown() override { uitest::closeAllWindows(); }

    MainWindow *openedWindow(const QString &path)
    {
        app->openFile(path);
        for (GMainWindow *window : app->windows()) {
            if (window->currentFileName() == QDir::fromNativeSeparators(path))
                return qobject_cast<MainWindow *>(window);
        }
        return nullptr;
    }
    MainWindow *untitledWindow()
    {
        auto *window = new MainWindow;
        window->newProject();
        window->show();
        return window;
    }
    void modify(MainWindow *window)
    {
        window->projectController()->settings()->setChanged(true, "test");
    }
    // Runs the application's event loop until it quits, at most a few seconds: 0 when it quit.
    int runLoop(const std::function<void()> &inside)
    {
        QTimer::singleShot(0, app, inside);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(3000);
        return QCoreApplication::exec();
    }

    QTemporaryDir dir;
    MosaicryApplication *app = nullptr;
};

TEST_F(ApplicationShellTest, closingTheLastOfTwoWindowsEndsTheLoopAndRemembersItsFile)
{
    const QString a = uitest::writeProject(dir.path(), "a.mws");
    const QString b = uitest::writeProject(dir.path(), "b.mws");
    MainWindow *first = openedWindow(a);
    MainWindow *second = openedWindow(b);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(app->windowCount(), 2);

    first->closeWindow();
    uitest::settle();
    EXPECT_EQ(app->windowCount(), 1);

    EXPECT_EQ(runLoop([second] { second->closeWindow(); }), 0) << "the loop ends with the last window";
    EXPECT_EQ(app->reopenList(), QStringList{b});
}

TEST_F(ApplicationShellTest, exitWithACancelledPromptKeepsRunningAndReopenListHoldsBothFiles)
{
    MainWindow *first = openedWindow(uitest::writeProject(dir.path(), "a.mws"));
    MainWindow *second = openedWindow(uitest::writeProject(dir.path(), "b.mws"));
    untitledWindow();
    modify(second);
    QStringList seen;
    uitest::answerNextMessageBox(QMessageBox::Cancel, &seen);
    EXPECT_FALSE(app->closeAllWindowsAndQuit());
    uitest::settle();
    EXPECT_FALSE(app->isQuitting());
    EXPECT_EQ(app->windowCount(), 2) << "the first window closed, the modified one stayed";
    EXPECT_TRUE(app->windows().contains(second));
    EXPECT_EQ(app->reopenList(), (QStringList{dir.filePath("a.mws"), dir.filePath("b.mws")}))
        << "untitled windows add nothing";
    EXPECT_TRUE(seen.contains("The document has been modified."));
    Q_UNUSED(first)
}

TEST_F(ApplicationShellTest, exitWithoutWindowsQuitsAtOnce)
{
    EXPECT_EQ(runLoop([this] { EXPECT_TRUE(app->closeAllWindowsAndQuit()); }), 0);
    EXPECT_TRUE(app->reopenList().isEmpty());
}

TEST_F(ApplicationShellTest, openingMatchesWindowsBySpellingOfThePath)
{
    const QString path = uitest::writeProject(dir.path(), "demo.mws");
    MainWindow *window = openedWindow(path);
    ASSERT_NE(window, nullptr);

    struct Case { const char *name; QString spelling; int windowsAfter; };
    const QString detour = dir.path() + "/sub/../demo.mws";
    QDir(dir.path()).mkdir("sub");
    const QList<Case> cases = {
        {"another spelling of the same file", detour, 1},
        {"the same path in capitals: another file, read in a new window that closes again", path.toUpper(), 1},
    };
    for (const Case &c : cases) {
        if (c.spelling == path.toUpper())
            uitest::answerNextMessageBox(QMessageBox::Ok); // no such file here
        app->openFile(c.spelling);
        uitest::settle();
        EXPECT_EQ(app->windowCount(), c.windowsAfter) << c.name;
    }
}

TEST_F(ApplicationShellTest, anUntouchedActiveWindowReceivesTheFileAModifiedOneDoesNot)
{
    MainWindow *untouched = untitledWindow();
    QApplication::setActiveWindow(untouched);
    const QString a = uitest::writeProject(dir.path(), "a.mws");
    app->openFile(a);
    EXPECT_EQ(app->windowCount(), 1);
    EXPECT_EQ(untouched->currentFileName(), a);

    MainWindow *changed = untitledWindow();
    modify(changed);
    QApplication::setActiveWindow(changed);
    app->openFile(uitest::writeProject(dir.path(), "b.mws"));
    EXPECT_EQ(app->windowCount(), 3);
    EXPECT_TRUE(changed->currentFileName().isEmpty());
}

TEST_F(ApplicationShellTest, openingAnOpenFileFromAnUntouchedWindowClosesTheUntouchedOne)
{
    const QString a = uitest::writeProject(dir.path(), "a.mws");
    MainWindow *shown = openedWindow(a);
    MainWindow *untouched = untitledWindow();
    QApplication::setActiveWindow(untouched);
    app->openFile(a);
    uitest::settle();
    EXPECT_EQ(app->windows(), QList<GMainWindow *>{shown});
}

TEST_F(ApplicationShellTest, queuedFilesOpenInOrderAndRequestsDuringADialogWait)
{
    const QString a = uitest::writeProject(dir.path(), "a.mws");
    const QString b = uitest::writeProject(dir.path(), "b.mws");
    QDialog dialog;
    QTimer::singleShot(0, &dialog, [&] {
        app->openFile(a);
        EXPECT_EQ(app->windowCount(), 0) << "nothing opens behind a modal dialog";
        app->openFile(b);
        QTimer::singleShot(50, &dialog, &QDialog::accept);
    });
    dialog.exec();
    EXPECT_TRUE(QTest::qWaitFor([this] { return app->windowCount() == 2; }, 3000));
    ASSERT_EQ(app->windowCount(), 2) << "the requests were kept until the dialog closed";
    EXPECT_EQ(app->windows().at(0)->currentFileName(), a);
    EXPECT_EQ(app->windows().at(1)->currentFileName(), b);
}

// While the program runs, stored defaults that cannot be used are reported in the warning box,
// and the new project falls back to the built-in defaults.
TEST_F(ApplicationShellTest, unusableStoredDefaultsShowTheWarningBoxWhileRunning)
{
    GlobalSettings().setValue(QStringLiteral("defaultSettings"), QStringLiteral("not a data file"));
    QStringList seen;
    QString format;
    uitest::answerNextMessageBox(QMessageBox::Ok, &seen);
    QTimer::singleShot(0, app, [&format] {
        ProjectController controller;
        SettingsReaderWriter::staticNew(controller.settings(), QStringLiteral("spritesheet-only"));
        format = controller.settings()->dataFormat();
        QCoreApplication::exit(0);
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    const int result = app->runGui();
    GlobalSettings().remove(QStringLiteral("defaultSettings"));
    EXPECT_EQ(result, 0);
    ASSERT_GE(seen.size(), 3);
    EXPECT_EQ(seen.at(1), QStringLiteral("Failed to load default settings"));
    EXPECT_TRUE(seen.at(2).contains(QStringLiteral("Use \"Save defaults\" to update your default settings!")));
    EXPECT_EQ(format, QStringLiteral("spritesheet-only"));
}

TEST_F(ApplicationShellTest, startupQueueOpensInOrderAndIsEmptiedOnce)
{
    const QString a = uitest::writeProject(dir.path(), "a.mws");
    const QString b = uitest::writeProject(dir.path(), "b.mws");
    app->queueOpenFile(b);
    app->queueOpenFile(a);
    app->openQueuedFiles();
    ASSERT_EQ(app->windowCount(), 2);
    EXPECT_EQ(app->windows().at(0)->currentFileName(), b);
    EXPECT_EQ(app->windows().at(1)->currentFileName(), a);
    EXPECT_TRUE(app->openQueue().isEmpty());
}

TEST_F(ApplicationShellTest, aboutShowsTheBoxUnlessTheCrashHookIsSetExactly)
{
    qputenv("qrv_trigger_crash", "TRUE");
    bool shown = false;
    QTimer::singleShot(100, app, [&shown] {
        if (QWidget *about = QApplication::activeModalWidget()) {
            shown = about->windowTitle() == "About Mosaicry";
            about->close();
        }
    });
    QMetaObject::invokeMethod(app, "showAbout");
    qunsetenv("qrv_trigger_crash");
    EXPECT_TRUE(shown) << "only the exact value \"true\" arms the hook";
}

TEST_F(ApplicationShellTest, windowMenuListsEveryWindowAndChecksTheActiveOne)
{
    MainWindow *named = openedWindow(uitest::writeProject(dir.path(), "R&D.mws"));
    ASSERT_NE(named, nullptr);
    MainWindow *first = untitledWindow();
    MainWindow *second = untitledWindow();
    QApplication::setActiveWindow(second);
    app->updateWindowMenu();
    const QList<QAction *> entries = app->windowMenu()->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.at(0)->text(), dir.filePath("R&&D.mws")) << "a file name's & stays visible";
    EXPECT_EQ(entries.at(1)->text(), "untitled document");
    EXPECT_EQ(entries.at(2)->text(), "untitled document 2") << "two new documents are told apart";
    EXPECT_FALSE(entries.at(1)->isChecked());
    EXPECT_TRUE(entries.at(2)->isChecked());
    Q_UNUSED(first)
}

QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

TEST_F(ApplicationShellTest, standardMenusOfTheProjectWindow)
{
    MainWindow *window = untitledWindow();
    const QStringList file = menuTexts(window->fileMenu());
    ASSERT_GE(file.size(), 4);
    EXPECT_EQ(file.mid(file.size() - 4),
              (QStringList{"Preferences...", "Install Command Line Tool", "-", "E&xit"}));
    EXPECT_EQ(file.mid(0, 3), (QStringList{"&New project", "&Open project...", "Open recent"}));
    EXPECT_EQ(menuTexts(window->helpMenu()).value(0), "&About Mosaicry");
    for (QAction *action : window->fileMenu()->actions())
        EXPECT_EQ(action->isSeparator() || action->menu() || action->menuRole() != QAction::TextHeuristicRole, true);
    EXPECT_EQ(app->applicationMenuActions().size(), 4);
    for (QAction *action : app->applicationMenuActions())
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
}

TEST_F(ApplicationShellTest, activeMainWindowIgnoresDialogs)
{
    MainWindow *window = untitledWindow();
    QApplication::setActiveWindow(window);
    EXPECT_EQ(activeMainWindow(), window);
    QDialog dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(activeMainWindow(), nullptr);
}

} // namespace

// A later launch's files reach the running program through its hand-over socket, each opened as
// any other file is; the socket lives in this test's own runtime folder.
TEST_F(ApplicationShellTest, filesHandedOverByALaterLaunchOpenInTheRunningProgram)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    // The test program's own arguments name no file: it becomes the program later launches use.
    EXPECT_FALSE(app->handOverToRunningInstance());

    const QString a = uitest::writeProject(dir.path(), "a.mws");
    const QString b = uitest::writeProject(dir.path(), "b.mws");
    // The later launch blocks on its answer, so it runs beside this program's event loop.
    auto answer = std::async(std::launch::async, [&] { return SingleInstanceChannel().sendOpenRequest({a, b}); });
    while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(answer.get(), SingleInstanceChannel::Answer::Accepted);
    uitest::settle();
    QStringList opened;
    for (GMainWindow *window : app->windows())
        opened << window->currentFileName();
    EXPECT_EQ(opened, (QStringList{a, b}));

    if (savedRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
}
