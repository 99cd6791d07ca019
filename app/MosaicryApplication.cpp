#include "app/MosaicryApplication.h"

#include "app/MosaicryDocumentTypes.h"
#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/shell/ApplicationTheme.h"
#include "qrv_tools/shell/DocumentType.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/shell/GAction.h"
#include "qrv_tools/shell/GRecentFileProvider.h"
#include "qrv_tools/core/GSettings.h"
#include "qrv_tools/shell/GSvgIconEngine.h"
#include "qrv_tools/online/FeedbackDialog.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/online/AutoUpdater.h"
#include "qrv_tools/shell/MessageBoxes.h"
#include "qrv_tools/online/OnlineServices.h"
#include "tracking/OnboardingTracker.h"
#include "qrv_tools/shell/SingleInstanceChannel.h"
#include "settings/SettingsReaderWriter.h"
#include "ui/ImagePreviewWindow.h"
#include "ui/InstallCommandLineTool.h"
#include "ui/MainWindow.h"
#include "ui/Preferences.h"

#include <QDir>
#include <QMessageBox>

namespace {

const char *const MosaicryOrganisation = "Mosaicry";

} // namespace

MosaicryApplication::MosaicryApplication(int &argc, char **argv)
    : GApplication(argc, argv, "Mosaicry", MosaicryOrganisation, QStringLiteral("mw"), false)
{
    registerSplitTest(QStringLiteral("ui mode"), {QStringLiteral("simple"), QStringLiteral("advanced")});
    installApplicationTheme(this, applicationStyleSheet);
    GSvgIconEngine::setAccentColor("#003d7b");
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, false);
    GRecentFileProvider::instance()->setFileExtension(QStringLiteral("mws"));

    if (documentTypes().types().isEmpty()) {
        for (const MosaicryDocumentType &type : mosaicryDocumentTypes())
            registerDocumentType(type.typeId, type.description, type.extension, type.iconFile, true, true,
                                 type.saveable, *type.windowClass);
    }

    mInstallCommandLineAction = new GAction(tr("Install Command Line Tool"), this);
    mInstallCommandLineAction->setStatusTip(tr("Install command line client"));
    mInstallCommandLineAction->setMenuRole(QAction::ApplicationSpecificRole);
    connect(mInstallCommandLineAction, &QAction::triggered, this, &MosaicryApplication::installCommandLineClient);
    connect(this, &QCoreApplication::aboutToQuit, this, &MosaicryApplication::quitting);
    mNetworkTasksTimer.setSingleShot(true);
    connect(&mNetworkTasksTimer, &QTimer::timeout, this, [this] { launchAsyncNetworkTasks(); });

    delayedLaunchAsync();
}

MosaicryApplication::~MosaicryApplication() = default;

MosaicryApplication *MosaicryApplication::instance()
{
    return dynamic_cast<MosaicryApplication *>(dynamic_cast<GApplication *>(QCoreApplication::instance()));
}

bool MosaicryApplication::handOverToRunningInstance()
{
    const QStringList files = SingleInstanceChannel::fileArguments(arguments().mid(1));
    if (!files.isEmpty()
        && SingleInstanceChannel().sendOpenRequest(files) == SingleInstanceChannel::Answer::Accepted)
        return true;
    if (!mInstanceChannel) {
        mInstanceChannel = new SingleInstanceChannel(QString(), this);
        // Queued, as the desktop's own open requests are: the file opens after the request is answered.
        connect(mInstanceChannel, &SingleInstanceChannel::openRequested, this, [this](const QString &path) {
            QMetaObject::invokeMethod(this, "openFile", Qt::QueuedConnection, Q_ARG(QString, path));
        });
        mInstanceChannel->listen();
    }
    return false;
}

int MosaicryApplication::runGui()
{
    // Only the running program has someone to tell; elsewhere the warning goes to the log.
    SettingsReaderWriter::setWarningHandler(
        [](const QString &text, const QString &informativeText) { showWarningMessage(text, informativeText); });
    struct HandlerReset
    {
        ~HandlerReset() { SettingsReaderWriter::setWarningHandler({}); }
    } handlerReset;
    try {
        int result = exec();
        if (result == 0)
            result = exitCode();
        if (mResetSettingsRequested) {
            const QStringList kept = QGuiApplication::keyboardModifiers() == Qt::AltModifier
                                         ? QStringList()
                                         : GlobalSettings::keysKeptOnReset();
            GSettings().removeAllExcept(kept);
        }
        return result;
    } catch (const Error &e) {
        QMessageBox::critical(nullptr, QStringLiteral("Error"), e.fullMessage(), QMessageBox::Ok);
        return 10;
    }
}

