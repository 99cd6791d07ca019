// The project window on small and large screens at 100, 125, 150 and 200 % under a real X
// server: the whole window, its status bar, zoom controls and Export button inside the screen,
// the status bar's texts whole or ending in "…", never cut, for a new project, one with sprites
// (one of them with a name longer than the tree is wide), the advanced settings with every box
// open, the help zone showing its widest hints, whose buttons then show whole inside the window,
// and two hints at once, which scroll within their share of the sheet page, and the sprite editor
// with every row of its side bar, whole at the default window size; from the Framework button
// Tab reaches the sprite tree and the sheet view; a long format name shortened on its button;
// pixel art at "100 %" drawn sharp. At 200 % the start screen scrolled by the wheel to its last
// choices and the "Convert format" dialog, each whole on the screen with its buttons; on the
// small screen at 200 % also the Preferences with the colour chooser of a grid colour, the bug
// report of "Send feedback" and the sheet splitter with a sheet open, whose pages or panel scroll
// to their last control, and the advanced settings of a new project, alone and with a hint, whose
// side bar fits its column; that screen at 200 % runs in English and in German, and there the
// sheet's size and memory show whole in the status bar.
// One screenshot per state, and on the large screen at 100 %
// the question before a save over a project changed on disk. The small screen at 200 %, in
// English and German, runs once more under openbox: "Convert format", the Preferences with the
// colour chooser, "Send feedback", File > Open's file dialog and the crash reporter alone, each
// checked once framed, title bar included.
// Under openbox running before the program, on a fresh profile and again in the same profile:
// the project window's frame, title bar included, on the screen at the first start and after a
// restart, which brings it back where it was at quit (1366 x 768 and 1280 x 720 at 100 %,
// 1366 x 768 at 200 %), and after the user moved it on 1920 x 1080 where 1366 x 768 has no room,
// on that smaller screen; a new window's frame 10 px inside the screen; maximised on 1920 x 1080,
// maximised again on 1366 x 768; File > New project beside the window on 1366 x 768 opens off it.
// The settings column alone runs under openbox too: at 100 % on both screens in English and
// German, where no label of either page wraps and no drop-down shows its entry cut, for a new
// project and with sprites, and the column dragged narrow wraps, dragged wide or maximised
// unwraps; and on the small screen at 200 % in the ten further languages, where the side bar
// fits its column, alone, with sprites and beside a hint.
// A first start on the small screen at 200 % in German and Dutch, under openbox, on either page
// of the split test "ui mode" (the group stored in the fresh profile) with a project whose hints
// are open: the frame 10 px inside the screen, and a new window's too, the data file's label in
// the user's language and the side bar's vertical scroll bar within the window; then, packed,
// beside the narrowest column and a hint, the status bar shows its auto-zoom check box whole.
// Under openbox, at 100 % on 1920 x 1080 and at 200 % on 1366 x 768 and 2560 x 1440, in every
// language: the empty sprite editor's pictures with every word whole in the view, no line ending
// inside a word and none over another, in the window as it opens and, where the screen has room,
// in a window of 1000 x 620, and in a format without pivot points its select-sprites picture
// inside the view; and Preview Anims, About, "Convert format" and File > Open's file
// dialog 10 px inside the screen, as the project window and every dialog checked once framed.
// Usage: window_fit_run SCREENSHOT_FOLDER SPRITES_FOLDER XVFB_RUN [GROUP]   (every case of the group
//        (screens, restarts, settings, firststarts, placement, placement_small or placement_large;
//        without one, all), each in its own server)
//        window_fit_run --case WIDTH HEIGHT SCALE SCREENSHOT_FOLDER SPRITES_FOLDER [LANGUAGE [--window-manager
//                       [--settings-only]]]   (an empty argument stands for English or no window manager)
//        window_fit_run --frame-start WIDTH HEIGHT SCALE SCREENSHOT_FOLDER SETTINGS_HOME NUMBER
//                       [--user-move|--maximise|--maximised] [--first-page=GROUP --language=LANGUAGE]
//        window_fit_run --hints-project SETTINGS_HOME   (the project a first start with a page opens)
// Exit code 0 when every check of every case held.
#include "GalleryPolling.h"
#include "ScreenGrab.h"
#include "common/ClippedWidgets.h"
#include "ui/SpriteEditorHintLines.h"

#include "app/StartMw.h"
#include "qrv_tools/shell/GApplication.h"
#include "qrv_tools/shell/GMainWindow.h"
#include "qrv_tools/online/FeedbackDialog.h"
#include "qrv_tools/online/GHelpBox.h"
#include "qrv_tools/widgets/GColorButton.h"
#include "qrv_tools/widgets/GColorChooser.h"
#include "qrv_tools/widgets/GComboBox.h"
#include "qrv_tools/widgets/GElidingCheckBox.h"
#include "qrv_tools/widgets/GElidingLabel.h"
#include "qrv_tools/widgets/GElidingPushButton.h"
#include "qrv_tools/widgets/GHelpZone.h"
#include "qrv_tools/widgets/GScrollingPage.h"
#include "qrv_tools/widgets/GSideBar.h"
#include "qrv_tools/widgets/WindowScreenFit.h"
#include "qrv_tools/widgets/property_editors/PropertyStructEdit.h"
#include "settings/AlgorithmSettings.h"
#include "settings/AutoSDSettings.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/IndividualSpriteSettings.h"
#include "settings/IndividualSpriteSettingsMap.h"
#include "settings/ProjectController.h"
#include "settings/Settings.h"
#include "settings/SettingsReaderWriter.h"
#include "settings/SpriteSettings.h"
#include "splitter/TextureSplitterWindow.h"
#include "qrv_tools/shell/About.h"
#include "ui/AnimationPreviewer.h"
#include "ui/ItemSelectionModel.h"
#include "ui/Preferences.h"
#include "ui/MainWindow.h"
#include "ui/PresentationModel.h"
#include "ui/SettingsBoxTools.h"
#include "ui/SimpleTextureSettings.h"
#include "ui/SpriteEditor.h"
#include "ui/SpriteEditorGraphicsView.h"
#include "ui/SpriteEditorSideBar.h"
#include "ui/TextureSettings.h"
#include "ui/TreeItem.h"
#include "qrv_tools/widgets/ZoomWidget.h"
#include "ui/SpriteSheetEditor.h"
#include "ui/SpriteSheetGraphicsView.h"
#include "ui/SpriteTreeView.h"
#include "ui/StatusBar.h"
#include "ui/TreeModel.h"
#include "ui/UiProjectController.h"
#include "ui/StartupWidget.h"
#include "qrv_tools/shell/GFrameworkSelector.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QQuickItem>
#include <QWheelEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <cstdio>
#include <functional>

namespace {

using gallery::projectWindow;
using gallery::visibleMessageBox;

struct FitCase
{
    int width;
    int height;
    QString scale;
    // The interface language; empty for English.
    QString language = {};
    // Only the dialogs, under a window manager that frames them with a title bar.
    bool windowManager = false;
    // Instead, under the window manager from before the program starts: the project window's
    // frame at a first start on this screen and at each restart in the same settings on the
    // screens given, at the same scale.
    QList<QSize> restartOn = {};
    // Only the settings column (with windowManager, under the window manager).
    bool settingsOnly = false;
    // In a restart series: the user maximises the window at the first start.
    bool maximise = false;
    // Instead, a first start under the window manager whose split test "ui mode" draws this
    // group, on a project with sprites and hints open.
    QString firstPage = {};
    // Only, under the window manager, the sprite editor's pictures with no sprite selected and
    // the windows the program places: Preview Anims, About, "Convert format" and File > Open.
    bool placement = false;
};

const QList<FitCase> allCases = {
    {1366, 768, "1"}, {1366, 768, "1.25"}, {1366, 768, "1.5"}, {1366, 768, "2"}, {1366, 768, "2", "de"},
    {1366, 768, "2", "", true}, {1366, 768, "2", "de", true},
    {1920, 1080, "1"}, {1920, 1080, "1.25"}, {1920, 1080, "1.5"}, {1920, 1080, "2"},
    {1366, 768, "1", "", true, {{1366, 768}}}, {1280, 720, "1", "", true, {{1280, 720}}},
    {1366, 768, "2", "", true, {{1366, 768}}}, {1920, 1080, "1", "", true, {{1366, 768}}},
    {1920, 1080, "1", "", true, {{1366, 768}}, false, true},
    // The settings column as a user sees it under openbox: at 100 % in English and German, and
    // on the small screen at 200 % in German and the other offered languages.
    {1920, 1080, "1", "", true, {}, true}, {1920, 1080, "1", "de", true, {}, true},
    {1366, 768, "1", "", true, {}, true}, {1366, 768, "1", "de", true, {}, true},
    {1366, 768, "2", "de", true, {}, true}, {1366, 768, "2", "fr", true, {}, true}, {1366, 768, "2", "es", true, {}, true},
    {1366, 768, "2", "it", true, {}, true}, {1366, 768, "2", "pt_BR", true, {}, true},
    {1366, 768, "2", "pl", true, {}, true}, {1366, 768, "2", "nl", true, {}, true},
    {1366, 768, "2", "ja", true, {}, true}, {1366, 768, "2", "ko", true, {}, true},
    {1366, 768, "2", "zh_CN", true, {}, true}, {1366, 768, "2", "zh_TW", true, {}, true},
    // A first start on either page of the split test, with hints open, in the languages whose
    // advanced page is the widest.
    {1366, 768, "2", "de", true, {}, false, false, "advanced"}, {1366, 768, "2", "nl", true, {}, false, false, "advanced"},
    {1366, 768, "2", "de", true, {}, false, false, "simple"}, {1366, 768, "2", "nl", true, {}, false, false, "simple"},
    // The sprite editor's pictures and the windows the program places, in every language.
    {1920, 1080, "1", "", true, {}, false, false, {}, true}, {1366, 768, "2", "", true, {}, false, false, {}, true},
    {1920, 1080, "1", "de", true, {}, false, false, {}, true}, {1366, 768, "2", "de", true, {}, false, false, {}, true},
    {1920, 1080, "1", "es", true, {}, false, false, {}, true}, {1366, 768, "2", "es", true, {}, false, false, {}, true},
    {1920, 1080, "1", "fr", true, {}, false, false, {}, true}, {1366, 768, "2", "fr", true, {}, false, false, {}, true},
    {1920, 1080, "1", "it", true, {}, false, false, {}, true}, {1366, 768, "2", "it", true, {}, false, false, {}, true},
    {1920, 1080, "1", "ja", true, {}, false, false, {}, true}, {1366, 768, "2", "ja", true, {}, false, false, {}, true},
    {1920, 1080, "1", "ko", true, {}, false, false, {}, true}, {1366, 768, "2", "ko", true, {}, false, false, {}, true},
    {1920, 1080, "1", "nl", true, {}, false, false, {}, true}, {1366, 768, "2", "nl", true, {}, false, false, {}, true},
    {1920, 1080, "1", "pl", true, {}, false, false, {}, true}, {1366, 768, "2", "pl", true, {}, false, false, {}, true},
    {1920, 1080, "1", "pt_BR", true, {}, false, false, {}, true}, {1366, 768, "2", "pt_BR", true, {}, false, false, {}, true},
    {1920, 1080, "1", "zh_CN", true, {}, false, false, {}, true}, {1366, 768, "2", "zh_CN", true, {}, false, false, {}, true},
    {1920, 1080, "1", "zh_TW", true, {}, false, false, {}, true}, {1366, 768, "2", "zh_TW", true, {}, false, false, {}, true},
    // The sprite editor's pictures in a window of 1000 x 620 at 200 %, which needs a large screen.
    {2560, 1440, "2", "", true, {}, false, false, {}, true}, {2560, 1440, "2", "de", true, {}, false, false, {}, true},
    {2560, 1440, "2", "es", true, {}, false, false, {}, true}, {2560, 1440, "2", "fr", true, {}, false, false, {}, true},
    {2560, 1440, "2", "it", true, {}, false, false, {}, true}, {2560, 1440, "2", "ja", true, {}, false, false, {}, true},
    {2560, 1440, "2", "ko", true, {}, false, false, {}, true}, {2560, 1440, "2", "nl", true, {}, false, false, {}, true},
    {2560, 1440, "2", "pl", true, {}, false, false, {}, true}, {2560, 1440, "2", "pt_BR", true, {}, false, false, {}, true},
    {2560, 1440, "2", "zh_CN", true, {}, false, false, {}, true}, {2560, 1440, "2", "zh_TW", true, {}, false, false, {}, true},
};

// The cases run in groups, each a test of its own, so that they run side by side.
QString caseGroup(const FitCase &c)
{
    if (!c.firstPage.isEmpty())
        return QStringLiteral("firststarts");
    if (!c.restartOn.isEmpty())
        return QStringLiteral("restarts");
    // By screen: together they take longer than the others.
    if (c.placement)
        return c.width == 2560 ? QStringLiteral("placement_large")
               : c.width == 1366 ? QStringLiteral("placement_small")
                                 : QStringLiteral("placement");
    return c.settingsOnly ? QStringLiteral("settings") : QStringLiteral("screens");
}

bool gChild = false;
FitCase gCase;
// The number of a start of a restart series, from 1; 0 in the other cases.
int gFrameStart = 0;
// The folder holding the settings that the starts of a series share.
QString gFrameHome;
// At this start the user moves the window where the next, smaller screen has no room for it.
bool gUserMove = false;
// At this start the user maximises the window; at the next it comes back maximised.
bool gMaximise = false;
bool gMaximised = false;
// A first start on the page of this split-test group, with a project whose hints are open.
QString gFirstPage;
QString gShots;
QString gSprites;
int gFailures = 0;

QString caseName()
{
    const QString name = QStringLiteral("%1x%2-%3").arg(gCase.width).arg(gCase.height).arg(
        QString::number(qRound(gCase.scale.toDouble() * 100)));
    const QString named = gCase.language.isEmpty() ? name : name + QLatin1Char('-') + gCase.language;
    const QString framed = gCase.windowManager ? named + QStringLiteral("-framed") : named;
    if (!gFirstPage.isEmpty())
        return framed + QStringLiteral("-first-") + gFirstPage;
    if (gCase.placement)
        return framed + QStringLiteral("-placement");
    return gCase.settingsOnly ? framed + QStringLiteral("-settings") : framed;
}

// Under the window manager a window is checked once it has its frame; a check before would
// see none and pass.
bool readyToCheck(const QWidget *window)
{
    return window->isVisible() && (!gCase.windowManager || window->frameGeometry() != window->geometry());
}

bool smallScreenAtDoubleScale()
{
    return gCase.width == 1366 && gCase.scale == QLatin1String("2");
}

void check(bool ok, const QString &what)
{
    std::fprintf(stderr, "[%s] %s: %s\n", qPrintable(caseName()), ok ? "ok" : "FAILED", qPrintable(what));
    if (!ok)
        ++gFailures;
}

// A window the window manager is still answering for may stand for a moment where one of its
// earlier answers put it; the place that counts is the one the window keeps.
bool keptPlaceHolds(QWidget *window, const std::function<bool()> &holds)
{
    if (holds())
        return true;
    // Its own check follows: a manager that never goes quiet leaves the place to it.
    static_cast<void>(QTest::qWaitFor([window] { return !awaitsWindowManager(window); }, 10000));
    return holds();
}

void shoot(const QString &what)
{
    check(waitUntilPainted(), "the windows are painted before the screenshot " + what);
    const QString file = QStringLiteral("window-fit-%1-%2.png").arg(caseName(), what);
    check(!saveScreenGrab(QDir(gShots).filePath(file)).isNull(), "screenshot " + file);
}

// A dialog that never showed ends the case: the step that opened it waits in the dialog's own
// loop, which nothing would close.
bool opened(bool shown, const QString &what)
{
    check(shown, what);
    if (!shown)
        QCoreApplication::exit(4);
    return shown;
}

// Calls action once ready() holds; a failed check after the shared helper's generous bound.
void whenTrue(const QString &what, std::function<bool()> ready, std::function<void()> action)
{
    whenReady(ready, [=](bool held) {
        if (!held) {
            check(false, what);
            QCoreApplication::exit(4);
            return;
        }
        action();
    });
}

// Pixel art: one-pixel checks and stripes that smoothing would turn grey.
QString writePixelArt(const QString &folder)
{
    QImage image(24, 24, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, (x + y) % 2 ? QColor(20, 20, 20) : QColor(250, 210, 40));
    const QString path = folder + QStringLiteral("/checker.png");
    image.save(path);
    return path;
}

// A sprite whose name is longer than the sprite tree is wide.
const QString longSpriteName = QStringLiteral("a_very_long_sprite_name_of_the_hero_character_walking_to_the_left_frame_0001");

QString writeLongNamedSprite(const QString &folder)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(QColor(40, 120, 220));
    const QString path = folder + QLatin1Char('/') + longSpriteName + QStringLiteral(".png");
    image.save(path);
    return path;
}

