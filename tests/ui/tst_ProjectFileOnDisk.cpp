// A project file changed on disk behind the window's back: reloaded when the window has no
// edits of its own, asked about before a save would overwrite it, and looked at again when the
// file is opened a second time. A reload leaves the window as an open of the file would.
#include "UiTestSupport.h"
#include "common/TestUtils.h"

#include "packer/PackerJobListener.h"
#include "qrv_tools/core/SharedConstants.h"
#include "settings/IndividualSpriteSettingsMap.h"
#include "settings/ProjectController.h"
#include "settings/Settings.h"
#include "settings/SettingsReaderWriter.h"
#include "sprites/PackedSprite.h"
#include "sprites/PackedTexture.h"
#include "ui/Global.h"
#include "ui/MainWindow.h"
#include "ui/ItemSelectionModel.h"
#include "ui/MainWindowController.h"
#include "ui/PresentationModel.h"
#include "ui/SpriteEditor.h"
#include "ui/SpriteEditorScene.h"
#include "ui/SpriteEditorSideBar.h"
#include "ui/SpriteSheetEditor.h"
#include "ui/SpriteSheetScene.h"
#include "ui/SpriteSidebar.h"
#include "ui/SpriteTreeView.h"
#include "ui/TreeItem.h"
#include "ui/TreeModel.h"
#include "ui/UiProjectController.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace {

// What another program does: read the file, change the shape padding, write it back.
void changePaddingOnDisk(const QString &path, unsigned padding)
{
    ProjectController other;
    QString warnings;
    SettingsReaderWriter::staticLoad(other.settings(), path, warnings);
    other.settings()->setShapePadding(padding);
    SettingsReaderWriter::save(path, other.settings());
}

unsigned paddingOnDisk(const QString &path)
{
    ProjectController reader;
    QString warnings;
    SettingsReaderWriter::staticLoad(reader.settings(), path, warnings);
    return reader.settings()->shapePadding();
}

class ProjectFileOnDiskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        MosaicryApplication::instance()->openQueuedFiles();
        path = uitest::writeProject(dir.path(), "p.mws");
        ASSERT_NE(paddingOnDisk(path), 7u);
    }
    void TearDown() override { uitest::closeAllWindows(); }

    MainWindow *openWindow()
    {
        auto *window = new MainWindow;
        EXPECT_TRUE(window->loadDocument(path));
        window->show();
        return window;
    }
    static unsigned padding(MainWindow *window) { return window->projectController()->settings()->shapePadding(); }
    static void edit(MainWindow *window, unsigned value)
    {
        window->projectController()->settings()->setShapePadding(value);
        ASSERT_TRUE(window->isModified());
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(ProjectFileOnDiskTest, aSaveOverAChangedFileAsksFirst)
{
    struct Case { const char *name; QMessageBox::StandardButton answer; unsigned diskAfter; unsigned windowAfter; bool modifiedAfter; };
    const QList<Case> cases = {
        {"Overwrite writes the window's settings", QMessageBox::Save, 3, 3, false},
        {"Reload takes the disk's settings and writes nothing", QMessageBox::Discard, 7, 7, false},
        {"Cancel writes nothing and keeps the edits", QMessageBox::Cancel, 7, 3, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        uitest::closeAllWindows();
        path = uitest::writeProject(dir.path(), "p.mws");
        MainWindow *window = openWindow();
        edit(window, 3);
        changePaddingOnDisk(path, 7);
        QStringList seen;
        uitest::answerNextMessageBox(c.answer, &seen);
        window->save();
        EXPECT_TRUE(seen.contains("p.mws has been changed on disk since this window last read or saved it."))
            << seen.join(" | ").toStdString();
        EXPECT_EQ(paddingOnDisk(path), c.diskAfter);
        EXPECT_EQ(padding(window), c.windowAfter);
        EXPECT_EQ(window->isModified(), c.modifiedAfter);
    }
}

TEST_F(ProjectFileOnDiskTest, aSaveOverItsOwnLastWriteDoesNotAsk)
{
    MainWindow *window = openWindow();
    edit(window, 3);
    window->save();
    EXPECT_EQ(paddingOnDisk(path), 3u) << "the file as loaded is written without a question";
    edit(window, 4);
    window->save();
    EXPECT_EQ(paddingOnDisk(path), 4u) << "nor after the window's own save";
    QFile::remove(path);
    edit(window, 5);
    window->save();
    EXPECT_EQ(paddingOnDisk(path), 5u) << "a file that was removed is written again";
}

TEST_F(ProjectFileOnDiskTest, twoWindowsOnOneFileNeverOverwriteEachOtherUnasked)
{
    // A second program (its own settings folder) is a second window over the same file.
    MainWindow *first = openWindow();
    MainWindow *second = openWindow();
    edit(first, 3);
    edit(second, 9);
    first->save();
    ASSERT_EQ(paddingOnDisk(path), 3u);
    QStringList seen;
    uitest::answerNextMessageBox(QMessageBox::Cancel, &seen);
    second->save();
    EXPECT_FALSE(seen.isEmpty()) << "the second save asked";
    EXPECT_EQ(paddingOnDisk(path), 3u) << "the first window's save survives";
}

TEST_F(ProjectFileOnDiskTest, anUnmodifiedWindowReloadsAChangedFileAndSaysSo)
{
    MainWindow *window = openWindow();
    changePaddingOnDisk(path, 7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return padding(window) == 7; }, 5000)) << "the change was picked up";
    EXPECT_FALSE(window->isModified());
    EXPECT_EQ(window->statusBar()->currentMessage(), "p.mws was changed on disk and has been reloaded.");

    // Once more: the file replaced by a rename stays watched.
    changePaddingOnDisk(path, 8);
    EXPECT_TRUE(QTest::qWaitFor([&] { return padding(window) == 8; }, 5000));
}

