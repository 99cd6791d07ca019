// The project window in another language on a real X server: the program starts as the windowed
// launcher starts it, over settings of its own that choose the language, opens a project of the
// sample sprites and is photographed with its sheet and the advanced settings (every box open,
// once more scrolled to the Layout box), with the simple settings, with its File menu open, in
// the scaling-variants and publish dialogs, on the sprite settings page and in the Preferences.
// Every visible label, button, line edit and combo box must show its whole text: none narrower
// than its text needs, none cut by the edge of its scroll area or dialog. And every text the run
// looks up must be in the language's catalogues.
// Usage: language_window_run SCREENSHOT_FOLDER LANGUAGE MOSAICRY_CONSOLE SAMPLE_SPRITES
// Exit code 0 when every check held.
#include "ScreenGrab.h"
#include "common/ClippedWidgets.h"
#include "common/ScalingVariantsSample.h"

#include "app/StartMw.h"
#include "qrv_tools/shell/GApplication.h"
#include "qrv_tools/shell/GMainWindow.h"
#include "qrv_tools/widgets/GSideBar.h"
#include "settings/AutoSDSettings.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/Settings.h"
#include "ui/MainWindow.h"
#include "ui/PresentationModel.h"
#include "ui/Preferences.h"
#include "ui/PublishDialog.h"
#include "ui/ScalingVariantsDialog.h"
#include "ui/SimpleTextureSettings.h"
#include "ui/SpriteEditor.h"
#include "ui/SpriteEditorScene.h"
#include "ui/SpriteSheetEditor.h"
#include "ui/SpriteSheetGraphicsView.h"
#include "ui/SpriteSidebar.h"
#include "ui/SpriteTreeView.h"
#include "ui/TextureSettings.h"
#include "ui/TextureSettingsLayout.h"
#include "ui/TreeItem.h"
#include "ui/TreeModel.h"
#include "ui/UiProjectController.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMutex>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <cstdio>
#include <functional>
#include <set>
#include <tuple>

namespace {

QString gShots;
QString gLanguage;
int gFailures = 0;

void check(bool ok, const QString &what)
{
    std::fprintf(stderr, "%s: %s\n", ok ? "ok" : "FAILED", qPrintable(what));
    if (!ok)
        ++gFailures;
}

void shoot(const QString &name)
{
    QApplication::processEvents();
    const QString file = QStringLiteral("language-%1-%2.png").arg(gLanguage, name);
    check(!saveScreenGrab(QDir(gShots).filePath(file)).isNull(), "screenshot " + file);
}

// Qt asks the installed translators from the last installed to the first. Installed before the
// program's catalogues, this one is asked last: every lookup that reaches it is one no catalogue
// answered. It answers none (a null string), so the program shows the English text as it would.
class MissRecorder : public QTranslator
{
public:
    using Miss = std::tuple<QString, QString, QString>; // context, source, disambiguation

    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        if (source && *source) {
            QMutexLocker lock(&mMutex);
            mMisses.emplace(QString::fromUtf8(context), QString::fromUtf8(source),
                            QString::fromUtf8(disambiguation ? disambiguation : ""));
        }
        return QString();
    }
    bool isEmpty() const override { return false; }

    std::set<Miss> misses() const
    {
        QMutexLocker lock(&mMutex);
        return mMisses;
    }

private:
    mutable QMutex mMutex;
    mutable std::set<Miss> mMisses;
};

MissRecorder *gRecorder = nullptr;

// Lookups that no catalogue the program ships needs to answer; every other miss fails the run.
bool missAllowed(const QString &context, const QString &source)
{
    // Not a text: Qt asks for the language's layout direction ("LTR" or "RTL") whenever a translator
    // is installed. Installing this recorder asks before any catalogue is there; Qt's own catalogue,
    // installed with the program's, answers every later lookup.
    if (context == QLatin1String("QGuiApplication") && source == QLatin1String("QT_LAYOUT_DIRECTION"))
        return true;
    // The QML engine builds diagnostics while it resolves the start screen's types, for developers
    // and never shown in the window; Qt's QML catalogues are not part of the program.
    if (context == QLatin1String("QQmlImportDatabase"))
        return true;
    return false;
}

