/*
 * Tests the start screen's Quick scene through the widget container it makes for itself. The tests
 * cover the resource it loads, the named items it shows, the signals its buttons and drops emit,
 * how wide the container asks to be, scrolling on a short window, and that building and resizing
 * log no binding loop. Each fixture test builds a new view and container, and looks items up by
 * object name through the visual item tree. The software scene backend is chosen before any scene
 * is made, both for the fixture suite and for the separate log test.
 */
#include "UiTestSupport.h"

#include "exporters/DataExporterRegistry.h"
#include "ui/StartupWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class StartScreen : public ::testing::Test
{
protected:
    // Runs once before the suite, ahead of any view, so every scene of these tests is drawn by Qt
    // Quick's software renderer.
    static void SetUpTestSuite() { qputenv("QT_QUICK_BACKEND", "software"); }

    // Each test gets a new container under parent. When parent is destroyed at the end of the
    // fixture it takes the container, and with it the view.
    void SetUp() override { container = view.createContainer(&parent); }

    // Repeated items are children of their visual parent only.
    static QObject *findItem(QQuickItem *item, const QString &name)
    {
        // Depth-first in visual-child order: the first match in that order wins, and the result is
        // nullptr when no item carries the name.
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QObject *found = findItem(child, name))
                return found;
        return nullptr;
    }
    QObject *find(const char *name) const { return findItem(view.rootObject(), QString::fromLatin1(name)); }

    // The container owns the view.
    QWidget parent;
    // Made with new and never deleted here: members are destroyed in reverse order, so parent goes
    // last and its container deletes the view.
    StartupWidget &view = *new StartupWidget;
    QWidget *container = nullptr;
};

TEST_F(StartScreen, theSceneComesFromTheEmbeddedResourcesOnly)
{
    // value(0) yields an empty error when the list is empty, so the message is blank on success.
    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    EXPECT_EQ(view.source(), QUrl("qrc:/qml/StartupView.qml"));
    // No import path may lie under the program's own folder, so QML placed beside the executable
    // can never replace the embedded scene.
    const QString programDir = QDir::cleanPath(QCoreApplication::applicationDirPath());
    for (const QString &path : view.engine()->importPathList())
        EXPECT_FALSE(QDir::cleanPath(path).startsWith(programDir)) << path.toStdString();
}

TEST_F(StartScreen, showsFiveFrameworkTilesAndTheNumberOfFormats)
{
    ASSERT_EQ(view.status(), QQuickView::Ready);
    // Tiles are found by an object name equal to the exporter id.
    for (const char *id : {"unity-texture2d", "cocos2d-x", "phaser", "pixijs4", "godot-spritesheet"})
        EXPECT_NE(find(id), nullptr) << id;
    // The label must state the count of every exporter in the registry, not only the five tiles.
    const int count = int(DataExporterRegistry::instance()->sortedByName().size());
    EXPECT_EQ(find("notInListButton")->property("text").toString(), QString("Show all frameworks (%1)").arg(count));
    EXPECT_EQ(find("spriteSheetOnlyButton")->property("text").toString(), "No, I just want to create sprite sheets");
}

TEST_F(StartScreen, buttonsChooseTheFormatOrOpenTheFullList)
{
    ASSERT_EQ(view.status(), QQuickView::Ready);
    QSignalSpy exporter(&view, &StartupWidget::setExporter);
    QSignalSpy selector(&view, &StartupWidget::showFrameworkSelector);
    // Calls each item's clicked signal directly, with no mouse events, so the test does not depend
    // on layout or hit testing.
    QMetaObject::invokeMethod(find("pixijs4"), "clicked");
    QMetaObject::invokeMethod(find("spriteSheetOnlyButton"), "clicked");
    QMetaObject::invokeMethod(find("notInListButton"), "clicked");
    // Only the tile and the sheet-only button emit setExporter. The full-list button emits
    // showFrameworkSelector instead.
    ASSERT_EQ(exporter.count(), 2);
    EXPECT_EQ(exporter[0][0].toString(), "pixijs4");
    EXPECT_TRUE(exporter[0][1].toBool());
    EXPECT_EQ(exporter[1][0].toString(), "spritesheet-only");
    EXPECT_EQ(selector.count(), 1);
}

