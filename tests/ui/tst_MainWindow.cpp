// The project window as a whole: its actions follow the sprite selection, the centre switches
// between sheet and sprite editor, F4 opens independent splitter windows, and an untitled
// window's state carries over to the next one.
#include "SpriteTreeFixture.h"
#include "UiTestSupport.h"

#include "qrv_tools/core/GLogServer.h"
#include "qrv_tools/core/GSettings.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "exporters/DataExporter.h"
#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "packer/PackerJobListener.h"
#include "ui/Global.h"
#include "ui/MainWindowController.h"
#include "settings/ContentProtection.h"
#include "splitter/TextureSplitterWindow.h"
#include "qrv_tools/widgets/ZoomWidget.h"
#include "ui/AnimationPreviewer.h"
#include "ui/SpriteEditor.h"
#include "ui/SpriteSheetEditor.h"
#include "ui/SpriteSheetGraphicsView.h"
#include "ui/SpriteEditorGraphicsView.h"
#include "ui/StatusBar.h"
#include "ui/ItemSelectionModel.h"
#include "ui/MainWindow.h"
#include "ui/PresentationModel.h"
#include "ui/TreeItem.h"
#include "ui/TreeModel.h"
#include "ui/UiProjectController.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Each test gets a new MainWindow with a new project, and TearDown closes every window, including
// any the test opened.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MosaicryApplication::instance()->openQueuedFiles();
        window = new MainWindow;
        window->newProject();
    }
    void TearDown() override { uitest::closeAllWindows(); }

    // Finds the first child action whose text matches exactly, ellipsis included. A missing one
    // records a failure and gives null.
    QAction *action(const QString &text)
    {
        for (QAction *candidate : window->findChildren<QAction *>())
            if (candidate->text() == text)
                return candidate;
        ADD_FAILURE() << "no action " << qPrintable(text);
        return nullptr;
    }
    // Sprites a.png, b.png in sheet s1 and c.png in s2 of the window's own project.
    void fillTwoSheets()
    {
        // project.settings points at the window's own settings, so the files added below change
        // the window's project.
        project.settings = window->projectController()->settings();
        project.settings->addFiles("s1", {project.image("a.png"), project.image("b.png")});
        project.settings->addFiles("s2", {project.image("c.png")});
        project.settings->setMultiPackMode(SettingsBaseEnums::MultiPackManual);
        // Fills the tree from the scan, so item() can find "a.png" or "s1" by text.
        model()->syncSpriteList(project.scan(), project.spriteSettings());
    }
    TreeModel *model() { return window->presentationModel()->treeModel().data(); }
    TreeItem *item(const QString &text)
    {
        for (TreeItem *candidate : model()->allItems())
            if (candidate->text() == text)
                return candidate;
        ADD_FAILURE() << "no tree item " << qPrintable(text);
        return nullptr;
    }
    void select(const QStringList &texts)
    {
        QList<TreeItem *> items;
        for (const QString &text : texts)
            items << item(text);
        // Replaces the whole selection. An empty list clears it.
        window->presentationModel()->selectionModel()->setSelectedItems(items);
    }

    uitest::SpriteProject project;
    MainWindow *window = nullptr;
};