void checkNoMissingTexts()
{
    int misses = 0;
    for (const auto &[context, source, disambiguation] : gRecorder->misses()) {
        if (missAllowed(context, source))
            continue;
        ++misses;
        QString text = source;
        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        if (text.size() > 160)
            text = text.left(160) + QStringLiteral("...");
        check(false, QStringLiteral("no %1 translation: %2: \"%3\"%4")
                         .arg(gLanguage, context, text,
                              disambiguation.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(disambiguation)));
    }
    if (misses == 0)
        check(true, QStringLiteral("every text looked up is in the %1 catalogues").arg(gLanguage));
}

MainWindow *projectWindow()
{
    auto *app = dynamic_cast<GApplication *>(QCoreApplication::instance());
    for (GMainWindow *window : app->windows())
        if (auto *main = qobject_cast<MainWindow *>(window); main && main->isVisible())
            return main;
    return nullptr;
}

// Calls then() once ready() holds; a failed check after the shared helper's generous bound.
void whenTrue(const QString &what, std::function<bool()> ready, std::function<void()> then)
{
    whenReady(ready, [=](bool held) {
        if (!held) {
            check(false, "waited for " + what);
            QCoreApplication::exit(1);
            return;
        }
        then();
    });
}

QScrollArea *enclosingScrollArea(QWidget *widget)
{
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(parent))
            return scroll;
    return nullptr;
}

// A label, button, line edit or combo box whose text needs more room than it has, or that
// reaches past the edge of its scroll area or window, is cut off on screen.
void checkNothingClipped(QWidget *window, const QString &where)
{
    const QStringList found = clipped::clippedWidgets(window);
    for (const QString &line : found)
        check(false, QStringLiteral("%1, %2: %3").arg(gLanguage, where, line));
    if (found.isEmpty())
        check(true, QStringLiteral("%1, %2: every text whole").arg(gLanguage, where));
}

void finish()
{
    checkNoMissingTexts();
    QCoreApplication::exit(gFailures == 0 ? 0 : 1);
}

// The Preferences from the application's command, each tab photographed. The dialog runs its own
// loop inside trigger(), so the photographs are taken from there.
void showPreferences()
{
    auto *app = dynamic_cast<GApplication *>(QCoreApplication::instance());
    QAction *command = nullptr;
    for (QAction *action : app->applicationMenuActions())
        if (action->menuRole() == QAction::PreferencesRole)
            command = action;
    check(command != nullptr, QStringLiteral("the Preferences command"));
    if (!command) {
        finish();
        return;
    }
    whenTrue(
        "the Preferences", [] { return qobject_cast<Preferences *>(QApplication::activeModalWidget()) != nullptr; },
        [] {
            auto *dialog = qobject_cast<Preferences *>(QApplication::activeModalWidget());
            auto *tabs = dialog->findChild<QTabWidget *>();
            for (int tab = 0; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                waitUntilPainted();
                checkNothingClipped(dialog, QStringLiteral("preferences tab %1").arg(tab + 1));
                shoot(QStringLiteral("preferences-%1").arg(tab + 1));
            }
            dialog->reject();
        });
    command->trigger();
    finish();
}