TEST_F(ProjectFileOnDiskTest, aModifiedWindowKeepsItsEditsAndWarnsInTheStatusBar)
{
    MainWindow *window = openWindow();
    edit(window, 3);
    changePaddingOnDisk(path, 7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->statusBar()->currentMessage().isEmpty(); }, 5000));
    EXPECT_EQ(window->statusBar()->currentMessage(),
              "p.mws has been changed on disk. Saving will ask before overwriting it.");
    EXPECT_EQ(padding(window), 3u);
    EXPECT_TRUE(window->isModified());
}

TEST_F(ProjectFileOnDiskTest, aBrokenFileOnDiskIsReportedOnceAndLeavesTheWindowAlone)
{
    MainWindow *window = openWindow();
    const unsigned before = padding(window);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Settings half written");
    file.close();
    QStringList seen;
    uitest::answerNextMessageBox(QMessageBox::Ok, &seen);
    EXPECT_FALSE(window->checkDocumentOnDisk(false));
    EXPECT_FALSE(seen.isEmpty()) << "the failed reload says why";
    EXPECT_EQ(padding(window), before) << "the window keeps what it had";

    // Another change in the folder wakes the watcher again: the same broken file is not read twice.
    QStringList again;
    uitest::answerNextMessageBox(QMessageBox::Ok, &again);
    EXPECT_FALSE(window->checkDocumentOnDisk(false));
    QMessageBox probe(QMessageBox::Information, "probe", "probe");
    probe.exec(); // takes the answer no second report asked for
    EXPECT_EQ(again, QStringList({"probe", "probe", ""}));
}

