#include "qrv_tools/shell/GMainWindow.h"

#include "qrv_tools/shell/DocumentType.h"
#include "qrv_tools/shell/GAction.h"
#include "qrv_tools/shell/GApplication.h"
#include "qrv_tools/shell/GFileDialog.h"
#include "qrv_tools/shell/GRecentFileProvider.h"
#include "qrv_tools/core/GSettings.h"
#include "qrv_tools/shell/GSvgIconEngine.h"
#include "qrv_tools/widgets/WindowScreenFit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

GApplication *documentApplication()
{
    return dynamic_cast<GApplication *>(QCoreApplication::instance());
}

} // namespace

GMainWindow::GMainWindow(QWidget *parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setContextMenuPolicy(Qt::NoContextMenu);

    mSaveAction = new GAction(createSvgIcon(QStringLiteral(":qrv_icons/toolbar/save.svg")), tr("&Save project"), this);
    mSaveAction->setShortcuts(QKeySequence::Save);
    mSaveAction->setStatusTip(tr("Save the project to disk"));
    connect(mSaveAction, &QAction::triggered, this, &GMainWindow::save);

    mSaveAsAction = new GAction(createSvgIcon(QStringLiteral(":qrv_icons/toolbar/save.svg")), tr("Save &As..."), this);
    mSaveAsAction->setShortcuts(QKeySequence::SaveAs);
    mSaveAsAction->setStatusTip(tr("Save the project under a new name"));
    connect(mSaveAsAction, &QAction::triggered, this, &GMainWindow::saveAs);

    //: Menu command: closes the project
    mCloseAction = new GAction(tr("Close"), this);
    mCloseAction->setShortcuts(QKeySequence::Close);
    mCloseAction->setStatusTip(tr("Close project"));
    connect(mCloseAction, &QAction::triggered, this, &GMainWindow::closeWindow);

    if (GApplication *app = documentApplication())
        app->registerWindow(this);
    // Once the document is built: its modified state is the derived window's to tell.
    QTimer::singleShot(0, this, [this] { refreshTitle(); });
}

GMainWindow::~GMainWindow()
{
    if (GApplication *app = documentApplication())
        app->unregisterWindow(this);
    delete mSaveAction;
    delete mSaveAsAction;
    delete mCloseAction;
}

void GMainWindow::setCurrentFileName(const QString &fileName)
{
    mCurrentFileName = fileName;
    if (mGuardDisk) {
        if (mDiskSnapshot.path() != fileName)
            mDiskSnapshot = fileName.isEmpty() ? FileSnapshot() : FileSnapshot::take(fileName);
        watchDocument();
    }
    QTimer::singleShot(0, this, [this] { refreshTitle(); });
    if (GApplication *app = documentApplication())
        app->updateWindowMenu();
    if (documentTypeForFile(fileName))
        GRecentFileProvider::instance()->addFile(fileName);
}

QString GMainWindow::untitledName() const
{
    if (mUntitledNumber <= 1)
        return tr("untitled document");
    //: %1 is a number that tells untitled windows apart (2, 3, ...)
    return tr("untitled document %1").arg(mUntitledNumber);
}

void GMainWindow::refreshTitle()
{
    // "[*]" is where the title bar shows the modified mark.
    if (mCurrentFileName.isEmpty()) {
        setWindowTitle(untitledName() + QStringLiteral("[*]"));
    } else {
        setWindowTitle(QString());
        setWindowFilePath(mCurrentFileName);
    }
    refreshModifiedMarker();
}

void GMainWindow::refreshModifiedMarker()
{
    // Before the first title there is nowhere to show the mark.
    if (windowTitle().contains(QLatin1String("[*]")))
        setWindowModified(isModified());
}

bool GMainWindow::loadDocument(const QString &fileName)
{
    // Taken before the read: a change made while reading then counts as unseen.
    const FileSnapshot before = FileSnapshot::take(fileName);
    if (!readDocument(fileName))
        return false;
    mDiskSnapshot = before;
    setCurrentFileName(fileName);
    // A read ends unmodified without saying so; the mark shows what it said last.
    refreshModifiedMarker();
    return true;
}

