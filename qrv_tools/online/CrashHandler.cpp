#include "qrv_tools/online/CrashHandler.h"

#include "qrv_tools/online/FeedbackDialog.h"
#include "qrv_tools/shell/GApplicationAddons.h"
#include "qrv_tools/core/DurableFile.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/core/GLogStream.h"
#include "qrv_tools/core/GlobalSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#define UNW_LOCAL_ONLY
#include <libunwind.h>

namespace {

// Everything the handler touches is prepared here at installation: after a crash only
// async-signal-safe calls on these buffers are allowed.
struct CrashPreparation
{
    char reportPath[4096];
    char programPath[4096];
    char reportArgument[16];
    char *argv[3];
    // The environment as it was at installation: after a crash, environ may be half rewritten
    // by a setenv that was interrupted, and copying it would need the allocator.
    char **envp;
    char version[64];
    char mapsBuffer[512 * 1024];
    bool installed;
};
CrashPreparation gCrashPrep;
std::unique_ptr<char[]> gCrashEnvironmentText;
std::unique_ptr<char *[]> gCrashEnvironment;
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int kMaxCrashFrames = 64;

bool copyPrepared(char *target, size_t capacity, const QByteArray &text)
{
    if (size_t(text.size()) + 1 > capacity)
        return false;
    std::memcpy(target, text.constData(), size_t(text.size()));
    target[text.size()] = '\0';
    return true;
}

void crashWrite(int fd, const char *text, size_t length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, text, length);
        if (n <= 0)
            return;
        text += n;
        length -= size_t(n);
    }
}

void crashWrite(int fd, const char *text)
{
    crashWrite(fd, text, std::strlen(text));
}

void crashWriteHex(int fd, std::uintptr_t value)
{
    char digits[2 + 2 * sizeof(value)];
    digits[0] = '0';
    digits[1] = 'x';
    for (size_t i = 0; i < 2 * sizeof(value); ++i)
        digits[2 + i] = "0123456789abcdef"[(value >> (4 * (2 * sizeof(value) - 1 - i))) & 0xf];
    crashWrite(fd, digits, sizeof(digits));
}

