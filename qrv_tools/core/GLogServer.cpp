#include "qrv_tools/core/GLogServer.h"

#include "qrv_tools/core/DurableFile.h"

#include <QRandomGenerator>
#include <QtGlobal>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>

#include <unistd.h>

int GLogServer::globalLevels = GLogServer::AllLevels;

namespace {

// The server lives in a function-local holder so that it is destroyed during static
// destruction, after which instance() answers null and log streams go inert.
struct ServerHolder
{
    std::unique_ptr<GLogServer> server;
    std::atomic<bool> destroyed{false};
    ~ServerHolder()
    {
        destroyed = true;
        server.reset();
    }
};

ServerHolder &holder()
{
    static ServerHolder h;
    return h;
}

std::once_flag gServerOnce;

} // namespace

GLogServer *GLogServer::instance()
{
    ServerHolder &h = holder();
    if (h.destroyed)
        return nullptr;
    std::call_once(gServerOnce, [&h] { h.server.reset(new GLogServer); });
    return h.destroyed ? nullptr : h.server.get();
}

GLogServer::GLogServer()
{
    mClock.start();
    const QString path = qEnvironmentVariable("QRV_LOG_FILE");
    if (!path.isEmpty())
        setLogFile(path);
}

GLogServer::~GLogServer()
{
    qInstallMessageHandler(nullptr);
    if (mLogFile >= 0)
        ::close(mLogFile);
    mLogFile = -1;
}

QString GLogServer::levelTag(int level)
{
    switch (level) {
    case DEBG: return QStringLiteral("DEBG");
    case WARN: return QStringLiteral("WARN");
    case CRIT: return QStringLiteral("CRIT");
    case FATAL: return QStringLiteral("FATAL");
    case FUNC: return QStringLiteral("FUNC");
    case INFO: return QStringLiteral("INFO");
    default: return QString();
    }
}

QString GLogServer::shortContext(const char *context)
{
    if (!context)
        return QString();
    QString name = QString::fromUtf8(context);
    const qsizetype paren = name.indexOf(QLatin1Char('('));
    if (paren < 0)
        return name;
    name.truncate(paren);
    const qsizetype blank = name.lastIndexOf(QLatin1Char(' '));
    if (blank >= 0)
        name = name.mid(blank + 1);
    const QStringList parts = name.split(QStringLiteral("::"), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return name;
    return parts.at(parts.size() - 2) + QStringLiteral("::") + parts.last();
}

bool GLogServer::isEnabled(const char *context, int level)
{
    QMutexLocker lock(&mMutex);
    QString name = shortContext(context);
    mKnownContexts.insert(name);
    if (level == FATAL)
        return true;
    for (;;) {
        const auto it = mContextLevels.find(name);
        if (it != mContextLevels.end())
            return (level & it->second) != 0;
        const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QStringLiteral("::")));
        if (cut < 0)
            break;
        name.truncate(cut);
        if (name.isEmpty())
            break;
    }
    const auto root = mContextLevels.find(QStringLiteral("/"));
    if (root != mContextLevels.end())
        return (level & root->second) != 0;
    return true;
}

void GLogServer::log(const char *context, int level, const QString &text)
{
    if (mSuppressed.count(text.trimmed()))
        return;

    QString ctx = shortContext(context);
    const int w = mContextWidth;
    if (ctx.size() > w)
        ctx = QStringLiteral("...") + ctx.right(std::max(0, w - 3));

    const double seconds = mClock.elapsed() / 1000.0;
    const QString header = QStringLiteral("%1 | %2 | %3")
                               .arg(levelTag(level), QStringLiteral("%1").arg(seconds, 7, 'f', 3, QLatin1Char(' ')),
                                    ctx.leftJustified(w, QLatin1Char(' ')));
    QString body = text;
    body.replace(QLatin1Char('\n'), QStringLiteral("\n") + header + QStringLiteral(" + "));
    writeLine(level, header + QStringLiteral(" | ") + body + QLatin1Char('\n'));
}