TEST_F(ProjectFileOnDiskTest, openingTheOpenFileAgainLooksAtTheDisk)
{
    auto *app = MosaicryApplication::instance();
    app->openFile(path);
    ASSERT_EQ(app->windowCount(), 1);
    auto *window = qobject_cast<MainWindow *>(app->windows().first());
    ASSERT_NE(window, nullptr);

    changePaddingOnDisk(path, 7);
    app->openFile(path);
    EXPECT_EQ(app->windowCount(), 1);
    EXPECT_EQ(padding(window), 7u) << "an unmodified window shows the disk";

    edit(window, 3);
    changePaddingOnDisk(path, 8);
    QStringList seen;
    uitest::answerNextMessageBox(QMessageBox::Cancel, &seen);
    app->openFile(path);
    EXPECT_TRUE(seen.contains("p.mws has been changed on disk.")) << seen.join(" | ").toStdString();
    EXPECT_EQ(padding(window), 3u) << "kept on request";

    uitest::answerNextMessageBox(QMessageBox::Discard, &seen);
    app->openFile(path);
    EXPECT_EQ(padding(window), 8u) << "reloaded on request";
    EXPECT_FALSE(window->isModified());
}

// Follows one window's packing: whether a job runs and every result its sheet view shows.
class PackWatch : public PackerJobListener
{
public:
    explicit PackWatch(MainWindow *window) : mWindow(window)
    {
        window->controller()->global()->addPackerListener(this);
        QObject::connect(window->sheetEditor()->sheetScene(), &SpriteSheetScene::resultShown, &contextObject,
                         [this](PackedResult result) {
                             ++shown;
                             last = result;
                         });
    }
    ~PackWatch() override
    {
        if (mWindow)
            mWindow->controller()->global()->removePackerListener(this);
    }
    void jobStarted() override { mBusy = true; }
    void packerIdle() override { mBusy = false; }

    bool quiet() const
    {
        return !mBusy && !mWindow->controller()->global()->isScanning()
               && !mWindow->sheetEditor()->sheetScene()->isBuilding();
    }
    // A result shown after the first `since` ones, with nothing left to scan, pack or show.
    bool waitForResultAfter(int since)
    {
        return QTest::qWaitFor([&] { return shown > since && quiet(); }, 30000);
    }
    bool waitUntilQuiet()
    {
        return QTest::qWaitFor([&] { return quiet(); }, 30000);
    }

    int shown = 0;
    PackedResult last;

private:
    QPointer<MainWindow> mWindow;
    bool mBusy = false;
};

// Records the critical boxes of unhandled errors and closes them, so a test that must see none
// is told about one instead of waiting for ever.
class CriticalBoxes
{
public:
    CriticalBoxes()
    {
        mConnection = QObject::connect(MosaicryApplication::instance(), &GApplication::criticalError,
                                       [this](const QString &text) { texts << text; });
        QObject::connect(&mCloser, &QTimer::timeout, [] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                    box->done(QMessageBox::Ok);
        });
        mCloser.start(20);
    }
    ~CriticalBoxes() { QObject::disconnect(mConnection); }

    QStringList texts;

private:
    QMetaObject::Connection mConnection;
    QTimer mCloser;
};

QByteArray serialized(const QSharedPointer<Settings> &settings)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SettingsReaderWriter::writeSettings(&buffer, settings);
    return buffer.data();
}

// Sheet sizes and, per sprite, where it lies, turned or not, and its pivot.
QStringList layoutOf(const PackedResult &result)
{
    QStringList lines;
    for (const PackedTexture &sheet : result.textures()) {
        lines << QStringLiteral("sheet %1x%2").arg(sheet.size().width()).arg(sheet.size().height());
        QStringList sprites;
        for (const PackedSprite &sprite : sheet.allSprites()) {
            const QRect frame = sprite.frameRect();
            const QPointF pivot = sprite.pivotPoint(0);
            sprites << QStringLiteral("  %1 at %2,%3 %4x%5 turned %6 pivot %7,%8")
                           .arg(sprite.fullName())
                           .arg(frame.x())
                           .arg(frame.y())
                           .arg(frame.width())
                           .arg(frame.height())
                           .arg(sprite.rotation())
                           .arg(pivot.x())
                           .arg(pivot.y());
        }
        sprites.sort();
        lines += sprites;
    }
    for (const PackedSprite &sprite : result.nonFittingSprites())
        lines << QStringLiteral("not fitting %1").arg(sprite.fullName());
    return lines;
}

class ProjectReloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        constants::setWebSiteAddressOverride(QStringLiteral("https://127.0.0.1:9"));
        MosaicryApplication::instance()->openQueuedFiles();
        const QDir samples(testutils::sourcePath(QStringLiteral("sample/sprites")));
        ASSERT_TRUE(QDir(dir.path()).mkpath("art"));
        for (const char *name : {"hero_1.png", "hero_2.png"})
            ASSERT_TRUE(QFile::copy(samples.filePath(name), dir.filePath(QStringLiteral("art/") + name)));
        for (const char *name : {"hero_3.png", "coin.png"})
            ASSERT_TRUE(QFile::copy(samples.filePath(name), dir.filePath(name)));

        ProjectController project;
        SettingsReaderWriter::staticNew(project.settings(), QStringLiteral("spritesheet-only"));
        project.settings()->addFiles(QStringLiteral("default"), {dir.filePath("art"), dir.filePath("coin.png")});
        project.settings()->setShapePadding(2);
        path = dir.filePath("p.mws");
        SettingsReaderWriter::save(path, project.settings());
    }
    void TearDown() override
    {
        watches.clear();
        uitest::closeAllWindows();
    }

    MainWindow *openWindow(PackWatch **watch)
    {
        auto *window = new MainWindow;
        watches.push_back(std::make_unique<PackWatch>(window));
        *watch = watches.back().get();
        EXPECT_TRUE(window->loadDocument(path));
        window->show();
        EXPECT_TRUE((*watch)->waitForResultAfter(0)) << "the opened project is packed";
        return window;
    }

    // What another program does: read the file, change it, write it back.
    void changeOnDisk(const std::function<void(Settings &)> &change)
    {
        ProjectController other;
        QString warnings;
        SettingsReaderWriter::staticLoad(other.settings(), path, warnings);
        change(*other.settings());
        SettingsReaderWriter::save(path, other.settings());
    }

    // Clicks every row the sprite tree shows, folders included, with the sprite settings open
    // or not: the sprite settings take exactly the sprites below the row, and nothing raises an
    // error. Opening and leaving the sprite settings packs again.
    void clickEveryRowOfTheTree(MainWindow *window, bool openSpriteSettings, const char *when)
    {
        SCOPED_TRACE(when);
        CriticalBoxes boxes;
        SpriteTreeView *view = window->spriteSidebar()->treeView();
        TreeModel *tree = window->presentationModel()->treeModel().data();
        if (openSpriteSettings) {
            action(window, "spriteSettings")->trigger();
            ASSERT_TRUE(window->presentationModel()->isSpriteEditorVisible());
        }
        view->expandAll();
        for (TreeItem *item : tree->allItems()) {
            const QModelIndex index = item->index();
            view->scrollTo(index);
            const QRect row = view->visualRect(index);
            if (!row.isValid())
                continue; // the single sheet is the view's root, not a row
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
            QSet<QString> sprites;
            for (TreeItem *shown : window->presentationModel()->selectionModel()->selectedItems())
                if (!shown->isBranch())
                    sprites << shown->filePath();
            EXPECT_EQ(window->spriteEditor()->sideBar()->adapters().size(), sprites.size())
                << item->text().toStdString();
            EXPECT_EQ(window->spriteEditor()->scene()->spriteItems().size(), sprites.size())
                << item->text().toStdString();
        }
        EXPECT_TRUE(boxes.texts.isEmpty()) << "unhandled error: " << boxes.texts.join("\n").toStdString();
        if (openSpriteSettings) {
            action(window, "spriteSettings")->trigger();
            ASSERT_FALSE(window->presentationModel()->isSpriteEditorVisible());
        }
    }

    static QAction *action(QWidget *window, const char *objectName)
    {
        for (QAction *candidate : window->findChildren<QAction *>())
            if (candidate->objectName() == QLatin1String(objectName))
                return candidate;
        ADD_FAILURE() << "no action " << objectName;
        return new QAction(window);
    }

    QTemporaryDir dir;
    QString path;
    std::vector<std::unique_ptr<PackWatch>> watches;
};