bool insideScreen(const QWidget *widget, const QRect &available)
{
    const QRect global(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return available.contains(global);
}

QString widgetName(const QWidget *widget);
void checkFrameInsideBy10(QWidget *window, const QString &when);

void dumpSizes(QWidget *w, int depth)
{
    if (depth > 7 || !w->isVisible())
        return;
    const QSize m = w->minimumSizeHint().expandedTo(w->minimumSize());
    if (m.width() > 150 || m.height() > 100)
        std::fprintf(stderr, "%*s%s '%s' min %dx%d size %dx%d\n", depth * 2, "", w->metaObject()->className(),
                     qPrintable(w->objectName()), m.width(), m.height(), w->width(), w->height());
    for (QObject *child : w->children())
        if (auto *cw = qobject_cast<QWidget *>(child); cw && !cw->isWindow())
            dumpSizes(cw, depth + 1);
}

void checkFits(MainWindow *window, const QString &when)
{
    const QRect available = window->screen()->availableGeometry();
    if (!keptPlaceHolds(window, [&] { return available.contains(window->frameGeometry()); }))
        dumpSizes(window, 0);
    check(available.contains(window->frameGeometry()),
          QStringLiteral("%1: the window %2,%3 %4x%5 lies inside the screen %6x%7")
              .arg(when)
              .arg(window->frameGeometry().x())
              .arg(window->frameGeometry().y())
              .arg(window->frameGeometry().width())
              .arg(window->frameGeometry().height())
              .arg(available.width())
              .arg(available.height()));
    check(insideScreen(window->mainStatusBar(), available), when + ": the status bar is on the screen");
    if (window->mainStatusBar()->zoomWidget()->isVisible())
        check(insideScreen(window->mainStatusBar()->zoomWidget(), available), when + ": the zoom controls are on the screen");
    auto *exportButton = window->findChild<QPushButton *>(QStringLiteral("exportSpriteSheetButton"));
    if (exportButton && exportButton->isVisible())
        check(insideScreen(exportButton, available), when + ": the Export button is on the screen");
    // Narrower than their texts, the status, the check boxes and the zoom label end in "…".
    const QStringList cut = clipped::clippedWidgets(window->mainStatusBar(), window);
    check(cut.isEmpty(), when + QStringLiteral(": the status bar's texts show whole or shortened, not cut ")
                             + cut.join(QStringLiteral("; ")));
    if (auto *status = qobject_cast<GElidingLabel *>(window->mainStatusBar()->textLabel()); status && status->isVisible())
        check(!status->isElided() || status->shownText().endsWith(QChar(0x2026)),
              when + QStringLiteral(": the status \"%1\" shows as \"%2\"").arg(status->text(), status->shownText()));
}

// The tree shortens the long name within its width rather than scrolling sideways.
void checkLongNameElided(MainWindow *window)
{
    auto *tree = window->findChild<SpriteTreeView *>();
    TreeItem *item = nullptr;
    for (TreeItem *candidate : window->presentationModel()->treeModel()->allItems())
        if (candidate->text().startsWith(longSpriteName))
            item = candidate;
    check(item != nullptr, QStringLiteral("the long-named sprite is in the tree"));
    if (!item)
        return;
    check(!tree->horizontalScrollBar()->isVisible()
              && tree->visualRect(item->index()).right() <= tree->viewport()->width(),
          QStringLiteral("the long sprite name is shortened within the tree's width"));
}

void checkHintWhole(MainWindow *window, GHelpBox *box, const QString &name)
{
    const QRect available = window->screen()->availableGeometry();
    // On a short screen the hints scroll within their share of the sheet page: the part shown.
    auto *area = window->findChild<QScrollArea *>(QStringLiteral("helpZoneScrollArea"));
    QRect shown(box->mapToGlobal(QPoint(0, 0)), box->size());
    if (area)
        shown &= QRect(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
    check(!shown.isEmpty() && available.contains(shown), name + QStringLiteral(": the hint is on the screen"));
    // Cut by nothing up to the window but the scrolling: its text wraps and its buttons stack.
    const QStringList cut = clipped::clippedWidgets(box, window);
    check(cut.isEmpty(), name + QStringLiteral(": the hint's text and buttons show whole ") + cut.join(QStringLiteral("; ")));
}

QList<GHelpBox *> shownHints(MainWindow *window)
{
    QList<GHelpBox *> shown;
    for (GHelpBox *box : window->sheetEditor()->helpZone()->helpBoxes())
        if (box->isVisible())
            shown << box;
    return shown;
}

// A hint that a change of the project brings up, with the window around it.
void hintStep(MainWindow *window, const QString &name, const QString &hintId, std::function<void()> change,
              std::function<void()> next)
{
    const auto shownBox = [window, hintId]() -> GHelpBox * {
        for (GHelpBox *box : shownHints(window))
            if (box->item().id() == hintId)
                return box;
        return nullptr;
    };
    change();
    whenTrue("the hint " + name + " shows", [shownBox] { return shownBox() != nullptr; }, [=] {
        QTimer::singleShot(0, qApp, [=] {
            check(waitUntilPainted(), "the window with the hint " + name + " is painted");
            checkFits(window, "hint " + name);
            if (GHelpBox *box = shownBox())
                checkHintWhole(window, box, "hint " + name);
            shoot(QStringLiteral("hint-") + name);
            next();
        });
    });
}

// The hint with the widest solution button of the settings checks; the Phaser hint leaves
// first with the next packed sheet, so that one hint shows at a time.
void flipHintStep(MainWindow *window, std::function<void()> next)
{
    window->projectController()->setDataFormat(QStringLiteral("babylonjs-array"), false);
    whenTrue("the help zone empties", [window] { return shownHints(window).isEmpty(); }, [window, next] {
        hintStep(window, QStringLiteral("flip"), QStringLiteral("unity-pvr-flipping"),
                 [window] {
                     ProjectController *controller = window->projectController();
                     controller->setDataFormat(QStringLiteral("unity"), false);
                     controller->setTextureFormat(SettingsBaseEnums::pvr3);
                     controller->settings()->setFlipPVR(false);
                 },
                 next);
    });
}

// Two warnings at once (PVR for Unity without flipping, under a PNG name): their boxes scroll
// within their share of the sheet page, and the sheet keeps the rest.
void twoHintsStep(MainWindow *window, std::function<void()> next)
{
    static QTemporaryDir output;
    window->projectController()->settings()->setTextureFileName(GFileName(output.filePath(QStringLiteral("sheet.png"))));
    whenTrue("two hints show", [window] { return shownHints(window).size() >= 2; }, [=] {
        QTimer::singleShot(0, qApp, [=] {
            check(waitUntilPainted(), "the window with two hints is painted");
            checkFits(window, QStringLiteral("two hints"));
            auto *area = window->findChild<QScrollArea *>(QStringLiteral("helpZoneScrollArea"));
            const QRect available = window->screen()->availableGeometry();
            check(area && insideScreen(area, available), QStringLiteral("two hints: their area is on the screen"));
            if (area) {
                const int page = area->parentWidget()->height();
                check(area->height() <= page * 2 / 5 + 1,
                      QStringLiteral("two hints: they take %1 of the sheet page's %2 px").arg(area->height()).arg(page));
                const QStringList cut = clipped::clippedWidgets(window->sheetEditor()->helpZone(), window);
                check(cut.isEmpty(), QStringLiteral("two hints: their texts and buttons are not cut sideways ")
                                         + cut.join(QStringLiteral("; ")));
            }
            shoot(QStringLiteral("hint-two"));
            next();
        });
    });
}

// The sprite editor with the pixel art selected in a format with pivot points and nine-patch
// borders, both on: every row of its side bar shows, whole wherever the window has its default
// size; then back to the sheet.
void spriteEditorStep(MainWindow *window, std::function<void()> next)
{
    ProjectController *controller = window->projectController();
    controller->setDataFormat(QStringLiteral("pixijs4"), false);
    TreeItem *sprite = nullptr;
    for (TreeItem *item : window->presentationModel()->treeModel()->allItems())
        if (!item->isBranch() && item->text().startsWith(QStringLiteral("checker")))
            sprite = item;
    check(sprite != nullptr, QStringLiteral("the pixel art is in the tree"));
    if (!sprite) {
        next();
        return;
    }
    controller->settings()->individualSpriteSettings()->value(GFileName(sprite->filePath()))->setScale9Enabled(true);
    controller->settings()->globalSpriteSettings()->setWritePivotPoints(false);
    controller->settings()->globalSpriteSettings()->setWritePivotPoints(true);
    window->presentationModel()->selectionModel()->setSelectedItems({sprite});
    window->presentationModel()->setSpriteEditorVisible(true);
    SpriteEditorSideBar *sideBar = window->spriteEditor()->sideBar();
    whenTrue("the sprite editor shows every row",
             [sideBar] {
                 return sideBar->isVisible() && sideBar->pivotBox()->isVisible() && sideBar->infoLabel()->isVisible()
                        && sideBar->bordersEditor()->widget()->isVisible();
             },
             [=] {
                 QTimer::singleShot(0, qApp, [=] {
                     check(waitUntilPainted(), "the sprite editor is painted");
                     checkFits(window, QStringLiteral("sprite editor"));
                     if (window->size() == QSize(1300, 750)) {
                         const QStringList cut = clipped::clippedWidgets(window->spriteEditor());
                         check(cut.isEmpty(), QStringLiteral("sprite editor: every label and field shows whole ")
                                                  + cut.join(QStringLiteral("; ")));
                     }
                     shoot(QStringLiteral("sprite-editor"));
                     window->presentationModel()->setSpriteEditorVisible(false);
                     next();
                 });
             });
}

// The page the settings column shows now.
QWidget *shownSettingsPage(MainWindow *window)
{
    SpriteSheetEditor *editor = window->sheetEditor();
    if (editor->isSimpleSettingsShown())
        return editor->simpleSettings();
    return editor->advancedSettings();
}

// A scroll bar that shows lies whole within the window.
void checkBarInWindow(MainWindow *window, const QScrollBar *bar, const QString &what)
{
    if (!bar->isVisible())
        return;
    const QRect windowRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QRect barRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    check(windowRect.contains(barRect), QStringLiteral("%1 at x %2..%3 lies within the window's x %4..%5")
                                            .arg(what)
                                            .arg(barRect.left())
                                            .arg(barRect.right())
                                            .arg(windowRect.left())
                                            .arg(windowRect.right()));
}

// The shown settings page fits its column: nothing scrolls sideways, every control lies whole
// within the column and the window, and so do the column's and the side bar's scroll bars.
void checkSideBar(MainWindow *window, const QString &when)
{
    auto *column = window->findChild<QScrollArea *>(QStringLiteral("settingsScrollArea"));
    QWidget *page = shownSettingsPage(window);
    const bool advanced = page == window->sheetEditor()->advancedSettings();
    auto *bar = advanced ? window->sheetEditor()->advancedSettings()->findChild<GSideBar *>() : nullptr;
    const int sideways = column ? qMax(column->horizontalScrollBar()->maximum(), bar ? bar->horizontalScrollBar()->maximum() : 0)
                                : -1;
    check(column && sideways == 0, QStringLiteral("%1: the %2 page fits its column, %3 px wider than it")
                                       .arg(when, advanced ? QStringLiteral("advanced") : QStringLiteral("basic"))
                                       .arg(sideways));
    if (!column)
        return;
    checkBarInWindow(window, column->verticalScrollBar(), when + QStringLiteral(": the column's scroll bar"));
    if (bar)
        checkBarInWindow(window, bar->verticalScrollBar(), when + QStringLiteral(": the side bar's scroll bar"));
    const QRect windowRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QRect columnRect(column->viewport()->mapToGlobal(QPoint(0, 0)), column->viewport()->size());
    QStringList outside;
    for (QWidget *control : page->findChildren<QWidget *>()) {
        const bool input = qobject_cast<QAbstractButton *>(control) || qobject_cast<QLineEdit *>(control)
                           || control->inherits("QComboBox") || control->inherits("QAbstractSpinBox");
        if (!input || !control->isVisible() || clipped::isInnerPart(control))
            continue;
        const QRect global(control->mapToGlobal(QPoint(0, 0)), control->size());
        if (global.left() < qMax(windowRect.left(), columnRect.left())
            || global.right() > qMin(windowRect.right(), columnRect.right()))
            outside << QStringLiteral("%1 '%2' at x %3..%4").arg(QString::fromLatin1(control->metaObject()->className()),
                                                                 widgetName(control))
                           .arg(global.left() - columnRect.left())
                           .arg(global.right() - columnRect.left());
    }
    check(outside.isEmpty(), QStringLiteral("%1: every control of the page lies within its column of %2 px ")
                                 .arg(when)
                                 .arg(columnRect.width())
                                 + outside.join(QStringLiteral("; ")));
    const QStringList cut = clipped::clippedWidgets(page, window);
    check(cut.isEmpty(), when + QStringLiteral(": the page's texts show whole ") + cut.join(QStringLiteral("; ")));
    const QStringList cutEntries = clipped::cutComboTexts(page);
    check(cutEntries.isEmpty(), when + QStringLiteral(": the page's drop-downs show their entry whole or end it in \"…\" ")
                                    + cutEntries.join(QStringLiteral("; ")));
}

bool sideBarScrollsSideways(MainWindow *window)
{
    auto *column = window->findChild<QScrollArea *>(QStringLiteral("settingsScrollArea"));
    auto *bar = window->sheetEditor()->advancedSettings()->findChild<GSideBar *>();
    return !column || !bar || column->horizontalScrollBar()->maximum() > 0 || bar->horizontalScrollBar()->maximum() > 0;
}

// The tree lends the editor width and the editor the column once the page switch has reached
// them, a few turns of the event loop later: checked then, or after the shared bound.
void whenSideBarSettled(MainWindow *window, std::function<void()> action)
{
    whenReady([window] { return !sideBarScrollsSideways(window); }, [action](bool) {
        QTimer::singleShot(0, qApp, action);
    });
}

// The advanced side bar with every box open.
void showAdvancedSettingsAllOpen(MainWindow *window)
{
    window->sheetEditor()->showAdvancedSettings();
    for (GSideBarBox *box : window->sheetEditor()->advancedSettings()->findChild<GSideBar *>()->boxes())
        box->setExpanded(true);
}

// The advanced settings of the new project, every box open.
void newProjectSideBarStep(MainWindow *window, std::function<void()> next)
{
    showAdvancedSettingsAllOpen(window);
    whenSideBarSettled(window, [=] {
        check(waitUntilPainted(), "the new project's advanced settings are painted");
        checkFits(window, QStringLiteral("new project, advanced settings"));
        checkSideBar(window, QStringLiteral("new project, advanced settings"));
        shoot(QStringLiteral("advanced-new"));
        window->sheetEditor()->showSimpleSettings();
        next();
    });
}

// The advanced settings beside a hint below the sheet: a data file of JSON's type kept when
// the project turns to LibGDX.
void sideBarWithHintStep(MainWindow *window, std::function<void()> next)
{
    ProjectController *controller = window->projectController();
    const QString format = controller->settings()->dataFormat();
    controller->setDataFormat(QStringLiteral("json-array"), false);
    controller->settings()->setDataFileNameOfType(QStringLiteral("data"), QStringLiteral("x/atlas.json"));
    controller->setDataFormat(QStringLiteral("libgdx"), false);
    whenTrue("advanced settings: a hint shows below the sheet", [window] { return !shownHints(window).isEmpty(); }, [=] {
        whenSideBarSettled(window, [=] {
            check(waitUntilPainted(), "the advanced settings with a hint are painted");
            checkFits(window, QStringLiteral("advanced settings with a hint"));
            checkSideBar(window, QStringLiteral("advanced settings with a hint"));
            shoot(QStringLiteral("advanced-hint"));
            controller->setDataFormat(format, false);
            next();
        });
    });
}

// The advanced settings with every box open, then the help zone with its widest hints: three
// buttons beside the longest text of the usage hints, and the widest single button.
void moreStates(MainWindow *window, std::function<void()> next)
{
    showAdvancedSettingsAllOpen(window);
    whenSideBarSettled(window, [=] {
        check(waitUntilPainted(), "the advanced settings are painted");
        checkFits(window, QStringLiteral("advanced settings"));
        if (smallScreenAtDoubleScale())
            checkSideBar(window, QStringLiteral("advanced settings"));
        shoot(QStringLiteral("advanced"));
        const auto hints = [window, next] {
            window->sheetEditor()->showSimpleSettings();
            hintStep(window, QStringLiteral("phaser"), QStringLiteral("usage-hint-json-framework-refinement"),
                     [window] { window->projectController()->setDataFormat(QStringLiteral("json-array"), false); },
                     [window, next] {
                         flipHintStep(window, [window, next] {
                             twoHintsStep(window, [window, next] { spriteEditorStep(window, next); });
                         });
                     });
        };
        if (smallScreenAtDoubleScale())
            sideBarWithHintStep(window, hints);
        else
            hints();
    });
}

QProcess *gWindowManager = nullptr;

void finish(MainWindow *window)
{
    window->projectController()->settings()->setChanged(false, "window fit run");
    if (gWindowManager) {
        gWindowManager->terminate();
        gWindowManager->waitForFinished(10000);
    }
    QCoreApplication::exit(gFailures == 0 ? 0 : 1);
}

void keyboardWalk(MainWindow *window)
{
    auto *settings = window->findChild<SimpleTextureSettings *>();
    GElidingPushButton *framework = settings->form().mFramework;
    check(framework->isElided() || framework->width() >= framework->sizeHint().width(),
          "the format name is shortened exactly when it does not fit");
    // Without a window manager the window may not become active; its own focus chain is what
    // Tab walks.
    QApplication::setActiveWindow(window);
    framework->setFocus(Qt::TabFocusReason);
    auto *tree = window->findChild<SpriteTreeView *>();
    QWidget *view = window->sheetEditor()->sheetView();
    bool reachedTree = false;
    bool reachedView = false;
    for (int step = 0; step < 80 && !(reachedTree && reachedView); ++step) {
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Tab);
        reachedTree |= window->focusWidget() == tree;
        reachedView |= reachedTree && window->focusWidget() == view;
        if (window->focusWidget() == tree && gCase.width == 1366 && gCase.scale == QLatin1String("1"))
            shoot(QStringLiteral("tree-focused"));
    }
    check(reachedTree, "Tab from the Framework button reaches the sprite tree");
    check(reachedView, "and then the sheet view");
}

// The project file changed behind the window's back: with edits of its own the window asks
// before a save overwrites it; without, it reloads the file and says so.
void diskChangeSteps(MainWindow *window, std::function<void()> next)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.mws"));
    check(window->writeDocument(path), "the project is saved");
    window->setCurrentFileName(path);
    const auto changeOnDisk = [path](unsigned padding) {
        ProjectController other;
        QString warnings;
        SettingsReaderWriter::staticLoad(other.settings(), path, warnings);
        other.settings()->setShapePadding(padding);
        SettingsReaderWriter::save(path, other.settings());
    };
    changeOnDisk(7);
    window->projectController()->settings()->setShapePadding(3);
    // The question runs its own loop inside save(); the poll sees it there.
    whenReady([] { return visibleMessageBox() != nullptr; }, [](bool asked) {
        check(asked, "a save over a file changed on disk asks first");
        if (!asked)
            return;
        shoot(QStringLiteral("disk-change-question"));
        visibleMessageBox()->button(QMessageBox::Cancel)->click();
    });
    window->save();
    check(window->projectController()->settings()->shapePadding() == 3 && window->isModified(),
          "Cancel keeps the window's edits");
    // The window's own values, saved on request, then a change from outside while unmodified.
    whenReady([] { return visibleMessageBox() != nullptr; }, [](bool asked) {
        if (asked)
            visibleMessageBox()->button(QMessageBox::Save)->click();
    });
    window->save();
    check(!window->isModified(), "Overwrite saved the window's values");
    changeOnDisk(9);
    whenTrue("the changed file is reloaded", [window] { return window->projectController()->settings()->shapePadding() == 9; },
             [window, next] {
                 check(window->statusBar()->currentMessage().contains(QStringLiteral("reloaded")),
                       "the status bar says the file was reloaded");
                 shoot(QStringLiteral("disk-change-reloaded"));
                 next();
             });
}