void GLogServer::writeLine(int level, const QString &line)
{
    // Linux has no debugger-output channel: standard error and the log file are the sinks.
    const QByteArray utf8 = line.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stderr);
    std::fflush(stderr);
    if (mLogFile >= 0 && !mLogFileFailed.load(std::memory_order_relaxed)) {
        const int code = DurableFile::writeAll(mLogFile, utf8);
        // The first failing thread tells; the line of its warning goes to standard error only.
        if (code != 0 && !mLogFileFailed.exchange(true)) {
            try {
                log("GLogServer", WARN, problemText(mLogFilePath, qt_error_string(code)));
            } catch (...) {
            }
        }
    }
    if (level == FATAL)
        std::abort();
}

void GLogServer::setContextLevels(const char *context, int mask)
{
    QMutexLocker lock(&mMutex);
    mContextLevels.insert_or_assign(QString::fromUtf8(context), mask);
}

int GLogServer::contextLevels(const QString &context)
{
    QMutexLocker lock(&mMutex);
    return valueOr(mContextLevels, context, int(AllLevels));
}

QStringList GLogServer::knownContexts()
{
    QMutexLocker lock(&mMutex);
    QStringList known(mKnownContexts.cbegin(), mKnownContexts.cend());
    known.sort();
    return known;
}

void GLogServer::addSuppressedMessage(const QString &text)
{
    mSuppressed.insert(text);
}

void GLogServer::setLogFile(const QString &path)
{
    if (mLogFile >= 0) {
        ::close(mLogFile);
        mLogFile = -1;
    }
    mLogFilePath = path;
    mLogFileFailed = false;
    mLogFileProblem.clear();
    if (path.isEmpty())
        return;
    QString reason;
    mLogFile = DurableFile::openStream(path, false, &reason);
    // A write of nothing fails where every write would (/dev/full), and changes nothing.
    if (mLogFile >= 0 && ::write(mLogFile, "", 0) < 0) {
        reason = qt_error_string(errno);
        ::close(mLogFile);
        mLogFile = -1;
    }
    if (mLogFile < 0)
        mLogFileProblem = reason;
}

QString GLogServer::takeLogFileProblem()
{
    if (mLogFileProblem.isEmpty())
        return QString();
    return problemText(mLogFilePath, std::exchange(mLogFileProblem, QString()));
}

QString GLogServer::problemText(const QString &path, const QString &reason)
{
    //: %1 is the file named by the environment variable QRV_LOG_FILE, %2 the reason (the system's
    //: error message, or e.g. "Is a folder")
    return tr("Cannot write the log file %1: %2").arg(path, reason);
}

// ---- random generator and numeric helpers ----

namespace {
QRandomGenerator &generator()
{
    static QRandomGenerator g = [] {
        const quint32 seed = QRandomGenerator::system()->generate();
        return QRandomGenerator(&seed, 1);
    }();
    return g;
}
} // namespace

void seedRandomGenerator(quint32 seed)
{
    generator() = QRandomGenerator(&seed, 1);
}

quint32 randomUInt()
{
    return generator().generate();
}

bool isNearlyInteger(double value, double tolerance)
{
    const double r = std::floor(value + 0.5);
    return std::fabs(r - value) < tolerance;
}

qint32 greatestCommonDivisor(qint32 a, qint32 b)
{
    while (a != 0) {
        const qint32 t = b % a;
        b = a;
        a = t;
    }
    return b;
}

qint32 leastCommonMultiple(qint32 a, qint32 b)
{
    return b * (a / greatestCommonDivisor(a, b));
}

QList<int> primeFactors(qint32 n)
{
    QList<int> factors;
    for (qint32 p = 2; n >= 2 && qint64(p) * p <= n; ++p) {
        while (n % p == 0) {
            factors.append(p);
            n /= p;
        }
    }
    if (n >= 2)
        factors.append(n);
    return factors;
}
