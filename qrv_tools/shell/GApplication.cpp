#include "qrv_tools/shell/GApplication.h"

#include "qrv_tools/shell/About.h"
#include "qrv_tools/shell/DocumentType.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/shell/GAction.h"
#include "qrv_tools/shell/GFileDialog.h"
#include "qrv_tools/core/GLogStream.h"
#include "qrv_tools/shell/GMainWindow.h"
#include "qrv_tools/shell/GRecentFileProvider.h"
#include "qrv_tools/shell/GSvgIconEngine.h"
#include "qrv_tools/shell/MessageBoxes.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/online/AutoUpdater.h"
#include "qrv_tools/online/CrashHandler.h"
#include "qrv_tools/core/DesktopInteraction.h"
#include "qrv_tools/online/OnlineServices.h"
#include "qrv_tools/shell/TranslationManager.h"
#include "qrv_tools/widgets/DialogScreenFit.h"

#include <QDir>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <cstdlib>
#include <exception>

namespace {

const char *const SupportMailAddress = "support@mosaicry.app";

QString supportLine()
{
    const QString mail = QString::fromLatin1(SupportMailAddress);
    //: The support email address follows the text
    return QCoreApplication::translate("GApplication", "Please report to ")
           + QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(mail);
}

} // namespace

GApplication::GApplication(int &argc, char **argv, const char *applicationName, const char *organizationName,
                           const QString &shortName, bool withoutDocuments)
    : QApplication(argc, argv),
      GApplicationAddons(true, QString::fromUtf8(applicationName), shortName),
      mWithoutDocuments(withoutDocuments)
{
    // No stored data block is decoded here: nothing the program does depends on one.
    setApplicationName(QString::fromUtf8(applicationName));
    setApplicationVersion(QStringLiteral("9.0.0"));
    setApplicationDisplayName(QString::fromUtf8(applicationName));
    setOrganizationName(QString::fromUtf8(organizationName));
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    TranslationManager::instance().install(this);
    installNativeEventFilter(this);
    installEventFilter(new DialogScreenFit(this));
    setWindowIcon(QIcon(QStringLiteral(":/full@2x.png")));

    connect(this, &GApplication::criticalError, this, &GApplication::displayCriticalError);

    if (arguments().contains(QStringLiteral("--report-crash"))) {
        runCrashReporter();
        std::exit(1);
    }
    installCrashHandler();
    mAutoUpdater = QSharedPointer<AutoUpdater>::create();

    // File arguments are relative to where the user started the program, not to the
    // documents folder that becomes the current one here.
    mStartDirectory = QDir::currentPath();
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents.first()).isDir())
        QDir::setCurrent(documents.first());

    setQuitOnLastWindowClosed(false);
    createStandardActions();

    if (!mWithoutDocuments) {
        GRecentFileProvider *recent = GRecentFileProvider::instance();
        connect(recent, &GRecentFileProvider::loadFile, this, &GApplication::openFile);
        connect(recent, &GRecentFileProvider::fileListRefreshed, this, &GApplication::recentFileListRefreshed);
        mWindowMenu = new QMenu(tr("&Window"));
        connect(mWindowMenu, &QMenu::aboutToShow, this, &GApplication::updateWindowMenu);
    }
    mFirstStart = GlobalSettings().isFirstStart();
}

GApplication::~GApplication()
{
    removeNativeEventFilter(this);
    delete mWindowMenu;
    mWindowMenu = nullptr;
    mReopenList.removeAll(QString());
    GlobalSettings().setOpenFileList(mReopenList);
}