void GMainWindow::setGuardsDocumentOnDisk(bool guard)
{
    mGuardDisk = guard;
    if (!guard) {
        delete mDiskWatcher;
        mDiskWatcher = nullptr;
        return;
    }
    if (!mDiskCheckTimer) {
        // Editors and checkouts write in several steps: look once they are done.
        mDiskCheckTimer = new QTimer(this);
        mDiskCheckTimer->setSingleShot(true);
        mDiskCheckTimer->setInterval(300);
        connect(mDiskCheckTimer, &QTimer::timeout, this, [this] {
            if (QApplication::activeModalWidget()) {
                mDiskCheckTimer->start();
                return;
            }
            checkDocumentOnDisk(false);
        });
    }
    watchDocument();
}

void GMainWindow::watchDocument()
{
    if (!mGuardDisk)
        return;
    if (!mDiskWatcher) {
        mDiskWatcher = new QFileSystemWatcher(this);
        connect(mDiskWatcher, &QFileSystemWatcher::fileChanged, mDiskCheckTimer, qOverload<>(&QTimer::start));
        connect(mDiskWatcher, &QFileSystemWatcher::directoryChanged, mDiskCheckTimer, qOverload<>(&QTimer::start));
    }
    const QStringList watched = mDiskWatcher->files() + mDiskWatcher->directories();
    if (!watched.isEmpty())
        mDiskWatcher->removePaths(watched);
    if (mCurrentFileName.isEmpty())
        return;
    // A file replaced by a rename leaves the watcher; its folder still reports the new one.
    const QFileInfo info(mCurrentFileName);
    QStringList paths{info.absolutePath()};
    if (info.exists())
        paths << info.absoluteFilePath();
    mDiskWatcher->addPaths(paths);
}

void GMainWindow::showDocumentMessage(const QString &text)
{
    statusBar()->showMessage(text, 10000);
}

bool GMainWindow::reloadDocument()
{
    // The way an open goes, so the window ends as an open of the file would leave it.
    if (!loadDocument(mCurrentFileName))
        return false;
    showDocumentMessage(tr("%1 was changed on disk and has been reloaded.").arg(QFileInfo(mCurrentFileName).fileName()));
    return true;
}

bool GMainWindow::checkDocumentOnDisk(bool askWhenModified)
{
    if (!mGuardDisk || mCurrentFileName.isEmpty())
        return true;
    watchDocument();
    const FileSnapshot disk = FileSnapshot::take(mCurrentFileName);
    if (disk == mDiskSnapshot)
        return true;
    // Unrelated changes in the folder wake the watcher too: one notice (or one failed reload)
    // per state of the file is enough.
    if (!askWhenModified && disk == mNoticedDisk)
        return false;
    mNoticedDisk = disk;
    const QString name = QFileInfo(mCurrentFileName).fileName();
    if (!disk.exists()) {
        showDocumentMessage(tr("%1 is no longer on disk. Saving writes it again.").arg(name));
        return false;
    }
    if (!isModified())
        return reloadDocument();
    if (askWhenModified) {
        QMessageBox box(this);
        box.setIcon(QMessageBox::Warning);
        box.setTextFormat(Qt::PlainText); // a file name is shown as written, never as markup
        box.setText(tr("%1 has been changed on disk.").arg(name));
        box.setInformativeText(tr("This window has unsaved changes. Reload the file and discard them?"));
        box.setStandardButtons(QMessageBox::Discard | QMessageBox::Cancel);
        //: Button: reads the file from disk again and drops the changes made in the window
        box.button(QMessageBox::Discard)->setText(tr("Reload"));
        box.button(QMessageBox::Discard)->setIcon(QIcon()); // not the bin of a plain discard
        box.button(QMessageBox::Cancel)->setText(tr("Keep my changes"));
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        if (box.exec() == QMessageBox::Discard)
            return reloadDocument();
        return false;
    }
    showDocumentMessage(tr("%1 has been changed on disk. Saving will ask before overwriting it.").arg(name));
    return false;
}

