#include "qrv_tools/core/GLogServer.h"
#include "qrv_tools/core/GLogStream.h"
#include "common/TestUtils.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Captures what the server writes by pointing its file sink at a fresh temporary file.
class LogCapture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mSavedGlobal = GLogServer::globalLevels;
        GLogServer::setGlobalLevels(GLogServer::AllLevels);
        server()->setLogFile(mDir.filePath(QStringLiteral("log.txt")));
    }
    void TearDown() override
    {
        server()->setLogFile(QString());
        GLogServer::setGlobalLevels(mSavedGlobal);
    }
    static GLogServer *server() { return GLogServer::instance(); }
    QString written() const
    {
        return QString::fromUtf8(testutils::readFile(mDir.filePath(QStringLiteral("log.txt"))));
    }

    QTemporaryDir mDir;
    int mSavedGlobal = 0;
};

TEST_F(LogCapture, lineHasTagTimeAndPaddedContext)
{
    GLogStream("Ctx1", GLogServer::WARN) << "hello" << 42;
    const QString line = written();
    const QRegularExpression re(QStringLiteral("^WARN \\| +\\d+\\.\\d{3} \\| Ctx1 {28} \\| hello 42 \\n$"));
    EXPECT_TRUE(re.match(line).hasMatch()) << line.toStdString();
    // Tag, separators, seven-wide time and 32-wide context make the header.
    EXPECT_EQ(line.indexOf(QStringLiteral(" | hello")), 4 + 3 + 7 + 3 + 32);
}

TEST_F(LogCapture, multiLineMessageContinuesWithHeader)
{
    server()->log("Ctx2", GLogServer::WARN, QStringLiteral("one\ntwo\n"));
    const QStringList lines = written().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    const QString header = lines[0].left(49);
    EXPECT_EQ(lines[0], header + QStringLiteral(" | one"));
    EXPECT_EQ(lines[1], header + QStringLiteral(" + two"));
    EXPECT_EQ(lines[2], header + QStringLiteral(" + "));
    EXPECT_TRUE(lines[3].isEmpty());
}

TEST_F(LogCapture, longContextIsCutToWidth)
{
    const QByteArray exact(32, 'a');
    const QByteArray longer = QByteArray("B") + QByteArray(32, 'c');
    server()->log(exact.constData(), GLogServer::INFO, QStringLiteral("x"));
    server()->log(longer.constData(), GLogServer::INFO, QStringLiteral("y"));
    const QString out = written();
    EXPECT_TRUE(out.contains(QStringLiteral(" | ") + QString::fromLatin1(exact) + QStringLiteral(" | x")));
    EXPECT_TRUE(out.contains(QStringLiteral(" | ...") + QString(29, QLatin1Char('c')) + QStringLiteral(" | y")));
}

