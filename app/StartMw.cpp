#include "app/StartMw.h"

#include "app/ConsoleOutput.h"
#include "app/UrlProvider.h"
#include "qrv_tools/DependencyRegistry.h"
#include "qrv_tools/GApplicationAddons.h"
#include "qrv_tools/GCoreApplication.h"
#include "qrv_tools/GLogServer.h"
#include "qrv_tools/TranslationManager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <QTime>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void printVersion(QTextStream &out)
{
    out << "Mosaicry " << QCoreApplication::applicationVersion() << " (" << int(sizeof(void *) * 8)
        << " bit)\n"
        << "Copyright (c) the Mosaicry developers\n";
    out.flush();
}

int runConsole(int argc, char **argv)
{
    GCoreApplication app(argc, argv, "Mosaicry", "mw");
    QCoreApplication::setOrganizationName(QStringLiteral("Mosaicry"));
    TranslationManager::instance().install(&app);
    ConsoleOutput console;
    printVersion(console.stream());
    return 0;
}

int runGui(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Mosaicry"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MOSAICRY_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Mosaicry"));
    QTextStream out(stdout);
    printVersion(out);
    return 0;
}

} // namespace

extern "C" int start_mw_9_0_0(bool gui, int argc, char **argv)
{
    GApplicationAddons::prepareQtEnvironment();
    DependencyRegistry::instance().registerConstructor<GUrlProvider, UrlProvider, QString>(
        QStringLiteral("GApplication::UrlProvider"));

    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gui") == 0)
            gui = true;
        if (std::strcmp(argv[i], "--tracing") == 0)
            GLogServer::setGlobalLevels(GLogServer::AllLevels);
    }

    const QTime now = QTime::currentTime();
    const unsigned seed = unsigned(now.second() * 1000 + now.msec());
    std::srand(seed);
    seedRandomGenerator(seed);

    GLogServer::instance()->addSuppressedMessage(
        QStringLiteral("QNSView mouseDragged: Internal mouse button tracking invalid (missing Qt::LeftButton)"));

    return gui ? runGui(argc, argv) : runConsole(argc, argv);
}
