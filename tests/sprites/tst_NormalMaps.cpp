#include "sprites/AttachNormalMapsVisitor.h"
#include "sprites/SpriteFileNode.h"
#include "sprites/SpriteFolderNode.h"
#include "sprites/SpriteSheetNode.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A sheet built in memory: nodes named by their relative path, images of a given size.
class NormalMapSheet : public ::testing::Test
{
protected:
    SpriteFileNode *add(const QString &relativePath, QSize size = QSize(4, 4), QRgb colour = qRgb(200, 10, 10))
    {
        auto *node = new SpriteFileNode(relativePath, relativePath.section('/', -1),
                                        FileData("/data/" + relativePath), true);
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        node->setImage(image);
        mSheet.appendChild(node);
        return node;
    }

    void attach(NormalMapOptions options)
    {
        options.packNormalMaps = true;
        AttachNormalMapsVisitor(options).attach(&mSheet);
    }

    static NormalMapOptions suffix(const QString &s) { return {true, false, QString(), s}; }

    SpriteSheetNode mSheet{"s"};
};

// The flat normal (0, 0, 1) in the unsigned encoding.
constexpr QRgb kFlatNormal = 0xff8080ffu;

TEST_F(NormalMapSheet, manualSuffixPairsSameSizeOnlyAndWarnsOtherwise)
{
    SpriteFileNode *hero = add("hero.png");
    SpriteFileNode *normal = add("hero_n.png");
    SpriteFileNode *upper = add("hero_N.png");
    attach(suffix("_n"));
    EXPECT_TRUE(normal->isNormalMap());
    EXPECT_FALSE(upper->isNormalMap());
    EXPECT_EQ(hero->normalMap(), normal);
    EXPECT_EQ(normal->textureNode(), hero);

    SpriteSheetNode other("t");
    auto *wide = new SpriteFileNode("a.png", "a.png", FileData("/d/a.png"), true);
    wide->setImage(QImage(6, 4, QImage::Format_ARGB32));
    auto *lonely = new SpriteFileNode("a_n.png", "a_n.png", FileData("/d/a_n.png"), true);
    lonely->setImage(QImage(4, 4, QImage::Format_ARGB32));
    other.appendChild(wide);
    other.appendChild(lonely);
    AttachNormalMapsVisitor(suffix("_n")).attach(&other);
    EXPECT_EQ(wide->normalMap(), nullptr);
    EXPECT_EQ(lonely->errorText(), "normal map without texture: a_n.png");
    EXPECT_EQ(lonely->errorSeverity(), 1);

    // Turning normal maps off removes flags, links and warnings.
    AttachNormalMapsVisitor(NormalMapOptions()).attach(&other);
    EXPECT_FALSE(lonely->isNormalMap());
    EXPECT_FALSE(lonely->hasError());
}

TEST_F(NormalMapSheet, manualModeWithoutFilterOrSuffixFindsNone)
{
    add("hero.png");
    SpriteFileNode *n = add("hero_n.png");
    attach(NormalMapOptions());
    EXPECT_FALSE(n->isNormalMap());
}

TEST_F(NormalMapSheet, filterPairsAcrossSiblingFolders)
{
    SpriteFileNode *texture = add("art/sprites/hero.png");
    SpriteFileNode *normal = add("art/normals/hero.png");
    attach({true, false, "normals/", QString()});
    EXPECT_TRUE(normal->isNormalMap());
    EXPECT_EQ(texture->normalMap(), normal);
}

TEST_F(NormalMapSheet, sameFolderWinsAndIsNotReplacedByAnotherFolder)
{
    SpriteFileNode *inA = add("a/hero.png");
    SpriteFileNode *inB = add("b/hero.png");
    SpriteFileNode *normalA = add("a/hero_n.png");
    SpriteFileNode *normalB = add("b2/hero_n.png");
    attach(suffix("_n"));
    EXPECT_EQ(inA->normalMap(), normalA);
    EXPECT_EQ(inB->normalMap(), normalB);
    EXPECT_EQ(normalB->textureNode(), inB);
    EXPECT_FALSE(normalB->hasError());
}