void addSprites(MainWindow *window);

QQuickItem *startScreenItem(StartupWidget *view, const QString &name)
{
    QList<QQuickItem *> items{view->rootObject()};
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeFirst();
        if (item->objectName() == name)
            return item;
        items << item->childItems();
    }
    return nullptr;
}

// Whole inside the start screen's page and the screen.
bool startChoiceShown(StartupWidget *view, QQuickItem *item, const QRect &available)
{
    if (!item)
        return false;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRect global(view->mapToGlobal(box.topLeft().toPoint()), box.size().toSize());
    return box.top() >= 0 && box.bottom() <= view->height() && available.contains(global);
}

// The start screen of the new project, scrolled by the wheel to its last choices, which then
// lie whole within the screen.
void startScreenStep(MainWindow *window, std::function<void()> next)
{
    StartupWidget *view = window->sheetEditor()->startScreen();
    const QRect available = window->screen()->availableGeometry();
    check(view && view->isVisible(), QStringLiteral("start screen: it shows for the new project"));
    if (!view || !view->isVisible()) {
        next();
        return;
    }
    QQuickItem *heading = startScreenItem(view, QStringLiteral("startHeading"));
    QQuickItem *all = startScreenItem(view, QStringLiteral("notInListButton"));
    QQuickItem *last = startScreenItem(view, QStringLiteral("spriteSheetOnlyButton"));
    check(startChoiceShown(view, heading, available)
              && heading->property("contentWidth").toReal() <= heading->width() + 0.5,
          QStringLiteral("start screen: the heading shows whole at first"));
    const QPointF centre(view->width() / 2.0, view->height() / 2.0);
    for (int notch = 0; notch < 40 && !startChoiceShown(view, last, available); ++notch) {
        QWheelEvent wheel(centre, view->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view, &wheel);
        QCoreApplication::processEvents();
    }
    QTimer::singleShot(0, qApp, [=] {
        check(startChoiceShown(view, all, available), QStringLiteral("start screen: \"Show all frameworks\" shows whole"));
        check(startChoiceShown(view, last, available),
              QStringLiteral("start screen: \"No, I just want to create sprite sheets\" shows whole"));
        shoot(QStringLiteral("start-screen-end"));
        QTest::keyClick(view, Qt::Key_Home);
        next();
    });
}

template<typename T>
T *shownWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<T *>(top); window && readyToCheck(window))
            return window;
    return nullptr;
}

QString widgetName(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("(missing)");
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget); button && widget->objectName().isEmpty())
        return button->text();
    return widget->objectName();
}

