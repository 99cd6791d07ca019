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

// The runner's own shards, and GoogleTest's, which the runner deals itself: passed on to a copy,
// they made the copies of every shard but the first run nothing and pass.
struct ShardSpelling
{
    const char *name;
    QStringList (*shard)(int index, int count);
};
void PrintTo(const ShardSpelling &s, std::ostream *os) { *os << s.name; }

class EachCaseInACopyShards : public ::testing::TestWithParam<ShardSpelling> {};

TEST_P(EachCaseInACopyShards, takeEveryNthCaseAndTogetherAll)
{
    const auto shard = GetParam().shard;
    const QString filter = QStringLiteral("Probe.passes:Probe.fails:Probe.*ToCount");
    const ProbeRun first = runProbe(filter, shard(0, 2));
    const ProbeRun second = runProbe(filter, shard(1, 2));
    EXPECT_TRUE(first.out.contains(QLatin1String("2 cases ran"))) << first.out.toStdString();
    EXPECT_TRUE(second.out.contains(QLatin1String("2 cases ran"))) << second.out.toStdString();
    // The one failing case is in exactly one of them, and every other case passed where it ran.
    std::vector<std::string> both = failedCases(first.out);
    const std::vector<std::string> secondFailed = failedCases(second.out);
    both.insert(both.end(), secondFailed.begin(), secondFailed.end());
    EXPECT_EQ(both, std::vector<std::string>{"Probe.fails: ended with 1"})
        << first.out.toStdString() << second.out.toStdString();
    EXPECT_NE(first.exitCode == 0, second.exitCode == 0);

    EXPECT_NE(runProbe(filter, shard(2, 2)).exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, EachCaseInACopyShards,
    ::testing::Values(ShardSpelling{"runners",
                                    [](int index, int count) {
                                        return QStringList{QStringLiteral("MOSAICRY_TEST_SHARD=%1/%2").arg(index).arg(count)};
                                    }},
                      ShardSpelling{"googleTests", [](int index, int count) {
                                        return QStringList{QStringLiteral("GTEST_TOTAL_SHARDS=%1").arg(count),
                                                           QStringLiteral("GTEST_SHARD_INDEX=%1").arg(index)};
                                    }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EachCaseInACopy, aCopyThatRunsNoCaseFailsTheRun)
{
    const ProbeRun run = runProbe(QStringLiteral("Probe.passes:Probe.fails"),
                                  {QStringLiteral("MOSAICRY_EACH_CASE_PROBE_SKIP_ALL=1")});
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    EXPECT_EQ(failedCases(run.out), (std::vector<std::string>{"Probe.passes: ran no case", "Probe.fails: ran no case"}))
        << run.out.toStdString();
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