TEST_F(LogCapture, suppressedTextIsDroppedAfterTrimmingButCaseMatters)
{
    server()->addSuppressedMessage(QStringLiteral("noise text"));
    server()->log("Ctx3", GLogServer::WARN, QStringLiteral("  noise text \n"));
    server()->log("Ctx3", GLogServer::FATAL, QStringLiteral("noise text"));  // dropped, so no abort
    server()->log("Ctx3", GLogServer::WARN, QStringLiteral("Noise text"));
    const QString out = written();
    EXPECT_EQ(out.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(out.contains(QStringLiteral("Noise text")));
}

TEST_F(LogCapture, globalMaskFiltersBeforeAskingTheServer)
{
    GLogServer::setGlobalLevels(GLogServer::WARN);
    GLogStream("UnaskedContextXyz", GLogServer::DEBG) << "hidden";
    EXPECT_TRUE(written().isEmpty());
    EXPECT_FALSE(server()->knownContexts().contains(QStringLiteral("UnaskedContextXyz")));
}

TEST_F(LogCapture, outputFlagDiscardsMessage)
{
    GLogStream s("Ctx4", GLogServer::WARN);
    s << "dropped";
    s.setOutput(false);
    {
        GLogStream copy = s;  // the record is shared, the last copy decides
        copy << "more";
    }
    EXPECT_TRUE(written().isEmpty());
}

// The log file is opened as every output is. A name of one of our descriptors (/dev/stderr, a
// file the shell opened to append) is written at its position: opening the name anew emptied
// the shell's file. A file among the devices or processes is never written (the log lines went
// into the process's name through /proc/self/comm).
TEST_F(LogCapture, theLogFileFollowsTheOutputsRule)
{
    testutils::writeFile(mDir.filePath(QStringLiteral("shell.log")), "earlier lines\n");
    const int shell = ::open(QFile::encodeName(mDir.filePath(QStringLiteral("shell.log"))).constData(),
                             O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(shell, 0);
    server()->setLogFile(QStringLiteral("/dev/fd/%1").arg(shell));
    server()->log("Ctx5", GLogServer::WARN, QStringLiteral("appended"));
    const QByteArray shellLog = testutils::readFile(mDir.filePath(QStringLiteral("shell.log")));
    EXPECT_TRUE(shellLog.startsWith("earlier lines\nWARN | ")) << shellLog.toStdString();
    EXPECT_TRUE(shellLog.endsWith(" | appended\n")) << shellLog.toStdString();
    EXPECT_NE(::fcntl(shell, F_GETFD), -1) << "the shell's descriptor was closed";
    ::close(shell);

    const QByteArray name = testutils::readFile(QStringLiteral("/proc/self/comm"));
    server()->setLogFile(QStringLiteral("/proc/self/comm"));
    server()->log("Ctx5", GLogServer::WARN, QStringLiteral("renamed"));
    EXPECT_EQ(testutils::readFile(QStringLiteral("/proc/self/comm")), name);
}

// A log file that cannot be opened leaves a sentence for the program to warn with, once; a named
// pipe without a reader is not waited for. Before, the log was missing without a word.
TEST_F(LogCapture, aLogFileThatCannotBeOpenedIsToldOnce)
{
    QDir(mDir.path()).mkpath(QStringLiteral("folder"));
    const QString fifo = mDir.filePath(QStringLiteral("unread.fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct
    {
        QString path;
        QString reason;
    } cases[] = {{mDir.filePath(QStringLiteral("missing/run.log")), QStringLiteral("No such file or directory")},
                 {mDir.filePath(QStringLiteral("folder")), QStringLiteral("Is a folder")},
                 {QStringLiteral("/dev/full"), QStringLiteral("No space left on device")},
                 {fifo, QStringLiteral("No program opened the pipe for reading")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        server()->setLogFile(c.path);
        EXPECT_TRUE(server()->logFilePath().isEmpty());
        EXPECT_EQ(server()->takeLogFileProblem(), QStringLiteral("Cannot write the log file %1: %2").arg(c.path, c.reason));
        EXPECT_EQ(server()->takeLogFileProblem(), QString());
    }
    const QString good = mDir.filePath(QStringLiteral("good.log"));
    server()->setLogFile(good);
    EXPECT_EQ(server()->logFilePath(), good);
    EXPECT_EQ(server()->takeLogFileProblem(), QString());
}

// A log file that stops taking lines (its pipe's reader left) gets no more of them, and standard
// error hears of it once.
TEST_F(LogCapture, aLogFileThatStopsTakingLinesIsToldOnceOnStandardError)
{
    const QString fifo = mDir.filePath(QStringLiteral("log.fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    server()->setLogFile(fifo);
    ASSERT_EQ(server()->logFilePath(), fifo);
    ::close(reader);

    // Standard error into a file of the test's for the two lines.
    const QString captured = mDir.filePath(QStringLiteral("stderr.txt"));
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int file = ::open(QFile::encodeName(captured).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_TRUE(saved >= 0 && file >= 0);
    ::dup2(file, STDERR_FILENO);
    server()->log("Ctx6", GLogServer::WARN, QStringLiteral("first"));
    server()->log("Ctx6", GLogServer::WARN, QStringLiteral("second"));
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::close(file);

    const QString err = QString::fromUtf8(testutils::readFile(captured));
    EXPECT_EQ(err.count(QStringLiteral("Cannot write the log file %1: Broken pipe").arg(fifo)), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral(" | first\n")) && err.contains(QStringLiteral(" | second\n")))
        << err.toStdString();
}

TEST(GLogServerContexts, fallbackFromMethodToClassToRoot)
{
    GLogServer *server = GLogServer::instance();
    server->setContextLevels("FallbackA", GLogServer::WARN);
    EXPECT_TRUE(server->isEnabled("FallbackA::run", GLogServer::WARN));
    EXPECT_FALSE(server->isEnabled("FallbackA::run", GLogServer::DEBG));
    EXPECT_TRUE(server->isEnabled("void __cdecl ns::FallbackA::run(int)", GLogServer::WARN));
    EXPECT_FALSE(server->isEnabled("FallbackA::run", GLogServer::INFO));
    // An entry, once found, decides; FATAL is always enabled.
    server->setContextLevels("FallbackA", 0);
    EXPECT_TRUE(server->isEnabled("FallbackA::run", GLogServer::FATAL));
    server->setContextLevels("tools/scan", GLogServer::CRIT);
    EXPECT_TRUE(server->isEnabled("tools/scan::run", GLogServer::CRIT));
    EXPECT_FALSE(server->isEnabled("tools/scan::run", GLogServer::WARN));
    EXPECT_EQ(server->contextLevels(QStringLiteral("tools/scan::run")), 0x7fffffff);
    EXPECT_EQ(server->contextLevels(QStringLiteral("tools/scan")), GLogServer::CRIT);
    EXPECT_TRUE(server->knownContexts().contains(QStringLiteral("FallbackA::run")));
}

TEST(GLogServerContexts, shortContextKeepsClassAndMethod)
{
    EXPECT_EQ(GLogServer::shortContext("GUndoStack"), "GUndoStack");
    EXPECT_EQ(GLogServer::shortContext("FreeList::placeSprite"), "FreeList::placeSprite");
    EXPECT_EQ(GLogServer::shortContext("void __cdecl A::B::run(int)"), "B::run");
    EXPECT_EQ(GLogServer::shortContext("bool __cdecl PlistWriter::writeData(const class QVariant &)"),
              "PlistWriter::writeData");
    EXPECT_EQ(GLogServer::shortContext("int main(int, char **)"), "main");
    EXPECT_TRUE(GLogServer::shortContext(nullptr).isNull());
}

TEST(GLogServerDeath, rootMaskZeroDisablesAllButFatalAndFatalAborts)
{
    // Run in a child: the root mask would otherwise disable logging for later tests.
    EXPECT_DEATH(
        {
            GLogServer::setGlobalLevels(0);
            GLogServer::instance()->setContextLevels("/", 0);
            if (GLogServer::instance()->isEnabled("AnyCtx::run", GLogServer::CRIT))
                std::exit(3);
            GLogStream("AnyCtx::run", GLogServer::FATAL) << "the end";
        },
        "FATAL \\|.*the end");
}

TEST(Numerics, helpers)
{
    EXPECT_TRUE(isNearlyInteger(2.99995, 0.0001));
    EXPECT_FALSE(isNearlyInteger(2.9998, 0.0001));
    EXPECT_TRUE(isNearlyInteger(-1.5, 0.6));
    EXPECT_EQ(greatestCommonDivisor(0, 7), 7);
    EXPECT_EQ(greatestCommonDivisor(12, 18), 6);
    EXPECT_EQ(leastCommonMultiple(4, 6), 12);
    EXPECT_EQ(primeFactors(12), (QList<int>{2, 2, 3}));
    EXPECT_EQ(primeFactors(97), (QList<int>{97}));
    EXPECT_TRUE(primeFactors(1).isEmpty());
}

TEST(RandomGenerator, sameSeedSameSequence)
{
    seedRandomGenerator(4711);
    const quint32 a = randomUInt(), b = randomUInt();
    seedRandomGenerator(4711);
    EXPECT_EQ(randomUInt(), a);
    EXPECT_EQ(randomUInt(), b);
    // Seeded like Qt's generator seeds itself from a one-word buffer.
    const quint32 seed = 4711;
    QRandomGenerator reference(&seed, 1);
    EXPECT_EQ(reference.generate(), a);
}

} // namespace
