#include "app/StartMw.h"

#include "qrv_tools/GLogServer.h"
#include "qrv_tools/LogFormatting.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <QTime>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kDefaultLogLevels = GLogServer::WARN | GLogServer::CRIT | GLogServer::INFO;

void prepareLogging()
{
    GLogServer *server = GLogServer::instance();
    GLogServer::setGlobalLevels(kDefaultLogLevels);
    server->setContextWidth(32);
    server->addSuppressedMessage(QStringLiteral("libpng warning: iCCP: known incorrect sRGB profile"));
    server->addSuppressedMessage(QStringLiteral("Failed to load libssl/libcrypto."));
    qInstallMessageHandler(forwardQtMessage);
}

void printVersion()
{
    QTextStream out(stdout);
    out << "Mosaicry " << QCoreApplication::applicationVersion() << " (" << int(sizeof(void *) * 8)
        << " bit)\n"
        << "Copyright (c) the Mosaicry developers\n";
    out.flush();
}

int runConsole(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Mosaicry"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MOSAICRY_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Mosaicry"));
    printVersion();
    return 0;
}

int runGui(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Mosaicry"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MOSAICRY_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Mosaicry"));
    printVersion();
    return 0;
}

} // namespace

extern "C" int start_mw_9_0_0(bool gui, int argc, char **argv)
{
    prepareLogging();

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