// The window whole on the screen, with what must show without scrolling, and every text whole.
void checkWindowOnScreen(QWidget *window, const QString &name, const QList<QWidget *> &alwaysShown)
{
    const QRect available = window->screen()->availableGeometry();
    check(keptPlaceHolds(window, [&] { return available.contains(window->frameGeometry()); }),
          QStringLiteral("%1: the window %2x%3 lies inside the screen %4x%5")
              .arg(name)
              .arg(window->frameGeometry().width())
              .arg(window->frameGeometry().height())
              .arg(available.width())
              .arg(available.height()));
    for (QWidget *widget : alwaysShown)
        check(widget && widget->isVisible() && insideScreen(widget, available),
              QStringLiteral("%1: '%2' is on the screen").arg(name, widgetName(widget)));
    const QStringList cut = clipped::clippedWidgets(window);
    check(cut.isEmpty(), name + QStringLiteral(": every text shows whole ") + cut.join(QStringLiteral("; ")));
}

// The lowest control of a scrolling page, which its end must show.
QWidget *lastControl(QScrollArea *page)
{
    QWidget *last = nullptr;
    int bottom = -1;
    for (QWidget *widget : page->widget()->findChildren<QWidget *>()) {
        const bool input = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget)
                           || qobject_cast<QTextEdit *>(widget);
        if (!input || !widget->isVisible() || clipped::isInnerPart(widget))
            continue;
        const int widgetBottom = widget->mapTo(page->widget(), QPoint(0, widget->height())).y();
        if (widgetBottom > bottom) {
            bottom = widgetBottom;
            last = widget;
        }
    }
    return last;
}

// A page at its start and, when it scrolls, at its end, where its last control shows whole on
// the screen; a screenshot of each.
void shootScrollingPage(QWidget *window, QScrollArea *page, const QString &name, const QList<QWidget *> &alwaysShown)
{
    check(page != nullptr, name + QStringLiteral(": the page scrolls within the window"));
    if (!page)
        return;
    page->verticalScrollBar()->setValue(0);
    check(waitUntilPainted(), name + QStringLiteral(": painted"));
    checkWindowOnScreen(window, name, alwaysShown);
    shoot(name);
    QScrollBar *bar = page->verticalScrollBar();
    if (bar->maximum() == 0)
        return;
    bar->setValue(bar->maximum());
    check(waitUntilPainted(), name + QStringLiteral(": painted at its end"));
    checkWindowOnScreen(window, name + QStringLiteral(" at its end"), alwaysShown);
    QWidget *last = lastControl(page);
    const QRect viewport(page->viewport()->mapToGlobal(QPoint(0, 0)), page->viewport()->size());
    const QRect shown(last ? last->mapToGlobal(QPoint(0, 0)) : QPoint(), last ? last->size() : QSize());
    check(last && viewport.contains(shown) && insideScreen(last, window->screen()->availableGeometry()),
          QStringLiteral("%1: its last control '%2' shows whole at its end").arg(name, widgetName(last)));
    shoot(name + QStringLiteral("-end"));
}

// A grid colour swatch of the preferences: its colour chooser lies on the screen, its controls
// scrolling within it to the last, with OK and Cancel always shown.
void colourChooserStep(Preferences *preferences)
{
    auto *swatch = preferences->findChild<GColorButton *>(QStringLiteral("gridColor1"));
    check(swatch != nullptr, QStringLiteral("colour chooser: the preferences have a grid colour swatch"));
    if (!swatch)
        return;
    // The chooser runs its own loop inside the click; the poll sees it there.
    whenReady([] { return shownWindow<GColorChooser>() != nullptr; }, [](bool shown) {
        if (!opened(shown, QStringLiteral("colour chooser: it opens")))
            return;
        QTimer::singleShot(0, qApp, [] {
            GColorChooser *chooser = shownWindow<GColorChooser>();
            if (!chooser)
                return;
            QList<QWidget *> alwaysShown;
            for (QAbstractButton *button :
                 chooser->findChild<QDialogButtonBox *>(QStringLiteral("colorChooserButtons"))->buttons())
                alwaysShown << button;
            shootScrollingPage(chooser, chooser->findChild<GScrollingPage *>(QStringLiteral("colorChooserPage")),
                               QStringLiteral("colour-chooser"), alwaysShown);
            chooser->reject();
        });
    });
    swatch->click();
}

// The preferences as Edit > Preferences opens them, each tab at its start and end, "Ok" on the
// screen throughout.
void preferencesStep(std::function<void()> next)
{
    whenReady([] { return shownWindow<Preferences>() != nullptr; }, [](bool shown) {
        if (!opened(shown, QStringLiteral("preferences: the dialog opens")))
            return;
        QTimer::singleShot(0, qApp, [] {
            Preferences *dialog = shownWindow<Preferences>();
            if (!dialog)
                return;
            auto *tabs = dialog->findChild<QTabWidget *>();
            const QList<QWidget *> alwaysShown{dialog->findChild<QPushButton *>(QStringLiteral("okButton"))};
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                shootScrollingPage(dialog, qobject_cast<QScrollArea *>(tabs->currentWidget()),
                                   QStringLiteral("preferences-%1").arg(i + 1), alwaysShown);
            }
            colourChooserStep(dialog);
            dialog->reject();
        });
    });
    QMetaObject::invokeMethod(qApp, "showPreferences");
    next();
}

// "Send feedback ..." on its tallest page, the bug report, with the red hint of an unfinished
// address: the consent text and the buttons show below the scrolling page.
void feedbackStep(std::function<void()> next)
{
    whenReady([] { return shownWindow<FeedbackDialog>() != nullptr; }, [](bool shown) {
        if (!opened(shown, QStringLiteral("feedback: the dialog opens")))
            return;
        FeedbackDialog *dialog = shownWindow<FeedbackDialog>();
        auto *tabs = dialog->findChild<QTabWidget *>();
        tabs->setCurrentIndex(tabs->count() - 1);
        dialog->findChild<QLineEdit *>(QStringLiteral("feedbackMail"))->setText(QStringLiteral("me@example"));
        auto *error = dialog->findChild<QLabel *>(QStringLiteral("feedbackMailError"));
        whenTrue("feedback: the address's hint shows", [error] { return error->isVisible(); }, [dialog, tabs] {
            QList<QWidget *> alwaysShown{dialog->findChild<QLabel *>(QStringLiteral("feedbackConsent"))};
            for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
                alwaysShown << button;
            shootScrollingPage(dialog, qobject_cast<QScrollArea *>(tabs->currentWidget()), QStringLiteral("feedback-bug"),
                               alwaysShown);
            dialog->reject();
        });
    });
    QMetaObject::invokeMethod(qApp, "showFeedbackDialog");
    next();
}

// A sheet of 4 x 2 frames on a transparent background.
QString writeSplitterSheet()
{
    static QTemporaryDir folder;
    QImage sheet(256, 128, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column)
            for (int y = 8; y < 56; ++y)
                for (int x = 8; x < 56; ++x)
                    sheet.setPixelColor(column * 64 + x, row * 64 + y, QColor::fromHsv(column * 80 + row * 20, 200, 220));
    const QString path = folder.filePath(QStringLiteral("frames.png"));
    sheet.save(path);
    return path;
}

// The sheet splitter as "Split sheet..." opens it, with a sheet open: its side panel scrolls to
// the name template and "Save sprites".
void splitterStep(MainWindow *window, std::function<void()> next)
{
    QMetaObject::invokeMethod(window, "showTextureSplitter");
    whenTrue("splitter: the window opens", [] { return shownWindow<TextureSplitterWindow>() != nullptr; }, [next] {
        TextureSplitterWindow *splitter = shownWindow<TextureSplitterWindow>();
        check(splitter->readDocument(writeSplitterSheet()), QStringLiteral("splitter: the sheet opens"));
        QTimer::singleShot(0, qApp, [splitter, next] {
            shootScrollingPage(splitter, splitter->findChild<GScrollingPage *>(), QStringLiteral("splitter"), {});
            splitter->close();
            next();
        });
    });
}

// The data-format dialog as the Framework button opens it to convert the project: it fits the
// screen, with its list, its check box and its buttons.
void convertFormatStep(MainWindow *window, std::function<void()> next)
{
    const QRect available = window->screen()->availableGeometry();
    const auto shownSelector = [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *selector = qobject_cast<GFrameworkSelector *>(top); selector && readyToCheck(selector))
                return selector;
        return static_cast<GFrameworkSelector *>(nullptr);
    };
    // The dialog runs its own loop inside chooseDataFormat; the poll sees it there.
    whenReady([=] { return shownSelector() != nullptr; }, [=](bool shown) {
        if (!opened(shown, QStringLiteral("convert format: the dialog opens")))
            return;
        QTimer::singleShot(0, qApp, [=] {
            GFrameworkSelector *selector = shownSelector();
            if (!selector)
                return;
            check(waitUntilPainted(), QStringLiteral("convert format: the dialog is painted"));
            check(keptPlaceHolds(selector, [&] { return available.contains(selector->frameGeometry()); }),
                  QStringLiteral("convert format: the dialog %1x%2 lies inside the screen %3x%4")
                      .arg(selector->frameGeometry().width())
                      .arg(selector->frameGeometry().height())
                      .arg(available.width())
                      .arg(available.height()));
            checkFrameInsideBy10(selector, QStringLiteral("convert format"));
            for (auto *buttons : selector->findChildren<QDialogButtonBox *>())
                check(insideScreen(buttons, available), QStringLiteral("convert format: Convert and Cancel are on the screen"));
            for (auto *box : selector->findChildren<QCheckBox *>())
                if (box->isVisible())
                    check(insideScreen(box, available), QStringLiteral("convert format: the check box is on the screen"));
            auto *list = selector->findChild<QListView *>(QStringLiteral("frameworkList"));
            check(list && list->height() >= 2 * list->sizeHintForRow(1),
                  QStringLiteral("convert format: the list keeps room for a few formats"));
            shoot(QStringLiteral("convert-format"));
            selector->reject();
        });
    });
    window->projectController()->chooseDataFormat(window, true);
    next();
}

// Once a dialog of type T shows: whole on the screen with its buttons, with what more() checks,
// photographed, closed.
template<typename T>
void checkDialogOnceShown(const QString &name, const QString &shot, std::function<void(T *)> more = {})
{
    whenReady([] { return shownWindow<T>() != nullptr; }, [name, shot, more](bool shown) {
        if (!opened(shown, name + QStringLiteral(": it opens")))
            return;
        QTimer::singleShot(0, qApp, [name, shot, more] {
            T *dialog = shownWindow<T>();
            if (!dialog)
                return;
            check(waitUntilPainted(), name + QStringLiteral(": painted"));
            QList<QWidget *> alwaysShown;
            for (QAbstractButton *button : dialog->template findChild<QDialogButtonBox *>()->buttons())
                alwaysShown << button;
            checkWindowOnScreen(dialog, name, alwaysShown);
            checkFrameInsideBy10(dialog, name);
            if (more)
                more(dialog);
            shoot(shot);
            dialog->reject();
        });
    });
}

// Without a recent project File > Open starts in the working folder, whose path is as long as
// the place the program was started from. The run starts it from a folder of its own, longer
// than the dialog's "Look in" box is wide, so that the box shows it shortened wherever the run
// itself was started.
QString longWorkingFolder()
{
    static QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral(
        "projects of a studio with a long name/sprite sheets of the next game/characters and their animations"));
    QDir().mkpath(folder);
    QFile project(folder + QStringLiteral("/hero.mws"));
    check(project.open(QIODevice::WriteOnly), QStringLiteral("file dialog: a project lies in the working folder"));
    QDir::setCurrent(folder);
    return QDir::toNativeSeparators(folder);
}

// A file dialog as File > Open shows it: whole on the screen with its buttons, the working
// folder in its "Look in" box, shortened there.
void fileDialogStep(std::function<void()> next)
{
    const QString folder = longWorkingFolder();
    checkDialogOnceShown<QFileDialog>(QStringLiteral("file dialog"), QStringLiteral("file-dialog"),
                                      [folder](QFileDialog *dialog) {
                                          auto *lookIn = dialog->findChild<QComboBox *>(QStringLiteral("lookInCombo"));
                                          check(lookIn && lookIn->currentText() == folder
                                                    && lookIn->fontMetrics().horizontalAdvance(folder) > lookIn->width(),
                                                QStringLiteral("file dialog: \"Look in\" shows the working folder, "
                                                               "longer than the box")
                                                    + (lookIn ? QStringLiteral(": \"%1\"").arg(lookIn->currentText())
                                                              : QString()));
                                      });
    QMetaObject::invokeMethod(qApp, "openDocument");
    next();
}

// The crash reporter as the program started after a crash shows it: alone, with no other
// window whose frame would tell what the window manager adds.
void crashReporterStep(MainWindow *window, std::function<void()> next)
{
    window->hide();
    checkDialogOnceShown<FeedbackDialog>(QStringLiteral("crash reporter"), QStringLiteral("crash-reporter"));
    {
        FeedbackDialog reporter(nullptr, {}, {}, QStringLiteral("Mosaicry 9.0.0 crashed: SIGSEGV at 0x0\n"));
        reporter.exec();
    }
    next();
}

