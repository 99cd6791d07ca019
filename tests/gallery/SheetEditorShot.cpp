// The sheet editor on a real X server: sprite side bar, sheet editor, status bar and main window
// controller wired as the main window wires them. It walks a user through a first project (start
// screen, PixiJS, a dropped walk folder, publishing) and photographs each step into the given
// folder; the run fails when a check does.
#include "GalleryEditorWindow.h"
#include "ScreenGrab.h"

#include "common/TestUtils.h"

#include "qrv_tools/core/SharedConstants.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "settings/Settings.h"
#include "ui/MainWindowController.h"
#include "ui/PresentationModel.h"
#include "ui/PublishDialog.h"
#include "ui/SpriteSheetEditor.h"
#include "ui/SpriteSidebar.h"
#include "ui/StartupWidget.h"
#include "ui/StatusBar.h"
#include "ui/TextureSettings.h"
#include "ui/UiProjectController.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QQuickItem>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

int editorShotFailures = 0;
void editorShotCheck(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "sheet_editor_shot: check failed: %s\n", what);
        ++editorShotFailures;
    }
}

void writeWalkPose(const QString &path, int pose)
{
    QImage image(72, 96, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = QColor::fromHsv(30 + pose * 40, 180, 220);
    painter.setPen(QPen(colour, 6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(colour);
    painter.drawEllipse(QPoint(36, 14), 9, 9);
    painter.drawLine(36, 24, 36, 58);
    const int swing = (pose % 2 ? 1 : -1) * (6 + 5 * (pose / 2));
    painter.drawLine(36, 58, 36 + swing, 90);
    painter.drawLine(36, 58, 36 - swing, 90);
    painter.drawLine(36, 34, 36 - swing, 50);
    painter.drawLine(36, 34, 36 + swing, 50);
    painter.end();
    image.save(path, "PNG");
}

QQuickItem *findQuickItem(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findQuickItem(child, name))
            return found;
    return nullptr;
}

PublishDialog *openPublishDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<PublishDialog *>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: sheet_editor_shot <artefact folder>\n");
        return 2;
    }
    qputenv("QT_QUICK_BACKEND", "software");
    GallerySession session(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    // The help-item feed asks a port nobody listens on instead of the web site.
    constants::setWebSiteAddressOverride(QStringLiteral("https://127.0.0.1:9"));
    GlobalSettings().clearRecentFiles();

    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("art/walk"));
    for (int pose = 0; pose < 6; ++pose)
        writeWalkPose(dir.filePath(QStringLiteral("art/walk/walk_%1.png").arg(pose + 1, 2, 10, QLatin1Char('0'))), pose);

    GalleryEditorWindow window;
    window.setWindowTitle(QStringLiteral("Mosaicry"));
    window.resize(1200, 760);
    window.controller->newProject();
    window.show();

    // First start: the start screen.
    SpriteSheetEditor *editor = window.editor;
    (void)QTest::qWaitFor(
        [&] {
            QQuickItem *scene = editor->startScreen()->rootObject();
            return scene && findQuickItem(scene, QStringLiteral("godot-spritesheet")) != nullptr;
        },
        30000);
    waitUntilPainted();
    editorShotCheck(editor->centerStack()->currentIndex() == SpriteSheetEditor::StartScreenPage, "the start screen shows");
    QQuickItem *root = editor->startScreen()->rootObject();
    editorShotCheck(root != nullptr, "the start screen's scene loaded");
    for (const char *id : {"unity-texture2d", "cocos2d-x", "phaser", "pixijs4", "godot-spritesheet"})
        editorShotCheck(findQuickItem(root, QString::fromLatin1(id)) != nullptr, id);
    QQuickItem *all = findQuickItem(root, QStringLiteral("notInListButton"));
    editorShotCheck(all && all->property("text").toString().startsWith(QStringLiteral("Show all frameworks (")),
                    "the full-list button counts the formats");
    waitUntilPainted();
    saveScreenGrab(out + QStringLiteral("/start-screen.png"));

    // PixiJS, then the walk folder dropped onto the editor.
    QMetaObject::invokeMethod(findQuickItem(root, QStringLiteral("pixijs4")), "clicked");
    QSharedPointer<Settings> settings = window.controller->projectController()->settings();
    (void)QTest::qWaitFor(
        [&] {
            return settings->dataFormat() == QLatin1String("pixijs4")
                && editor->centerStack()->currentIndex() == SpriteSheetEditor::BackgroundPage;
        },
        30000);
    editorShotCheck(settings->dataFormat() == QLatin1String("pixijs4"), "PixiJS is the data format");
    editorShotCheck(editor->centerStack()->currentIndex() == SpriteSheetEditor::BackgroundPage,
                    "the background information replaces the start screen");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(dir.filePath("art/walk"))});
    const QPoint at = editor->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor, &drop);
    editorShotCheck(QTest::qWaitFor([&] { return settings->hasInputFiles(); }, 30000), "the dropped folder is added");
    editorShotCheck(QTest::qWaitFor([&] { return window.statusBar->textLabel()->text().contains(QLatin1Char('x')); }, 60000),
                    "the preview result reaches the status line");
    editor->showAdvancedSettings();
    (void)QTest::qWaitFor(
        [&] {
            return editor->centerStack()->currentIndex() == SpriteSheetEditor::SheetPage
                && editor->advancedSettings()->findChild<QWidget *>(QStringLiteral("data-fileedit")) != nullptr
                && editor->exportButton()->isVisible();
        },
        30000);
    editorShotCheck(editor->centerStack()->currentIndex() == SpriteSheetEditor::SheetPage, "the sheet shows");
    editorShotCheck(editor->advancedSettings()->findChild<QWidget *>(QStringLiteral("data-fileedit")) != nullptr,
                    "the Data box has its JSON row");
    editorShotCheck(editor->exportButton()->isVisible()
                        && editor->exportButton()->text().contains(QStringLiteral("Export sprite sheet")),
                    "the export button shows");
    std::fprintf(stderr, "sheet_editor_shot: status '%s'\n", qPrintable(window.statusBar->textLabel()->text()));
    waitUntilPainted();
    saveScreenGrab(out + QStringLiteral("/sheet-editor-pixijs.png"));

    // Publishing through the export button.
    const QString json = dir.filePath(QStringLiteral("out/walk.json"));
    QDir().mkpath(dir.filePath(QStringLiteral("out")));
    settings->setDataFileNameOfType(QStringLiteral("data"), json);
    editor->exportButton()->click();
    PublishDialog *dialog = nullptr;
    editorShotCheck(QTest::qWaitFor([&] { return (dialog = openPublishDialog()) != nullptr; }, 30000),
                    "the publish dialog opens");
    QPushButton *close = dialog ? dialog->findChild<QPushButton *>(QStringLiteral("pushButton")) : nullptr;
    editorShotCheck(close && QTest::qWaitFor([&] { return close->text() == QLatin1String("Close"); }, 60000),
                    "the publish ends");
    if (dialog) {
        auto *log = dialog->findChild<QListWidget *>(QStringLiteral("log"));
        editorShotCheck(log && log->count() > 0 && log->item(log->count() - 1)->text() == QLatin1String("Done."),
                        "the log ends with Done.");
    }
    waitUntilPainted();
    saveScreenGrab(out + QStringLiteral("/publish-done.png"));

    // An independent reader: every sprite of the folder is listed.
    QProcess python;
    python.start(testutils::python(),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json,sys; d=json.load(open(sys.argv[1])); f=d['frames']; "
                                 "names=sorted(f.keys() if isinstance(f, dict) else [x['filename'] for x in f]); "
                                 "print(' '.join(names))"),
                  json});
    python.waitForFinished(30000);
    const QString listed = QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    std::fprintf(stderr, "sheet_editor_shot: frames %s\n", qPrintable(listed));
    QStringList expected;
    for (int pose = 0; pose < 6; ++pose)
        expected << QStringLiteral("walk_%1.png").arg(pose + 1, 2, 10, QLatin1Char('0'));
    const QStringList names = listed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool all6 = python.exitCode() == 0 && names.size() == expected.size();
    for (const QString &e : expected)
        all6 = all6 && std::any_of(names.begin(), names.end(), [&](const QString &n) { return n.endsWith(e) || n == e.chopped(4); });
    editorShotCheck(all6, "the JSON parses and lists every sprite");
    if (close) {
        const QPointer<QPushButton> button(close);
        close->click();
        (void)QTest::qWaitFor([&] { return !button || !button->isVisible(); }, 30000);
    }
    return editorShotFailures == 0 ? 0 : 1;
}