bool GMainWindow::confirmOverwriteOfDiskChange()
{
    if (!mGuardDisk)
        return true;
    const FileSnapshot disk = FileSnapshot::take(mCurrentFileName);
    // A file that is gone is written again: nothing of anyone's is lost by that.
    if (!disk.exists() || disk == mDiskSnapshot)
        return true;
    QMessageBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.setTextFormat(Qt::PlainText);
    box.setText(tr("%1 has been changed on disk since this window last read or saved it.")
                    .arg(QFileInfo(mCurrentFileName).fileName()));
    box.setInformativeText(tr("Overwrite it with the settings of this window, or reload it and discard the "
                              "changes made here?"));
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    //: Button: saves the window's settings over the file changed on disk
    box.button(QMessageBox::Save)->setText(tr("Overwrite"));
    //: Button: reads the file from disk again and drops the changes made in the window
    box.button(QMessageBox::Discard)->setText(tr("Reload"));
    box.button(QMessageBox::Discard)->setIcon(QIcon()); // not the bin of a plain discard
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return true;
    case QMessageBox::Discard:
        reloadDocument();
        return false;
    default:
        return false;
    }
}

bool GMainWindow::isInUse() const
{
    return !mCurrentFileName.isEmpty() || isModified();
}

bool GMainWindow::acceptsFile(const QString &fileName) const
{
    const DocumentType *type = documentTypeForFile(fileName);
    return type && type->windowClassName() == QString::fromLatin1(metaObject()->className());
}

bool GMainWindow::maybeSave()
{
    if (!isModified())
        return true;
    QMessageBox box;
    box.setText(tr("The document has been modified."));
    box.setInformativeText(tr("Do you want to save your changes?"));
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        save();
        return !isModified();
    case QMessageBox::Cancel:
        return false;
    default:
        return true;
    }
}

bool GMainWindow::closeWindow()
{
    mCloseConfirmed = maybeSave();
    if (!mCloseConfirmed)
        return false;
    close();
    return mCloseConfirmed;
}

void GMainWindow::closeEvent(QCloseEvent *event)
{
    if (!mCloseConfirmed && !maybeSave()) {
        event->ignore();
        return;
    }
    // A reload after the shut-down would start work the window no longer runs.
    if (mDiskCheckTimer)
        mDiskCheckTimer->stop();
    setGuardsDocumentOnDisk(false);
    saveWindowSettings(QString());
    shutdown();
}

void GMainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Layouts that settle after the first show can leave the window larger than the screen. A
    // window the user brings back from the task bar stays where the user left it.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [this] { fitWindowIntoScreen(this); });
}

void GMainWindow::save()
{
    if (mCurrentFileName.isEmpty()) {
        saveAs();
        return;
    }
    if (!confirmOverwriteOfDiskChange())
        return;
    saveWindowSettings(QString());
    if (!writeDocument(mCurrentFileName)) {
        saveAs();
        return;
    }
    if (mGuardDisk)
        mDiskSnapshot = FileSnapshot::take(mCurrentFileName);
    refreshModifiedMarker();
}

void GMainWindow::saveAs()
{
    QString start = mCurrentFileName;
    if (start.isEmpty()) {
        const QString recent = GRecentFileProvider::instance()->mostRecentFile();
        if (!recent.isEmpty())
            start = QFileInfo(recent).absolutePath();
    }
    for (;;) {
        const QString chosen = GFileDialog::getSaveFileName(this, tr("Save project"), start, documentSaveFilters(this),
                                                            false, false, QFileDialog::Options());
        if (chosen.isEmpty())
            return;
        // The window keeps its name until the new file exists: a failed write must not make
        // the next plain save target a file that was never written.
        if (writeDocument(chosen)) {
            if (mGuardDisk)
                mDiskSnapshot = FileSnapshot::take(chosen);
            setCurrentFileName(chosen);
            refreshModifiedMarker();
            GRecentFileProvider::instance()->addFile(chosen);
            saveWindowSettings(QString());
            return;
        }
        start = chosen;
    }
}