// One sprite selected and the sprite settings page shown beside it; then the sheet again.
void showSpriteSettings(MainWindow *window)
{
    TreeItem *sprite = nullptr;
    for (TreeItem *item : window->presentationModel()->treeModel()->allItems())
        if (!sprite && item->text().endsWith(QLatin1String(".png")))
            sprite = item;
    check(sprite != nullptr, QStringLiteral("a sprite in the tree"));
    if (!sprite) {
        finish();
        return;
    }
    window->spriteSidebar()->treeView()->selectionModel()->select(sprite->index(),
                                                                   QItemSelectionModel::ClearAndSelect);
    window->presentationModel()->setSpriteEditorVisible(true);
    whenTrue(
        "the sprite settings page",
        [window] {
            return window->centreStack()->currentWidget() == window->spriteEditor()
                   && window->spriteEditor()->scene()->spriteItems().size() == 1;
        },
        [window] {
            waitUntilPainted();
            checkNothingClipped(window, QStringLiteral("sprite settings"));
            shoot(QStringLiteral("sprite-settings"));
            window->presentationModel()->setSpriteEditorVisible(false);
            whenTrue(
                "the sheet again", [window] { return window->centreStack()->currentWidget() == window->sheetEditor(); },
                showPreferences);
        });
}

// A publish of the project: the dialog once the job is done, then closed.
void showPublishDialog(MainWindow *window)
{
    auto *exportButton = window->sheetEditor()->exportButton();
    check(exportButton->isVisible() && exportButton->isEnabled(), QStringLiteral("the Export button"));
    exportButton->click();
    whenTrue(
        "the publish dialog with the job done",
        [window] {
            auto *dialog = window->findChild<PublishDialog *>();
            return dialog && dialog->isVisible() && dialog->state() == PublishDialog::Finished;
        },
        [window] {
            auto *dialog = window->findChild<PublishDialog *>();
            waitUntilPainted();
            checkNothingClipped(dialog, QStringLiteral("publish dialog"));
            shoot(QStringLiteral("publish"));
            dialog->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
            showSpriteSettings(window);
        });
}

// Three scaling variants with identical layout, so that every row of the dialog shows; the
// dialog runs its own loop inside the click, so it is photographed from there.
void showScalingVariants(MainWindow *window)
{
    QSharedPointer<Settings> settings = window->projectController()->settings();
    testutils::setThreeScalingVariants(*settings);
    whenTrue(
        "the scaling-variants dialog",
        [] { return qobject_cast<ScalingVariantsDialog *>(QApplication::activeModalWidget()) != nullptr; },
        [] {
            auto *dialog = qobject_cast<ScalingVariantsDialog *>(QApplication::activeModalWidget());
            waitUntilPainted();
            checkNothingClipped(dialog, QStringLiteral("scaling-variants dialog"));
            shoot(QStringLiteral("scaling-variants"));
            dialog->reject();
        });
    window->sheetEditor()->simpleSettings()->form().mScalingVariants->click();
    // One variant again, so that the publish writes one sheet under the project's names.
    AutoSDSettingsList &variants = *settings->autoSDSettings();
    variants.clear();
    variants.append(AutoSDSettingsPtr::create(nullptr));
    settings->setForceIdenticalLayout(false);
    settings->setChanged(false, "language window run");
    showPublishDialog(window);
}

// Whether the settings column or the advanced side bar in it scrolls sideways.
bool settingsScrollSideways(MainWindow *window)
{
    auto *column = window->findChild<QScrollArea *>(QStringLiteral("settingsScrollArea"));
    auto *bar = window->sheetEditor()->advancedSettings()->findChild<GSideBar *>();
    return !column || !bar || column->horizontalScrollBar()->maximum() > 0 || bar->horizontalScrollBar()->maximum() > 0;
}