void crashWriteDecimal(int fd, long value)
{
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    unsigned long magnitude = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        digits[sizeof(digits) - 1 - n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (negative)
        digits[sizeof(digits) - 1 - n++] = '-';
    crashWrite(fd, digits + sizeof(digits) - n, size_t(n));
}

const char *crashSignalName(int signo)
{
    switch (signo) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

std::uintptr_t parseHexField(const char *&p, const char *end)
{
    std::uintptr_t value = 0;
    while (p < end) {
        const char c = *p;
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            break;
        value = value * 16 + std::uintptr_t(digit);
        ++p;
    }
    return value;
}

// One executable mapping of /proc/self/maps: "start-end perms offset dev inode path".
struct CrashMapping
{
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    std::uintptr_t offset = 0;
    const char *path = nullptr;
    size_t pathLength = 0;
};

// Reads the next executable, file-backed mapping from the buffer; false at its end.
bool nextCrashMapping(const char *&p, const char *end, CrashMapping &mapping)
{
    while (p < end) {
        const char *lineEnd = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        if (!lineEnd)
            lineEnd = end;
        const char *q = p;
        mapping.start = parseHexField(q, lineEnd);
        if (q < lineEnd && *q == '-')
            ++q;
        mapping.end = parseHexField(q, lineEnd);
        if (q < lineEnd)
            ++q;
        const bool executable = lineEnd - q > 3 && q[2] == 'x';
        q += std::min<std::ptrdiff_t>(5, lineEnd - q);
        mapping.offset = parseHexField(q, lineEnd);
        const char *path = static_cast<const char *>(std::memchr(q, '/', size_t(lineEnd - q)));
        p = lineEnd < end ? lineEnd + 1 : end;
        if (executable && path) {
            mapping.path = path;
            mapping.pathLength = size_t(lineEnd - path);
            return true;
        }
    }
    return false;
}

size_t readProcessMaps()
{
    const int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    size_t length = 0;
    while (length < sizeof(gCrashPrep.mapsBuffer)) {
        const ssize_t n = ::read(fd, gCrashPrep.mapsBuffer + length, sizeof(gCrashPrep.mapsBuffer) - length);
        if (n <= 0)
            break;
        length += size_t(n);
    }
    ::close(fd);
    return length;
}

void writeCrashFrames(int fd, size_t mapsLength)
{
    crashWrite(fd, "crashed thread:\n");
    unw_context_t context;
    unw_cursor_t cursor;
    if (unw_getcontext(&context) != 0 || unw_init_local(&cursor, &context) != 0)
        return;
    const char *mapsEnd = gCrashPrep.mapsBuffer + mapsLength;
    for (int frame = 0; frame < kMaxCrashFrames; ++frame) {
        unw_word_t ip = 0;
        if (unw_get_reg(&cursor, UNW_REG_IP, &ip) != 0)
            break;
        crashWrite(fd, "  #");
        crashWriteDecimal(fd, frame);
        crashWrite(fd, " ");
        const char *p = gCrashPrep.mapsBuffer;
        CrashMapping mapping;
        bool found = false;
        while (nextCrashMapping(p, mapsEnd, mapping)) {
            if (ip >= mapping.start && ip < mapping.end) {
                crashWrite(fd, mapping.path, mapping.pathLength);
                crashWrite(fd, " + ");
                crashWriteHex(fd, ip - mapping.start + mapping.offset);
                found = true;
                break;
            }
        }
        if (!found)
            crashWriteHex(fd, ip);
        crashWrite(fd, "\n");
        if (unw_step(&cursor) <= 0)
            break;
    }
}

void writeLoadedLibraries(int fd, size_t mapsLength)
{
    crashWrite(fd, "loaded libraries:\n");
    const char *p = gCrashPrep.mapsBuffer;
    const char *mapsEnd = gCrashPrep.mapsBuffer + mapsLength;
    CrashMapping mapping;
    const char *previous = nullptr;
    size_t previousLength = 0;
    while (nextCrashMapping(p, mapsEnd, mapping)) {
        if (previous && previousLength == mapping.pathLength
            && std::memcmp(previous, mapping.path, previousLength) == 0)
            continue;
        crashWrite(fd, "  ");
        crashWriteHex(fd, mapping.start);
        crashWrite(fd, " ");
        crashWrite(fd, mapping.path, mapping.pathLength);
        crashWrite(fd, "\n");
        previous = mapping.path;
        previousLength = mapping.pathLength;
    }
}

bool writeCrashReport(int signo, const siginfo_t *info)
{
    // Exclusively created: an existing file (or a link planted under the name) is never written.
    const int fd = ::open(gCrashPrep.reportPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    crashWrite(fd, "crash report\nversion: ");
    crashWrite(fd, gCrashPrep.version);
    crashWrite(fd, "\nsignal: ");
    crashWriteDecimal(fd, signo);
    crashWrite(fd, " (");
    crashWrite(fd, crashSignalName(signo));
    crashWrite(fd, ")\nfault address: ");
    crashWriteHex(fd, info ? reinterpret_cast<std::uintptr_t>(info->si_addr) : 0);
    crashWrite(fd, "\n");
    const size_t mapsLength = readProcessMaps();
    writeCrashFrames(fd, mapsLength);
    writeLoadedLibraries(fd, mapsLength);
    return ::close(fd) == 0;
}

void onCrashSignal(int signo, siginfo_t *info, void *)
{
    const bool written = writeCrashReport(signo, info);
    relaunchAfterCrash(written);
    // SA_RESETHAND put the default action back: the fault ends the process as it would have.
    struct sigaction defaultAction;
    std::memset(&defaultAction, 0, sizeof(defaultAction));
    defaultAction.sa_handler = SIG_DFL;
    ::sigaction(signo, &defaultAction, nullptr);
    ::raise(signo);
}

void prepareCrashEnvironment()
{
    size_t count = 0;
    size_t bytes = 0;
    for (char **entry = environ; entry && *entry; ++entry) {
        ++count;
        bytes += std::strlen(*entry) + 1;
    }
    auto text = std::make_unique<char[]>(bytes + 1);
    auto pointers = std::make_unique<char *[]>(count + 1);
    char *next = text.get();
    for (size_t i = 0; i < count; ++i) {
        const size_t length = std::strlen(environ[i]) + 1;
        std::memcpy(next, environ[i], length);
        pointers[i] = next;
        next += length;
    }
    pointers[count] = nullptr;
    // Published before the previous copy is released, so the handler never sees a freed one.
    gCrashPrep.envp = pointers.get();
    gCrashEnvironment = std::move(pointers);
    gCrashEnvironmentText = std::move(text);
}

bool ensurePrivateFolder(const QString &folder)
{
    // Not among the devices, by any name: its parent may be one that exists.
    if (!DurableFile::refusalToMakeIn(folder).isEmpty())
        return false;
    try {
        FileTools::ensureParentDirectory(folder);
    } catch (const Error &) {
        return false;
    }
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    if ((info.st_mode & 0777) != 0700 && ::chmod(path.constData(), 0700) != 0)
        return false;
    return true;
}

} // namespace

QString crashLogDirectory()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (base.isEmpty())
        return {};
    const QString folder = base + QLatin1Char('/') + QCoreApplication::applicationName().toLower()
        + QStringLiteral("-crashlogs");
    if (!ensurePrivateFolder(folder)) {
        qrvWarning() << "crash reports are off: no private folder at" << folder;
        return {};
    }
    return folder;
}

bool installCrashHandler(const QString &programPath)
{
    const QString folder = crashLogDirectory();
    const QString program = programPath.isEmpty() ? QCoreApplication::applicationFilePath() : programPath;
    const QString report = folder + QStringLiteral("/crash-%1-%2.dmp")
                                        .arg(QDateTime::currentMSecsSinceEpoch())
                                        .arg(QCoreApplication::applicationPid());
    gCrashPrep.installed = !folder.isEmpty() && copyPrepared(gCrashPrep.reportPath, sizeof(gCrashPrep.reportPath), QFile::encodeName(report))
        && copyPrepared(gCrashPrep.programPath, sizeof(gCrashPrep.programPath), QFile::encodeName(program))
        && copyPrepared(gCrashPrep.version, sizeof(gCrashPrep.version),
                        (QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()).toUtf8());
    std::strcpy(gCrashPrep.reportArgument, "--report-crash");
    gCrashPrep.argv[0] = gCrashPrep.programPath;
    gCrashPrep.argv[1] = gCrashPrep.reportArgument;
    gCrashPrep.argv[2] = nullptr;
    prepareCrashEnvironment();
    // The handler stays installed without a folder, as the report reader expects: it then only
    // lets the crash take its course.
    static char *alternateStack = nullptr;
    constexpr size_t kAlternateStackSize = 256 * 1024;
    if (!alternateStack) {
        alternateStack = new char[kAlternateStackSize];
        stack_t stack{};
        stack.ss_sp = alternateStack;
        stack.ss_size = kAlternateStackSize;
        ::sigaltstack(&stack, nullptr);
    }
    // Walk the stack once now, so the unwinder has done its lazy set-up before any crash.
    unw_context_t context;
    unw_cursor_t cursor;
    if (unw_getcontext(&context) == 0 && unw_init_local(&cursor, &context) == 0)
        unw_step(&cursor);
    bool all = true;
    for (int signo : kCrashSignals) {
        struct sigaction action;
        std::memset(&action, 0, sizeof(action));
        action.sa_sigaction = onCrashSignal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        all = ::sigaction(signo, &action, nullptr) == 0 && all;
    }
    return all;
}

bool relaunchAfterCrash(bool reportWritten)
{
    if (!reportWritten || !gCrashPrep.installed)
        return false;
    // Not fork(): it takes the allocator's and stdio's locks and runs the at-fork handlers, and
    // the crash may have happened while this or another thread held one of those locks.
    const pid_t child = ::_Fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // The crashed signal is blocked in the handler; the reporter must start without that.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execve(gCrashPrep.programPath, gCrashPrep.argv, gCrashPrep.envp);
        ::_exit(127);
    }
    return true;
}

