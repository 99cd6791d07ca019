#include "app/StartMw.h"

#include "app/MosaicryApplication.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/online/OnlineServices.h"

#include "app/CommandLineSequencer.h"
#include "app/ConsoleOutput.h"
#include "app/InformationModes.h"
#include "app/UrlProvider.h"
#include "exporters/DataExporterInfoGeneric.h"
#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/core/DependencyRegistry.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FaultInjection.h"
#include "qrv_tools/shell/GApplicationAddons.h"
#include "qrv_tools/shell/GCoreApplication.h"
#include "qrv_tools/core/GFileName.h"
#include "qrv_tools/core/GLogServer.h"
#include "qrv_tools/core/HeapArenas.h"
#include "qrv_tools/core/ProcessEnd.h"
#include "qrv_tools/core/ProcessLimits.h"
#include "qrv_tools/core/QtPoolThreads.h"
#include "qrv_tools/core/WorkerPool.h"
#include "sprites/PackedResult.h"
#include "tracking/OnboardingTracker.h"
#include "qrv_tools/shell/TranslationManager.h"

#include <QApplication>
#include <QSettings>
#include <QCoreApplication>
#include <QTextStream>
#include <QTime>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

int runConsole(int argc, char **argv)
{
    GCoreApplication app(argc, argv, "Mosaicry", "mw");
    QCoreApplication::setOrganizationName(QStringLiteral("Mosaicry"));
    TranslationManager::instance().install(&app);
    ConsoleOutput console;
    console.filterForeignMessages();
    return runCommandLine(&console);
}

QString readStatisticsUuidForGui()
{
    QSettings store;
    return store.value(QStringLiteral("statisticsUUID")).toString();
}

int runGui(int argc, char **argv)
{
    const QString uuid = readStatisticsUuidForGui();
    int result = 0;
    {
        MosaicryApplication app(argc, argv);
        if (app.handOverToRunningInstance())
            return 0;
        // A log file that could not be opened is told once, on standard error.
        if (GLogServer *log = GLogServer::instance()) {
            if (const QString problem = log->takeLogFileProblem(); !problem.isEmpty())
                log->log("MosaicryApplication", GLogServer::WARN, problem);
        }
        GlobalSettings settings;
        if (!uuid.isEmpty() && settings.statisticsUuid().isEmpty())
            settings.setStatisticsUuid(uuid);
        Metrics::create(QStringLiteral("51946208"));
        result = app.runGui();
        OnboardingTracker::shutdown();
        Metrics::destroyInstance();
    }
    return result;
}

// Forgets the statistics identity and consent; without an identity nothing is removed.
void flushStatisticsConsent()
{
    QSettings store;
    store.setFallbacksEnabled(false);
    if (store.contains(QStringLiteral("statisticsUUID"))) {
        store.remove(QStringLiteral("statisticsUUID"));
        store.remove(QStringLiteral("sendStatisticsEnabled"));
    }
}

int start(bool gui, int argc, char **argv)
{
    boundHeapArenas();
    // While the limits the process runs under still leave room for them.
    QtPoolThreads::start(ProcessLimits::workerThreads());
    GApplicationAddons::prepareQtEnvironment();
    DependencyRegistry::instance().registerConstructor<GUrlProvider, UrlProvider, QString>(
        QStringLiteral("GApplication::UrlProvider"));
    DataExporterRegistry::setTemplateExporterFactory(DataExporterInfoGeneric::create);

    // Registered before any queued connection or variant carries them.
    qRegisterMetaType<GFileName>();
    qRegisterMetaType<PackedResult>();

    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gui") == 0)
            gui = true;
        if (std::strcmp(argv[i], "--tracing") == 0)
            GLogServer::setGlobalLevels(GLogServer::AllLevels);
        if (std::strcmp(argv[i], "--flushsettings") == 0)
            flushStatisticsConsent();
    }

    const QTime now = QTime::currentTime();
    const unsigned seed = unsigned(now.second() * 1000 + now.msec());
    std::srand(seed);
    seedRandomGenerator(seed);

    GLogServer::instance()->addSuppressedMessage(
        QStringLiteral("QNSView mouseDragged: Internal mouse button tracking invalid (missing Qt::LeftButton)"));

    FaultInjection::reach("start");
    const int result = gui ? runGui(argc, argv) : runConsole(argc, argv);
    // Nothing reads the formats once the branch and its application object are gone.
    DataExporterRegistry::destroyInstance();
    return result;
}

} // namespace

extern "C" int start_mw_9_0_0(bool gui, int argc, char **argv)
{
    try {
        return start(gui, argc, argv);
    } catch (const ThreadStartError &e) {
        // Qt's pool could not start its threads; it holds one that never runs.
        try {
            std::fputs(("Mosaicry:: error: " + e.message() + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
            ProcessEnd::withoutQtTeardown(10);
        } catch (...) {
        }
    } catch (const std::bad_alloc &) {
    } catch (const OutOfMemoryError &) {
    }
    // Before the console exists, or after it is gone: a line that needs no memory of its own.
    // What ran out may have been a constructor of Qt's.
    std::fputs("Mosaicry:: error: Out of memory while starting.\n", stderr);
    ProcessEnd::withoutQtTeardown(10);
}
