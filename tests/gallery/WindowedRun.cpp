// Runs the windowed program on a project under a real X server, with settings in a temporary
// folder, and walks through it as a user would: the window, the File menu, "Open recent", a
// data-format change, Exit with the save prompt (Cancel, then Save) and the About box.
// Screenshots go to the folder given as first argument. Exit code 0 when every check held.
#include "app/StartMw.h"
#include "qrv_tools/GApplication.h"
#include "qrv_tools/GMainWindow.h"
#include "qrv_tools/GFrameworkSelector.h"
#include "settings/ProjectController.h"
#include "settings/SettingsReaderWriter.h"
#include "settings/SpriteSheet.h"
#include "settings/SpriteSheetMap.h"
#include "ui/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

QString gShots;
QString gProject;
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
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    check(screen.save(QDir(gShots).filePath(name)), "screenshot " + name);
}

MainWindow *projectWindow()
{
    auto *app = dynamic_cast<GApplication *>(QCoreApplication::instance());
    for (GMainWindow *window : app->windows())
        if (auto *main = qobject_cast<MainWindow *>(window))
            return main;
    return nullptr;
}

// Runs the steps one after another, each after a pause that lets the window system draw.
void runSteps(QList<std::function<void()>> steps)
{
    if (steps.isEmpty())
        return;
    auto step = steps.takeFirst();
    QTimer::singleShot(400, qApp, [step, steps] {
        step();
        runSteps(steps);
    });
}

QMessageBox *visibleMessageBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

// Calls action with the first visible top-level widget that found accepts, polling while the
// window system catches up; gives up (a failed check) after ten seconds.
void whenShown(const QString &what, std::function<QWidget *()> found, std::function<void(QWidget *)> action,
               int attempts = 100)
{
    QTimer::singleShot(100, qApp, [=] {
        if (QWidget *widget = found(); widget && widget->isVisible()) {
            QTimer::singleShot(300, qApp, [=] { action(widget); });
        } else if (attempts > 0) {
            whenShown(what, found, action, attempts - 1);
        } else {
            check(false, what + " appeared");
            QCoreApplication::exit(4);
        }
    });
}