TEST_F(MainWindowTest, menusInOrder)
{
    QStringList titles;
    for (QAction *menu : window->menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&View", "&Tools", "&Window", "&Help"}));
}

TEST_F(MainWindowTest, addAndRemoveActionsFollowTheSelection)
{
    EXPECT_TRUE(action("Add sprites...")->isEnabled()) << "an empty tree adds to \"default\"";
    EXPECT_TRUE(action("Add smart folder...")->isEnabled());
    EXPECT_FALSE(action("Remove sprites")->isEnabled());

    fillTwoSheets();
    struct Case { const char *name; QStringList selected; bool add; bool remove; };
    // With no selection, or a selection that spans two sheets, there is no single target sheet.
    // Add turns off there, while remove needs only some selection.
    const QList<Case> cases = {
        {"two sheets, nothing selected", {}, false, false},
        {"sprites of one sheet", {"a.png", "b.png"}, true, true},
        {"sprites of two sheets", {"a.png", "c.png"}, false, true},
        {"one sheet itself", {"s2"}, true, true},
    };
    for (const Case &c : cases) {
        // Names the case in each failure, because the checks below repeat once per case.
        SCOPED_TRACE(c.name);
        select(c.selected);
        EXPECT_EQ(action("Add sprites...")->isEnabled(), c.add);
        EXPECT_EQ(action("Add smart folder...")->isEnabled(), c.add);
        EXPECT_EQ(action("Remove sprites")->isEnabled(), c.remove);
    }
}

TEST_F(MainWindowTest, spriteSettingsTwiceReturnsToTheSheet)
{
    QStackedWidget *centre = window->centreStack();
    // Page 0 is the sheet and page 1 is the sprite editor.
    ASSERT_EQ(centre->currentIndex(), 0);
    ZoomWidget *zoom = window->mainStatusBar()->zoomWidget();
    SpriteEditorGraphicsView *spriteView = window->spriteEditor()->view();
    action("Sprite settings")->trigger();
    EXPECT_EQ(centre->currentIndex(), 1);
    EXPECT_TRUE(window->presentationModel()->isSpriteEditorVisible());
    // Emitting the signal directly stands for the user moving the zoom control.
    emit zoom->zoomScaleChanged(2.0);
    EXPECT_DOUBLE_EQ(spriteView->zoomValue(), 2.0) << "the zoom control drives the sprite editor";

    action("Sprite settings")->trigger();
    EXPECT_EQ(centre->currentIndex(), 0);
    EXPECT_FALSE(window->presentationModel()->isSpriteEditorVisible());
    emit zoom->zoomScaleChanged(4.0);
    EXPECT_DOUBLE_EQ(spriteView->zoomValue(), 2.0) << "back on the sheet, the sprite editor no longer follows";
}

TEST_F(MainWindowTest, f4TwiceOpensTwoIndependentSplitterWindows)
{
    window->show();
    // keyClick goes through the window, which must be shown and active for the F4 shortcut to
    // fire.
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_F4);
    QTest::keyClick(window, Qt::Key_F4);
    QList<TextureSplitterWindow *> splitters;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *splitter = qobject_cast<TextureSplitterWindow *>(widget); splitter && splitter->isVisible())
            splitters << splitter;
    ASSERT_EQ(splitters.size(), 2);
    for (TextureSplitterWindow *splitter : splitters)
        EXPECT_EQ(splitter->parent(), nullptr);
    // The splitters have no parent, so closing the main window would not delete them. They are
    // deleted here so later tests count no leftovers.
    qDeleteAll(splitters);
}

TEST_F(MainWindowTest, previewAnimsTogglesThePreviewer)
{
    window->show();
    AnimationPreviewer *previewer = window->animationPreviewer();
    EXPECT_FALSE(previewer->isVisible());
    action("Preview Anims")->trigger();
    EXPECT_TRUE(previewer->isVisible());
    action("Preview Anims")->trigger();
    EXPECT_FALSE(previewer->isVisible());
}

TEST_F(MainWindowTest, untitledWindowStateComesBackInTheNextWindow)
{
    // Clears any stored state first, so the values read later can only come from this window's
    // close.
    GSettings().remove("windowSettings");
    window->show();
    // Inside the offscreen screen: a larger window is shrunk to fit when it is shown.
    window->resize(760, 520);
    auto *splitter = window->findChild<QSplitter *>("mainWindowSplitter");
    ASSERT_NE(splitter, nullptr);
    splitter->setSizes({250, 500});
    QApplication::processEvents();
    // Sizes are read back after processEvents rather than taken from {250, 500}, since the
    // splitter may adjust what was asked.
    const QList<int> sizes = splitter->sizes();
    // closeWindow returns true when the window actually closed. Closing stores the geometry and
    // splitter state checked below.
    EXPECT_TRUE(window->closeWindow());
    uitest::settle();

    GSettings settings;
    EXPECT_TRUE(settings.contains("windowSettings/geometry"));
    EXPECT_TRUE(settings.contains("windowSettings/mainWindowSplitter"));

    window = new MainWindow;
    window->newProject();
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(760, 520));
    EXPECT_EQ(window->findChild<QSplitter *>("mainWindowSplitter")->sizes(), sizes);
}

// Moved to another screen, the window has the editor ask again for the room its column may take,
// told by the native window's screenChanged.
TEST_F(MainWindowTest, anotherScreenHasTheEditorAskForItsRoomAgain)
{
    window->resize(1300, 750);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    SpriteSheetEditor *editor = window->sheetEditor();
    editor->showAdvancedSettings();
    int asked = 0;
    // Every call to the room callback counts as one ask. QWIDGETSIZE_MAX offers unlimited room, so
    // the answer itself changes nothing.
    editor->setRoom([&asked] {
        ++asked;
        return int(QWIDGETSIZE_MAX);
    });
    // Once the new project's first pack has settled, nothing asks while nothing changes.
    ASSERT_TRUE(QTest::qWaitFor(
        [&asked] {
            // Each try resets the count and settles once. It succeeds only when a whole settle
            // passes with no ask, and it gives up after 10 s.
            asked = 0;
            uitest::settle();
            return asked == 0;
        },
        10000));

    ASSERT_TRUE(window->windowHandle());
    // The same screen is passed, so only the signal changes, not the geometry.
    emit window->windowHandle()->screenChanged(window->screen());
    uitest::settle();
    EXPECT_GT(asked, 0);
    // Clears the callback, which captures the local asked by reference and must not be called
    // after the test returns.
    editor->setRoom({});
}

