// The project window end to end under a real X server, as a user works with it: the program
// starts as the windowed launcher starts it, over settings of its own; a walk animation is
// dropped on the sheet, edited in the sprite editor, published, saved, changed on disk by another
// program and reloaded, published again, and the project saved on close. Then the saved project
// is opened by the real launcher process and photographed from outside.
// Usage: main_window_run SCREENSHOT_FOLDER MOSAICRY_GUI
// Exit code 0 when every check held.
#include "GalleryPolling.h"
#include "ScreenGrab.h"

#include "app/StartMw.h"
#include "qrv_tools/shell/GApplication.h"
#include "qrv_tools/shell/GFileDialog.h"
#include "qrv_tools/shell/GMainWindow.h"
#include "qrv_tools/shell/GToolBar.h"
#include "settings/IndividualSpriteSettings.h"
#include "settings/IndividualSpriteSettingsMap.h"
#include "settings/ProjectController.h"
#include "settings/Settings.h"
#include "settings/SettingsReaderWriter.h"
#include "ui/AnimationPreviewScene.h"
#include "ui/AnimationPreviewer.h"
#include "ui/ItemSelectionModel.h"
#include "ui/SpriteEditor.h"
#include "ui/SpriteEditorGraphicsView.h"
#include "ui/SpriteEditorScene.h"
#include "ui/SpriteEditorSideBar.h"
#include "ui/SpriteGraphicsItem.h"
#include "qrv_tools/widgets/property_editors/PropertyBoolEdit.h"
#include "qrv_tools/widgets/property_editors/PropertyDoubleSpinboxEdit.h"
#include "ui/MainWindow.h"
#include "ui/SpriteSidebar.h"
#include "ui/SpriteShape.h"
#include "ui/SpriteSheetScene.h"
#include "ui/SpriteSheetGraphicsView.h"
#include "ui/PublishDialog.h"
#include "ui/SpriteSheetEditor.h"
#include "ui/StartupWidget.h"
#include "ui/StatusBar.h"
#include "ui/SpriteTreeView.h"
#include "ui/TreeItem.h"
#include "ui/TreeModel.h"
#include "ui/PresentationModel.h"
#include "ui/UiProjectController.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QQuickItem>
#include <QRegularExpression>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <csignal>
#include <cstdio>
#include <functional>