void drive()
{
    whenTrue(
        "the project window with its packed sheet",
        [] {
            MainWindow *window = projectWindow();
            auto *view = window ? window->findChild<SpriteSheetGraphicsView *>() : nullptr;
            return view && view->isVisible() && view->scene() && view->scene()->items().size() > 3;
        },
        [] {
            MainWindow *window = projectWindow();
            window->sheetEditor()->showAdvancedSettings();
            check(!window->sheetEditor()->isSimpleSettingsShown(), QStringLiteral("the advanced settings show"));
            for (GSideBarBox *box : window->sheetEditor()->advancedSettings()->findChild<GSideBar *>()->boxes())
                box->setExpanded(true);
            // The column takes the width the advanced page asks for a few turns of the event loop
            // after the switch.
            whenTrue(
                "the advanced settings fit their column", [window] { return !settingsScrollSideways(window); },
                [window] {
                    waitUntilPainted();
                    checkNothingClipped(window, QStringLiteral("advanced settings"));
                    shoot(QStringLiteral("window"));
                    // Most rows of the Layout box lie below the fold: scrolled up into view and photographed.
                    QWidget *layoutBox = window->sheetEditor()->advancedSettings()->layoutSettings();
                    QScrollArea *scroll = enclosingScrollArea(layoutBox);
                    check(scroll != nullptr, QStringLiteral("the settings scroll"));
                    if (scroll) {
                        scroll->verticalScrollBar()->setValue(layoutBox->mapTo(scroll->widget(), QPoint()).y());
                        waitUntilPainted();
                        checkNothingClipped(window, QStringLiteral("advanced settings, Layout box"));
                        shoot(QStringLiteral("layout"));
                    }
                    window->sheetEditor()->showSimpleSettings();
                    whenTrue(
                        "the simple settings", [window] { return window->sheetEditor()->simpleSettings()->isVisible(); },
                        [window] {
                            waitUntilPainted();
                            checkNothingClipped(window, QStringLiteral("simple settings"));
                            shoot(QStringLiteral("simple"));
                            QMenu *file = window->findChild<QMenu *>(QStringLiteral("fileMenu"));
                            file->popup(window->mapToGlobal(QPoint(10, window->menuBar()->height())));
                            whenTrue(
                                "the File menu", [file] { return file->isVisible(); },
                                [window, file] {
                                    shoot(QStringLiteral("file-menu"));
                                    file->close();
                                    showScalingVariants(window);
                                });
                        });
                });
        });
}

void scheduleDriver()
{
    // Installed here, inside the application's constructor and before the program installs its
    // catalogues, so it is asked after all of them.
    gRecorder = new MissRecorder;
    QCoreApplication::installTranslator(gRecorder);
    QTimer::singleShot(0, qApp, drive);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(scheduleDriver)

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: language_window_run SCREENSHOT_FOLDER LANGUAGE MOSAICRY_CONSOLE SAMPLE_SPRITES\n");
        return 2;
    }
    gShots = QString::fromLocal8Bit(argv[1]);
    gLanguage = QString::fromLocal8Bit(argv[2]);
    const QString console = QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath();
    const QString sprites = QFileInfo(QString::fromLocal8Bit(argv[4])).absoluteFilePath();
    QDir().mkpath(gShots);
    QTemporaryDir home;
    isolateHomeFolder(home.path());
    qputenv("QT_QUICK_BACKEND", "software");
    {
        QSettings store(home.filePath("config/Mosaicry/Mosaicry.conf"), QSettings::IniFormat);
        store.setValue("screenShotMode", true);
        store.setValue("uiLanguage", gLanguage);
    }
    // The project is saved by the console program, as a build script would have it.
    const QString project = home.filePath("sample.mws");
    const int saved = QProcess::execute(console, {sprites, "--format", "json", "--data", home.filePath("out/a.json"),
                                                  "--sheet", home.filePath("out/a.png"), "--save", project});
    check(saved == 0 && QFileInfo::exists(project), "the console saved the project");

    QByteArray program = argv[0];
    QByteArray projectArg = project.toLocal8Bit();
    char *args[] = {program.data(), projectArg.data(), nullptr};
    const int code = start_mw_9_0_0(true, 2, args);
    check(code == 0, QStringLiteral("exit code %1").arg(code));
    std::fprintf(stderr, "%d check(s) failed\n", gFailures);
    return gFailures == 0 ? 0 : 1;
}