TEST_F(NormalMapSheet, pairedTextureKeepsItsNormalMapInTheAnyFolderPass)
{
    SpriteFileNode *texture = add("a/hero.png");
    SpriteFileNode *own = add("a/hero_n.png");
    SpriteFileNode *stray = add("a2/hero_n.png");
    attach(suffix("_n"));
    EXPECT_EQ(texture->normalMap(), own);
    EXPECT_EQ(own->textureNode(), texture);
    EXPECT_EQ(stray->textureNode(), nullptr);
    EXPECT_EQ(stray->errorText(), "normal map without texture: a2/hero_n.png");
}

TEST_F(NormalMapSheet, autodetectionPairsByTheSuffixOfTheName)
{
    SpriteFileNode *hero = add("hero.png");
    SpriteFileNode *normal = add("hero_n.png", {4, 4}, kFlatNormal);
    attach({true, true, QString(), QString()});
    EXPECT_TRUE(normal->isNormalMap());
    EXPECT_EQ(hero->normalMap(), normal);
}

// "wall_normal" reads as "wall_" + "normal" as well as "wall" + "_normal": the run says which
// texture it chose, and a later run that no longer guesses drops the warning.
TEST_F(NormalMapSheet, aNameThatFitsTwoTexturesEquallyWarnsNamingTheMap)
{
    add("wall.png");
    SpriteFileNode *chosen = add("wall_.png");
    SpriteFileNode *normal = add("wall_normal.png", {4, 4}, kFlatNormal);
    attach({true, true, QString(), QString()});
    EXPECT_EQ(normal->textureNode(), chosen);
    EXPECT_EQ(normal->errorSeverity(), SpriteTreeNode::WarningSeverity);
    EXPECT_EQ(normal->errorText(), "normal map fits several textures: wall_normal.png, paired with wall_.png");

    mSheet.removeChild(chosen);
    attach({true, true, QString(), QString()});
    EXPECT_FALSE(normal->hasError());
    EXPECT_EQ(normal->textureNode()->name(), "wall.png");
}

TEST_F(NormalMapSheet, autodetectionRejectsBlackTransparentPixels)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(kFlatNormal);
    image.setPixel(0, 0, 0);
    SpriteFileNode *n = add("hero_n.png");
    n->setImage(image);
    attach({true, true, QString(), QString()});
    EXPECT_FALSE(n->isNormalMap());
}

TEST_F(NormalMapSheet, secondRunGivesSameLinksAndMarksChanged)
{
    SpriteFileNode *hero = add("hero.png");
    SpriteFileNode *normal = add("hero_n.png");
    attach(suffix("_n"));
    hero->setChanged(false);
    attach(suffix("_n"));
    EXPECT_EQ(hero->normalMap(), normal);
    EXPECT_TRUE(hero->isChanged());
}

// Automatic detection over one sheet, the files added in every order: which texture pairs with
// which normal map (names marked * hold normal-map pixels), and which maps are left with the
// warning, and which paired maps are named in the warning that their name fits two textures.
// The outcome must not depend on the order, and one odd name must not unpair the rest.
struct SuffixCase
{
    const char *name;
    QStringList files;
    QStringList pairs;
    QStringList unpaired;
    QStringList guessed = {};
};
void PrintTo(const SuffixCase &c, std::ostream *os) { *os << c.name; }

class DetectedSuffix : public ::testing::TestWithParam<SuffixCase> {};

