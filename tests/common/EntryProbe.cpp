// Runs the library's entry function as the launchers do, and writes to the file named by
// $MOSAICRY_ENTRY_PROBE_RECORD whether the exporter registry was destroyed before the function
// returned and whether the application object was already gone then. A format description put
// into the registry once the application object exists tells both from its destructor.
// With "--gui" the windowed branch runs and is left as soon as its event loop runs.
#include "app/StartMw.h"
#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool gWindowed = false;
bool gReleased = false;
bool gApplicationGoneFirst = false;

class WatchedFormat : public DataExporterInfo
{
public:
    WatchedFormat()
        : DataExporterInfo(QStringLiteral("entry-probe"), QStringLiteral("Entry probe"), QString())
    {
    }
    ~WatchedFormat() override
    {
        gReleased = true;
        gApplicationGoneFirst = QCoreApplication::instance() == nullptr;
    }
    QSharedPointer<DataExporter> createExporter() const override { return {}; }
};

void watchRegistry()
{
    DataExporterRegistry::instance()->add(new WatchedFormat);
    if (!gWindowed)
        return;
    // Left from the main event loop itself, as a user closing the window would.
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [] {
        if (QThread::currentThread()->loopLevel() == 1)
            QCoreApplication::exit(0);
    });
    timer->start(10);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchRegistry)

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        gWindowed = gWindowed || std::strcmp(argv[i], "--gui") == 0;
    const int result = start_mw_9_0_0(false, argc, argv);
    const char *recordPath = std::getenv("MOSAICRY_ENTRY_PROBE_RECORD");
    if (FILE *record = recordPath ? std::fopen(recordPath, "w") : nullptr) {
        std::fprintf(record, "registry %s\napplication %s\n", gReleased ? "destroyed" : "kept",
                     gApplicationGoneFirst ? "destroyed first" : "still there");
        std::fclose(record);
    }
    return result;
}