void triggerTestCrash()
{
    std::raise(SIGSEGV);
}

GCrashLogCollectorImpl::~GCrashLogCollectorImpl() = default;

GCrashLogCollectorImplLinux::GCrashLogCollectorImplLinux(const QString &folder)
    : mFolder(folder)
{
}

QList<GCrashLog> GCrashLogCollectorImplLinux::collect(const QDateTime &since)
{
    QList<GCrashLog> logs;
    if (mFolder.isEmpty())
        return logs;
    QFileInfoList entries = QDir(mFolder).entryInfoList({QStringLiteral("*.dmp")}, QDir::Files | QDir::NoSymLinks);
    std::stable_sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime ta = a.lastModified(), tb = b.lastModified();
        return ta != tb ? ta < tb : a.fileName() < b.fileName();
    });
    for (const QFileInfo &entry : std::as_const(entries)) {
        if (entry.lastModified() < since)
            continue;
        QFile file(entry.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        logs.append({entry.absoluteFilePath(), encode(file)});
    }
    return logs;
}

QString GCrashLogCollectorImplLinux::encode(QIODevice &device)
{
    return QString::fromLatin1(qCompress(device.readAll()).toBase64());
}

GCrashLogCollector::GCrashLogCollector()
    : mImpl(std::make_unique<GCrashLogCollectorImplLinux>(crashLogDirectory()))
{
}

GCrashLogCollector::~GCrashLogCollector() = default;

QList<GCrashLog> GCrashLogCollector::collect()
{
    const QDateTime now = QDateTime::currentDateTime();
    GlobalSettings settings;
    // Until a first check was stored, every report counts: the crash that started the very
    // first reporter is offered too.
    const QDateTime since = settings.contains(QStringLiteral("crashlogger-last-check"))
        ? settings.crashloggerLastCheck()
        : QDateTime::fromMSecsSinceEpoch(0);
    const QList<GCrashLog> logs = mImpl->collect(since);
    settings.setCrashloggerLastCheck(now);
    return logs;
}

void runCrashReporter()
{
    GCrashLogCollector collector;
    const QList<GCrashLog> logs = collector.collect();
    if (logs.isEmpty())
        return;
    GApplicationAddons::setCrashReportMode(true);
    for (const GCrashLog &log : logs) {
        {
            FeedbackDialog dialog(nullptr, {}, {}, log.text);
            dialog.exec();
        }
        // Sent or declined, a report is never offered twice.
        QFile::remove(log.path);
    }
}