QList<QAction *> MosaicryApplication::applicationMenuActions() const
{
    QList<QAction *> list = GApplication::applicationMenuActions();
    int exitIndex = int(list.size());
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i)->menuRole() == QAction::QuitRole) {
            exitIndex = i;
            break;
        }
    }
    list.insert(exitIndex, mInstallCommandLineAction);
    return list;
}

void MosaicryApplication::newDocument()
{
    auto *window = new MainWindow;
    window->newProject();
    window->show();
}

void MosaicryApplication::showFeedbackDialog()
{
    FeedbackDialog dialog(activeWindow(), {{QStringLiteral("lastExporter"), GlobalSettings().lastExporter(QString())}},
                          //: An item the feedback message sends (the data format last used); fills %1 of "...the operating system%1, is sent to us..."
                          {tr("exporter")});
    dialog.exec();
}

void MosaicryApplication::showPreferences()
{
    {
        Preferences preferences(activeMainWindow());
        preferences.exec();
    }
    emitSyncSettings();
}

void MosaicryApplication::updateCheck()
{
    if (QSharedPointer<AutoUpdater> updater = autoUpdater())
        updater->checkForUpdatesInteractive();
}

void MosaicryApplication::installCommandLineClient()
{
    auto *dialog = new InstallCommandLineTool;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void MosaicryApplication::quitIfNoOpenProjectExists()
{
    if (windowCount() == 0 && openQueue().isEmpty())
        QCoreApplication::quit();
}

void MosaicryApplication::quitting()
{
    mQuitStarted = true;
    mNetworkTasksTimer.stop();
}

QStringList MosaicryApplication::fileArguments(const QStringList &argumentsWithoutProgram,
                                               const QString &startDirectory)
{
    QStringList files;
    const QDir start(startDirectory);
    for (const QString &argument : argumentsWithoutProgram) {
        if (argument.startsWith(QLatin1String("--")))
            continue;
        if (argument.startsWith(QLatin1Char('-')) || startDirectory.isEmpty() || !QDir::isRelativePath(argument))
            files << argument;
        else
            files << QDir::cleanPath(start.absoluteFilePath(argument));
    }
    return files;
}

QString MosaicryApplication::exporterErrorsText(const QStringList &errors)
{
    QStringList texts;
    for (QString text : errors) {
        text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
        text.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
        texts << text;
    }
    return texts.join(QStringLiteral("<br/><br/>"));
}

void MosaicryApplication::launchAsync()
{
    if (isQuitting())
        return;
    OnboardingTracker::startup(false);
    // Queued until the network tasks run; the first start is recorded before the start message.
    GlobalSettings().consumeFirstStart();
    trackStart();
    if (isFirstStart())
        trackFirstStart();
    DataExporterRegistry *registry = DataExporterRegistry::instance();
    if (!registry->loadExporters(QString())) {
        QMessageBox box(QMessageBox::Critical, tr("Exporter Error"),
                        tr("Failed to load exporter(s):<br/><br/>%1").arg(exporterErrorsText(registry->loadErrors())),
                        QMessageBox::Ok);
        shortenLongMessage(box);
        box.exec();
    }
    try {
        for (const QString &file : fileArguments(arguments().mid(1), startDirectory()))
            queueOpenFile(file);
        openQueuedFiles();
        // A project that could not be opened ends the program (with its exit code), not in
        // an empty window.
        if (windowCount() == 0 && exitCode() == 0)
            newDocument();
        mNetworkTasksTimer.start(100);
    } catch (const Error &e) {
        QMessageBox::critical(nullptr, QStringLiteral("Error"), e.fullMessage(), QMessageBox::Ok);
        closeAllWindowsAndQuit();
    }
}

void MosaicryApplication::launchAsyncNetworkTasks()
{
    if (mQuitStarted)
        return;
    GApplication::launchAsyncNetworkTasks();
    GpuMetrics::instance()->start(probeGpu);
}
