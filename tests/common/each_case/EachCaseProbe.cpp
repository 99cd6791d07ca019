// Cases that end in every way a case can, for tst_EachCaseInACopy; they do nothing unless
// MOSAICRY_EACH_CASE_PROBE is set, so a plain run of this program passes.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QtGlobal>

#include <cstdlib>
#include <unistd.h>

namespace {

int gCasesRunHere = 0;

// A global set-up that skips: the copy's case is never started, and its program ends with 0.
class SkipsEveryCase : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsSet("MOSAICRY_EACH_CASE_PROBE_SKIP_ALL"))
            GTEST_SKIP() << "skips every case";
    }
};
::testing::Environment *const gSkipsEveryCase = ::testing::AddGlobalTestEnvironment(new SkipsEveryCase);

class Probe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("MOSAICRY_EACH_CASE_PROBE"))
            GTEST_SKIP() << "runs only for tst_EachCaseInACopy";
    }
};

} // namespace

TEST_F(Probe, passes)
{
    SUCCEED();
}

TEST_F(Probe, fails)
{
    ADD_FAILURE() << "fails on purpose";
}

TEST_F(Probe, dies)
{
    std::abort();
}

// As a checker that found a fault sets the exit code once the program has ended.
TEST_F(Probe, passesButItsProgramEndsWith66)
{
    std::atexit([] { std::_Exit(66); });
}

TEST_F(Probe, neverEnds)
{
    if (!qEnvironmentVariableIsSet("MOSAICRY_EACH_CASE_PROBE_HANG"))
        GTEST_SKIP();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    char byte;
    // Nobody writes: the read waits until the copy is killed.
    ASSERT_GT(::read(fds[0], &byte, 1), 0);
}

TEST_F(Probe, firstToCount)
{
    EXPECT_EQ(++gCasesRunHere, 1);
}

TEST_F(Probe, secondToCount)
{
    EXPECT_EQ(++gCasesRunHere, 1);
}

// A program run in parts by GoogleTest's sharding that starts itself again for one of its cases:
// the case the copy is asked for must run there whatever part the first run was.
TEST_F(Probe, DISABLED_askedForByItsOwnCopy)
{
    SUCCEED();
}

TEST_F(Probe, DISABLED_startsItsOwnCopyForOneCase)
{
    QProcess copy;
    copy.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=Probe.DISABLED_askedForByItsOwnCopy")});
    ASSERT_TRUE(copy.waitForFinished(60000));
    const QByteArray out = copy.readAllStandardOutput();
    EXPECT_EQ(copy.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test.")) << out.toStdString();
}
