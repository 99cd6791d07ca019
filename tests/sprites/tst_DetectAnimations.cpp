#include "sprites/DetectAnimationsVisitor.h"
#include "sprites/SpriteBranchNode.h"
#include "sprites/SpriteFileNode.h"

#include <gtest/gtest.h>

namespace {

QList<Animation> detect(const QString &format, const QStringList &names)
{
    SpriteBranchNode root(QString(), QString(), FileData(), false);
    for (const QString &name : names)
        root.appendChild(new SpriteFileNode(name, name, FileData("/x/" + name), true));
    DetectAnimationsVisitor visitor(format);
    root.accept(visitor);
    return visitor.animations();
}

QStringList summary(const QList<Animation> &animations)
{
    QStringList lines;
    for (const Animation &a : animations) {
        QStringList frames;
        for (const AnimationFrame &f : a.frames())
            frames << QString::number(f.index()) + ":" + f.fullName();
        lines << a.name() + "=" + frames.join(',');
    }
    return lines;
}

struct AnimationCase
{
    const char *name;
    QString format;
    QStringList sprites;
    QStringList expected;
};
void PrintTo(const AnimationCase &c, std::ostream *os) { *os << c.name; }

class AnimationDetection : public ::testing::TestWithParam<AnimationCase> {};

TEST_P(AnimationDetection, groupsByNameAndOrdersByNumber)
{
    const AnimationCase &c = GetParam();
    EXPECT_EQ(summary(detect(c.format, c.sprites)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationDetection,
    ::testing::Values(
        AnimationCase{"framesInNumberOrder", "json", {"walk_10.png", "walk_2.png", "walk_1.png"},
                      {"walk=1:walk_1.png,2:walk_2.png,10:walk_10.png"}},
        AnimationCase{"loneFrameIsNoAnimation", "json", {"idle_01.png", "walk_01.png", "walk_02.png"},
                      {"walk=1:walk_01.png,2:walk_02.png"}},
        AnimationCase{"numberingMustStartBelowTwo", "json", {"explode_05.png", "explode_06.png"}, {}},
        AnimationCase{"separatorsAndFolders", "json", {"run/0.png", "run/1.png", "jump-1.png", "jump-2.png"},
                      {"jump=1:jump-1.png,2:jump-2.png", "run=0:run/0.png,1:run/1.png"}},
        AnimationCase{"caseSeparatesAndCapitalsSortFirst", "json",
                      {"idle1.png", "idle2.png", "Run_1.png", "Run_2.png", "run_1.png", "run_2.png"},
                      {"Run=1:Run_1.png,2:Run_2.png", "idle=1:idle1.png,2:idle2.png", "run=1:run_1.png,2:run_2.png"}},
        AnimationCase{"libgdxKeepsSingleFrames", "libgdx", {"idle_01.png", "walk01.png"}, {"idle=1:idle_01.png"}},
        AnimationCase{"libgdxTakesLastUnderscore", "libgdx", {"walk_1_02.png"}, {"walk_1=2:walk_1_02.png"}},
        AnimationCase{"overflowingNumberIsFrameZero", "json", {"a_99999999999.png", "a_1.png"},
                      {"a=0:a_99999999999.png,1:a_1.png"}},
        // Numbered sprites such as 1.png, 10.png, 11.png must not become frames of "1".
        AnimationCase{"digitOnlyNamesFormNoAnimation", "json", {"1.png", "10.png", "11.png", "123.png"}, {}}));

} // namespace
