#include "app/MosaicryApplication.h"

#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/ApplicationTheme.h"
#include "qrv_tools/DocumentType.h"
#include "qrv_tools/Error.h"
#include "qrv_tools/GAction.h"
#include "qrv_tools/GRecentFileProvider.h"
#include "qrv_tools/GSettings.h"
#include "qrv_tools/GSvgIconEngine.h"
#include "qrv_tools/GlobalSettings.h"
#include "qrv_tools/OnlineServices.h"
#include "ui/ImagePreviewWindow.h"
#include "ui/MainWindow.h"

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
        registerDocumentType(QStringLiteral("Mosaicry.SpriteSheet"), QStringLiteral("Mosaicry Sprite Sheet"),
                             QStringLiteral(".mws"), QStringLiteral("document.ico"), true, true, true,
                             MainWindow::staticMetaObject);
        const QList<QStringList> textures = {
            {QStringLiteral("Mosaicry.PVR"), QStringLiteral("PVR texture"), QStringLiteral(".pvr")},
            {QStringLiteral("Mosaicry.PVR"), QStringLiteral("PVR texture (zlib compressed)"), QStringLiteral(".pvr.ccz")},
            {QStringLiteral("Mosaicry.PVR"), QStringLiteral("PVR texture (gzip compressed)"), QStringLiteral(".pvr.gz")},
            {QStringLiteral("Mosaicry.KTX"), QStringLiteral("Khronos Texture (v1)"), QStringLiteral(".ktx")},
            {QStringLiteral("Mosaicry.KTX2"), QStringLiteral("Khronos Texture (v2)"), QStringLiteral(".ktx2")},
            {QStringLiteral("Mosaicry.ZKTX"), QStringLiteral("Khronos Texture (gzip compressed)"), QStringLiteral(".zktx")},
            {QStringLiteral("Mosaicry.PKM"), QStringLiteral("PKM texture file"), QStringLiteral(".pkm")},
            {QStringLiteral("Mosaicry.BASIS"), QStringLiteral("Basis Universal Texture"), QStringLiteral(".basis")},
            {QStringLiteral("Mosaicry.ASTC"), QStringLiteral("Adaptive scalable texture"), QStringLiteral(".astc")},
            {QStringLiteral("Mosaicry.DDS"), QStringLiteral("Direct Draw Surface"), QStringLiteral(".dds")}};
        for (const QStringList &row : textures)
            registerDocumentType(row.at(0), row.at(1), row.at(2), QString(), true, true, false,
                                 ImagePreviewWindow::staticMetaObject);
    }

    mInstallCommandLineAction = new GAction(tr("Install Command Line Tool"), this);
    mInstallCommandLineAction->setStatusTip(tr("Install command line client"));
    mInstallCommandLineAction->setMenuRole(QAction::ApplicationSpecificRole);
    // The tool's installer dialog does not exist in this build yet.
    mInstallCommandLineAction->setEnabled(false);
    connect(mInstallCommandLineAction, &QAction::triggered, this, &MosaicryApplication::installCommandLineClient);
    connect(this, &QCoreApplication::aboutToQuit, this, &MosaicryApplication::quitting);
    mNetworkTasksTimer.setSingleShot(true);
    connect(&mNetworkTasksTimer, &QTimer::timeout, this, [this] { launchAsyncNetworkTasks(); });

    // Not built yet: their dialogs come later.
    for (QAction *action : GApplication::applicationMenuActions()) {
        if (action->menuRole() == QAction::PreferencesRole)
            action->setEnabled(false);
    }
    for (QAction *action : helpMenuActions()) {
        if (action == feedbackAction() || action->text() == tr("Check for updates ..."))
            action->setEnabled(false);
    }
    delayedLaunchAsync();
}

MosaicryApplication::~MosaicryApplication() = default;

MosaicryApplication *MosaicryApplication::instance()
{
    return dynamic_cast<MosaicryApplication *>(dynamic_cast<GApplication *>(QCoreApplication::instance()));
}

int MosaicryApplication::runGui()
{
    try {
        const int result = exec();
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
    // The feedback dialog is not part of this build; the command stays disabled.
}

void MosaicryApplication::showPreferences()
{
    // The preferences dialog is not part of this build; the command stays disabled.
    emitSyncSettings();
}

void MosaicryApplication::updateCheck()
{
    if (QSharedPointer<AutoUpdater> updater = autoUpdater())
        updater->checkForUpdatesInteractive();
}

void MosaicryApplication::installCommandLineClient()
{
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
        QMessageBox::critical(nullptr, tr("Exporter Error"),
                              tr("Failed to load exporter(s):<br/><br/>%1").arg(exporterErrorsText(registry->loadErrors())),
                              QMessageBox::Ok);
    }
    try {
        for (const QString &file : fileArguments(arguments().mid(1), startDirectory()))
            queueOpenFile(file);
        openQueuedFiles();
        if (windowCount() == 0)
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
