// The runner the thread checker's tests go through: each case in a copy of its program. A runner
// that lost a copy's failure, its death or the code its program ended with would let a checker's
// report pass unseen.

#include "common/TestUtils.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <string>
#include <vector>

namespace {

struct ProbeRun
{
    int exitCode;
    QString out;
};

ProbeRun runProbe(const QString &filter, const QStringList &environment = {})
{
    // The probe writes no report of its own over this test's.
    QStringList env{QStringLiteral("MOSAICRY_EACH_CASE_PROBE=1"), QStringLiteral("MOSAICRY_TEST_EACH_CASE_IN_A_COPY=1"),
                    QStringLiteral("GTEST_OUTPUT=")};
    env << environment;
    const testutils::ProcessResult result = testutils::runProgram(
        testutils::buildPath(QStringLiteral("tests/each_case_probe")),
        {QStringLiteral("--gtest_brief=1"), QStringLiteral("--gtest_filter=") + filter}, env);
    return {result.exitCode, QString::fromUtf8(result.out + result.err)};
}

// The cases the runner's summary names as failed, with how they ended.
std::vector<std::string> failedCases(const QString &out)
{
    std::vector<std::string> lines;
    static const QRegularExpression line(QStringLiteral("^  (Probe\\.\\S+: .*)$"), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(out); it.hasNext();)
        lines.push_back(it.next().captured(1).toStdString());
    return lines;
}

} // namespace

TEST(EachCaseInACopy, everyWayACaseEndsBadlyIsReportedAndFailsTheRun)
{
    const ProbeRun run = runProbe(QStringLiteral("Probe.*"));
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    EXPECT_EQ(failedCases(run.out), (std::vector<std::string>{"Probe.fails: ended with 1", "Probe.dies: died by signal 6",
                                                              "Probe.passesButItsProgramEndsWith66: ended with 66"}))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("7 cases ran"))) << run.out.toStdString();
}

TEST(EachCaseInACopy, casesThatPassPassTheRunEachFromAFreshState)
{
    // Both counting cases see a count of one only when neither saw the other's.
    const ProbeRun run = runProbe(QStringLiteral("Probe.passes:Probe.*ToCount"));
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("3 cases ran, each in a copy of the program; all passed")))
        << run.out.toStdString();
}

TEST(EachCaseInACopy, shardsTakeEveryNthCaseAndTogetherAll)
{
    const QString filter = QStringLiteral("Probe.passes:Probe.fails:Probe.*ToCount");
    const ProbeRun first = runProbe(filter, {QStringLiteral("MOSAICRY_TEST_SHARD=0/2")});
    const ProbeRun second = runProbe(filter, {QStringLiteral("MOSAICRY_TEST_SHARD=1/2")});
    EXPECT_TRUE(first.out.contains(QLatin1String("2 cases ran"))) << first.out.toStdString();
    EXPECT_TRUE(second.out.contains(QLatin1String("2 cases ran"))) << second.out.toStdString();
    // The one failing case is in exactly one of them.
    std::vector<std::string> both = failedCases(first.out);
    const std::vector<std::string> secondFailed = failedCases(second.out);
    both.insert(both.end(), secondFailed.begin(), secondFailed.end());
    EXPECT_EQ(both, std::vector<std::string>{"Probe.fails: ended with 1"});
    EXPECT_NE(first.exitCode == 0, second.exitCode == 0);

    EXPECT_NE(runProbe(filter, {QStringLiteral("MOSAICRY_TEST_SHARD=2/2")}).exitCode, 0);
}

TEST(EachCaseInACopy, aCaseThatNeverEndsIsKilledAndTheRestRun)
{
    const ProbeRun run = runProbe(QStringLiteral("Probe.neverEnds:Probe.passes"),
                             {QStringLiteral("MOSAICRY_EACH_CASE_PROBE_HANG=1"), QStringLiteral("MOSAICRY_TEST_CASE_TIMEOUT=1")});
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    EXPECT_EQ(failedCases(run.out), std::vector<std::string>{"Probe.neverEnds: did not end within 1 s"}) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("2 cases ran"))) << run.out.toStdString();
}

// Not the runner's own, but the same kind of fault: a program run in parts passes its part to a
// copy of itself started for one case, which then runs nothing and reports no failure.
TEST(EachCaseInACopy, aCopyStartedForOneCaseRunsItInEveryPart)
{
    for (const char *part : {"0", "1"}) {
        const testutils::ProcessResult result = testutils::runProgram(
            testutils::buildPath(QStringLiteral("tests/each_case_probe")),
            {QStringLiteral("--gtest_brief=1"), QStringLiteral("--gtest_also_run_disabled_tests"),
             QStringLiteral("--gtest_filter=Probe.DISABLED_*")},
            {QStringLiteral("MOSAICRY_EACH_CASE_PROBE=1"), QStringLiteral("GTEST_OUTPUT="), QStringLiteral("GTEST_TOTAL_SHARDS=2"),
             QStringLiteral("GTEST_SHARD_INDEX=") + QLatin1String(part)});
        EXPECT_EQ(result.exitCode, 0) << "part " << part << ":\n" << (result.out + result.err).toStdString();
    }
}
