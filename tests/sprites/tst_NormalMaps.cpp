#include "sprites/AttachNormalMapsVisitor.h"
#include "sprites/SpriteFileNode.h"
#include "sprites/SpriteFolderNode.h"
#include "sprites/SpriteSheetNode.h"

#include <gtest/gtest.h>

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

TEST_F(NormalMapSheet, autodetectionRefinesTheSuffixToWhatPairs)
{
    SpriteFileNode *hero = add("hero.png");
    SpriteFileNode *normal = add("hero_n.png", {4, 4}, kFlatNormal);
    AttachNormalMapsVisitor visitor({true, true, QString(), QString()});
    visitor.attach(&mSheet);
    EXPECT_EQ(visitor.suffix(), "_n");
    EXPECT_TRUE(normal->isNormalMap());
    EXPECT_EQ(hero->normalMap(), normal);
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

TEST(CommonAffixes, neverLongerThanFirstStringMinusOne)
{
    EXPECT_TRUE(AttachNormalMapsVisitor::commonSuffix({}).isNull());
    EXPECT_EQ(AttachNormalMapsVisitor::commonSuffix({"hero_n"}), "ero_n");
    EXPECT_EQ(AttachNormalMapsVisitor::commonSuffix({"hero_n", "tree_n"}), "_n");
    EXPECT_TRUE(AttachNormalMapsVisitor::commonSuffix({"a"}).isNull());
    EXPECT_EQ(AttachNormalMapsVisitor::commonPrefix({"/data/a", "/data/b"}), "/data/");
}

} // namespace
