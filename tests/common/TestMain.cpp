// Runs every test inside a QApplication on the offscreen platform, so widget and image code
// behaves as in the program without needing a display. A test program that needs the real
// application object defines createTestApplication().
#include "EachCaseInACopy.h"

#include <gmock/gmock.h>

#include <QApplication>

#include <memory>

QApplication *createTestApplication(int &argc, char **argv) __attribute__((weak));

namespace {

// GoogleTest has dealt this program's cases by the sharding variables before any environment is
// set up. A test that starts this program again for one case must not pass them on: the copy
// would deal that one case over the shards too, and in most shards run nothing.
class ShardVariablesDropped : public ::testing::Environment
{
public:
    void SetUp() override
    {
        qunsetenv("GTEST_TOTAL_SHARDS");
        qunsetenv("GTEST_SHARD_INDEX");
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleMock(&argc, argv);
    std::unique_ptr<QApplication> app(createTestApplication ? createTestApplication(argc, argv)
                                                            : new QApplication(argc, argv));
    ::testing::AddGlobalTestEnvironment(new ShardVariablesDropped);
    if (qEnvironmentVariableIsSet(EachCaseInACopyVariable))
        return runEachCaseInACopy();
    return RUN_ALL_TESTS();
}