TEST_F(MainWindowTest, anOpenedProjectWithSpritesShowsItsSheet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sprites.mws");
    // The sprite goes into the first window's project before it is written, so the opened document
    // has something to show.
    window->projectController()->settings()->addFiles("s1", {project.image("a.png")});
    ASSERT_TRUE(window->writeDocument(path));

    auto *opened = new MainWindow;
    ASSERT_TRUE(opened->readDocument(path));
    SpriteSheetEditor *sheet = opened->sheetEditor();
    // The centre stack's current page must contain the sheet view.
    EXPECT_TRUE(sheet->centerStack()->currentWidget()->isAncestorOf(sheet->sheetView()))
        << "the sheet shows, not the drop hint or the start screen";
}

TEST_F(MainWindowTest, aProjectKeyNeverReachesTheApplicationStore)
{
    // Only the key popup may store keys, and only through the secret setters.
    // Fresh, so no other test's stored key can be taken for a leak.
    const QString key = QUuid::createUuid().toString(QUuid::Id128);
    window->projectController()->settings()->contentProtection()->setKey(key);
    QTemporaryDir dir;
    const QString project = dir.filePath("keyed.mws");
    window->show();
    ASSERT_TRUE(window->writeDocument(project));
    window->setCurrentFileName(project);
    EXPECT_TRUE(window->closeWindow());
    uitest::settle();

    // Walks every file under the settings folder and its subfolders, skipping the project file
    // itself and any file that cannot be opened.
    QDirIterator files(uitest::settingsFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.fileName() == project || !file.open(QIODevice::ReadOnly))
            continue;
        // Searches the raw bytes, so the key is caught whatever format the file uses.
        EXPECT_FALSE(file.readAll().contains(key.toLatin1())) << qPrintable(file.fileName());
    }
}

// A format that is registered but cannot make an exporter (a broken exporter folder, a
// plug-in that failed) must end the window's background packing with an error, not a crash.
class FormatWithoutExporter : public DataExporterInfo
{
public:
    FormatWithoutExporter()
        : DataExporterInfo(QStringLiteral("test-window-no-exporter"), QStringLiteral("No Exporter"), QString())
    {
    }
    // Returns a null exporter, which the packing must turn into an error.
    QSharedPointer<DataExporter> createExporter() const override { return {}; }
};

struct ErrorRecorder : PackerJobListener
{
    // Keeps every message, so the check can list all of them if the expected one is absent.
    void error(const QString &message) override { errors << message; }
    QStringList errors;
};

TEST(MainWindowPacking, aFormatWithoutExporterEndsTheBackgroundJobWithAnError)
{
    // The registry is process-wide, so the format is added only once across tests.
    if (!DataExporterRegistry::instance()->contains(QStringLiteral("test-window-no-exporter")))
        DataExporterRegistry::instance()->add(new FormatWithoutExporter);
    // The last-exporter setting persists across tests, so its current value is saved here and
    // restored at the end.
    const QString previous = GlobalSettings().lastExporter(QStringLiteral("spritesheet-only"));
    GlobalSettings().setLastExporter(QStringLiteral("test-window-no-exporter"));
    ErrorRecorder recorder;
    {
        auto *window = new MainWindow;
        window->controller()->global()->addPackerListener(&recorder);
        window->newProject();
        // A new project takes the last-used exporter as its data format.
        ASSERT_EQ(window->dataFormat(), "test-window-no-exporter");
        // An empty settings change sets off the background packing.
        window->controller()->global()->onSettingsChanged(QString());
        (void)QTest::qWaitFor([&] { return !recorder.errors.isEmpty(); }, 30000);
        EXPECT_TRUE(recorder.errors.contains("Unknown exporter")) << qPrintable(recorder.errors.join('|'));
        // Closes the window before the old setting returns and while recorder, registered by its
        // address, is still alive.
        uitest::closeAllWindows();
    }
    GlobalSettings().setLastExporter(previous);
}

} // namespace