// Under the window manager: the dialogs only, once the project window has its frame, which
// tells that the manager runs.
void driveFramed()
{
    whenTrue("the window manager frames the project window", [] { return projectWindow() && readyToCheck(projectWindow()); }, [] {
        MainWindow *window = projectWindow();
        convertFormatStep(window, [window] {
            preferencesStep([window] {
                feedbackStep([window] {
                    fileDialogStep([window] { crashReporterStep(window, [window] { finish(window); }); });
                });
            });
        });
    });
}

// Openbox frames every window, dialogs too, and tells the frame's size in _NET_FRAME_EXTENTS,
// as desktop window managers do (Qt reads a frame from the window tree only once in a while).
void startWindowManager()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    check(!program.isEmpty(), QStringLiteral("openbox is installed (scripts/setup.sh installs it)"));
    gWindowManager = new QProcess(qApp);
    gWindowManager->setStandardOutputFile(QProcess::nullDevice());
    gWindowManager->setStandardErrorFile(QProcess::nullDevice());
    gWindowManager->start(program, {QStringLiteral("--sm-disable")});
    check(gWindowManager->waitForStarted(10000), QStringLiteral("the window manager starts"));
}

// The settings column alone ------------------------------------------------------------------

QSplitter *sheetEditorSplitter(MainWindow *window)
{
    return window->findChild<QSplitter *>(QStringLiteral("sheetEditorSplitter"));
}

// The column has the width it asks for (no label wrapped), as far as the sheet can give way.
bool columnHasItsWidth(MainWindow *window)
{
    QSplitter *splitter = sheetEditorSplitter(window);
    if (!splitter || splitter->count() != 2)
        return false;
    const QWidget *sheet = splitter->widget(0);
    const QWidget *column = splitter->widget(1);
    const int total = sheet->width() + column->width();
    const int sheetMinimum = qMax(sheet->minimumSizeHint().width(), sheet->minimumWidth());
    return column->width() >= qMin(column->sizeHint().width(), total - sheetMinimum);
}

// The labels that take more than one line where they stand.
QStringList wrappedLabels(const QList<QLabel *> &labels)
{
    QStringList wrapped;
    for (const QLabel *label : labels) {
        if (!label->isVisible() || !label->wordWrap())
            continue;
        const QRect lines = label->fontMetrics().boundingRect(QRect(0, 0, label->contentsRect().width(), 10000),
                                                              Qt::TextWordWrap | Qt::TextShowMnemonic, label->text());
        if (lines.height() > label->fontMetrics().lineSpacing())
            wrapped << label->text();
    }
    return wrapped;
}

QList<QLabel *> advancedLabels(MainWindow *window)
{
    QList<QLabel *> labels;
    for (GSideBarBox *box : window->sheetEditor()->advancedSettings()->sideBar()->boxes())
        labels += collectFormLabels(box);
    return labels;
}

// Where the screen has room (100 %), no label of the shown page wraps.
void checkNoLabelWraps(MainWindow *window, const QString &when, const QList<QLabel *> &labels)
{
    if (gCase.scale != QLatin1String("1"))
        return;
    check(columnHasItsWidth(window), when + QStringLiteral(": the settings column has the width it asks for"));
    const QStringList wrapped = wrappedLabels(labels);
    check(wrapped.isEmpty(), when + QStringLiteral(": no label wraps ") + wrapped.join(QStringLiteral("; ")));
}

// Once the column has taken the width the page switch asked for, and the page shown no longer
// scrolls sideways.
void whenColumnSettled(MainWindow *window, std::function<void()> action)
{
    whenReady(
        [window] {
            auto *column = window->findChild<QScrollArea *>(QStringLiteral("settingsScrollArea"));
            const bool advanced = !window->sheetEditor()->isSimpleSettingsShown();
            return columnHasItsWidth(window) && column && column->horizontalScrollBar()->maximum() == 0
                   && !(advanced && sideBarScrollsSideways(window));
        },
        [action](bool) { QTimer::singleShot(0, qApp, action); });
}

// The simple page, then the advanced side bar with every box open: labels, drop-downs and texts.
void settingsPagesStep(MainWindow *window, const QString &when, const QString &shot, std::function<void()> next)
{
    window->sheetEditor()->showSimpleSettings();
    whenColumnSettled(window, [=] {
        check(waitUntilPainted(), when + QStringLiteral(", basic settings: painted"));
        SimpleTextureSettings *simple = window->sheetEditor()->simpleSettings();
        checkNoLabelWraps(window, when + QStringLiteral(", basic settings"), simple->form().rowLabels());
        const QStringList cut = clipped::clippedWidgets(simple, window) + clipped::cutComboTexts(simple);
        check(cut.isEmpty(), when + QStringLiteral(", basic settings: every text shows whole or ends in \"…\" ")
                                 + cut.join(QStringLiteral("; ")));
        shoot(QStringLiteral("basic-") + shot);
        showAdvancedSettingsAllOpen(window);
        whenColumnSettled(window, [=] {
            check(waitUntilPainted(), when + QStringLiteral(", advanced settings: painted"));
            checkFits(window, when + QStringLiteral(", advanced settings"));
            checkSideBar(window, when + QStringLiteral(", advanced settings"));
            checkNoLabelWraps(window, when + QStringLiteral(", advanced settings"), advancedLabels(window));
            shoot(QStringLiteral("advanced-") + shot);
            next();
        });
    });
}

// A drag of the handle between the sheet and the settings column by dx pixels, as the mouse
// does it.
void dragColumnHandle(MainWindow *window, int dx)
{
    QSplitterHandle *handle = sheetEditorSplitter(window)->handle(1);
    const QPoint from = handle->rect().center();
    const QPoint globalFrom = handle->mapToGlobal(from);
    const auto send = [handle](QEvent::Type type, QPoint at, QPoint global, Qt::MouseButton button,
                               Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, global, button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &event);
    };
    send(QEvent::MouseButtonPress, from, globalFrom, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, from + QPoint(dx, 0), globalFrom + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + QPoint(dx, 0), globalFrom + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
}

// The column dragged to the narrowest width its page takes without scrolling sideways wraps its
// longer labels and still fits.
void narrowestColumnStep(MainWindow *window, std::function<void()> next)
{
    QWidget *column = sheetEditorSplitter(window)->widget(1);
    auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("settingsScrollArea"));
    dragColumnHandle(window, column->width() - scroll->minimumSizeHint().width());
    whenReady([window] { return !sideBarScrollsSideways(window); }, [=](bool) {
        check(waitUntilPainted(), QStringLiteral("narrowest column: painted"));
        check(!wrappedLabels(advancedLabels(window)).isEmpty(),
              QStringLiteral("narrowest column of %1 px: the longer labels wrap").arg(column->width()));
        checkSideBar(window, QStringLiteral("narrowest column"));
        shoot(QStringLiteral("advanced-narrowest"));
        next();
    });
}

// Dragged to 600 px, the column unwraps every label.
void wideColumnStep(MainWindow *window, std::function<void()> next)
{
    QWidget *column = sheetEditorSplitter(window)->widget(1);
    dragColumnHandle(window, column->width() - 600);
    const auto unwrapped = [window] {
        return wrappedLabels(advancedLabels(window)).isEmpty() && !sideBarScrollsSideways(window);
    };
    whenReady(unwrapped, [=](bool) {
        check(waitUntilPainted(), QStringLiteral("wide column: painted"));
        const QStringList wrapped = wrappedLabels(advancedLabels(window));
        check(column->width() >= 590 && wrapped.isEmpty(),
              QStringLiteral("column dragged to %1 px: no label wraps ").arg(column->width())
                  + wrapped.join(QStringLiteral("; ")));
        checkSideBar(window, QStringLiteral("wide column"));
        shoot(QStringLiteral("advanced-wide"));
        next();
    });
}

// With room to spare beside the sheet, every drop-down of the shown page is wide enough for its
// longest entry.
void checkEntriesWhole(MainWindow *window, const QString &when)
{
    QStringList shortened;
    for (GComboBox *box : shownSettingsPage(window)->findChildren<GComboBox *>())
        if (box->isVisible() && (box->isElided() || box->width() < box->wholeEntriesWidth()))
            shortened << QStringLiteral("%1 (%2 of %3 px)").arg(box->currentText()).arg(box->width()).arg(box->wholeEntriesWidth());
    check(shortened.isEmpty(), QStringLiteral("%1: beside a sheet of %2 px the drop-downs show their entries whole ")
                                   .arg(when)
                                   .arg(sheetEditorSplitter(window)->widget(0)->width())
                                   + shortened.join(QStringLiteral("; ")));
}

// Maximised before any drag, the column takes what its drop-downs' entries need from the room
// the sheet has to spare, on either page; then back to the window's normal size.
void maximisedEntriesStep(MainWindow *window, std::function<void()> next)
{
    const int windowWidth = window->width();
    showAdvancedSettingsAllOpen(window);
    window->showMaximized();
    whenTrue("the window is maximised", [=] { return window->isMaximized() && window->width() > windowWidth; }, [=] {
        whenColumnSettled(window, [=] {
            check(waitUntilPainted(), QStringLiteral("maximised, advanced page: painted"));
            checkEntriesWhole(window, QStringLiteral("maximised, advanced page"));
            checkSideBar(window, QStringLiteral("maximised, advanced page"));
            shoot(QStringLiteral("advanced-maximised-undragged"));
            window->sheetEditor()->showSimpleSettings();
            whenColumnSettled(window, [=] {
                check(waitUntilPainted(), QStringLiteral("maximised, basic page: painted"));
                checkEntriesWhole(window, QStringLiteral("maximised, basic page"));
                checkSideBar(window, QStringLiteral("maximised, basic page"));
                shoot(QStringLiteral("basic-maximised-undragged"));
                window->showNormal();
                whenTrue("the window is normal again", [=] { return !window->isMaximized() && window->width() == windowWidth; },
                         [=] { whenColumnSettled(window, next); });
            });
        });
    });
}

// The maximised window keeps every label unwrapped.
void maximisedStep(MainWindow *window, std::function<void()> next)
{
    const int windowWidth = window->width();
    window->showMaximized();
    whenTrue("the window is maximised", [=] { return window->isMaximized() && window->width() > windowWidth; }, [=] {
        whenColumnSettled(window, [=] {
            check(waitUntilPainted(), QStringLiteral("maximised: painted"));
            const QStringList wrapped = wrappedLabels(advancedLabels(window));
            check(wrapped.isEmpty(), QStringLiteral("maximised: no label wraps ") + wrapped.join(QStringLiteral("; ")));
            checkEntriesWhole(window, QStringLiteral("maximised"));
            checkSideBar(window, QStringLiteral("maximised"));
            shoot(QStringLiteral("advanced-maximised"));
            next();
        });
    });
}

// Either page of the column scrolls sideways.
bool columnScrollsSideways(MainWindow *window)
{
    auto *column = window->findChild<QScrollArea *>(QStringLiteral("settingsScrollArea"));
    if (!column || column->horizontalScrollBar()->maximum() > 0)
        return true;
    return !window->sheetEditor()->isSimpleSettingsShown() && sideBarScrollsSideways(window);
}

// The handle dragged as far as it goes, once the layouts have taken the drag in: the shown page
// fits its column and the window. At the right end the column is as narrow as its page allows.
void columnEndStep(MainWindow *window, bool right, const QString &when, const QString &shot, std::function<void()> next)
{
    QSplitter *splitter = sheetEditorSplitter(window);
    dragColumnHandle(window, right ? 20000 : -20000);
    whenReady([window] { return !columnScrollsSideways(window); }, [=](bool) {
        QTimer::singleShot(0, qApp, [=] {
            check(waitUntilPainted(), when + QStringLiteral(": painted"));
            QWidget *column = splitter->widget(1);
            QWidget *sheet = splitter->widget(0);
            const int columnMinimum = qMax(column->minimumSizeHint().width(), column->minimumWidth());
            const int sheetMinimum = qMax(sheet->minimumSizeHint().width(), sheet->minimumWidth());
            if (right)
                check(column->width() == columnMinimum,
                      QStringLiteral("%1: the column of %2 px is at its minimum of %3 px")
                          .arg(when)
                          .arg(column->width())
                          .arg(columnMinimum));
            else
                check(sheet->width() == sheetMinimum, QStringLiteral("%1: the sheet of %2 px is at its minimum of %3 px")
                                                          .arg(when)
                                                          .arg(sheet->width())
                                                          .arg(sheetMinimum));
            checkFits(window, when);
            checkSideBar(window, when);
            shoot(shot);
            next();
        });
    });
}

// Both ends of the handle on both pages, in every language: dragged right on the basic page,
// then the advanced page takes the width it needs; dragged right and left there, then the basic
// page beside the narrowest sheet. Each page switch has settled before the next drag, as it has
// before a user's hand gets to the handle.
void columnEndsStep(MainWindow *window, std::function<void()> next)
{
    const auto basicWidest = [=] {
        window->sheetEditor()->showSimpleSettings();
        whenColumnSettled(window, [=] {
            columnEndStep(window, false, QStringLiteral("basic page, column dragged widest"),
                          QStringLiteral("basic-dragged-widest"), next);
        });
    };
    const auto advancedEnds = [=] {
        columnEndStep(window, true, QStringLiteral("advanced page, column dragged narrowest"),
                      QStringLiteral("advanced-dragged-narrowest"), [=] {
            columnEndStep(window, false, QStringLiteral("advanced page, column dragged widest"),
                          QStringLiteral("advanced-dragged-widest"), basicWidest);
        });
    };
    window->sheetEditor()->showSimpleSettings();
    whenColumnSettled(window, [=] {
        columnEndStep(window, true, QStringLiteral("basic page, column dragged narrowest"),
                      QStringLiteral("basic-dragged-narrowest"), [=] {
            showAdvancedSettingsAllOpen(window);
            whenColumnSettled(window, [=] {
                const QString when = QStringLiteral("advanced page after the narrowest basic page");
                check(waitUntilPainted(), when + QStringLiteral(": painted"));
                checkFits(window, when);
                checkSideBar(window, when);
                shoot(QStringLiteral("advanced-after-basic-narrowest"));
                advancedEnds();
            });
        });
    });
}

