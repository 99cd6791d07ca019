// Cases that end in every way a case can, for tst_EachCaseInACopy; they do nothing unless
// MOSAICRY_EACH_CASE_PROBE is set, so a plain run of this program passes.

#include <gtest/gtest.h>

#include <QtGlobal>

#include <cstdlib>
#include <unistd.h>

namespace {

int gCasesRunHere = 0;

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
