#pragma once
// Crash reports of the windowed program. A fatal signal writes a small text report (signal,
// fault address, the crashed thread's frames as library and offset, the loaded libraries and
// the program version: no process memory) into this user's private report folder and starts the
// program again with "--report-crash", which offers each report to the feedback service.

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class QIODevice;

// "<application data folder>/<application name in lower case>-crashlogs", made owner-only.
// Empty when the folder cannot be made or is not a private folder of this user (a link, another
// owner): no report is then written or read.
QString crashLogDirectory();

// Prepares everything the signal handler needs and installs it for SIGSEGV, SIGBUS, SIGILL,
// SIGFPE and SIGABRT on an alternate stack. programPath is started with "--report-crash" after
// a report was written, with the environment of this call; empty means this program. False
// when no handler could be installed.
bool installCrashHandler(const QString &programPath = QString());

// Called by the handler once the report is complete: starts the reporter process. Only
// async-signal-safe calls, so it also works when the crash happened inside the allocator or
// while another thread held its lock; false when the report was not written or the start failed.
bool relaunchAfterCrash(bool reportWritten);

// Offers every report found since the last check, oldest first, one dialog each; a report is
// deleted once it was sent or declined.
void runCrashReporter();

// The raised fault behind the About box's test switch.
void triggerTestCrash();

struct GCrashLog
{
    QString path;
    QString text; // Base64 of the qCompress'ed report
};

class GCrashLogCollectorImpl
{
public:
    virtual ~GCrashLogCollectorImpl();
    virtual QList<GCrashLog> collect(const QDateTime &since) = 0;
};

class GCrashLogCollectorImplLinux : public GCrashLogCollectorImpl
{
public:
    explicit GCrashLogCollectorImplLinux(const QString &folder);
    QList<GCrashLog> collect(const QDateTime &since) override;
    static QString encode(QIODevice &device);

private:
    QString mFolder;
};

class GCrashLogCollector
{
public:
    GCrashLogCollector();
    ~GCrashLogCollector();
    // The reports since "crashlogger-last-check" (the epoch while unset), oldest first; stores
    // the time of the call as the new check.
    QList<GCrashLog> collect();

private:
    std::unique_ptr<GCrashLogCollectorImpl> mImpl;
};