// Sprites of a web format, one with a name longer than the tree is wide; then, once packed, next.
void addSpritesStep(MainWindow *window, std::function<void()> next)
{
    window->projectController()->setDataFormat(QStringLiteral("babylonjs-array"), true);
    static QTemporaryDir spriteFolder;
    QStringList files{writePixelArt(spriteFolder.path()), writeLongNamedSprite(spriteFolder.path())};
    for (const QString &name : QDir(gSprites).entryList({QStringLiteral("*.png")}, QDir::Files))
        files << QDir(gSprites).filePath(name);
    window->projectController()->addFilesToCurrentSheet(files);
    whenTrue("the sprites are packed", [window] {
        return window->mainStatusBar()->zoomWidget()->isVisible()
               && !window->presentationModel()->treeModel()->isEmpty();
    }, next);
}

// The settings column under the window manager, as a user sees it: at 100 % no label of either
// page wraps and no drop-down shows its entry cut, for a new project and with sprites, and a
// wider column unwraps what a narrower one wrapped; at 200 % the side bar fits its column, for
// a new project, with sprites and beside a hint.
void driveSettings()
{
    if (gCase.windowManager)
        startWindowManager();
    whenTrue("the project window shows", [] { return projectWindow() && readyToCheck(projectWindow()); }, [] {
        MainWindow *window = projectWindow();
        settingsPagesStep(window, QStringLiteral("new project"), QStringLiteral("new"), [window] {
            addSpritesStep(window, [window] {
                settingsPagesStep(window, QStringLiteral("with sprites"), QStringLiteral("sprites"), [window] {
                    const auto ends = [window](std::function<void()> rest) { columnEndsStep(window, rest); };
                    const auto maximisedFirst = [window, ends](std::function<void()> rest) {
                        if (gCase.scale == QLatin1String("1"))
                            maximisedEntriesStep(window, [ends, rest] { ends(rest); });
                        else
                            ends(rest);
                    };
                    maximisedFirst([window] {
                        // The ends leave the basic page beside the narrowest sheet.
                        showAdvancedSettingsAllOpen(window);
                        whenColumnSettled(window, [window] {
                            if (gCase.scale == QLatin1String("1"))
                                narrowestColumnStep(window, [window] {
                                    wideColumnStep(window, [window] { maximisedStep(window, [window] { finish(window); }); });
                                });
                            else
                                sideBarWithHintStep(window, [window] { finish(window); });
                        });
                    });
                });
            });
        });
    });
}

void driveFrameStart();
void drivePlacement();

void drive()
{
    if (gFrameStart > 0) {
        driveFrameStart();
        return;
    }
    if (gCase.placement) {
        startWindowManager();
        drivePlacement();
        return;
    }
    if (gCase.settingsOnly) {
        driveSettings();
        return;
    }
    if (gCase.windowManager) {
        startWindowManager();
        driveFramed();
        return;
    }
    whenTrue("a project window opens", [] { return projectWindow() && projectWindow()->isVisible(); }, [] {
        MainWindow *window = projectWindow();
        window->sheetEditor()->showSimpleSettings();
        QTimer::singleShot(0, qApp, [window] {
            check(waitUntilPainted(), "the new project's window is painted");
            checkFits(window, QStringLiteral("new project"));
            // The start screen gives way (its lower buttons wrap) before the settings column does.
            auto *settings = window->findChild<QScrollArea *>(QStringLiteral("settingsScrollArea"));
            const QStringList cut = clipped::clippedWidgets(settings->parentWidget(), window);
            check(cut.isEmpty(), QStringLiteral("new project: the settings show every text whole ") + cut.join(QStringLiteral("; ")));
            if (gCase.scale == QLatin1String("2"))
                shoot(QStringLiteral("new"));
            if (gCase.scale == QLatin1String("2"))
                startScreenStep(window, [window] {
                    const auto smallScreenSteps = [window] {
                        convertFormatStep(window, [window] {
                            if (!smallScreenAtDoubleScale()) {
                                addSprites(window);
                                return;
                            }
                            preferencesStep([window] {
                                feedbackStep([window] { splitterStep(window, [window] { addSprites(window); }); });
                            });
                        });
                    };
                    if (smallScreenAtDoubleScale())
                        newProjectSideBarStep(window, smallScreenSteps);
                    else
                        smallScreenSteps();
                });
            else
                addSprites(window);
        });
    });
}

void addSprites(MainWindow *window)
{
    addSpritesStep(window, [window] {
        if (auto *zoom100 = window->mainStatusBar()->findChild<QPushButton *>(QStringLiteral("zoom100")))
            zoom100->click();
        QTimer::singleShot(0, qApp, [window] {
            check(waitUntilPainted(), "the packed sheet is painted");
            checkFits(window, QStringLiteral("with sprites"));
            if (auto *status = qobject_cast<GElidingLabel *>(window->mainStatusBar()->textLabel()))
                check(!status->isElided(), QStringLiteral("with sprites: the sheet's size and memory show whole: \"%1\"")
                                               .arg(status->shownText()));
            checkLongNameElided(window);
            shoot(QStringLiteral("sprites"));
            keyboardWalk(window);
            const auto rest = [window] { moreStates(window, [window] { finish(window); }); };
            if (gCase.width == 1920 && gCase.scale == QLatin1String("1"))
                diskChangeSteps(window, rest);
            else
                rest();
        });
    });
}

// A restart series: the project window's frame, title bar included, whole on the screen at a
// first start and after each restart, which brings the window back where it was at quit.

QString frameStartName()
{
    return gFrameStart == 1 ? QStringLiteral("first start") : QStringLiteral("restart %1").arg(gFrameStart - 1);
}

// Framed, exposed and in the same place for three polls in a row: the window manager and the
// program's own fit are done with it.
bool projectWindowSettled()
{
    static QRect last;
    static int same = 0;
    MainWindow *window = projectWindow();
    if (!window || !readyToCheck(window) || !window->windowHandle() || !window->windowHandle()->isExposed()) {
        same = 0;
        return false;
    }
    same = window->frameGeometry() == last ? same + 1 : 0;
    last = window->frameGeometry();
    return same >= 2;
}

QString frameText(const QRect &frame)
{
    return QStringLiteral("%1,%2 %3x%4 (y %5 ... %6)")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(frame.top())
        .arg(frame.bottom() + 1);
}

// Where the window was at the previous start's quit, and on which screen.
QString frameAtQuitFile()
{
    return gFrameHome + QStringLiteral("/frame-at-quit");
}

void checkFrameOnScreen(MainWindow *window, const QString &when)
{
    const QRect available = window->screen()->availableGeometry();
    check(keptPlaceHolds(window, [&] { return available.contains(window->frameGeometry()); }),
          QStringLiteral("%1: the window's frame %2 lies inside the screen's %3x%4")
              .arg(when, frameText(window->frameGeometry()))
              .arg(available.width())
              .arg(available.height()));
}

// A restart on the screen of the previous start: the frame where it was at quit.
void checkNoDrift(MainWindow *window)
{
    QSettings previous(frameAtQuitFile(), QSettings::IniFormat);
    const QString screen = QStringLiteral("%1x%2@%3").arg(gCase.width).arg(gCase.height).arg(gCase.scale);
    if (previous.value(QStringLiteral("screen")).toString() != screen)
        return;
    const QRect atQuit = previous.value(QStringLiteral("frame")).toRect();
    check(window->frameGeometry() == atQuit, QStringLiteral("%1: the window comes back at %2, where it was at quit: %3")
                                                 .arg(frameStartName(), frameText(window->frameGeometry()),
                                                      frameText(atQuit)));
}

// Ctrl+Q, as the user quits; the window saves its place on the way.
void quitProgram(MainWindow *window)
{
    {
        QSettings atQuit(frameAtQuitFile(), QSettings::IniFormat);
        atQuit.setValue(QStringLiteral("screen"), QStringLiteral("%1x%2@%3").arg(gCase.width).arg(gCase.height).arg(gCase.scale));
        atQuit.setValue(QStringLiteral("frame"), window->frameGeometry());
    }
    window->projectController()->settings()->setChanged(false, "window fit run");
    auto *app = dynamic_cast<GApplication *>(QCoreApplication::instance());
    for (QAction *action : app->applicationMenuActions())
        if (action->menuRole() == QAction::QuitRole)
            action->trigger();
}

// The user drags the window lower right and makes it larger, where it fits this screen but not
// the next start's: the program leaves it there.
void userMoveStep(MainWindow *window, std::function<void()> next)
{
    const QRect available = window->screen()->availableGeometry();
    const QPoint frameOffset = window->geometry().topLeft() - window->frameGeometry().topLeft();
    const QRect wanted(available.topLeft() + QPoint(available.width() / 5, available.height() / 5),
                       QSize(available.width() * 3 / 4, available.height() * 3 / 4));
    window->setGeometry(QRect(wanted.topLeft() + frameOffset, wanted.size()));
    const QRect client = window->geometry();
    whenTrue("the moved window settles", projectWindowSettled, [window, client, next] {
        check(window->geometry() == client, QStringLiteral("%1: the window stays where the user put it, at %2")
                                                .arg(frameStartName(), frameText(window->geometry())));
        shoot(QStringLiteral("start-%1-moved").arg(gFrameStart));
        next();
    });
}

// A maximised window's place is the window manager's: its client area fills the screen, while
// the frame Qt reports for it may keep the normal window's margins and reach past the screen.
void checkMaximisedOnScreen(MainWindow *window, const QString &when)
{
    const QRect available = window->screen()->availableGeometry();
    check(window->isMaximized() && available.contains(window->geometry()),
          QStringLiteral("%1: the window is maximised, its client area %2 inside the screen's %3x%4")
              .arg(when, frameText(window->geometry()))
              .arg(available.width())
              .arg(available.height()));
}

// The user maximises the window, which then fills the screen.
void maximiseStep(MainWindow *window, std::function<void()> next)
{
    window->showMaximized();
    whenTrue("the window is maximised", [window] { return window->isMaximized() && projectWindowSettled(); }, [=] {
        check(waitUntilPainted(), QStringLiteral("maximised: painted"));
        checkMaximisedOnScreen(window, QStringLiteral("maximised"));
        shoot(QStringLiteral("start-%1-maximised").arg(gFrameStart));
        next();
    });
}

// The other project window, shown and framed, once it has stayed in one place for three polls.
MainWindow *settledSecondWindow(MainWindow *first)
{
    static QRect last;
    static int same = 0;
    MainWindow *second = nullptr;
    for (GMainWindow *window : dynamic_cast<GApplication *>(QCoreApplication::instance())->windows())
        if (auto *main = qobject_cast<MainWindow *>(window); main && main != first)
            second = main;
    if (!second || !readyToCheck(second) || !second->windowHandle() || !second->windowHandle()->isExposed()) {
        same = 0;
        return nullptr;
    }
    same = second->frameGeometry() == last ? same + 1 : 0;
    last = second->frameGeometry();
    return same >= 2 ? second : nullptr;
}

// File > New project beside the first window: the new one opens off it, a title bar lower and to
// the right, its frame inside the screen; closed again before the quit, so that the first
// window's place is the one kept.
void newProjectWindowStep(MainWindow *window, std::function<void()> next)
{
    QMetaObject::invokeMethod(qApp, "newDocument");
    whenTrue("a second project window opens", [window] { return settledSecondWindow(window) != nullptr; }, [=] {
        MainWindow *second = settledSecondWindow(window);
        if (!second)
            second = projectWindow();
        const QRect first = window->frameGeometry();
        const QRect other = second->frameGeometry();
        check(other.left() >= first.left() + 10 && other.top() >= first.top() + 10,
              QStringLiteral("new project: the second window's frame %1 opens off the first's %2")
                  .arg(frameText(other), frameText(first)));
        const QRect inner = window->screen()->availableGeometry().adjusted(10, 10, -10, -10);
        check(inner.contains(other), QStringLiteral("new project: the second window's frame %1 lies 10 px inside the screen")
                                         .arg(frameText(other)));
        check(waitUntilPainted(), QStringLiteral("new project: painted"));
        shoot(QStringLiteral("start-%1-new-project").arg(gFrameStart));
        second->close();
        next();
    });
}

// A frame at least 10 px inside the screen, as a new window is placed.
bool frameInsideBy10(const QWidget *window)
{
    return window->screen()->availableGeometry().adjusted(10, 10, -10, -10).contains(window->frameGeometry());
}