TEST_P(DetectedSuffix, pairsTheSameInEveryOrder)
{
    const SuffixCase &c = GetParam();
    QStringList files = c.files;
    std::sort(files.begin(), files.end());
    do {
        SpriteSheetNode sheet("s");
        for (const QString &file : files) {
            const bool normal = file.endsWith('*');
            const QString path = normal ? file.chopped(1) : file;
            auto *node = new SpriteFileNode(path, path, FileData("/data/" + path), true);
            QImage image(4, 4, QImage::Format_ARGB32);
            image.fill(normal ? kFlatNormal : qRgb(200, 10, 10));
            node->setImage(image);
            sheet.appendChild(node);
        }
        AttachNormalMapsVisitor({true, true, QString(), QString()}).attach(&sheet);
        QStringList pairs, unpaired, guessed;
        for (SpriteTreeNode *child : sheet.children()) {
            auto *node = static_cast<SpriteFileNode *>(child);
            if (node->normalMap())
                pairs << node->name() + "=" + node->normalMap()->name();
            if (node->isNormalMap() && !node->textureNode()
                && node->errorText() == "normal map without texture: " + node->name())
                unpaired << node->name();
            if (node->isNormalMap() && node->textureNode()
                && node->errorText() == "normal map fits several textures: " + node->name() + ", paired with "
                                            + node->textureNode()->name())
                guessed << node->name();
        }
        pairs.sort();
        unpaired.sort();
        guessed.sort();
        EXPECT_EQ(pairs, c.pairs) << files.join(' ').toStdString();
        EXPECT_EQ(unpaired, c.unpaired) << files.join(' ').toStdString();
        EXPECT_EQ(guessed, c.guessed) << files.join(' ').toStdString();
    } while (std::next_permutation(files.begin(), files.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DetectedSuffix,
    ::testing::Values(
        SuffixCase{"onePair", {"hero.png", "hero_n.png*"}, {"hero.png=hero_n.png"}, {}},
        SuffixCase{"aMapNamedOnlyBySuffix",
                   {"air-walljump.png", "air-walljump_n.png*", "buttjump-6.png", "buttjump-6_n.png*", "_n.png*"},
                   {"air-walljump.png=air-walljump_n.png", "buttjump-6.png=buttjump-6_n.png"},
                   {"_n.png"}},
        SuffixCase{"aMapWithAnotherSuffix",
                   {"a.png", "a_n.png*", "b.png", "b_n.png*", "c.png", "c_normal.png*"},
                   {"a.png=a_n.png", "b.png=b_n.png"},
                   {"c_normal.png"}},
        SuffixCase{"numberedTextures",
                   {"walk1.png", "walk10.png", "walk1_n.png*", "walk10_n.png*"},
                   {"walk1.png=walk1_n.png", "walk10.png=walk10_n.png"}, {}},
        SuffixCase{"sameNamesInAnotherFolder",
                   {"art/hero.png", "art/tree.png", "art/h.png", "maps/hero.png*", "maps/tree.png*"},
                   {"art/hero.png=maps/hero.png", "art/tree.png=maps/tree.png"}, {}},
        SuffixCase{"nothingPairs", {"hero.png", "tree_n.png*"}, {}, {"tree_n.png"}},
        // "_open_n" and "_n" pair as many textures: each map goes to the longest name it extends.
        SuffixCase{"tieBetweenARestAndItsEnd",
                   {"door.png", "door_open.png", "door_open_n.png*", "chest.png", "chest_open.png",
                    "chest_open_n.png*"},
                   {"chest_open.png=chest_open_n.png", "door_open.png=door_open_n.png"}, {}},
        SuffixCase{"tieWithOneMap",
                   {"hero.png", "hero_nose.png", "hero_nose_n.png*"}, {"hero_nose.png=hero_nose_n.png"}, {}},
        SuffixCase{"tieWithAOneLetterTexture", {"n.png", "nose.png", "nose_n.png*"}, {"nose.png=nose_n.png"}, {}},
        SuffixCase{"tieBetweenUnrelatedSuffixes",
                   {"hero.png", "hero_n.png*", "tree.png", "tree_x.png*"},
                   {"hero.png=hero_n.png", "tree.png=tree_x.png"}, {}},
        SuffixCase{"tieForOneTexture", {"a.png", "a_n.png*", "a_x.png*"}, {"a.png=a_n.png"}, {"a_x.png"}},
        // A name splits where its words do: "wall_n" + "ormal" is no reading of "wall_normal".
        SuffixCase{"wordAfterASeparator", {"wall.png", "wall_n.png", "wall_normal.png*"}, {"wall.png=wall_normal.png"}, {}},
        SuffixCase{"abbreviatedWord", {"tile.png", "tile_n.png", "tile_nrm.png*"}, {"tile.png=tile_nrm.png"}, {}},
        SuffixCase{"wordAfterACapital", {"rock.png", "rockN.png", "rockNormal.png*"}, {"rock.png=rockNormal.png"}, {}},
        SuffixCase{"capitalsBeforeAWord", {"tileNRM.png", "tileN.png", "tileNRMNormal.png*"},
                   {"tileNRM.png=tileNRMNormal.png"}, {}},
        SuffixCase{"wordsAndSuffixesTogether",
                   {"door.png", "door_open.png", "door_open_n.png*", "wall.png", "wall_n.png", "wall_normal.png*"},
                   {"door_open.png=door_open_n.png", "wall.png=wall_normal.png"}, {}},
        // Without a word boundary to split at, the letters decide, as they always did.
        SuffixCase{"noBoundaryInTheName", {"hero.png", "heron.png*"}, {"hero.png=heron.png"}, {}},
        // "wall_" + "normal" and "wall" + "_normal" leave one word each: a guess, and said so.
        SuffixCase{"twoReadingsAsGood", {"wall.png", "wall_.png", "wall_normal.png*", "tree.png", "tree_n.png*"},
                   {"tree.png=tree_n.png", "wall_.png=wall_normal.png"}, {}, {"wall_normal.png"}},
        // A run of capitals is one word, as a run of small letters is: "WALL_N" + "ORMAL" is no
        // reading of "WALL_NORMAL", nor "rock_N" + "N" of "rock_NN".
        SuffixCase{"aRunOfCapitalsAfterASeparator", {"rock.png", "rock_N.png", "rock_NN.png*"},
                   {"rock.png=rock_NN.png"}, {}},
        // But capitals alone do not tell "wall" + "NN" from "wallN" + "N", nor "BOX" + "NN" from
        // "BOXN" + "N": the longer wins, and the guess is said.
        SuffixCase{"capitalsAfterASmallLetter", {"wall.png", "wallN.png", "wallNN.png*"}, {"wallN.png=wallNN.png"}, {},
                   {"wallNN.png"}},
        SuffixCase{"aNameInCapitals", {"BOX.png", "BOXN.png", "BOXNN.png*"}, {"BOXN.png=BOXNN.png"}, {},
                   {"BOXNN.png"}},
        SuffixCase{"wordInCapitals", {"WALL.png", "WALL_N.png", "WALL_NORMAL.png*"}, {"WALL.png=WALL_NORMAL.png"}, {}},
        SuffixCase{"abbreviationInCapitals", {"TILE.png", "TILE_N.png", "TILE_NRM.png*"}, {"TILE.png=TILE_NRM.png"},
                   {}},
        // Without a boundary the letters pair "ROCKNORMAL" after "ROCK" as well as after "ROCKN":
        // the longer wins, and the guess is said, in capitals as in small letters.
        SuffixCase{"noBoundaryInCapitals", {"ROCK.png", "ROCKN.png", "ROCKNORMAL.png*"},
                   {"ROCKN.png=ROCKNORMAL.png"}, {}, {"ROCKNORMAL.png"}},
        SuffixCase{"noBoundaryTwoTextures", {"rock.png", "rockn.png", "rocknormal.png*"},
                   {"rockn.png=rocknormal.png"}, {}, {"rocknormal.png"}}));

// Textures of one name in two folders and a normal map in neither: which texture it goes to says
// only which one was met first, and the run says so, whether the map was detected or named by
// its suffix. A map nearer to one of the folders, or one the other texture cannot take, goes
// without a word. Files in tree order; * marks the normal map, + a texture 2 pixels wider.
struct FolderCase
{
    const char *name;
    QStringList files;
    const char *pairedWith;
    bool warns;
};
void PrintTo(const FolderCase &c, std::ostream *os) { *os << c.name; }

class FolderTie : public ::testing::TestWithParam<std::tuple<FolderCase, bool>> {};

TEST_P(FolderTie, aMapAsNearToTwoTexturesIsPairedWithTheFirstAndNamed)
{
    const auto &[c, detected] = GetParam();
    SpriteSheetNode sheet("s");
    SpriteFileNode *map = nullptr;
    for (const QString &file : c.files) {
        const bool normal = file.endsWith('*');
        const bool wide = file.endsWith('+');
        const QString path = normal || wide ? file.chopped(1) : file;
        auto *node = new SpriteFileNode(path, path, FileData("/data/" + path), true);
        QImage image(wide ? 6 : 4, 4, QImage::Format_ARGB32);
        image.fill(normal ? kFlatNormal : qRgb(200, 10, 10));
        node->setImage(image);
        sheet.appendChild(node);
        if (normal)
            map = node;
    }
    ASSERT_NE(map, nullptr);
    AttachNormalMapsVisitor(detected ? NormalMapOptions{true, true, QString(), QString()}
                                     : NormalMapOptions{true, false, QString(), "_n"})
        .attach(&sheet);
    ASSERT_NE(map->textureNode(), nullptr);
    EXPECT_EQ(map->textureNode()->name(), c.pairedWith);
    if (c.warns) {
        EXPECT_EQ(map->errorText(),
                  "normal map fits several textures: " + map->name() + ", paired with " + c.pairedWith);
        EXPECT_EQ(map->errorSeverity(), SpriteTreeNode::WarningSeverity);
    } else {
        EXPECT_FALSE(map->hasError()) << map->errorText().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderTie,
    ::testing::Combine(
        ::testing::Values(
            FolderCase{"besideBoth", {"left/hero.png", "right/hero.png", "hero_n.png*"}, "left/hero.png", true},
            FolderCase{"besideBothTheOtherMetFirst", {"right/hero.png", "left/hero.png", "hero_n.png*"},
                       "right/hero.png", true},
            FolderCase{"inASiblingFolder", {"left/hero.png", "right/hero.png", "maps/hero_n.png*"}, "left/hero.png",
                       true},
            FolderCase{"besideThree", {"one/hero.png", "two/hero.png", "six/hero.png", "hero_n.png*"},
                       "one/hero.png", true},
            FolderCase{"insideOneFolder", {"right/hero.png", "left/hero.png", "right/maps/hero_n.png*"},
                       "right/hero.png", false},
            FolderCase{"inOneFolder", {"left/hero.png", "right/hero.png", "right/hero_n.png*"}, "right/hero.png",
                       false},
            FolderCase{"oneTexture", {"left/hero.png", "maps/hero_n.png*"}, "left/hero.png", false},
            FolderCase{"theOtherOfAnotherSize", {"left/hero.png", "right/hero.png+", "hero_n.png*"}, "left/hero.png",
                       false}),
        ::testing::Bool()));

TEST(CommonAffixes, neverLongerThanFirstStringMinusOne)
{
    EXPECT_TRUE(AttachNormalMapsVisitor::commonSuffix({}).isNull());
    EXPECT_EQ(AttachNormalMapsVisitor::commonSuffix({"hero_n"}), "ero_n");
    EXPECT_EQ(AttachNormalMapsVisitor::commonSuffix({"hero_n", "tree_n"}), "_n");
    EXPECT_TRUE(AttachNormalMapsVisitor::commonSuffix({"a"}).isNull());
    EXPECT_EQ(AttachNormalMapsVisitor::commonPrefix({"/data/a", "/data/b"}), "/data/");
}

} // namespace