TEST_F(ProjectReloadTest, aReloadLeavesTheWindowAsAnOpenOfTheFileWould)
{
    enum Trigger { ByItself, OverwriteQuestion };
    struct Case { const char *name; Trigger trigger; std::function<void(Settings &)> change; };
    const QString hero1 = dir.filePath("art/hero_1.png");
    const QList<Case> cases = {
        {"a packing setting", ByItself, [](Settings &s) { s.setShapePadding(9); }},
        {"a sprite's pivot", ByItself,
         [hero1](Settings &s) {
             auto record = QSharedPointer<IndividualSpriteSettings>::create();
             record->setPivotPoint(QPointF(0.25, 0.75));
             s.individualSpriteSettings()->insert(GFileName(hero1), record);
         }},
        {"a sprite removed and another added", ByItself,
         [this](Settings &s) {
             s.removeFiles(QStringLiteral("default"), {dir.filePath("coin.png")});
             s.addFiles(QStringLiteral("default"), {dir.filePath("hero_3.png")});
         }},
        {"the Reload answer before a save over the file", OverwriteQuestion,
         [](Settings &s) { s.setShapePadding(0); }},
    };

    PackWatch *watch = nullptr;
    MainWindow *window = openWindow(&watch);
    clickEveryRowOfTheTree(window, true, "after the open");
    ASSERT_TRUE(watch->waitUntilQuiet());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.trigger == OverwriteQuestion) {
            window->projectController()->settings()->setShapePadding(5);
            ASSERT_TRUE(window->isModified());
            ASSERT_TRUE(watch->waitUntilQuiet());
        }
        const int before = watch->shown;
        window->statusBar()->clearMessage(); // the same notice again would not be announced
        QStringList messages;
        const QMetaObject::Connection said =
            QObject::connect(window->statusBar(), &QStatusBar::messageChanged,
                             [&messages](const QString &text) { messages << text; });
        changeOnDisk(c.change);
        if (c.trigger == ByItself) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return messages.contains("p.mws was changed on disk and has been reloaded."); }, 10000))
                << messages.join(" | ").toStdString();
        } else {
            QStringList seen;
            uitest::answerNextMessageBox(QMessageBox::Discard, &seen);
            window->save();
            ASSERT_TRUE(seen.contains("p.mws has been changed on disk since this window last read or saved it."))
                << seen.join(" | ").toStdString();
        }
        QObject::disconnect(said);
        // The tree the window shows the moment it has reloaded is usable too (the sheet view stays
        // in front: opening the sprite settings would pack again by itself).
        clickEveryRowOfTheTree(window, false, "right after the reload");
        ASSERT_TRUE(watch->waitForResultAfter(before)) << "the reloaded project is packed again";

        PackWatch *freshWatch = nullptr;
        MainWindow *fresh = openWindow(&freshWatch);
        EXPECT_EQ(serialized(window->projectController()->settings()).toStdString(),
                  serialized(fresh->projectController()->settings()).toStdString());
        EXPECT_EQ(layoutOf(watch->last).join('\n').toStdString(),
                  layoutOf(freshWatch->last).join('\n').toStdString());
        EXPECT_EQ(window->windowTitle(), fresh->windowTitle());
        EXPECT_FALSE(fresh->isWindowModified());
        EXPECT_FALSE(window->isWindowModified()) << "no unsaved mark in the title";
        EXPECT_FALSE(window->isModified());
        watches.pop_back();
        delete fresh;
        uitest::settle();

        clickEveryRowOfTheTree(window, true, "after the repack");
        ASSERT_TRUE(watch->waitUntilQuiet());
    }
}

} // namespace