void checkFrameInsideBy10(QWidget *window, const QString &when)
{
    check(keptPlaceHolds(window, [window] { return frameInsideBy10(window); }),
          QStringLiteral("%1: the window's frame %2 lies 10 px inside the screen").arg(when, frameText(window->frameGeometry())));
}

// The window program places ---------------------------------------------------------------

// The empty sprite editor's pictures and words as its view shows them now: every word whole in
// the view, no line ending inside a word, and none over another picture or word.
void checkSpriteEditorPictures(SpriteEditorGraphicsView *view, const QString &what)
{
    const QString when = QStringLiteral("sprite editor pictures") + what;
    const QSize size = view->viewport()->size();
    const SpriteEditorHintLayout layout = SpriteEditorGraphicsView::hintLayout(QSizeF(size), view->font(), true);
    QList<QRectF> words{layout.caption};
    words << layout.pivotTexts;
    const QRectF shown(QPointF(0, 0), QSizeF(size));
    for (const QRectF &word : std::as_const(words))
        check(shown.contains(word), QStringLiteral("%1: a text at %2,%3 %4x%5 lies in the %6x%7 view")
                                        .arg(when)
                                        .arg(word.x())
                                        .arg(word.y())
                                        .arg(word.width())
                                        .arg(word.height())
                                        .arg(size.width())
                                        .arg(size.height()));
    check(layout.pivotTexts.size() == 4, when + QStringLiteral(": the four texts show"));
    const QStringList cut = hintlines::linesCuttingWords(layout, view->font());
    check(cut.isEmpty(), when + QStringLiteral(": every line ends between words ") + cut.join(QStringLiteral("; ")));
    for (const QRectF &word : std::as_const(layout.pivotTexts))
        check(!word.intersects(layout.selectPicture) && !word.intersects(layout.caption),
              when + QStringLiteral(": no text lies over the select-sprites picture"));
    // The whole pivot-point picture leaves room at its right for its words; it draws its
    // sprite and the arrow.
    const bool wholePicture = layout.pivotSource.size() == QSizeF(570, 300);
    const QRectF drawn = wholePicture ? QRectF(layout.pivotPicture.topLeft() + QPointF(29, 39), QSizeF(318, 202))
                                      : layout.pivotPicture;
    check(drawn.isEmpty() || !drawn.intersects(layout.selectPicture.united(layout.caption)),
          when + QStringLiteral(": the pictures lie side by side"));
}

// The same editor in a format without pivot points: the select-sprites picture alone, inside
// the view however narrow, or its caption alone; then the format with pivot points again.
void selectPictureStep(MainWindow *window, SpriteEditorGraphicsView *view, std::function<void()> next)
{
    window->projectController()->setDataFormat(QStringLiteral("spritesheet-only"), false);
    QTimer::singleShot(0, qApp, [=] {
        check(waitUntilPainted(), QStringLiteral("select-sprites picture: painted"));
        const QSize size = view->viewport()->size();
        const SpriteEditorHintLayout layout = SpriteEditorGraphicsView::hintLayout(QSizeF(size), view->font(), false);
        const QRectF shown(QPointF(0, 0), QSizeF(size));
        check(layout.selectPicture.isEmpty() || shown.contains(layout.selectPicture),
              QStringLiteral("select-sprites picture: the picture lies in the %1x%2 view").arg(size.width()).arg(size.height()));
        check(shown.contains(layout.caption),
              QStringLiteral("select-sprites picture: the caption lies in the %1x%2 view").arg(size.width()).arg(size.height()));
        shoot(QStringLiteral("sprite-editor-select-picture"));
        window->projectController()->setDataFormat(QStringLiteral("pixijs4"), false);
        next();
    });
}

// The empty sprite editor of a format with pivot points, in the window as it opens and, where
// the screen has room, in a window of 1000 x 620, whose view is about 300 px wide.
void spriteEditorPicturesStep(MainWindow *window, std::function<void()> next)
{
    window->projectController()->setDataFormat(QStringLiteral("pixijs4"), false);
    window->presentationModel()->selectionModel()->setSelectedItems({});
    window->presentationModel()->setSpriteEditorVisible(true);
    SpriteEditorGraphicsView *view = window->spriteEditor()->view();
    whenTrue("sprite editor pictures: the editor shows", [view] { return view->isVisible(); }, [=] {
        QTimer::singleShot(0, qApp, [=] {
            check(waitUntilPainted(), QStringLiteral("sprite editor pictures: painted"));
            checkSpriteEditorPictures(view, QString());
            shoot(QStringLiteral("sprite-editor-pictures"));
            const QSize small(1000, 620);
            const QRect opened = window->geometry();
            const auto done = [=] {
                selectPictureStep(window, view, [=] {
                    window->presentationModel()->setSpriteEditorVisible(false);
                    next();
                });
            };
            const QRect framed = window->frameGeometry();
            const QMargins frame(opened.left() - framed.left(), opened.top() - framed.top(), framed.right() - opened.right(),
                                 framed.bottom() - opened.bottom());
            if (!window->screen()->availableGeometry().contains(QRect(opened.topLeft(), small).marginsAdded(frame))) {
                done();
                return;
            }
            window->resize(small);
            whenTrue("sprite editor pictures: the window takes 1000 x 620", [=] { return window->size() == small; }, [=] {
                QTimer::singleShot(0, qApp, [=] {
                    check(waitUntilPainted(), QStringLiteral("sprite editor pictures: painted in 1000 x 620"));
                    const QSize size = view->viewport()->size();
                    checkSpriteEditorPictures(view, QStringLiteral(" in 1000 x 620 (view %1 x %2)").arg(size.width()).arg(size.height()));
                    shoot(QStringLiteral("sprite-editor-pictures-1000x620"));
                    window->setGeometry(opened);
                    whenTrue("sprite editor pictures: the window takes its size again",
                             [=] { return window->geometry() == opened; }, done);
                });
            });
        });
    });
}

// Preview Anims as the tool bar opens it the first time: placed as a new window, 10 px inside
// the screen.
void animationPreviewStep(MainWindow *window, std::function<void()> next)
{
    AnimationPreviewer *previewer = window->animationPreviewer();
    QMetaObject::invokeMethod(window, "toggleAnimationEditor");
    whenTrue("animation preview: it opens", [previewer] { return readyToCheck(previewer); }, [=] {
        // Framed, it is placed anew with its frame: the checks wait for that place.
        whenReady([previewer] { return frameInsideBy10(previewer); }, [=](bool) {
            check(waitUntilPainted(), QStringLiteral("animation preview: painted"));
            checkFrameInsideBy10(previewer, QStringLiteral("animation preview"));
            shoot(QStringLiteral("animation-preview"));
            QMetaObject::invokeMethod(window, "toggleAnimationEditor");
            next();
        });
    });
}

// About as Help > About shows it: centred, 10 px inside the screen, smaller where the screen has
// no room.
void aboutStep(std::function<void()> next)
{
    whenReady([] { return shownWindow<About>() != nullptr; }, [](bool shown) {
        if (!opened(shown, QStringLiteral("about: it opens")))
            return;
        // Framed, it is fitted anew with its frame: the checks wait for that place.
        whenReady([] { About *about = shownWindow<About>(); return !about || frameInsideBy10(about); }, [](bool) {
            About *about = shownWindow<About>();
            if (!about)
                return;
            check(waitUntilPainted(), QStringLiteral("about: painted"));
            checkFrameInsideBy10(about, QStringLiteral("about"));
            const QPoint off = about->frameGeometry().center() - about->screen()->availableGeometry().center();
            check(qAbs(off.x()) <= 2 && qAbs(off.y()) <= 40,
                  QStringLiteral("about: centred on the screen, its frame %1").arg(frameText(about->frameGeometry())));
            const QStringList cut = clipped::clippedWidgets(about);
            check(cut.isEmpty(), QStringLiteral("about: every text shows whole ") + cut.join(QStringLiteral("; ")));
            shoot(QStringLiteral("about"));
            about->reject();
        });
    });
    QMetaObject::invokeMethod(qApp, "showAbout");
    next();
}

void drivePlacement()
{
    whenTrue("the window manager frames the project window", [] { return projectWindow() && readyToCheck(projectWindow()); }, [] {
        MainWindow *window = projectWindow();
        spriteEditorPicturesStep(window, [window] {
            animationPreviewStep(window, [window] {
                aboutStep([window] {
                    convertFormatStep(window, [window] { fileDialogStep([window] { finish(window); }); });
                });
            });
        });
    });
}

// The status bar beside the narrowest column with hints open: the auto-zoom check box shows its
// text whole; the "Zoom:" label gives way first.
void checkAutoZoomWhole(MainWindow *window, const QString &when)
{
    const QList<GElidingCheckBox *> boxes = window->mainStatusBar()->zoomWidget()->findChildren<GElidingCheckBox *>();
    check(!boxes.isEmpty(), when + QStringLiteral(": the zoom controls have their auto-zoom check box"));
    for (GElidingCheckBox *box : boxes)
        check(box->isVisible() && !box->isElided(), QStringLiteral("%1: the check box \"%2\" shows whole, not as \"%3\"")
                                                        .arg(when, box->text(), box->shownText()));
}

// A project with sprites whose settings bring up hints at once: two scaling variants without
// "{v}" in the sheet's name, a fixed size against the power-of-two constraint and manual
// multipack without "{n}".
QString hintsProjectPath(const QString &folder)
{
    return folder + QStringLiteral("/hints.mws");
}

QString writeHintsProject(const QString &folder)
{
    QDir(folder).mkpath(QStringLiteral("sprites"));
    const QString sprites = folder + QStringLiteral("/sprites");
    ProjectController controller;
    SettingsReaderWriter::staticNew(controller.settings(), QStringLiteral("json-array"));
    Settings *settings = controller.settings().data();
    settings->addFiles(QStringLiteral("default"), {writePixelArt(sprites), writeLongNamedSprite(sprites)});
    AutoSDSettingsList &variants = *settings->autoSDSettings();
    variants.clear();
    for (const auto &[name, scale] : {std::pair{"@2x", 1.0}, std::pair{"", 0.5}}) {
        auto variant = AutoSDSettingsPtr::create(nullptr);
        variant->setExtension(QString::fromLatin1(name));
        variant->setScale(scale);
        variants.append(variant);
    }
    settings->setTextureFileName(GFileName(folder + QStringLiteral("/out/sheet.png")));
    settings->algorithmSettings()->setSizeConstraints(AlgorithmSettings::POT);
    settings->setFixedTextureSize(QSize(1000, 600));
    settings->setMultiPackMode(SettingsBaseEnums::MultiPackManual);
    const QString path = hintsProjectPath(folder);
    SettingsReaderWriter::save(path, controller.settings());
    return path;
}

// Writes the project of a first start in the settings folder given, in a process that then ends.
int runWriteHintsProject(const QString &home, int argc, char **argv)
{
    isolateHomeFolder(home);
    QCoreApplication app(argc, argv);
    writeHintsProject(home);
    return QFileInfo::exists(hintsProjectPath(home)) ? 0 : 1;
}

// On the advanced page the side bar that scrolls up and down shows its bar inside the column's
// view and the window, however narrow the column: never past the edge, to be scrolled to.
void checkSideBarScrollBarInView(MainWindow *window, const QString &when)
{
    if (window->sheetEditor()->isSimpleSettingsShown())
        return;
    auto *column = window->findChild<QScrollArea *>(QStringLiteral("settingsScrollArea"));
    auto *bar = window->sheetEditor()->advancedSettings()->findChild<GSideBar *>();
    if (!column || !bar || bar->verticalScrollBar()->maximum() == 0)
        return;
    const QScrollBar *vertical = bar->verticalScrollBar();
    const QRect barRect(vertical->mapToGlobal(QPoint(0, 0)), vertical->size());
    const QRect view = QRect(column->viewport()->mapToGlobal(QPoint(0, 0)), column->viewport()->size())
                       & QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    check(vertical->isVisible() && view.contains(barRect),
          QStringLiteral("%1: the side bar's vertical scroll bar at x %2..%3 shows within the column's view x %4..%5")
              .arg(when)
              .arg(barRect.left())
              .arg(barRect.right())
              .arg(view.left())
              .arg(view.right()));
}

// The label of the data file's name on the advanced page reads as the user's language has it.
void checkDataFileLabelTranslated(MainWindow *window, const QString &when)
{
    const auto *label = window->sheetEditor()->advancedSettings()->findChild<QLabel *>(QStringLiteral("data-label"));
    const QString translated = QCoreApplication::translate("DataExporterInfo", "Data file");
    check(label && label->text() == translated,
          QStringLiteral("%1: the data file's label reads \"%2\", its translation \"%3\"")
              .arg(when, label ? label->text() : QStringLiteral("(no label)"), translated));
    if (!gCase.language.isEmpty())
        check(translated != QLatin1String("Data file"),
              QStringLiteral("%1: \"Data file\" has a translation in %2").arg(when, gCase.language));
}