namespace {

using gallery::projectWindow;
using gallery::visibleMessageBox;

// Folder the screenshots go to; main creates it before the program starts.
QString gShots;
// Temporary home folder. HOME and the XDG variables point into it, so the program's settings, the
// generated sprites, the published data in out/ and the saved project all live under it.
QString gHome;
// Status line right after the walk drop. The repack step waits for a status line that differs from
// it, which shows that the sheet was packed again.
QString gFirstStatus;
QString gWalk;
// Project file path. The file-dialog answerer gives it on each save, the reload steps change it on
// disk, and main finally opens it in the separate launcher.
QString gSaved;
// Status line right after the save. After the on-disk change it tells the packed-again sheet apart
// from the old one.
QString gSavedStatus;
// Shape padding as read back from the saved file. The other program writes this value plus 24, and
// the last reload step sets this value again so that closing has an unsaved edit.
unsigned gSavedPadding = 0;
// Count of failed checks. A failure never stops the run; main's exit code comes from this count.
int gFailures = 0;
// Shared by shoot and main's final outside photograph, so the file names sort in the order the
// photographs were taken.
int gShotNumber = 0;

void check(bool ok, const QString &what)
{
    // Every check prints one line to stderr. Only failures are counted.
    std::fprintf(stderr, "%s: %s\n", ok ? "ok" : "FAILED", qPrintable(what));
    if (!ok)
        ++gFailures;
}

void shoot(const QString &name)
{
    // Lets pending repaints finish, so the photograph shows the last change.
    waitUntilPainted();
    // The number is incremented before formatting, so the first photograph is named like
    // main-window-1-start.png.
    const QString file = QStringLiteral("main-window-%1-%2.png").arg(++gShotNumber).arg(name);
    check(!saveScreenGrab(QDir(gShots).filePath(file)).isNull(), "screenshot " + file);
}

// A step does its work and calls next() when the program may go on, at once or after waiting.
using Next = std::function<void()>;
using Step = std::function<void(Next)>;

// Runs a chain of steps: each step starts from the event loop after the previous one has handed
// over, never nested inside it.
void runSteps(QList<Step> steps)
{
    // An empty list ends the chain without touching the application, so the last step must end the
    // event loop itself.
    if (steps.isEmpty())
        return;
    // The rest of the list is captured by value and passed on through next(). A step that never
    // calls next() stops the chain at that point.
    Step step = steps.takeFirst();
    QTimer::singleShot(0, qApp, [step, steps] {
        // Each step starts on a painted window, so its clicks use the geometry that is on screen.
        waitUntilPainted();
        step([steps] { runSteps(steps); });
    });
}

// Calls action once ready() holds; a failed check after a generous 30 s.
void whenTrue(const QString &what, std::function<bool()> ready, std::function<void()> action)
{
    // On a timeout the event loop ends with code 4 instead of running action. Code 4 is distinct
    // from the 3 and 5 used by the first steps, and main reports the nonzero code as a failed
    // check.
    whenReady(ready, [=](bool held) {
        if (!held) {
            check(false, what);
            QCoreApplication::exit(4);
            return;
        }
        action();
    });
}

// A file drop as the window system delivers it: enter, move, drop.
bool dropFiles(QWidget *target, const QPoint &at, const QStringList &paths)
{
    // The events are sent synchronously with sendEvent, so mime data on the stack outlives all
    // three of them.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    // Whether the enter is accepted is decided by the target's handler. A refused enter ends the
    // drop with false before any move is sent.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    // As the window system does, the move starts with the enter's answer.
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(true);
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return false;
    // The drop takes a QPointF position, unlike the two events before it. Its acceptance is the
    // result the caller checks.
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// Repeater tiles are found through the visual item tree, not the object tree.
QQuickItem *quickItem(QQuickItem *root, const QString &name)
{
    // Depth-first search in pre-order: the root itself first, then each child's whole subtree in
    // turn. A null root, such as a start screen without a root object, gives null.
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = quickItem(child, name))
            return found;
    return nullptr;
}

SpriteSheetScene *sheetScene()
{
    // qobject_cast gives null when the view holds some other kind of scene. The project window
    // must exist.
    return qobject_cast<SpriteSheetScene *>(projectWindow()->sheetEditor()->sheetView()->scene());
}

// The first item whose text matches exactly. For example, "walk" finds the folder row, and
// "walk_1.png" never matches "walk_1_copy.png".
TreeItem *treeItem(const QString &text)
{
    for (TreeItem *item : projectWindow()->presentationModel()->treeModel()->allItems())
        if (item->text() == text)
            return item;
    return nullptr;
}


// The settings are looked up by the file path of the tree item. An empty pointer comes back when
// the tree lacks the item or when the lookup throws anything.
IndividualSpriteSettingsPtr spriteSettings(const QString &text)
{
    TreeItem *item = treeItem(text);
    if (!item)
        return {};
    try {
        return projectWindow()->projectController()->settings()->individualSpriteSettings()->value(
            GFileName(item->filePath()));
    } catch (...) {
        return {};
    }
}

// Compares the action's text as stored. When several of the window's actions carry the same text,
// the first one found wins; none gives null.
QAction *windowAction(const QString &text)
{
    for (QAction *action : projectWindow()->findChildren<QAction *>())
        if (action->text() == text)
            return action;
    return nullptr;
}

// A click on the tree row of a sprite, as the user makes it.
void clickTreeRow(const QString &text, Qt::KeyboardModifiers modifiers)
{
    SpriteTreeView *tree = projectWindow()->spriteSidebar()->treeView();
    TreeItem *item = treeItem(text);
    check(item != nullptr, "the tree shows " + text);
    if (!item)
        return;
    // The row is scrolled into view first, because the rectangle of a row out of view lies outside
    // the viewport and a click there would miss.
    tree->scrollTo(item->index());
    const QRect row = tree->visualRect(item->index());
    // With Qt::ShiftModifier the click extends the selection from the current row, which is how
    // the walk range is selected.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, row.center());
}

// Press, move in small steps and release, in view coordinates of the scene points.
void dragInView(QGraphicsView *view, QPointF from, QPointF to)
{
    // Scene points are mapped to viewport pixels once, using the view's scroll and zoom at the
    // press.
    const QPoint a = view->mapFromScene(from);
    const QPoint b = view->mapFromScene(to);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, a);
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(view->viewport(), a + (b - a) * i / 8);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, b);
}

SpriteGraphicsItem *editorItem(const QString &text)
{
    // Sprite items are paired with the shown tree items by position. This relies on both lists
    // being in the same order; the loop stops at the shorter one.
    SpriteEditorScene *scene = projectWindow()->spriteEditor()->scene();
    const QList<TreeItem *> shown = scene->shownTreeItems();
    const QList<SpriteGraphicsItem *> items = scene->spriteItems();
    for (int i = 0; i < shown.size() && i < items.size(); ++i)
        if (shown.at(i)->text() == text)
            return items.at(i);
    return nullptr;
}

