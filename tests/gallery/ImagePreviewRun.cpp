// The windowed program started as `MosaicryGUI protected.pvr.ccz` (same entry, same arguments)
// on an empty settings store under a real X server. The protected file, written by the console
// program, cannot be read without its key: screenshot 1 shows the key dialog over the empty
// preview window. The key is typed as a user would, in capitals; screenshot 2 shows the sheet on
// the checkerboard with "Size: 512x256". Screenshot 3 shows the viewer's Open dialog, which
// starts in the texture's folder with no file named and offers texture files only, though the
// last project lies in that folder; typing the project's name anyway brings a box naming it
// (screenshot 4) and leaves the sheet shown. Then the program ends as the user closes the window.
// Usage: image_preview_run SCREENSHOT_FOLDER MOSAICRY_CONSOLE. Exit code 0 when every check held.
#include "ScreenGrab.h"
#include "TextureFixtures.h"

#include "app/StartMw.h"
#include "qrv_tools/shell/GApplication.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/shell/GRecentFileProvider.h"
#include "qrv_tools/widgets/GHexLineEdit.h"
#include "ui/ImagePreview.h"
#include "ui/ImagePreviewWindow.h"
#include "ui/KeyRequestDialog.h"
#include "ui/StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdio>
#include <functional>

namespace {

QString gShots;
QString gProject; // the last project, beside the textures
int gFailures = 0;

void check(bool ok, const QString &what)
{
    std::fprintf(stderr, "%s: %s\n", ok ? "ok" : "FAILED", qPrintable(what));
    if (!ok)
        ++gFailures;
}

ImagePreviewWindow *previewWindow()
{
    auto *app = qobject_cast<GApplication *>(QCoreApplication::instance());
    for (GMainWindow *window : app->windows())
        if (auto *preview = qobject_cast<ImagePreviewWindow *>(window))
            return preview;
    return nullptr;
}

// Calls done once condition holds (or after a generous 30 s) and the windows have painted.
void when(const std::function<bool()> &condition, const QString &what, const std::function<void()> &done)
{
    whenReady(condition, [=](bool held) {
        check(held, what);
        waitUntilPainted();
        done();
    });
}

template<typename T>
T *visibleModal()
{
    auto *widget = qobject_cast<T *>(QApplication::activeModalWidget());
    return widget && widget->isVisible() ? widget : nullptr;
}

void closeAndQuit()
{
    if (ImagePreviewWindow *w = previewWindow())
        w->close();
    // Closing the last window ends the program; this only guards against a hang.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::quit(); });
}

// The viewer's own Open command, as the File menu and the tool bar give it.
void openDialog()
{
    ImagePreviewWindow *w = previewWindow();
    QAction *open = nullptr;
    for (QAction *action : w ? w->findChildren<QAction *>() : QList<QAction *>())
        if (action->text() == QStringLiteral("&Open image..."))
            open = action;
    check(open != nullptr, "the viewer has its Open command");
    if (!open) {
        closeAndQuit();
        return;
    }
    GRecentFileProvider::instance()->addFile(gProject);
    check(GRecentFileProvider::instance()->mostRecentFile() == gProject, "the project is the most recent file");
    w->activateWindow();
    // The dialog runs its own loop: the command is triggered from the event loop.
    QTimer::singleShot(0, open, &QAction::trigger);
    when(
        [] { return visibleModal<QFileDialog>() != nullptr; }, "the Open dialog shows",
        [] {
            QFileDialog *dialog = visibleModal<QFileDialog>();
            if (!dialog) {
                closeAndQuit();
                return;
            }
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            check(name && name->text().isEmpty(), "no file is named in the dialog");
            check(dialog->directory().absolutePath() == QFileInfo(gProject).absolutePath(),
                  "the dialog starts in the folder of the texture shown: " + dialog->directory().absolutePath());
            check(!dialog->nameFilters().join(';').contains(QStringLiteral("mws")), "no project type is offered");
            check(dialog->nameFilters().join(';').contains(QStringLiteral("*.pvr.ccz")), "texture types are offered");
            saveScreenGrab(QDir(gShots).filePath("image-preview-3-open-dialog.png"));
            // A user who types the project's name anyway.
            if (name) {
                name->setText(QFileInfo(gProject).fileName());
                QTest::keyClick(name, Qt::Key_Return);
            }
            when(
                [] { return visibleModal<QMessageBox>() != nullptr; }, "a box says the project cannot be opened",
                [] {
                    QMessageBox *box = visibleModal<QMessageBox>();
                    check(box && box->text() == QDir::toNativeSeparators(gProject) + QStringLiteral(" cannot be opened here."),
                          "the box names the file: " + (box ? box->text() : QString()));
                    saveScreenGrab(QDir(gShots).filePath("image-preview-4-not-openable.png"));
                    if (box)
                        box->button(QMessageBox::Ok)->click();
                    QTimer::singleShot(200, qApp, [] {
                        auto *app = qobject_cast<GApplication *>(QCoreApplication::instance());
                        ImagePreviewWindow *w = previewWindow();
                        check(app->windows().size() == 1 && w && !w->preview()->imageSize().isEmpty(),
                              "the viewer stays, still showing the sheet, and no other window opened");
                        closeAndQuit();
                    });
                });
        });
}

void drive()
{
    when(
        [] {
            ImagePreviewWindow *window = previewWindow();
            return window && window->isVisible() && window->keyDialog()->isVisible();
        },
        "the key dialog shows over the preview window",
        [] {
            ImagePreviewWindow *window = previewWindow();
            if (!window) {
                QCoreApplication::exit(1);
                return;
            }
            check(window->preview()->imageSize().isEmpty(), "the window is empty while the key is asked for");
            check(window->keyDialog()->keyEdit()->text().isEmpty(), "an empty store offers no key");
            saveScreenGrab(QDir(gShots).filePath("image-preview-1-key-dialog.png"));
            KeyRequestDialog *dialog = window->keyDialog();
            dialog->activateWindow();
            dialog->keyEdit()->setFocus();
            QTest::keyClicks(dialog->keyEdit(), QString::fromLatin1(texturefixtures::kKey));
            QApplication::processEvents();
            QTimer::singleShot(400, qApp, [dialog] {
                dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
            });
            when(
                [] {
                    ImagePreviewWindow *w = previewWindow();
                    return w && !w->preview()->imageSize().isEmpty();
                },
                "the right key opens the sheet",
                [] {
                    ImagePreviewWindow *w = previewWindow();
                    check(w && w->previewStatusBar()->textLabel()->text() == QStringLiteral("Size: 512x256"),
                          "the status bar reads Size: 512x256");
                    check(GlobalSettings().lastContentProtectionKeyUsed()
                              == QString::fromLatin1(texturefixtures::kKey).toLower(),
                          "the key that opened the file is stored in lower case");
                    saveScreenGrab(QDir(gShots).filePath("image-preview-2-sheet.png"));
                    openDialog();
                });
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
    if (argc < 3) {
        std::fprintf(stderr, "usage: image_preview_run SCREENSHOT_FOLDER MOSAICRY_CONSOLE\n");
        return 2;
    }
    gShots = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(gShots);
    QTemporaryDir home;
    QDir(home.path()).mkpath("files");
    const texturefixtures::Files files =
        texturefixtures::make(home.filePath("files"), QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
    if (!files.problem.isEmpty()) {
        std::fprintf(stderr, "FAILED: %s\n", qPrintable(files.problem));
        return 1;
    }
    // An empty settings store of its own; the project beside the textures becomes its recent file.
    isolateHomeFolder(home.path());
    gProject = home.filePath("files/game.mws");
    QFile project(gProject);
    if (!project.open(QIODevice::WriteOnly) || project.write("<data version=\"1.0\"/>\n") <= 0) {
        std::fprintf(stderr, "FAILED: cannot write %s\n", qPrintable(gProject));
        return 1;
    }
    project.close();

    QByteArray program = argv[0];
    QByteArray file = files.protectedCcz.toLocal8Bit();
    char *args[] = {program.data(), file.data(), nullptr};
    const int code = start_mw_9_0_0(true, 2, args);
    check(code == 0, QStringLiteral("exit code %1").arg(code));
    return gFailures == 0 ? 0 : 1;
}