// A first start on the page the split test drew, with the project's hints open: the frame 10 px
// inside the screen, and a new window's too; beside the narrowest column the status bar keeps
// its auto-zoom check box whole.
void driveFirstPageStart()
{
    whenTrue("the project's hints show in the framed window", [] {
        MainWindow *window = projectWindow();
        return window && shownHints(window).size() >= 3 && projectWindowSettled();
    }, [] {
        MainWindow *window = projectWindow();
        const QString when = QStringLiteral("first start on the %1 page with %2 hints").arg(gFirstPage).arg(shownHints(window).size());
        check(waitUntilPainted(), when + QStringLiteral(": painted"));
        check(window->sheetEditor()->isSimpleSettingsShown() == (gFirstPage == QLatin1String("simple")),
              when + QStringLiteral(": the page the split test drew shows"));
        checkFrameInsideBy10(window, when);
        checkFits(window, when);
        checkDataFileLabelTranslated(window, when);
        checkSideBarScrollBarInView(window, when);
        shoot(QStringLiteral("start"));
        newProjectWindowStep(window, [window] {
            // Solved, the errors let the sheet pack; the data format's own hint stays open.
            Settings *settings = window->projectController()->settings().data();
            settings->setTextureFileName(GFileName(gFrameHome + QStringLiteral("/out/sheet{v}-{n}.png")));
            settings->setFixedTextureSize(QSize(1024, 512));
            whenTrue("the sheet packs beside a hint", [window] {
                return window->mainStatusBar()->zoomWidget()->isVisible() && !shownHints(window).isEmpty();
            }, [window] {
                dragColumnHandle(window, 20000);
                whenTrue("the column is at its narrowest", projectWindowSettled, [window] {
                QTimer::singleShot(0, qApp, [window] {
                    const QString narrowest = QStringLiteral("%1 page, packed sheet and %2 hint(s), column at its narrowest")
                                                  .arg(gFirstPage).arg(shownHints(window).size());
                    check(waitUntilPainted(), narrowest + QStringLiteral(": painted"));
                    checkFrameInsideBy10(window, narrowest);
                    checkFits(window, narrowest);
                    checkSideBarScrollBarInView(window, narrowest);
                    checkAutoZoomWhole(window, narrowest);
                    shoot(QStringLiteral("narrowest"));
                    quitProgram(window);
                });
                });
            });
        });
    });
}

void driveFrameStart()
{
    if (!gFirstPage.isEmpty()) {
        driveFirstPageStart();
        return;
    }
    whenTrue("the window manager frames the project window", projectWindowSettled, [] {
        MainWindow *window = projectWindow();
        check(waitUntilPainted(), frameStartName() + QStringLiteral(": the window is painted"));
        if (gMaximised)
            checkMaximisedOnScreen(window, frameStartName());
        else
            checkFrameOnScreen(window, frameStartName());
        if (gFrameStart == 1) {
            // A new window: centred, its frame at least 10 px inside.
            const QRect inner = window->screen()->availableGeometry().adjusted(10, 10, -10, -10);
            check(keptPlaceHolds(window, [&] { return inner.contains(window->frameGeometry()); }),
                  QStringLiteral("first start: the window's frame %1 lies 10 px inside the screen")
                      .arg(frameText(window->frameGeometry())));
        }
        if (!gMaximised && gFrameStart > 1)
            checkNoDrift(window);
        shoot(QStringLiteral("start-%1%2").arg(gFrameStart).arg(gMaximise || gMaximised ? "-maximise-series" : ""));
        const auto leave = [window] {
            if (gMaximise)
                maximiseStep(window, [window] { quitProgram(window); });
            else if (gUserMove)
                userMoveStep(window, [window] { quitProgram(window); });
            else
                quitProgram(window);
        };
        if (gFrameStart == 1 && gCase.width == 1366 && gCase.scale == QLatin1String("1"))
            newProjectWindowStep(window, leave);
        else
            leave();
    });
}

// Openbox, running before the program starts as a desktop's window manager does, so the
// program's first window is placed as a user's would be. Its start-up command tells that it
// manages the screen.
qint64 startWindowManagerFirst()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    check(!program.isEmpty(), QStringLiteral("openbox is installed (scripts/setup.sh installs it)"));
    const QString ready = gFrameHome + QStringLiteral("/window-manager-ready");
    QFile::remove(ready);
    QProcess launcher;
    launcher.setProgram(program);
    launcher.setArguments({QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                           QStringLiteral("touch '%1'").arg(ready)});
    launcher.setStandardOutputFile(QProcess::nullDevice());
    launcher.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    check(launcher.startDetached(&pid), QStringLiteral("the window manager starts"));
    const QDeadlineTimer deadline(30000);
    while (!QFileInfo::exists(ready) && !deadline.hasExpired())
        QThread::msleep(20);
    check(QFileInfo::exists(ready), QStringLiteral("the window manager manages the screen"));
    return pid;
}

int runFrameStart(char *program)
{
    isolateHomeFolder(gFrameHome);
    qputenv("QT_QUICK_BACKEND", "software");
    if (gFrameStart == 1) {
        QSettings store(gFrameHome + "/config/Mosaicry/Mosaicry.conf", QSettings::IniFormat);
        store.setValue("screenShotMode", true);
        store.setValue("lastExporter", "spritesheet-only");
        if (!gCase.language.isEmpty())
            store.setValue("uiLanguage", gCase.language);
        // The split test's group as a profile that used it keeps it.
        if (!gFirstPage.isEmpty())
            store.setValue("test/ui mode", gFirstPage);
    }
    // Written beforehand by a process of its own: written here, it would build the data formats
    // before the translations load, and their labels would stay in English.
    QByteArray project;
    if (!gFirstPage.isEmpty()) {
        const QString path = hintsProjectPath(gFrameHome);
        check(QFileInfo::exists(path), QStringLiteral("the project %1 is written before the start").arg(path));
        project = QFile::encodeName(path);
    }
    const qint64 windowManager = startWindowManagerFirst();
    char *args[] = {program, project.isEmpty() ? nullptr : project.data(), nullptr};
    const int code = start_mw_9_0_0(true, project.isEmpty() ? 1 : 2, args);
    if (windowManager > 0)
        ::kill(pid_t(windowManager), SIGTERM);
    check(code == 0, QStringLiteral("exit code %1").arg(code));
    return gFailures == 0 && code == 0 ? 0 : 1;
}

void scheduleDriver()
{
    if (gChild)
        QTimer::singleShot(0, qApp, drive);
}

int runCase(char *program)
{
    QTemporaryDir home;
    isolateHomeFolder(home.path());
    qputenv("QT_QUICK_BACKEND", "software");
    {
        QSettings store(home.path() + "/config/Mosaicry/Mosaicry.conf", QSettings::IniFormat);
        store.setValue("screenShotMode", true);
        store.setValue("lastExporter", "spritesheet-only");
        if (!gCase.language.isEmpty())
            store.setValue("uiLanguage", gCase.language);
    }
    char *args[] = {program, nullptr};
    const int code = start_mw_9_0_0(true, 1, args);
    check(code == 0, QStringLiteral("exit code %1").arg(code));
    return gFailures == 0 && code == 0 ? 0 : 1;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(scheduleDriver)

// Runs this program with the arguments in its own X server of the size given, at the scale given.
bool runInServer(const QString &xvfbRun, int width, int height, const QString &scale, const QStringList &arguments)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    env.remove(QStringLiteral("QT_AUTO_SCREEN_SCALE_FACTOR"));
    run.setProcessEnvironment(env);
    run.start(xvfbRun, QStringList{QStringLiteral("-a"), QStringLiteral("-s"),
                                   QStringLiteral("-noreset -screen 0 %1x%2x24").arg(width).arg(height),
                                   QCoreApplication::applicationFilePath()}
                           + arguments);
    const bool ended = run.waitForFinished(180000);
    if (!ended)
        run.kill();
    return ended && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

// The starts of a restart series, each in its own server, with one settings folder.
bool runFrameSeries(const FitCase &c, const QString &xvfbRun, const QString &shots)
{
    QTemporaryDir home;
    QList<QSize> screens{QSize(c.width, c.height)};
    screens << c.restartOn;
    bool ok = true;
    for (int i = 0; i < screens.size(); ++i) {
        const bool smallerNext = i + 1 < screens.size() && (screens.at(i + 1).width() < screens.at(i).width()
                                                           || screens.at(i + 1).height() < screens.at(i).height());
        QStringList arguments{QStringLiteral("--frame-start"), QString::number(screens.at(i).width()),
                              QString::number(screens.at(i).height()), c.scale, shots, home.path(), QString::number(i + 1)};
        if (c.maximise)
            arguments << (i == 0 ? QStringLiteral("--maximise") : QStringLiteral("--maximised"));
        else if (smallerNext)
            arguments << QStringLiteral("--user-move");
        const bool passed = runInServer(xvfbRun, screens.at(i).width(), screens.at(i).height(), c.scale, arguments);
        std::fprintf(stderr, "%s on %dx%d at %s under a window manager: %s\n", i == 0 ? "first start" : "restart",
                     screens.at(i).width(), screens.at(i).height(), qPrintable(c.scale), passed ? "passed" : "FAILED");
        ok = ok && passed;
    }
    return ok;
}

int main(int argc, char **argv)
{
    if (argc >= 8 && QByteArray(argv[1]) == "--frame-start") {
        gChild = true;
        gCase = {QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt(), QString::fromLatin1(argv[4]), {}, true};
        gShots = QString::fromLocal8Bit(argv[5]);
        gFrameHome = QString::fromLocal8Bit(argv[6]);
        gFrameStart = QByteArray(argv[7]).toInt();
        gUserMove = argc >= 9 && QByteArray(argv[8]) == "--user-move";
        gMaximise = argc >= 9 && QByteArray(argv[8]) == "--maximise";
        gMaximised = argc >= 9 && QByteArray(argv[8]) == "--maximised";
        for (int i = 8; i < argc; ++i) {
            const QString option = QString::fromLocal8Bit(argv[i]);
            if (option.startsWith(QLatin1String("--first-page=")))
                gFirstPage = option.section(QLatin1Char('='), 1);
            else if (option.startsWith(QLatin1String("--language=")))
                gCase.language = option.section(QLatin1Char('='), 1);
        }
        return runFrameStart(argv[0]);
    }
    if (argc >= 3 && QByteArray(argv[1]) == "--hints-project")
        return runWriteHintsProject(QString::fromLocal8Bit(argv[2]), argc, argv);
    if (argc >= 7 && QByteArray(argv[1]) == "--case") {
        gChild = true;
        gCase = {QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt(), QString::fromLatin1(argv[4])};
        gShots = QString::fromLocal8Bit(argv[5]);
        gSprites = QString::fromLocal8Bit(argv[6]);
        if (argc >= 8)
            gCase.language = QString::fromLatin1(argv[7]);
        gCase.windowManager = argc >= 9 && QByteArray(argv[8]) == "--window-manager";
        gCase.settingsOnly = argc >= 10 && QByteArray(argv[9]) == "--settings-only";
        gCase.placement = argc >= 10 && QByteArray(argv[9]) == "--placement";
        return runCase(argv[0]);
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: window_fit_run SCREENSHOT_FOLDER SPRITES_FOLDER XVFB_RUN "
                             "[screens|restarts|settings|firststarts|placement|placement_small|placement_large]\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString shots = QString::fromLocal8Bit(argv[1]);
    const QString group = argc >= 5 ? QString::fromLatin1(argv[4]) : QString();
    QDir().mkpath(shots);
    int failed = 0;
    for (const FitCase &c : allCases) {
        if (!group.isEmpty() && group != caseGroup(c))
            continue;
        if (!c.restartOn.isEmpty()) {
            if (!runFrameSeries(c, QString::fromLocal8Bit(argv[3]), shots))
                ++failed;
            continue;
        }
        if (!c.firstPage.isEmpty()) {
            QTemporaryDir home;
            const bool written = QProcess::execute(QCoreApplication::applicationFilePath(),
                                                   {QStringLiteral("--hints-project"), home.path()}) == 0;
            if (!written)
                std::fprintf(stderr, "the project of the first start could not be written in %s\n", qPrintable(home.path()));
            const bool ok = written && runInServer(QString::fromLocal8Bit(argv[3]), c.width, c.height, c.scale,
                                        {QStringLiteral("--frame-start"), QString::number(c.width), QString::number(c.height),
                                         c.scale, shots, home.path(), QStringLiteral("1"),
                                         QStringLiteral("--first-page=") + c.firstPage, QStringLiteral("--language=") + c.language});
            std::fprintf(stderr, "first start on the %s page with hints, %dx%d at %s %s: %s\n", qPrintable(c.firstPage), c.width,
                         c.height, qPrintable(c.scale), qPrintable(c.language), ok ? "passed" : "FAILED");
            if (!ok)
                ++failed;
            continue;
        }
        const bool ok = runInServer(QString::fromLocal8Bit(argv[3]), c.width, c.height, c.scale,
                                    {QStringLiteral("--case"), QString::number(c.width), QString::number(c.height), c.scale,
                                     shots, QString::fromLocal8Bit(argv[2]), c.language,
                                     c.windowManager ? QStringLiteral("--window-manager") : QString(),
                                     c.settingsOnly ? QStringLiteral("--settings-only")
                                     : c.placement  ? QStringLiteral("--placement")
                                                    : QString()});
        std::fprintf(stderr, "case %dx%d at %s %s%s%s: %s\n", c.width, c.height, qPrintable(c.scale), qPrintable(c.language),
                     c.windowManager ? " under a window manager" : "",
                     c.settingsOnly ? ", settings column" : (c.placement ? ", placement" : ""),
                     ok ? "passed" : "FAILED");
        if (!ok)
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}