void GMainWindow::createRecentFileMenu(QMenu *fileMenu)
{
    QMenu *recent = fileMenu->addMenu(tr("Open recent"));
    recent->setObjectName(QStringLiteral("openRecentMenu"));
    GRecentFileProvider::instance()->addActionsTo(recent);
}

void GMainWindow::showRaiseActivateWindow()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void GMainWindow::editMenuAboutToShow()
{
}

QMenu *GMainWindow::editMenu()
{
    if (!mEditMenu) {
        mEditMenu = menuBar()->addMenu(tr("&Edit"));
        connect(mEditMenu, &QMenu::aboutToShow, this, &GMainWindow::editMenuAboutToShow);
    }
    return mEditMenu;
}

void GMainWindow::addApplicationMenuActions(QMenu *fileMenu, QMenu *helpMenu)
{
    fileMenu->addSeparator();
    GApplication *app = documentApplication();
    if (!app)
        return;
    QAction *insertionPoint = nullptr;
    for (QAction *action : app->applicationMenuActions()) {
        switch (action->menuRole()) {
        case QAction::AboutRole:
            helpMenu->insertAction(helpMenu->actions().value(0), action);
            break;
        case QAction::QuitRole: {
            QAction *separator = fileMenu->addSeparator();
            if (!insertionPoint)
                insertionPoint = separator;
            fileMenu->addAction(action);
            break;
        }
        default:
            if (insertionPoint)
                fileMenu->insertAction(insertionPoint, action);
            else
                fileMenu->addAction(action);
            break;
        }
    }
}

QString GMainWindow::windowSettingsKey(const QString &fileName)
{
    static const QRegularExpression other(QStringLiteral("[^a-zA-Z0-9]"));
    QString key = fileName;
    return key.remove(other);
}

namespace {

QList<QSplitter *> namedSplitters(const QWidget *window)
{
    QList<QSplitter *> result;
    for (QSplitter *splitter : window->findChildren<QSplitter *>()) {
        if (!splitter->objectName().isEmpty())
            result.append(splitter);
    }
    return result;
}

} // namespace

void GMainWindow::saveWindowSettings(const QString &key)
{
    if (!isVisible())
        return;
    GSettings settings;
    settings.beginGroup(QStringLiteral("windowSettings"));
    settings.beginGroup(key.isEmpty() ? windowSettingsKey(mCurrentFileName) : key);
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("windowState"), saveState(0));
    for (QSplitter *splitter : namedSplitters(this))
        settings.setValue(splitter->objectName(), splitter->saveState());
    saveViewState(settings);
    settings.endGroup();
    settings.endGroup();
}

void GMainWindow::restoreWindowSettings(const QString &key)
{
    GSettings settings;
    settings.beginGroup(QStringLiteral("windowSettings"));
    settings.beginGroup(key.isEmpty() ? windowSettingsKey(mCurrentFileName) : key);
    restoreWindowGeometry(this, settings.value(QStringLiteral("geometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("windowState")).toByteArray(), 0);
    restoreViewState(settings);
    for (QSplitter *splitter : namedSplitters(this)) {
        if (settings.contains(splitter->objectName()))
            splitter->restoreState(settings.value(splitter->objectName()).toByteArray());
    }
    settings.endGroup();
    settings.endGroup();
    // A second new window would open exactly over the first, from the same place or settings.
    cascadeWindow(this);
}

void setCentralWidgetFramed(QMainWindow *window, QWidget *widget, int mode)
{
    if (mode != 1) {
        window->setCentralWidget(widget);
        return;
    }
    auto *frame = new QFrame(window);
    frame->setProperty("border-top", true);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(widget);
    window->setCentralWidget(frame);
}

void resizeWindowToScreen(QWidget *widget, int width, int height)
{
    placeWindowOnScreen(widget, QSize(width, height));
}