TEST_F(StartScreen, droppedFilesAreAddedAndPlainTextIsIgnored)
{
    QSignalSpy added(&view, &StartupWidget::addFiles);
    QSignalSpy hidden(&view, &StartupWidget::hideWidget);

    // Plain text is refused at the entry, and a drop sent regardless must add nothing and hide
    // nothing.
    QMimeData text;
    text.setText("hello");
    QDragEnterEvent textEnter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(container, &textEnter);
    EXPECT_FALSE(textEnter.isAccepted());
    QDropEvent textDrop(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(container, &textDrop);
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(hidden.count(), 0);

    QTemporaryDir dir;
    QMimeData files;
    // The path only has to be a local file URL inside the temporary folder; no file is created
    // there.
    files.setUrls({QUrl::fromLocalFile(dir.filePath("walk"))});
    // A drop reaches the widget that accepted the drag.
    QDragEnterEvent fileEnter(QPoint(5, 5), Qt::CopyAction | Qt::LinkAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(container, &fileEnter);
    EXPECT_TRUE(fileEnter.isAccepted());
    // Of the offered copy and link actions, the container proposes link.
    EXPECT_EQ(fileEnter.dropAction(), Qt::LinkAction);
    // The drop offers only copy and is still taken: one addFiles with the local path, then one
    // hideWidget.
    QDropEvent fileDrop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(container, &fileDrop);
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added[0][0].toStringList(), QStringList{dir.filePath("walk")});
    EXPECT_EQ(hidden.count(), 1);
}

TEST_F(StartScreen, aHiddenContainerNeedsNoWidth)
{
    parent.resize(900, 600);
    parent.show();
    container->show();
    // A shown container gets a positive minimum width, and hiding it must bring that back to zero.
    view.updateMinimumWidth();
    EXPECT_GT(container->minimumWidth(), 0);
    container->hide();
    EXPECT_EQ(container->minimumWidth(), 0);
}

// At double scale on a small screen the start screen is a few hundred pixels tall: its heading
// and its last choices scroll into view by the wheel and by the keys.
TEST_F(StartScreen, aShortStartScreenScrollsToItsLastChoice)
{
    ASSERT_EQ(view.status(), QQuickView::Ready);
    parent.resize(480, 200);
    container->resize(480, 200);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QQuickItem *root = view.rootObject();
    // Waits until the root item has taken the container's 200 pixel height before measuring
    // anything.
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->height() == 200; }));
    auto *last = qobject_cast<QQuickItem *>(find("spriteSheetOnlyButton"));
    auto *heading = qobject_cast<QQuickItem *>(find("startHeading"));
    ASSERT_NE(last, nullptr);
    ASSERT_NE(heading, nullptr);
    // Checks only the vertical extent in root coordinates: an item counts as shown when its whole
    // box lies between 0 and the root's height.
    const auto shown = [&](QQuickItem *item) {
        const QRectF box = item->mapRectToItem(root, QRectF(0, 0, item->width(), item->height()));
        return box.top() >= 0 && box.bottom() <= root->height();
    };
    EXPECT_TRUE(shown(heading)) << "the heading shows whole at first";
    // Half a pixel of slack absorbs rounding between text metrics and item width.
    EXPECT_LE(heading->property("contentWidth").toReal(), heading->width() + 0.5) << "the heading is not cut sideways";
    EXPECT_FALSE(shown(last)) << "the window is short enough to need scrolling";

    const QPointF centre(240, 100);
    const auto wheelDown = [&] {
        // A negative vertical angle delta of 120 is one wheel notch downward, sent to the view's
        // window.
        QWheelEvent wheel(centre, view.mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &wheel);
    };
    // qWaitFor polls until its default timeout. Each poll sends one more notch while the last
    // choice is still off screen, so the number of notches follows the content height.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        if (!shown(last))
            wheelDown();
        return shown(last);
    })) << "the wheel scrolls to the last choice";

    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(heading); })) << "Home scrolls back to the heading";
    EXPECT_FALSE(shown(last));
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(last); })) << "End scrolls to the last choice";
    // The container must take focus by Tab, or Home and End would never reach the scene.
    EXPECT_TRUE(container->focusPolicy() & Qt::TabFocus) << "the keys reach the screen";
}

// Global because the handler below is a capture-less lambda converted to a plain function pointer.
QStringList gQmlMessages;

TEST(StartScreenLog, buildingAndNarrowingTheSceneLogsNoBindingLoop)
{
    // This test is outside the fixture suite, so it sets the backend itself.
    qputenv("QT_QUICK_BACKEND", "software");
    gQmlMessages.clear();
    // Every message of every type is collected. The previous handler is put back afterwards.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { gQmlMessages << message; });
    {
        // The scope ends before the handler is restored, so messages logged while parent,
        // container and view are torn down are checked too.
        QWidget parent;
        auto *view = new StartupWidget;
        QWidget *container = view->createContainer(&parent);
        parent.resize(900, 600);
        container->resize(900, 600);
        parent.show();
        // Narrows the scene to 320 pixels and widens it again, running the event loop five times
        // after each resize so bindings have time to re-evaluate.
        for (int width : {900, 320, 900}) {
            container->resize(width, 600);
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
        }
    }
    qInstallMessageHandler(previous);
    for (const QString &message : std::as_const(gQmlMessages))
        EXPECT_FALSE(message.contains("Binding loop")) << message.toStdString();
}

} // namespace