// Selects one sprite in the sprite editor by clicking its frame away from marker and lines.
void clickEditorItem(const QString &text)
{
    SpriteGraphicsItem *item = editorItem(text);
    check(item != nullptr, "the sprite editor shows " + text);
    if (!item)
        return;
    // The click goes to the viewport, in the view's own pixel coordinates mapped from the scene.
    QGraphicsView *view = projectWindow()->spriteEditor()->view();
    const QRectF frame = item->sceneBoundingRect();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(frame.topLeft() + QPointF(3, 3)));
}

QList<Step> steps()
{
    // The first stretch of the run, from the empty window to a repacked sheet after the sprite
    // editor. Each lambda receives the continuation that starts the next step.
    return {
        [](Next next) {
            MainWindow *window = projectWindow();
            check(window != nullptr, "the new-project window opened");
            if (!window) {
                // Without a window the run ends at once with code 3.
                QCoreApplication::exit(3);
                return;
            }
            window->activateWindow();
            check(window->size() == QSize(1300, 750),
                  QStringLiteral("the window is 1300 x 750: %1 x %2").arg(window->width()).arg(window->height()));
            QStringList titles;
            // Menu titles are compared without their mnemonic marks; for example "&File" becomes
            // "File".
            for (QAction *menu : window->menuBar()->actions())
                titles << menu->text().remove('&');
            check(titles == QStringList({"File", "Edit", "View", "Tools", "Window", "Help"}),
                  "menus: " + titles.join(", "));
            check(window->toolBar() && window->toolBar()->toolBar()->isVisible(), "the tool bar shows");
            shoot("start");
            next();
        },
        [](Next next) {
            // PixiJS from the start screen, clicked as a user clicks the tile.
            StartupWidget *start = projectWindow()->sheetEditor()->startScreen();
            // The tile is found by its object name in the QML tree. Without it the run ends with
            // code 5.
            QQuickItem *tile = start ? quickItem(start->rootObject(), QStringLiteral("pixijs4")) : nullptr;
            check(tile != nullptr && start->container()->isVisible(), "the start screen offers PixiJS");
            if (!tile) {
                QCoreApplication::exit(5);
                return;
            }
            // The tile's centre in the quick scene's coordinates, used as the widget point of the
            // click.
            const QPointF centre = tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2));
            QTest::mouseClick(start, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
            whenTrue("PixiJS becomes the data format", [] { return projectWindow()->dataFormat() == "pixijs4"; },
                     [next] {
                         check(!projectWindow()->sheetEditor()->startScreen()->container()->isVisible(),
                               "the start screen gives way to the sheet");
                         shoot("pixijs");
                         next();
                     });
        },
        [](Next next) {
            // The walk folder dropped on the sheet editor.
            SpriteSheetEditor *sheet = projectWindow()->sheetEditor();
            // The folder's path alone is dropped, not its files, at the centre of the sheet
            // editor.
            check(dropFiles(sheet, sheet->rect().center(), {gWalk}), "the walk folder drop is accepted");
            // Both must hold: the folder's frames have reached the tree, and packing has written
            // the status line.
            whenTrue("the tree and the sheet fill", [] {
                return treeItem("walk_3.png") != nullptr
                       && projectWindow()->mainStatusBar()->textLabel()->text().contains("(RAM: ");
            }, [next] {
                const QString status = projectWindow()->mainStatusBar()->textLabel()->text();
                gFirstStatus = status;
                // The status line must read like " 256x128 (RAM: 128kB) ": a leading space, width
                // x height, then the memory in kB.
                check(QRegularExpression(QStringLiteral("^ \\d+x\\d+ \\(RAM: \\d+kB\\) ")).match(status).hasMatch(),
                      "the status line gives the sheet size and memory: '" + status + "'");
                shoot("walk-dropped");
                next();
            });
        },
        [](Next next) {
            // The walk cycle in the animation preview.
            clickTreeRow("walk_1.png", Qt::NoModifier);
            clickTreeRow("walk_10.png", Qt::ShiftModifier);
            // The same action switches the preview on here and off again in the posted lambda
            // below.
            windowAction("Preview Anims")->trigger();
            AnimationPreviewer *previewer = projectWindow()->animationPreviewer();
            check(previewer->isVisible(), "the animation preview shows");
            // At least ten frames, one for each selected walk frame.
            check(previewer->scene()->frameCount() >= 10,
                  QStringLiteral("it plays the walk: %1 frames").arg(previewer->scene()->frameCount()));
            // The preview is moved beside the window so that one screen photograph shows both.
            previewer->move(projectWindow()->geometry().topRight() + QPoint(20, 0));
            // Posted, so the move and the preview's first frame are processed before the
            // photograph.
            QTimer::singleShot(0, qApp, [next] {
                shoot("animation-preview");
                windowAction("Preview Anims")->trigger();
                next();
            });
        },
        [](Next next) {
            clickTreeRow("walk_3.png", Qt::NoModifier);
            const QList<TreeItem *> selected = projectWindow()->presentationModel()->selectionModel()->selectedItems();
            check(selected.size() == 1 && selected.first()->text() == "walk_3.png", "walk_3 is selected");
            int dimmed = 0;
            int others = 0;
            bool walk3Bright = false;
            // A shape may carry several sprite names (walk_1_copy.png has walk_1's pixels), so the
            // names are joined before searching.
            for (SpriteShape *shape : sheetScene()->allShapes()) {
                if (shape->spriteNames().join(' ').contains("walk_3.png")) {
                    walk3Bright = shape->opacity() == 1.0;
                } else {
                    ++others;
                    dimmed += shape->opacity() < 1.0 ? 1 : 0;
                }
            }
            // others > 0 keeps the check from passing on a sheet with only one shape.
            check(walk3Bright && others > 0 && dimmed == others,
                  QStringLiteral("walk_3 stands out, the other shapes are dimmed: %1 of %2").arg(dimmed).arg(others));
            shoot("walk3-selected");
            next();
        },
        [](Next next) {
            // Ctrl+click on walk_5 in the sheet adds it to the selection.
            SpriteShape *walk5 = nullptr;
            for (SpriteShape *shape : sheetScene()->allShapes())
                if (shape->spriteNames().join(' ').contains("walk_5.png"))
                    walk5 = shape;
            check(walk5 != nullptr, "the sheet shows walk_5");
            if (walk5) {
                QGraphicsView *view = projectWindow()->sheetEditor()->sheetView();
                // Ctrl adds the clicked shape to the selection instead of replacing it.
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                  view->mapFromScene(walk5->sceneBoundingRect().center()));
            }
            QStringList names;
            for (TreeItem *item : projectWindow()->presentationModel()->selectionModel()->selectedItems())
                names << item->text();
            // Sorted, so the order in which the selection model lists the items does not matter.
            names.sort();
            check(names == QStringList({"walk_3.png", "walk_5.png"}), "walk_3 and walk_5 are selected: " + names.join(", "));
            next();
        },
        [](Next next) {
            // The same action, triggered again later in the reload steps, leaves the sprite
            // editor.
            windowAction("Sprite settings")->trigger();
            whenTrue("the sprite editor shows both sprites", [] {
                return projectWindow()->spriteEditor()->isVisible() && editorItem("walk_3.png") && editorItem("walk_5.png");
            }, [next] {
                shoot("sprite-editor");
                next();
            });
        },
        [](Next next) {
            // walk_3: pivot to the feet, scale 50 %.
            clickEditorItem("walk_3.png");
            SpriteGraphicsItem *item = editorItem("walk_3.png");
            const QRectF frame = item->sceneBoundingRect();
            // The pivot marker is dragged to the horizontal centre of the frame, 2 px above its
            // bottom edge.
            dragInView(projectWindow()->spriteEditor()->view(), item->pivotItem()->sceneBoundingRect().center(),
                       QPointF(frame.center().x(), frame.bottom() - 2));
            // Read back at once after the drag, with the same 0.8 bound that the published anchor
            // is checked against later.
            const QPointF pivot = spriteSettings("walk_3.png")->pivotPoint();
            check(pivot.y() > 0.8, QStringLiteral("walk_3's pivot moved to its feet: %1, %2").arg(pivot.x()).arg(pivot.y()));
            auto *scale = qobject_cast<QDoubleSpinBox *>(
                projectWindow()->spriteEditor()->sideBar()->spriteScaleEditor()->widget());
            check(scale != nullptr, "the scale editor is a spin box");
            if (scale) {
                // The whole text is selected first, so the typed 0.5 replaces the old value; Enter
                // commits it.
                scale->selectAll();
                QTest::keyClicks(scale, "0.5");
                QTest::keyClick(scale, Qt::Key_Enter);
            }
            check(qFuzzyCompare(spriteSettings("walk_3.png")->spriteScale(), 0.5),
                  QStringLiteral("walk_3's scale is 50 %: %1").arg(spriteSettings("walk_3.png")->spriteScale()));
            next();
        },
        [](Next next) {
            // walk_5: nine-patch on, the left border line dragged inwards.
            clickEditorItem("walk_5.png");
            auto *nine = qobject_cast<QCheckBox *>(projectWindow()->spriteEditor()->sideBar()->scale9Editor()->widget());
            check(nine != nullptr && nine->isVisible(), "the nine-patch switch shows");
            // Clicked 6 px from the left edge at half height, so the click lands at the box's left
            // end.
            if (nine)
                QTest::mouseClick(nine, Qt::LeftButton, Qt::NoModifier, QPoint(6, nine->height() / 2));
            // Checked right after the click: the switch must reach the sprite's settings
            // synchronously.
            check(spriteSettings("walk_5.png")->scale9Enabled(), "walk_5's nine-patch is on");
            next();
        },
        [](Next next) {
            SpriteGraphicsItem *item = editorItem("walk_5.png");
            BorderLineItem *left = item->bordersItem()->left();
            const QRect before = spriteSettings("walk_5.png")->scale9Borders();
            const QPointF grab = left->sceneBoundingRect().center();
            // The left border line is dragged 6 scene units to the right, into the sprite.
            dragInView(projectWindow()->spriteEditor()->view(), grab, grab + QPointF(6, 0));
            const QRect after = spriteSettings("walk_5.png")->scale9Borders();
            // The border must differ from before and lie further right.
            check(after != before && after.left() > before.left(),
                  QStringLiteral("walk_5's left border moved: %1 -> %2").arg(before.left()).arg(after.left()));
            shoot("sprite-editor-edited");
            next();
        },
        [](Next next) {
            QPushButton *back = nullptr;
            // Found by its visible text. If several buttons carry it, the last one found is
            // clicked.
            for (QPushButton *button : projectWindow()->spriteEditor()->findChildren<QPushButton *>())
                if (button->text() == "Back to sheet")
                    back = button;
            check(back != nullptr, "the sprite editor offers Back to sheet");
            if (back)
                QTest::mouseClick(back, Qt::LeftButton);
            // The click acts synchronously: page 0 of the centre stack is the sheet.
            check(projectWindow()->centreStack()->currentIndex() == 0, "the sheet shows again");
            // walk_3 at half size packs into a different sheet.
            whenTrue("the sheet is packed again", [] {
                const QString status = projectWindow()->mainStatusBar()->textLabel()->text();
                return status.contains("(RAM: ") && status != gFirstStatus;
            }, [next] {
                check(true, "the sheet is packed again: " + gFirstStatus + "-> "
                                + projectWindow()->mainStatusBar()->textLabel()->text());
                shoot("repacked");
                next();
            });
        },
    };
}

