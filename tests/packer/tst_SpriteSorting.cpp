#include "TestSprites.h"

#include "packer/SpriteSorting.h"
#include "sprites/PackedSprite.h"

#include <gtest/gtest.h>

namespace {

using testsprites::sprite;

struct Named
{
    QString name;
    QSize size;
};

QList<PackedSprite> packedList(const QList<Named> &items)
{
    QList<PackedSprite> list;
    for (const Named &item : items)
        list.append(PackedSprite(sprite(item.name, item.size)));
    return list;
}

using testsprites::names;

struct SortCase
{
    const char *name;
    QList<Named> input;
    int sortBy;
    int order;
    QStringList expected;
};

void PrintTo(const SortCase &c, std::ostream *os) { *os << c.name; }

class SortSpritesTest : public ::testing::TestWithParam<SortCase>
{
};

} // namespace

TEST_P(SortSpritesTest, ordersStably)
{
    QList<PackedSprite> list = packedList(GetParam().input);
    sortSprites(list, GetParam().sortBy, GetParam().order);
    EXPECT_EQ(names(list), GetParam().expected);
}

using B = AlgorithmBasicSettingsEnums;

INSTANTIATE_TEST_SUITE_P(
    Keys, SortSpritesTest,
    ::testing::Values(
        SortCase{"widthAscending", {{"a", {30, 10}}, {"b", {10, 10}}, {"c", {20, 5}}}, B::Width, B::Ascending, {"b", "c", "a"}},
        SortCase{"areaDescendingKeepsEqualOrder", {{"A", {10, 10}}, {"B", {5, 20}}, {"C", {10, 10}}}, B::Area, B::Descending, {"A", "B", "C"}},
        SortCase{"circumferenceTies", {{"x", {10, 30}}, {"y", {20, 20}}, {"z", {1, 1}}}, B::Circumference, B::Ascending, {"z", "x", "y"}},
        SortCase{"heightDescending", {{"p", {5, 1}}, {"q", {5, 9}}, {"r", {5, 4}}}, B::Height, B::Descending, {"q", "r", "p"}},
        SortCase{"nameNatural", {{"sprite10", {1, 1}}, {"A", {1, 1}}, {"sprite2", {1, 1}}, {"a", {1, 1}}, {"file1", {1, 1}}, {"file01", {1, 1}}}, B::Name, B::Ascending, {"a", "A", "file01", "file1", "sprite2", "sprite10"}},
        SortCase{"nameDescending", {{"sprite2", {1, 1}}, {"sprite10", {1, 1}}}, B::Name, B::Descending, {"sprite10", "sprite2"}},
        SortCase{"bestIsName", {{"b2", {1, 1}}, {"b10", {1, 1}}, {"a", {9, 9}}}, B::Best, B::Ascending, {"a", "b2", "b10"}},
        SortCase{"unknownKeyLeavesOrder", {{"b", {2, 2}}, {"a", {1, 1}}}, 6, B::Ascending, {"b", "a"}},
        SortCase{"negativeKeyLeavesOrder", {{"b", {2, 2}}, {"a", {1, 1}}}, -1, B::Ascending, {"b", "a"}},
        SortCase{"otherOrderIsAscending", {{"b", {2, 2}}, {"a", {1, 1}}}, B::Width, 2, {"a", "b"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SpriteSortingTest, rotatedSpriteSortsByItsUnrotatedSize)
{
    QList<PackedSprite> list = packedList({{"wide", {40, 10}}, {"tall", {20, 30}}});
    list[0].setRotation(90);
    sortSprites(list, B::Width, B::Ascending);
    EXPECT_EQ(names(list), (QStringList{"tall", "wide"}));
}

TEST(SpriteSortingTest, sheetThenNameSortsSheetsNaturally)
{
    QList<QSharedPointer<Sprite>> sprites{sprite("b", {1, 1}, {"sheet10"}), sprite("z", {1, 1}, {"sheet2"}),
                                          sprite("a", {1, 1}, {"sheet10"}), sprite("c", {1, 1}, {"sheet2"})};
    sortBySheetThenName(sprites);
    QStringList order;
    for (const auto &s : sprites)
        order << s->source()->sheetName() + "/" + s->source()->fullName();
    EXPECT_EQ(order, (QStringList{"sheet2/c", "sheet2/z", "sheet10/a", "sheet10/b"}));

    QList<PackedSprite> packed;
    for (const auto &s : sprites)
        packed.prepend(PackedSprite(s));
    sortBySheetThenName(packed);
    EXPECT_EQ(names(packed), (QStringList{"c", "z", "a", "b"}));
}

TEST(SpriteSortingTest, sortingDoesNotReorderSharedCopies)
{
    QList<PackedSprite> list = packedList({{"b", {1, 1}}, {"a", {1, 1}}});
    const QList<PackedSprite> copy = list;
    sortSprites(list, B::Name, B::Ascending);
    EXPECT_EQ(names(copy), (QStringList{"b", "a"}));
}

TEST(SpriteSortingTest, naturalNames)
{
    QStringList list{"img10", "Img9", "img9"};
    sortNaturally(list);
    EXPECT_EQ(list, (QStringList{"img9", "Img9", "img10"}));
}
