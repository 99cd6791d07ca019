// Frame naming from templates and forced suffixes, the upright area of turned frames, and the
// block queue behind the outline tracer's flood fill.

#include "splitter/DetectedFrame.h"
#include "splitter/GInfiniteFifo.h"

#include <gtest/gtest.h>

namespace {

// Three 1 x 1 frames at x 0, 1 and 2, so the frames sit at list positions 0 to 2, which is all the
// template cases need.
FrameList threeFrames()
{
    return FrameList{DetectedFrame(QRect(0, 0, 1, 1)), DetectedFrame(QRect(1, 0, 1, 1)),
                     DetectedFrame(QRect(2, 0, 1, 1))};
}

// Names are collected in list order, so each comparison checks both the names and which frame got
// each one.
QStringList namesOf(const FrameList &frames)
{
    QStringList names;
    for (const DetectedFrame &f : frames)
        names << f.name;
    return names;
}

// One name template and the three names it must give, first frame first.
struct TemplateCase
{
    const char *nameTemplate;
    QStringList expected;
};

class FrameNameTemplate : public ::testing::TestWithParam<TemplateCase>
{
};

// The template is applied in place. For "{n}_{n1}" the third frame, at position 2, becomes "2_3",
// so {n} counts from zero and {n1} from one.
TEST_P(FrameNameTemplate, placeholdersCountThePositionInTheList)
{
    FrameList frames = threeFrames();
    setFrameNamesFromTemplate(frames, QString::fromUtf8(GetParam().nameTemplate));
    EXPECT_EQ(namesOf(frames), GetParam().expected);
}

// In the last two cases the upper-case {N} is copied literally, and a template without a
// placeholder gives every frame the same name; a slash in the template is kept as written.
INSTANTIATE_TEST_SUITE_P(Templates, FrameNameTemplate,
                         ::testing::Values(TemplateCase{"-{n}.png", {"-0.png", "-1.png", "-2.png"}},
                                           TemplateCase{"sprite_{n1}.png",
                                                        {"sprite_1.png", "sprite_2.png", "sprite_3.png"}},
                                           TemplateCase{"{n}_{n1}", {"0_1", "1_2", "2_3"}},
                                           TemplateCase{"a/{n}.png", {"a/0.png", "a/1.png", "a/2.png"}},
                                           TemplateCase{"{N}.png", {"{N}.png", "{N}.png", "{N}.png"}},
                                           TemplateCase{"same.png", {"same.png", "same.png", "same.png"}}));

// A name already ending in ".png" is left alone. Names with no suffix, or with ".01", get ".png"
// appended. The upper-case ".JPG" is recognised as an image suffix and replaced.
TEST(FrameNames, suffixReplacesOnlyImageSuffixes)
{
    FrameList frames = threeFrames();
    frames[0].name = "hero/walk_01.png";
    frames[1].name = "walk_01";
    frames[2].name = "walk.01";
    setFrameNamesExtension(frames, "png");
    EXPECT_EQ(namesOf(frames), (QStringList{"hero/walk_01.png", "walk_01.png", "walk.01.png"}));

    FrameList upper{DetectedFrame(QRect(0, 0, 1, 1))};
    upper[0].name = "x.JPG";
    setFrameNamesExtension(upper, "png");
    EXPECT_EQ(upper[0].name, "x.png");
}

// Both renaming calls must accept a list with no frames and add none.
TEST(FrameNames, emptyListsStayEmpty)
{
    FrameList frames;
    setFrameNamesFromTemplate(frames, "{n}.png");
    setFrameNamesExtension(frames, "png");
    EXPECT_TRUE(frames.isEmpty());
}

// The constructor takes sourceSize from the rectangle and sets a zero offset. uprightRect keeps
// the top-left corner and swaps 30 x 40 to 40 x 30 only for the quarter turns, 90 and 270.
TEST(DetectedFrameArea, quarterTurnsSwapWidthAndHeight)
{
    DetectedFrame frame(QRect(10, 20, 30, 40));
    EXPECT_EQ(frame.sourceSize, QSize(30, 40));
    EXPECT_EQ(frame.offset, QPoint(0, 0));
    frame.rotation = 90;
    EXPECT_EQ(frame.uprightRect(), QRect(10, 20, 40, 30));
    frame.rotation = 270;
    EXPECT_EQ(frame.uprightRect(), QRect(10, 20, 40, 30));
    frame.rotation = 180;
    EXPECT_EQ(frame.uprightRect(), QRect(10, 20, 30, 40));
}

// With blocks of four, ten points fill two blocks and part of a third, so three are allocated.
// After the queue drains, four more pushes fit into blocks already held and the count stays at
// three.
TEST(InfiniteFifo, keepsOrderAndReusesEmptiedBlocks)
{
    GInfiniteFifo<QPoint> queue(4);
    for (int i = 0; i < 10; ++i)
        queue.push(QPoint(i, -i));
    EXPECT_EQ(queue.allocatedBlocks(), 3);
    for (int i = 0; i < 10; ++i) {
        ASSERT_FALSE(queue.isEmpty());
        EXPECT_EQ(queue.pop(), QPoint(i, -i));
    }
    EXPECT_TRUE(queue.isEmpty());
    for (int i = 0; i < 4; ++i)
        queue.push(QPoint(i, i));
    EXPECT_EQ(queue.allocatedBlocks(), 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(queue.pop(), QPoint(i, i));
    EXPECT_TRUE(queue.isEmpty());
}

// Four pushes fill exactly one block. Emptying it keeps that block, yet the next push still
// allocates a second one, which brings the count to 2.
TEST(InfiniteFifo, aFullBlockEmptiedNeedsNoSecondUntilTheNextPush)
{
    GInfiniteFifo<QPoint> queue(4);
    for (int i = 0; i < 4; ++i)
        queue.push(QPoint(i, 0));
    for (int i = 0; i < 4; ++i)
        queue.pop();
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(queue.allocatedBlocks(), 1);
    queue.push(QPoint(7, 7));
    EXPECT_EQ(queue.allocatedBlocks(), 2);
    EXPECT_FALSE(queue.isEmpty());
    EXPECT_EQ(queue.pop(), QPoint(7, 7));
    EXPECT_TRUE(queue.isEmpty());
    // The first block went back for reuse: a whole block more needs nothing new.
    for (int i = 0; i < 4; ++i)
        queue.push(QPoint(i, 1));
    EXPECT_EQ(queue.allocatedBlocks(), 2);
}

} // namespace