void GApplication::createStandardActions()
{
    auto make = [this](const QString &icon, const QString &text, const QString &tip) {
        auto *action = icon.isEmpty() ? new GAction(text, this, nullptr)
                                      : new GAction(createSvgIcon(icon), text, this, nullptr);
        action->setStatusTip(tip);
        return action;
    };
    mNewAction = make(QStringLiteral(":qrv_icons/toolbar/new.svg"), tr("&New project"), tr("Create a new project"));
    mNewAction->setShortcuts(QKeySequence::New);
    connect(mNewAction, &QAction::triggered, this, &GApplication::newDocument);

    mOpenAction = make(QStringLiteral(":qrv_icons/toolbar/open.svg"), tr("&Open project..."),
                       tr("Open an existing project"));
    mOpenAction->setShortcuts(QKeySequence::Open);
    connect(mOpenAction, &QAction::triggered, this, &GApplication::openDocument);

    mPreferencesAction = make(QString(), tr("Preferences..."), tr("Preferences"));
    mPreferencesAction->setMenuRole(QAction::PreferencesRole);
    connect(mPreferencesAction, &QAction::triggered, this, &GApplication::showPreferences);

    mExitAction = make(QString(), tr("E&xit"), tr("Exit the application"));
    mExitAction->setShortcuts(QKeySequence::Quit);
    mExitAction->setMenuRole(QAction::QuitRole);
    connect(mExitAction, &QAction::triggered, this, &GApplication::closeAllWindowsAndQuit);

    //: Menu command; %1 is the application name
    mAboutAction = make(QString(), tr("&About %1").arg(applicationName()), tr("Show the application's About box"));
    mAboutAction->setMenuRole(QAction::AboutRole);
    connect(mAboutAction, &QAction::triggered, this, &GApplication::showAbout);

    mDocumentationAction = make(QString(), tr("Documentation..."), tr("Documentation"));
    mDocumentationAction->setObjectName(QStringLiteral("documentation"));
    connect(mDocumentationAction, &QAction::triggered, this, &GApplication::showDocumentation);

    mTutorialsAction = make(QStringLiteral(":qrv_icons/toolbar/tutorials.svg"), tr("Tutorials..."), tr("Tutorials"));
    connect(mTutorialsAction, &QAction::triggered, this, &GApplication::showTutorials);

    mLicenseAction = make(QString(), tr("License Agreements..."), tr("License Agreements"));
    connect(mLicenseAction, &QAction::triggered, this, &GApplication::showLicenseAgreements);

    mAcknowledgementsAction = make(QString(), tr("Acknowledgements..."), tr("Acknowledgements"));
    connect(mAcknowledgementsAction, &QAction::triggered, this, &GApplication::showAcknowledgements);

    mFeedbackAction = make(QStringLiteral(":qrv_icons/toolbar/comments.svg"), tr("Send feedback ..."),
                           tr("Send feedback, feature requests, bug reports"));
    mFeedbackAction->setObjectName(QStringLiteral("feedback"));
    //: Short label of the toolbar button that opens the feedback dialog
    mFeedbackAction->setIconText(tr("Feedback"));
    connect(mFeedbackAction, &QAction::triggered, this, &GApplication::showFeedbackDialog);

    mUpdateCheckAction = make(QString(), tr("Check for updates ..."), tr("Check for updates"));
    connect(mUpdateCheckAction, &QAction::triggered, this, &GApplication::updateCheck);
}

QList<QAction *> GApplication::applicationMenuActions() const
{
    return {mAboutAction, mPreferencesAction, mExitAction};
}

QList<QAction *> GApplication::fileMenuActions() const
{
    if (mWithoutDocuments)
        return {};
    return {mNewAction, mOpenAction};
}

QList<QAction *> GApplication::helpMenuActions() const
{
    return {mDocumentationAction, mTutorialsAction, mLicenseAction, mAcknowledgementsAction, mFeedbackAction,
            mUpdateCheckAction};
}

QList<QAction *> GApplication::toolBarFileActions() const
{
    return fileMenuActions();
}

void GApplication::registerWindow(GMainWindow *window)
{
    QSet<int> taken;
    for (const GMainWindow *other : std::as_const(mWindows))
        if (other->currentFileName().isEmpty())
            taken.insert(other->untitledNumber());
    int number = 1;
    while (taken.contains(number))
        ++number;
    window->setUntitledNumber(number);
    mWindows.append(window);
    updateWindowMenu();
    mReopenList.clear();
    mQuitWhenLastWindowCloses = true;
    mExitCode = 0;
}

void GApplication::unregisterWindow(GMainWindow *window)
{
    mWindows.removeAll(window);
    if (mWindows.isEmpty() && mReopenList.isEmpty())
        mReopenList = QStringList{window->currentFileName()};
    if (mQuitWhenLastWindowCloses && mWindows.isEmpty())
        QCoreApplication::quit();
}