void drive()
{
    runSteps({
        [] {
            MainWindow *window = projectWindow();
            check(window != nullptr, "a project window opened");
            if (!window)
                QCoreApplication::exit(3);
            else
                window->activateWindow();
        },
        [] {
            MainWindow *window = projectWindow();
            check(window->windowTitle().contains("fixture.mws"), "title names fixture.mws: " + window->windowTitle());
            shoot("windowed-main.png");
            QMenu *file = window->fileMenu();
            file->popup(window->mapToGlobal(window->menuBar()->actionGeometry(file->menuAction()).bottomLeft()));
        },
        [] {
            shoot("windowed-file-menu.png");
            QMenu *file = projectWindow()->fileMenu();
            for (QAction *action : file->actions())
                if (action->menu() && action->text() == "Open recent") {
                    file->setActiveAction(action);
                    action->menu()->popup(file->mapToGlobal(file->actionGeometry(action).topRight()));
                }
        },
        [] {
            QStringList listed;
            for (QAction *action : projectWindow()->findChild<QMenu *>("openRecentMenu")->actions())
                if (action->isVisible())
                    listed << action->text();
            check(listed.contains("fixture.mws"), "Open recent lists fixture.mws: " + listed.join(", "));
            shoot("windowed-open-recent.png");
            projectWindow()->fileMenu()->close();
        },
        [] {
            // The format change goes through the selector, as the "Change..." button runs it.
            whenShown("the data-format selector", [] { return QApplication::activeModalWidget(); }, [](QWidget *w) {
                auto *selector = qobject_cast<GFrameworkSelector *>(w);
                check(selector != nullptr, "the data-format selector is open");
                if (!selector)
                    return;
                shoot("windowed-format-selector.png");
                // The first listed format other than the project's own.
                QListView *list = selector->findChild<QListView *>();
                const QString current = projectWindow()->dataFormat();
                for (int row = 0; row < list->model()->rowCount(); ++row) {
                    const QModelIndex index = list->model()->index(row, 0);
                    const QString id = index.data(GFrameworkSelector::FrameworkIdRole).toString();
                    if (!id.isEmpty() && id != current) {
                        QMetaObject::invokeMethod(selector, "frameworkDoubleClicked", Q_ARG(QModelIndex, index));
                        break;
                    }
                }
            });
            projectWindow()->chooseDataFormat();
        },
        [] {
            check(projectWindow()->isModified(), "the format change modified the project");
            shoot("windowed-modified.png");
            // Exit, then Cancel: the program keeps running.
            whenShown("the save prompt", [] { return visibleMessageBox(); }, [](QWidget *) {
                QMessageBox *box = visibleMessageBox();
                check(box && box->text() == "The document has been modified.", "the save prompt shows");
                check(box && box->button(QMessageBox::Save) && box->button(QMessageBox::Discard)
                          && box->button(QMessageBox::Cancel), "Save, Discard and Cancel are offered");
                shoot("windowed-save-prompt.png");
                if (box)
                    box->button(QMessageBox::Cancel)->click();
            });
            auto *app = dynamic_cast<GApplication *>(QCoreApplication::instance());
            const bool quit = app->closeAllWindowsAndQuit();
            check(!quit && projectWindow() != nullptr, "Cancel keeps the program and its window");
        },
        [] {
            whenShown("the About box", [] { return QApplication::activeModalWidget(); }, [](QWidget *about) {
                check(about && about->size() == QSize(600, 370), "the About box is 600 x 370");
                shoot("windowed-about.png");
                if (about)
                    about->close();
            });
            QMetaObject::invokeMethod(qApp, "showAbout");
        },
        [] {
            // Exit again, this time Save: the new format is written and the program ends.
            whenShown("the save prompt", [] { return visibleMessageBox(); }, [](QWidget *) {
                if (QMessageBox *box = visibleMessageBox())
                    box->button(QMessageBox::Save)->click();
            });
            auto *app = dynamic_cast<GApplication *>(QCoreApplication::instance());
            check(app->closeAllWindowsAndQuit(), "Save then Exit closes every window");
        },
    });
}

void scheduleDriver()
{
    QTimer::singleShot(0, qApp, drive);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(scheduleDriver)

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: windowed_run SCREENSHOT_FOLDER\n");
        return 2;
    }
    gShots = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(gShots);
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toLocal8Bit());

    gProject = home.filePath("fixture.mws");
    {
        ProjectController controller;
        SettingsReaderWriter::staticNew(controller.settings(), QStringLiteral("spritesheet-only"));
        auto sheet = QSharedPointer<SpriteSheet>::create();
        sheet->files()->append(GFileName(home.filePath("sprites")));
        sheet->files()->append(GFileName(home.filePath("hero.png")));
        controller.settings()->fileLists()->insert(QStringLiteral("default"), sheet);
        controller.settings()->setTextureFileName(GFileName(home.filePath("out/sheet.png")));
        SettingsReaderWriter::save(gProject, controller.settings());
    }
    const QByteArray before = [] {
        QFile f(gProject);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    QByteArray program = argv[0];
    QByteArray project = gProject.toLocal8Bit();
    char *args[] = {program.data(), project.data(), nullptr};
    const int code = start_mw_9_0_0(true, 2, args);
    check(code == 0, QStringLiteral("exit code %1").arg(code));

    QFile saved(gProject);
    saved.open(QIODevice::ReadOnly);
    const QByteArray after = saved.readAll();
    check(after != before && !after.contains("<string>spritesheet-only</string>"), "the new data format was saved");

    QString store;
    QDirIterator it(home.path() + "/config", {"*.conf", "*.ini"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QSettings(path, QSettings::IniFormat).contains("openFileList"))
            store = path;
    }
    check(!store.isEmpty()
              && QSettings(store, QSettings::IniFormat).value("openFileList").toStringList() == QStringList{gProject},
          "openFileList holds the project");
    std::fprintf(stderr, "%d check(s) failed\n", gFailures);
    return gFailures == 0 ? 0 : 1;
}