PublishDialog *shownPublishDialog()
{
    // The first visible PublishDialog among the top-level widgets, or null.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<PublishDialog *>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Once the publish dialog says "Done.": photographed as shot, closed, then done().
void closeWhenPublished(const QString &shot, Next done)
{
    // Done means the exact item "Done." appears in the dialog's log list.
    whenTrue("\"Publish...\" reaches \"Done.\"", [] {
        PublishDialog *dialog = shownPublishDialog();
        auto *log = dialog ? dialog->findChild<QListWidget *>(QStringLiteral("log")) : nullptr;
        return log && !log->findItems(QStringLiteral("Done."), Qt::MatchExactly).isEmpty();
    }, [shot, done] {
        if (PublishDialog *dialog = shownPublishDialog())
            dialog->move(projectWindow()->geometry().center() - dialog->rect().center());
        // Posted, so the move is painted before the photograph and the dialog is closed only after
        // it.
        QTimer::singleShot(0, qApp, [shot, done] {
            shoot(shot);
            if (PublishDialog *dialog = shownPublishDialog())
                dialog->reject();
            done();
        });
    });
}

// Publishes from the menu and calls done() once the dialog says "Done." and is closed.
void publishAndClose(const QString &shot, Next done)
{
    QAction *publish = windowAction("Publish sprite sheet");
    check(publish && publish->isEnabled(), "Publish sprite sheet is offered");
    if (publish)
        publish->trigger();
    // Runs even when the action is missing; in that case the wait times out and the run ends with
    // code 4.
    closeWhenPublished(shot, done);
}

QList<Step> publishSteps()
{
    return {
        [](Next next) {
            // Ctrl+P with no data file yet asks where the JSON goes.
            const QString target = gHome + "/out/walk.json";
            QDir().mkpath(gHome + "/out");
            // The answerer is cleared right after the key click, so only a question asked during
            // the click gets this answer.
            GFileDialog::setTestAnswerer([target](const GFileDialog::Request &) { return QStringList{target}; });
            projectWindow()->activateWindow();
            QTest::keyClick(projectWindow(), Qt::Key_P, Qt::ControlModifier);
            GFileDialog::setTestAnswerer({});
            closeWhenPublished("publish-done", next);
        },
        [](Next next) {
            QFile file(gHome + "/out/walk.json");
            // The file the publish dialog wrote through the answered path.
            check(file.open(QIODevice::ReadOnly), "the JSON was written");
            // Zero-initialised, so errorString() is meaningful even when parsing succeeds.
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
            check(error.error == QJsonParseError::NoError, "the JSON parses: " + error.errorString());
            // Frames are keyed by the sprite's file name. A missing key yields an empty object,
            // and each value below then reads as 0.
            const QJsonObject frames = doc.object().value("frames").toObject();
            const QJsonObject walk3 = frames.value("walk_3.png").toObject();
            const QJsonObject anchor = walk3.value("anchor").toObject();
            check(anchor.value("y").toDouble() > 0.8,
                  QStringLiteral("walk_3 carries its anchor: %1, %2")
                      .arg(anchor.value("x").toDouble())
                      .arg(anchor.value("y").toDouble()));
            const QJsonObject borders = frames.value("walk_5.png").toObject().value("borders").toObject();
            // The border values come from walk_5's nine-patch after its left line was dragged
            // inwards.
            check(!borders.isEmpty() && borders.value("left").toInt() > 12,
                  "walk_5 carries its borders: " + QString::fromUtf8(QJsonDocument(borders).toJson(QJsonDocument::Compact)));
            next();
        },
    };
}

QString statusText()
{
    return projectWindow()->mainStatusBar()->textLabel()->text();
}

// The project saved, then changed on disk by another program while the window holds no edits:
// the window reloads it as an open would, packs it again, and publishes what it shows.
QList<Step> reloadSteps()
{
    return {
        [](Next next) {
            // Save asks where the new project goes; the answerer sends it to gSaved.
            GFileDialog::setTestAnswerer([](const GFileDialog::Request &) { return QStringList{gSaved}; });
            projectWindow()->save();
            GFileDialog::setTestAnswerer({});
            check(!projectWindow()->isModified(), "the project is saved as " + gSaved);
            gSavedStatus = statusText();
            // A second controller, independent of the window, plays the other program: it loads
            // the saved file, raises its padding by 24 and writes it back.
            ProjectController other;
            QString warnings;
            // Warnings from the load are collected but not examined.
            SettingsReaderWriter::staticLoad(other.settings(), gSaved, warnings);
            gSavedPadding = other.settings()->shapePadding();
            other.settings()->setShapePadding(gSavedPadding + 24);
            SettingsReaderWriter::save(gSaved, other.settings());
            // The window must report the reload with exactly this message in its status bar.
            whenTrue("the window reloads the project changed on disk", [] {
                return projectWindow()->statusBar()->currentMessage()
                       == "saved.mws was changed on disk and has been reloaded.";
            }, [next] {
                check(true, "the window reloads the project changed on disk");
                next();
            });
        },
        [](Next next) {
            whenTrue("the reloaded project is packed again", [] {
                const QString status = statusText();
                // The status line must be new, and the tree must show the walk folder row again
                // after the reload.
                return status.contains("(RAM: ") && status != gSavedStatus && treeItem("walk") != nullptr;
            }, [next] {
                MainWindow *window = projectWindow();
                check(true, "the reloaded project is packed again: " + gSavedStatus + "-> " + statusText());
                // The window now holds the padding written by the other program, not the one it
                // saved.
                check(window->projectController()->settings()->shapePadding() == gSavedPadding + 24,
                      "the window has the padding written on disk");
                check(!window->isModified() && !window->isWindowModified(),
                      "the title carries no unsaved mark: " + window->windowTitle());
                shoot("reloaded");
                next();
            });
        },
        [](Next next) {
            // The folder row, as clicked by the user who met an unhandled error here.
            QStringList errors;
            // The timer fires only while an event loop runs inside the click, such as a message
            // box's own loop. It records and dismisses any box shown there.
            QTimer closer;
            // Captures errors by reference; the timer is stopped before errors goes out of scope.
            QObject::connect(&closer, &QTimer::timeout, [&errors] {
                if (QMessageBox *box = visibleMessageBox()) {
                    errors << box->text();
                    box->done(QMessageBox::Ok);
                }
            });
            closer.start(50);
            clickTreeRow("walk", Qt::NoModifier);
            closer.stop();
            check(errors.isEmpty(), "the folder row opens without an error: " + errors.join(" | "));
            windowAction("Sprite settings")->trigger();
            // Every sprite of the folder must be in the scene (at least the ten walk frames), with
            // one side-bar adapter per sprite.
            whenTrue("the sprite settings take every sprite of the folder", [] {
                SpriteEditor *editor = projectWindow()->spriteEditor();
                const qsizetype shown = editor->scene()->spriteItems().size();
                return editor->isVisible() && shown >= 10 && editor->sideBar()->adapters().size() == shown;
            }, [next] {
                shoot("reloaded-folder-sprite-settings");
                windowAction("Sprite settings")->trigger();
                next();
            });
        },
        [](Next next) {
            whenTrue("the sheet shows again, packed", [] {
                return projectWindow()->centreStack()->currentIndex() == 0 && statusText().contains("(RAM: ");
            }, [next] { publishAndClose("republished", next); });
        },
        [](Next next) {
            // One sheet: the status line and the data file give its size.
            const QRegularExpressionMatch shown =
                QRegularExpression(QStringLiteral("^ (\\d+)x(\\d+) ")).match(statusText());
            QFile file(gHome + "/out/walk.json");
            check(file.open(QIODevice::ReadOnly), "the JSON was written again");
            // The sheet size is read from meta.size in the data file and formatted as WxH to
            // compare with the status line.
            const QJsonObject size =
                QJsonDocument::fromJson(file.readAll()).object().value("meta").toObject().value("size").toObject();
            const QString written = QStringLiteral("%1x%2").arg(size.value("w").toInt()).arg(size.value("h").toInt());
            check(shown.hasMatch() && written == shown.captured(1) + "x" + shown.captured(2),
                  "the published sheet is the one shown: " + written + " and '" + statusText() + "'");
            // An edit for the closing steps to save.
            projectWindow()->projectController()->settings()->setShapePadding(gSavedPadding);
            next();
        },
    };
}

QList<Step> closingSteps()
{
    return {
        [](Next next) {
            MainWindow *window = projectWindow();
            check(window->isModified(), "the project is modified");
            // The prompt runs its own loop inside closeWindow(); answered from there once shown.
            whenReady([] { return visibleMessageBox() != nullptr; }, [](bool) {
                QMessageBox *box = visibleMessageBox();
                check(box && box->text() == "The document has been modified.", "closing asks to save");
                shoot("save-prompt");
                if (box)
                    box->button(QMessageBox::Cancel)->click();
            });
            // closeWindow() returns false when Cancel is clicked.
            check(!window->closeWindow(), "Cancel keeps the window");
            next();
        },
        [](Next next) {
            check(projectWindow() != nullptr && projectWindow()->isVisible(), "the window is still open");
            // Save asks for a path, answered with gSaved. The answerer stays set until the last
            // step.
            GFileDialog::setTestAnswerer([](const GFileDialog::Request &) { return QStringList{gSaved}; });
            whenReady([] { return visibleMessageBox() != nullptr; }, [](bool) {
                if (QMessageBox *box = visibleMessageBox())
                    box->button(QMessageBox::Save)->click();
            });
            check(projectWindow()->closeWindow(), "Save closes the window");
            next();
        },
        [](Next) {
            // Ends the event loop with 0 whatever the checks said; main turns gFailures into the
            // exit code.
            check(QFileInfo(gSaved).size() > 0, "Save wrote " + gSaved);
            GFileDialog::setTestAnswerer({});
            QCoreApplication::exit(0);
        },
    };
}

void drive()
{
    // All four stretches run as one chain, in this order.
    QList<Step> all = steps();
    all << publishSteps();
    all << reloadSteps();
    all << closingSteps();
    runSteps(all);
}

void scheduleDriver()
{
    // Called while the application object is being constructed. The zero-delay timer defers drive
    // until the event loop runs.
    QTimer::singleShot(0, qApp, drive);
}

// A small walking figure: body and head fixed, legs swinging with the frame number.
QImage walkFrame(int frame)
{
    // 48 x 64 pixels on a transparent background. The head is a circle of radius 8 at (24, 10),
    // and the body a rectangle from (18, 18), 12 wide and 22 tall.
    QImage image(48, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(230, 180, 60));
    painter.setPen(QPen(QColor(60, 40, 20), 2));
    painter.drawEllipse(QPointF(24, 10), 8, 8);
    painter.drawRect(18, 18, 12, 22);
    // One swing period every 10 frames. Frame 1 gives 10 sin 36°, about 5.9 px; frames 5 and 10
    // give 0 to within rounding, so the legs hang straight.
    const double swing = 10.0 * std::sin(frame * 2 * M_PI / 10.0);
    painter.setPen(QPen(QColor(40, 60, 160), 4));
    // The two legs run from the body's bottom at y 40 to y 62, their ends swinging in opposite
    // directions.
    painter.drawLine(QPointF(22, 40), QPointF(22 + swing, 62));
    painter.drawLine(QPointF(26, 40), QPointF(26 - swing, 62));
    return image;
}

bool writeWalkFolder(const QString &folder)
{
    QDir().mkpath(folder);
    bool ok = true;
    // Frames 1 to 10 as walk_1.png to walk_10.png. Combined with &=, every save is attempted and
    // any single failure makes the result false.
    for (int i = 1; i <= 10; ++i)
        ok &= walkFrame(i).save(folder + QStringLiteral("/walk_%1.png").arg(i));
    ok &= walkFrame(1).save(folder + "/walk_1_copy.png"); // the same pixels: an alias
    // Two flat 40 x 40 squares, hero.png and hero_n.png, with different fills.
    QImage hero(40, 40, QImage::Format_ARGB32);
    hero.fill(QColor(200, 60, 60));
    ok &= hero.save(folder + "/hero.png");
    QImage normals(40, 40, QImage::Format_ARGB32);
    normals.fill(QColor(128, 128, 255));
    ok &= normals.save(folder + "/hero_n.png");
    // A button whose corners must not stretch.
    QImage button(60, 30, QImage::Format_ARGB32);
    button.fill(Qt::transparent);
    QPainter painter(&button);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(70, 140, 70));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRoundedRect(QRectF(1, 1, 58, 28), 8, 8);
    // The painter is ended before the save, so the drawing is complete in the saved file.
    painter.end();
    ok &= button.save(folder + "/button.png");
    return ok;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(scheduleDriver)

int main(int argc, char **argv)
{
    // Two arguments are required; otherwise usage is printed and the exit code is 2.
    if (argc < 3) {
        std::fprintf(stderr, "usage: main_window_run SCREENSHOT_FOLDER MOSAICRY_GUI\n");
        return 2;
    }
    gShots = QString::fromLocal8Bit(argv[1]);
    // The launcher path is made absolute now, against the current folder.
    const QString gui = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    QDir().mkpath(gShots);
    // The temporary folder lives until the end of main, after the launcher has been ended.
    QTemporaryDir home;
    gHome = home.path();
    qputenv("HOME", gHome.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (gHome + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (gHome + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (gHome + "/cache").toLocal8Bit());
    QDir(gHome).mkdir("runtime");
    // The runtime folder is readable, writable and searchable by its owner only, as Qt expects of
    // XDG_RUNTIME_DIR.
    QFile::setPermissions(gHome + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", (gHome + "/runtime").toLocal8Bit());
    // Qt Quick renders with its software backend.
    qputenv("QT_QUICK_BACKEND", "software");
    {
        // The store the program reads: screenshot backgrounds, the plain data format, no recent files.
        QSettings store(gHome + "/config/Mosaicry/Mosaicry.conf", QSettings::IniFormat);
        store.setValue("screenShotMode", true);
        store.setValue("lastExporter", "spritesheet-only");
    }
    gWalk = gHome + "/walk";
    // A failed write is counted but the run goes on.
    check(writeWalkFolder(gWalk), "the walk folder is written");
    gSaved = gHome + "/saved.mws";

    QByteArray program = argv[0];
    // Only the program name is passed, so the window starts without a project.
    char *args[] = {program.data(), nullptr};
    // Returns once the event loop ends, with the code a step or whenTrue gave.
    const int code = start_mw_9_0_0(true, 1, args);
    check(code == 0, QStringLiteral("exit code %1").arg(code));

    // The saved project in the real launcher, photographed from outside the program.
    if (QFile::exists(gSaved)) {
        QProcess launcher;
        launcher.setProcessChannelMode(QProcess::ForwardedChannels);
        launcher.start(gui, {gSaved});
        check(launcher.waitForStarted(30000), "the launcher started");
        // Photographed once the window with the project's name is on the screen.
        const auto projectWindowShown = [] {
            QProcess tree;
            // The title holds a dash outside ASCII, which xwininfo cannot print in the C locale.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
            tree.setProcessEnvironment(environment);
            tree.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
            return tree.waitForFinished(30000) && tree.readAllStandardOutput().contains("saved.mws");
        };
        // qWaitFor polls the lambda until it holds or 30 s pass.
        check(QTest::qWaitFor(projectWindowShown, 30000), "the launcher shows the saved project");
        const QString shot = QDir(gShots).filePath(QStringLiteral("main-window-%1-reopened.png").arg(++gShotNumber));
        // ImageMagick's import photographs the whole root window, outside any Qt process.
        const int imported = QProcess::execute("import", {"-window", "root", shot});
        check(imported == 0 && QFileInfo(shot).size() > 0, "import -window root wrote " + shot);
        // Still running after the photograph: the launcher did not exit on its own.
        check(launcher.state() == QProcess::Running, "the launcher is still running");
        launcher.terminate(); // SIGTERM
        check(launcher.waitForFinished(15000), "SIGTERM ended the launcher");
    }
    // The count goes to stderr; the exit code is 0 only when no check failed.
    std::fprintf(stderr, "%d check(s) failed\n", gFailures);
    return gFailures == 0 ? 0 : 1;
}
