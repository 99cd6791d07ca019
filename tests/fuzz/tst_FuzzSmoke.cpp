// A bounded smoke run of every fuzz target: each seed file as it stands, then mutated copies.
// Under the address checker (build-asan) any stray read or write, leak or oversized allocation
// fails the run; in every build an input that crashes or throws past the reader's documented
// errors does. The long runs go through the libFuzzer entry or the replay program by hand.

#include "common/TestUtils.h"
#include "fuzz/FuzzTargets.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class FuzzSmoke : public testing::TestWithParam<QString>
{
};

TEST_P(FuzzSmoke, seedsAndMutatedSeedsGiveAResultOrAnError)
{
    const fuzz::Target *target = fuzz::findTarget(GetParam());
    ASSERT_NE(target, nullptr);
    const QList<QByteArray> seeds =
        fuzz::readSeeds(fuzz::seedFolder(testutils::sourcePath(QStringLiteral("tests/fuzz/seeds")), *target));
    ASSERT_FALSE(seeds.isEmpty()) << "no seed files for " << target->name;
    const int inputs = std::max(int(seeds.size()), qEnvironmentVariableIntValue("MOSAICRY_FUZZ_INPUTS") ?: 120);
    fuzz::Mutator mutator(qHash(GetParam()));
    // A reader that hangs shows up as the slowest input, named, long before the test's timeout.
    qint64 slowest = 0;
    QByteArray slowestInput;
    for (int i = 0; i < inputs; ++i) {
        const QByteArray &seed = seeds.at(i % seeds.size());
        const QByteArray input = i < seeds.size() ? seed : mutator.mutate(seed);
        QElapsedTimer clock;
        clock.start();
        fuzz::runOne(*target, input);
        if (clock.elapsed() > slowest) {
            slowest = clock.elapsed();
            slowestInput = input;
        }
    }
    EXPECT_LT(slowest, 10000) << "an input took " << slowest << " ms: " << slowestInput.toBase64().toStdString();
}

QStringList targetNames()
{
    QStringList names;
    for (const fuzz::Target &t : fuzz::targets())
        names.append(QLatin1String(t.name));
    return names;
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzSmoke, testing::ValuesIn(targetNames()),
                         [](const testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });

} // namespace
