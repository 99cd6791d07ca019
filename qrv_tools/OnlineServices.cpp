#include "qrv_tools/OnlineServices.h"

#include "qrv_tools/GlobalSettings.h"
#include "qrv_tools/GLogStream.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Metrics {
void createInstance(const QString &clientId)
{
    Q_UNUSED(clientId)
}
void destroyInstance() {}
void startNetwork() {}
} // namespace Metrics

GpuMetrics *GpuMetrics::instance()
{
    static GpuMetrics metrics;
    return &metrics;
}

void GpuMetrics::start(QString (*probe)())
{
    // The probe result would only feed the metrics, which this build does not send.
    Q_UNUSED(probe)
    mStarted = true;
}

QString probeGpu()
{
    return QString();
}

namespace OnboardingTracker {
void startup(bool showMonitor)
{
    Q_UNUSED(showMonitor)
}
void shutdown() {}
} // namespace OnboardingTracker

QString registerSplitTest(const QString &testName, const QStringList &groups)
{
    if (groups.isEmpty())
        return QString();
    GlobalSettings settings;
    if (settings.hasStoredSplitTestGroup(testName)) {
        const QString stored = settings.storedSplitTestGroup(testName);
        if (groups.contains(stored))
            return stored;
    }
    const QString group = groups.at(int(QRandomGenerator::global()->bounded(qsizetype(groups.size()))));
    settings.storeSplitTestGroup(testName, group);
    return group;
}
