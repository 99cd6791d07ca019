#pragma once
// Process-wide sink of diagnostic output: a global level mask, per-context masks that fall
// back from "Class::method" to "Class" to the root "/", suppressed texts, and three sinks
// (debugger output where the platform has one, standard error, the file named by QRV_LOG_FILE).

#include "qrv_tools/core/StdHash.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <unordered_map>
#include <unordered_set>

class GLogServer : public QObject
{
    Q_OBJECT
public:
    enum Level {
        DEBG = 1,
        WARN = 2,
        CRIT = 4,
        FATAL = 8,
        FUNC = 16,
        INFO = 32,
    };
    static constexpr int AllLevels = 0x7fffffff;

    // Read by log streams without calling into the server; written during start-up.
    static int globalLevels;

    // Created on first call (thread-safe); null once static destruction has begun.
    static GLogServer *instance();

    static void setGlobalLevels(int mask) { globalLevels = mask; }

    bool isEnabled(const char *context, int level);
    // Writes one message; does not test any level mask (callers do).
    void log(const char *context, int level, const QString &text);

    static QString shortContext(const char *context);
    static QString levelTag(int level);

    void setContextWidth(int width) { mContextWidth = width; }
    int contextWidth() const { return mContextWidth; }
    void setContextLevels(const char *context, int mask);
    int contextLevels(const QString &context);
    QStringList knownContexts();
    void addSuppressedMessage(const QString &text);
    // The file is opened as every output of the program is (DurableFile::openStream): emptied
    // when it is a file, written into at its position when it names one of our descriptors
    // (/dev/stderr), never made in /dev or /proc; a pipe that nobody reads is not waited for. A
    // path that cannot be opened leaves no log file; takeLogFileProblem() says why. When a line
    // cannot be written to it (/dev/full, a pipe whose reader left), the file gets no more lines
    // and a warning goes to standard error, once.
    void setLogFile(const QString &path);
    // The path of the open log file as it was given; empty when there is none.
    QString logFilePath() const { return mLogFile >= 0 ? mLogFilePath : QString(); }
    // Why the log file named last could not be opened, as a sentence for the user, once: a
    // second call gives an empty text. Taken by the program once it knows where to warn.
    QString takeLogFileProblem();

    ~GLogServer() override;

private:
    GLogServer();
    void writeLine(int level, const QString &line);
    static QString problemText(const QString &path, const QString &reason);

    // Standard containers: every thread logs, the worker threads too, and Qt's hash grows inside
    // functions that may not throw.
    std::unordered_map<QString, int, QtKeyHash> mContextLevels;
    QMutex mMutex;
    int mContextWidth = 32;
    std::unordered_set<QString, QtKeyHash> mKnownContexts;
    std::unordered_set<QString, QtKeyHash> mSuppressed;
    int mLogFile = -1;
    QString mLogFilePath;
    // Set by the first line that could not be written to the log file.
    std::atomic<bool> mLogFileFailed{false};
    QString mLogFileProblem;
    QElapsedTimer mClock;
};

// Process-wide random generator (Mersenne Twister). Never used for anything secret.
void seedRandomGenerator(quint32 seed);
quint32 randomUInt();

bool isNearlyInteger(double value, double tolerance);
qint32 greatestCommonDivisor(qint32 a, qint32 b);
qint32 leastCommonMultiple(qint32 a, qint32 b);
QList<int> primeFactors(qint32 n);