bool GApplication::closeAllWindowsAndQuit()
{
    mQuitting = true;
    mReopenList.clear();
    for (GMainWindow *window : std::as_const(mWindows)) {
        const QString name = window->currentFileName();
        if (!name.isEmpty())
            mReopenList.append(name);
    }
    const QList<GMainWindow *> snapshot = mWindows;
    for (GMainWindow *window : snapshot) {
        if (!mWindows.contains(window))
            continue;
        if (!window->closeWindow()) {
            mQuitting = false;
            return false;
        }
    }
    mQuitWhenLastWindowCloses = true;
    if (mWindows.isEmpty())
        QCoreApplication::quit();
    return true;
}

void GApplication::queueOpenFile(const QString &filename)
{
    mOpenQueue.append(filename);
}

void GApplication::openQueuedFiles()
{
    mStartupQueueing = false;
    // Opened once: a later look at the queue must not find files that are long handled.
    const QStringList queue = mOpenQueue;
    mOpenQueue.clear();
    for (const QString &file : queue)
        openFile(file);
}

namespace {

// Two spellings of one file are one document: compare the resolved paths when the file exists.
QString documentIdentity(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

} // namespace

void GApplication::openFile(const QString &filename)
{
    const QString path = QDir::fromNativeSeparators(filename);
    if (mStartupQueueing) {
        mOpenQueue.append(path);
        return;
    }
    if (QApplication::activeModalWidget()) {
        // Opening behind a modal dialog would interleave two modal flows: wait for it to close.
        QTimer::singleShot(200, this, [this, path] { openFile(path); });
        return;
    }

    GMainWindow *candidate = nullptr;
    if (auto *active = qobject_cast<GMainWindow *>(QApplication::activeWindow())) {
        if (!active->isInUse() && active->acceptsFile(path))
            candidate = active;
    }

    const QString identity = documentIdentity(path);
    for (GMainWindow *window : std::as_const(mWindows)) {
        const QString current = window->currentFileName();
        if (!current.isEmpty() && (current == path || documentIdentity(current) == identity)) {
            window->showRaiseActivateWindow();
            if (candidate && candidate != window)
                candidate->closeWindow();
            // The open window may hold an older state of the file than the disk.
            window->checkDocumentOnDisk(true);
            return;
        }
    }

    GMainWindow *target = candidate;
    bool created = false;
    if (!target) {
        for (GMainWindow *window : std::as_const(mWindows)) {
            if (!window->isInUse() && window->acceptsFile(path)) {
                target = window;
                break;
            }
        }
    }
    if (!target) {
        const DocumentType *type = documentTypeForFile(path);
        if (!type)
            type = documentTypes().defaultType();
        if (!type)
            return;
        target = type->createWindow();
        if (!target)
            return;
        created = true;
    }

    target->raise();
    emit fileOpenRequest();
    if (target->loadDocument(path)) {
        target->restoreWindowSettings(QString());
        target->show();
        target->raise();
    } else if (created) {
        // Nothing else open: the program ends here, and says that it failed (the user has
        // seen why).
        if (mWindows.isEmpty() || mWindows == QList<GMainWindow *>{target})
            mExitCode = 10;
        target->closeWindow();
    } else {
        target->restoreWindowSettings(QString());
    }
}

void GApplication::newDocument()
{
    const DocumentType *type = documentTypeForFile(QString());
    if (!type)
        type = documentTypes().defaultType();
    if (!type)
        return;
    if (GMainWindow *window = type->createWindow())
        window->show();
}

void GApplication::openDocument()
{
    openDocumentOfWindowClass(QString());
}

void GApplication::openDocumentOfWindowClass(const QString &windowClassName)
{
    GMainWindow *active = activeMainWindow();
    const QString recent = GRecentFileProvider::instance()->mostRecentFile();
    QString start = recent.isEmpty() ? QString() : QFileInfo(recent).absoluteFilePath();
    if (!windowClassName.isEmpty()) {
        // A folder only: the recent file is a document of another kind, and named in the dialog
        // it would be what Open takes. The folder of the file the window shows comes first.
        const QString shown = active && QLatin1String(active->metaObject()->className()) == windowClassName
                                  ? active->currentFileName()
                                  : QString();
        start = !shown.isEmpty() ? QFileInfo(shown).absolutePath()
                : recent.isEmpty() ? QString()
                                   : QFileInfo(recent).absolutePath();
    }
    const QString file = GFileDialog::getOpenFileName(active, tr("Open file"), start,
                                                      documentOpenFilters(windowClassName), false, true,
                                                      QFileDialog::Options());
    if (file.isEmpty())
        return;
    if (!windowClassName.isEmpty()) {
        // A name typed into the dialog is not held to its filter.
        const DocumentType *type = documentTypeForFile(file);
        if (!type || !type->openable() || type->windowClassName() != windowClassName) {
            showPlainTextWarningMessage(tr("%1 cannot be opened here.").arg(QDir::toNativeSeparators(file)),
                                        tr("Only the file types that the dialog lists open in this window."));
            return;
        }
    }
    openFile(file);
}

void GApplication::updateWindowMenu()
{
    if (!mWindowMenu)
        return;
    qDeleteAll(mWindowMenuActions);
    mWindowMenuActions.clear();
    GMainWindow *active = activeMainWindow();
    for (GMainWindow *window : std::as_const(mWindows)) {
        QString text = window->currentFileName();
        if (text.isEmpty())
            text = window->untitledName();
        else
            text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto *action = new GAction(text, this, nullptr);
        if (window == active) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        connect(action, &QAction::triggered, window, &GMainWindow::showRaiseActivateWindow);
        mWindowMenu->addAction(action);
        mWindowMenuActions.append(action);
    }
}

void GApplication::recentFileListRefreshed()
{
}

void GApplication::emitSyncSettings()
{
    emit syncSettings();
}

void GApplication::delayedLaunchAsync()
{
    QTimer::singleShot(0, this, [this] { launchAsync(); });
}

void GApplication::launchAsyncNetworkTasks()
{
    if (GlobalSettings().autoUpdatesEnabled() && mAutoUpdater)
        mAutoUpdater->checkForUpdatesInBackground();
    if (Metrics *metrics = Metrics::instance())
        metrics->createNetworkManager();
}

void GApplication::showAbout()
{
    if (qEnvironmentVariable("qrv_trigger_crash") == QLatin1String("true")) {
        triggerTestCrash();
        return;
    }
    About about(nullptr);
    about.exec();
}

void GApplication::showDocumentation()
{
    DesktopInteraction::openWebAddress(urlProvider()->documentationUrl());
}

void GApplication::showTutorials()
{
    DesktopInteraction::openWebAddress(urlProvider()->tutorialsUrl(false, QString()));
}

void GApplication::showLicenseAgreements()
{
    DesktopInteraction::openWebAddress(urlProvider()->licenseAgreementUrl());
}

void GApplication::showAcknowledgements()
{
    DesktopInteraction::openWebAddress(urlProvider()->acknowledgementsUrl());
}

QString GApplication::criticalErrorText(const QString &heading, const QString &detail)
{
    // The box shows rich text and opens links: the error's own text must not add markup.
    return heading.arg(detail.toHtmlEscaped()) + supportLine();
}

bool GApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Error &e) {
        //: %1 is the error message; a line asking to report it follows
        emit criticalError(criticalErrorText(tr("Caught unhandled error:<br/>%1<br/>"), e.fullMessage()));
    } catch (const std::exception &e) {
        emit criticalError(
            //: %1 is the error message; a line asking to report it follows
            criticalErrorText(tr("Caught unhandled exception:<br/>%1<br/>"), QString::fromUtf8(e.what())));
    } catch (...) {
        GLogStream("GApplication", GLogServer::CRIT).setSpacing(false)
            //: The support email address follows the text
            .writeRaw(tr("Caught unhandled exception of unknown type. Please report to ")
                      + QString::fromLatin1(SupportMailAddress));
    }
    return false;
}

void GApplication::displayCriticalError(const QString &error)
{
    QMessageBox::critical(nullptr, tr("Critical Exception"), error, QMessageBox::Ok);
}

bool GApplication::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result)
{
    GFileAssociationHandler *handler = fileAssociationHandler();
    return handler && handler->nativeEventFilter(eventType, message, result);
}

bool GApplication::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Close:
        closeAllWindowsAndQuit();
        event->ignore();
        return true;
    case QEvent::ApplicationPaletteChange:
        emit paletteChanged();
        break;
    case QEvent::FileOpen:
        mOpenQueue.clear();
        openFile(static_cast<QFileOpenEvent *>(event)->file());
        return true;
    case QEvent::ApplicationActivate:
        emit activate();
        break;
    default:
        break;
    }
    return QApplication::event(event);
}

GMainWindow *activeMainWindow()
{
    return qobject_cast<GMainWindow *>(QApplication::activeWindow());
}
