#include "app/ConsoleOutput.h"
#include "qrv_tools/core/FaultInjection.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

// Gives the console output two temporary files in place of stdout and stderr.
class ConsoleOutputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mOutFile = std::tmpfile();
        mErrFile = std::tmpfile();
        ASSERT_TRUE(mOutFile && mErrFile);
        mConsole = std::make_unique<ConsoleOutput>(mOutFile, mErrFile);
    }
    void TearDown() override
    {
        mConsole.reset();
        std::fclose(mOutFile);
        std::fclose(mErrFile);
    }
    static QString contents(FILE *f)
    {
        std::fflush(f);
        std::rewind(f);
        QByteArray data;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            data.append(buf, qsizetype(n));
        return QString::fromUtf8(data);
    }
    QString out() { mConsole->stream().flush(); return contents(mOutFile); }
    QString err() { return contents(mErrFile); }

    FILE *mOutFile = nullptr;
    FILE *mErrFile = nullptr;
    std::unique_ptr<ConsoleOutput> mConsole;
};

struct VerbosityCase
{
    const char *name;
    int verbosity;
    int level;
    bool shown;
};
void PrintTo(const VerbosityCase &c, std::ostream *os) { *os << c.name; }

class ConsoleVerbosity : public ConsoleOutputTest, public ::testing::WithParamInterface<VerbosityCase> {};

TEST_P(ConsoleVerbosity, messageShownOnlyBelowVerbosity)
{
    const auto &c = GetParam();
    mConsole->setVerbosity(c.verbosity);
    mConsole->message(c.level, QStringLiteral("step"));
    EXPECT_EQ(out(), c.shown ? QStringLiteral("step\n") : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleVerbosity,
    ::testing::Values(VerbosityCase{"defaultHidesJobSteps", 2, 2, false},
                      VerbosityCase{"defaultShowsNotices", 2, 1, true},
                      VerbosityCase{"verboseShowsJobSteps", 5, 2, true},
                      VerbosityCase{"verboseHidesTiming", 5, 100, false},
                      VerbosityCase{"quietHidesInformation", 0, 0, false},
                      VerbosityCase{"negativeLevelAlwaysPasses", 0, -1, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ConsoleOutputTest, everyErrorLineCarriesThePrefix)
{
    mConsole->setVerbosity(0);
    mConsole->error(QStringLiteral("first\nsecond"));
    mConsole->warning(QString());
    mConsole->warning(QStringLiteral("ends\n"));
    EXPECT_EQ(err(), QStringLiteral("Mosaicry:: error: first\nMosaicry:: error: second\n"
                                    "Mosaicry:: warning: \n"
                                    "Mosaicry:: warning: ends\nMosaicry:: warning: \n"));
    EXPECT_TRUE(out().isEmpty());
}

// The error line is written without a byte of memory to spare: a long text goes out in pieces,
// and what is not ASCII comes out as the UTF-8 the text stream wrote.
TEST_F(ConsoleOutputTest, longAndNonAsciiErrorsArriveWhole)
{
    QString text = QStringLiteral("/tmp/sp\u00e9cial/\u65e5\u672c.png: ") + QString(3000, QLatin1Char('x'))
                   + QStringLiteral("\n\U0001F600 ") + QString(3000, QChar(0x00fc));
    mConsole->error(text);
    const QString prefix = QStringLiteral("Mosaicry:: error: ");
    EXPECT_EQ(err(), prefix + text.replace(QLatin1Char('\n'), QLatin1Char('\n') + prefix) + QLatin1Char('\n'));
}

// Progress waiting in the output stream is flushed before an error; when that flush runs out of
// memory, the error line still goes out whole and nothing is thrown to the failing run.
TEST_F(ConsoleOutputTest, anErrorLineSurvivesAProgressFlushThatRunsOutOfMemory)
{
    mConsole->stream() << "Writing a.png";
    FaultInjection::set(QStringLiteral("console"), FaultInjection::Fault::Allocation);
    EXPECT_NO_THROW(mConsole->error(QStringLiteral("first\nsecond")));
    FaultInjection::set(QString(), FaultInjection::Fault::None);
    EXPECT_EQ(err(), QStringLiteral("Mosaicry:: error: first\nMosaicry:: error: second\n"));
}

// A standard stream that carries an output of the run gets nothing else: the console's lines go
// to the other stream while that is free. With both taken, progress and warnings are dropped and
// errors still go to standard error (the run fails, and its user must learn why).
struct StreamCase
{
    const char *name;
    bool outCarriesData;
    bool errCarriesData;
    const char *out;
    const char *err;
};
void PrintTo(const StreamCase &c, std::ostream *os) { *os << c.name; }

class ConsoleStreams : public ConsoleOutputTest, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(ConsoleStreams, linesStayOutOfAStreamThatCarriesAnOutput)
{
    const auto &c = GetParam();
    if (c.outCarriesData)
        mConsole->keepStandardOutputForData();
    if (c.errCarriesData)
        mConsole->keepStandardErrorForData();
    mConsole->stream() << "Processing p.mws..." << Qt::endl;
    mConsole->message(1, QStringLiteral("step"));
    mConsole->warning(QStringLiteral("careful"));
    mConsole->error(QStringLiteral("failed"));
    EXPECT_EQ(out(), QString::fromLatin1(c.out));
    EXPECT_EQ(err(), QString::fromLatin1(c.err));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleStreams,
    ::testing::Values(
        StreamCase{"bothFree", false, false, "Processing p.mws...\nstep\n",
                   "Mosaicry:: warning: careful\nMosaicry:: error: failed\n"},
        StreamCase{"outputTaken", true, false, "",
                   "Processing p.mws...\nstep\nMosaicry:: warning: careful\nMosaicry:: error: failed\n"},
        StreamCase{"errorTaken", false, true,
                   "Processing p.mws...\nstep\nMosaicry:: warning: careful\nMosaicry:: error: failed\n", ""},
        StreamCase{"bothTaken", true, true, "", "Mosaicry:: error: failed\n"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
