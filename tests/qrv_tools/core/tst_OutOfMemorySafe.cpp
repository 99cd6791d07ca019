#include "qrv_tools/core/OutOfMemorySafe.h"

#include <gtest/gtest.h>

#include <QList>

#include <ostream>

// The helpers stand in for QList's own forms on the packing workers, so they must give what
// those forms give; what they do when memory runs out is checked by the allocation sweep.
namespace {

struct MidCase
{
    const char *name;
    qsizetype position;
    qsizetype length;
};
void PrintTo(const MidCase &c, std::ostream *os) { *os << c.name; }

class SubList : public ::testing::TestWithParam<MidCase>
{
};

TEST_P(SubList, takesWhatMidTakes)
{
    const QList<int> list{0, 1, 2, 3, 4};
    const MidCase &c = GetParam();
    EXPECT_EQ(OutOfMemorySafe::subList(list, c.position, c.length), list.mid(c.position, c.length));
}

INSTANTIATE_TEST_SUITE_P(Ranges, SubList,
                         ::testing::Values(MidCase{"whole", 0, -1}, MidCase{"tail", 2, -1}, MidCase{"middle", 1, 3},
                                           MidCase{"runningPastTheEnd", 3, 10}, MidCase{"startingBefore", -2, 4},
                                           MidCase{"endingBeforeTheStart", -2, 1}, MidCase{"allFromBefore", -10, -1},
                                           MidCase{"startingPastTheEnd", 7, 2}, MidCase{"empty", 2, 0},
                                           MidCase{"lastOne", 4, 1}),
                         [](const ::testing::TestParamInfo<MidCase> &info) { return std::string(info.param.name); });

TEST(OutOfMemorySafe, sizedListAndListOfMakeWhatTheConstructorsMake)
{
    EXPECT_EQ(OutOfMemorySafe::sizedList(3, 0.5), QList<double>(3, 0.5));
    EXPECT_EQ(OutOfMemorySafe::sizedList<int>(4), QList<int>(4));
    EXPECT_TRUE(OutOfMemorySafe::sizedList<int>(0).isEmpty());
    EXPECT_TRUE(OutOfMemorySafe::sizedList<int>(-1).isEmpty());
    EXPECT_EQ(OutOfMemorySafe::listOf({3, 1, 2}), QList<int>({3, 1, 2}));
    EXPECT_TRUE(OutOfMemorySafe::listOf<int>({}).isEmpty());
}

TEST(OutOfMemorySafe, aDetachedListChangesAloneAndKeepsItsElements)
{
    const QList<int> original{1, 2, 3};
    QList<int> copy = original;
    ASSERT_FALSE(copy.isDetached());
    OutOfMemorySafe::detachList(copy);
    EXPECT_TRUE(copy.isDetached());
    EXPECT_EQ(copy, original);
    copy[0] = 9;
    EXPECT_EQ(original, QList<int>({1, 2, 3}));
    EXPECT_EQ(copy, QList<int>({9, 2, 3}));

    QList<int> empty;
    OutOfMemorySafe::detachList(empty);
    EXPECT_TRUE(empty.isEmpty());
}

} // namespace
