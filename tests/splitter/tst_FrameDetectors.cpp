// Frames from the pixels: the guessed grid and its cells, and opaque areas merged into
// rectangles in reading order.

#include "polygon/TracerError.h"
#include "splitter/FrameDetectorGrid.h"
#include "splitter/FrameDetectorMaxRects.h"
#include "splitter/RectQuadTree.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The sheet starts fully transparent, because fill(0) also zeroes alpha, and each listed rectangle
// is painted opaque red.
QImage sheetWith(QSize size, const QList<QRect> &opaque)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(0);
    QPainter painter(&image);
    for (const QRect &r : opaque)
        painter.fillRect(r, QColor(200, 10, 10));
    return image;
}

// Rectangles are returned in the detector's order, so comparing with a list also checks the order.
QList<QRect> rectsOf(const FrameList &frames)
{
    QList<QRect> rects;
    for (const DetectedFrame &f : frames)
        rects << f.rect;
    return rects;
}

// Two 40 x 40 squares centred in the halves of a 100 x 50 sheet give 50 x 50 cells with zero
// paddings and a fifth grid value of 2. The frames are the two whole cells, not the squares.
TEST(GridDetector, twoSquaresGiveTwoHalves)
{
    FrameDetectorGrid grid;
    grid.setImage(sheetWith({100, 50}, {QRect(5, 5, 40, 40), QRect(55, 5, 40, 40)}));
    grid.detectGrid();
    EXPECT_EQ(grid.gridSettings(), (GridSettings{50, 50, 0, 0, 2}));
    EXPECT_EQ(rectsOf(grid.detectFrames()), (QList<QRect>{QRect(0, 0, 50, 50), QRect(50, 0, 50, 50)}));
    EXPECT_TRUE(grid.isGridValid());
}

// Eight 30 x 30 tiles sit one pixel inside 32 x 32 cells, in two rows of four. Frames come row by
// row, so index 3 ends the first row at x 96 and index 4 starts the second at y 32.
TEST(GridDetector, eightTilesComeRowByRow)
{
    QList<QRect> tiles;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            tiles << QRect(32 * c + 1, 32 * r + 1, 30, 30);
    FrameDetectorGrid grid;
    grid.setImage(sheetWith({128, 64}, tiles));
    grid.detectGrid();
    const GridSettings s = grid.gridSettings();
    EXPECT_EQ(QSize(s.spriteWidth, s.spriteHeight), QSize(32, 32));
    EXPECT_EQ(s.shapePadding, 0);
    EXPECT_EQ(s.borderPadding, 0);
    const FrameList frames = grid.detectFrames();
    ASSERT_EQ(frames.size(), 8);
    EXPECT_EQ(frames[3].rect, QRect(96, 0, 32, 32));
    EXPECT_EQ(frames[4].rect, QRect(0, 32, 32, 32));
}

// An empty sheet still gets one cell the size of the sheet, but it yields no frames and an invalid
// grid. A sheet with a single area also gets the whole-sheet cell rather than the area's own
// bounds.
TEST(GridDetector, emptyAndSingleAreaSheetsBecomeOneCell)
{
    FrameDetectorGrid grid;
    grid.setImage(sheetWith({10, 10}, {}));
    grid.detectGrid();
    EXPECT_EQ(grid.gridSettings(), (GridSettings{10, 10, 0, 0, 1}));
    EXPECT_TRUE(grid.detectFrames().isEmpty());
    EXPECT_FALSE(grid.isGridValid());

    grid.setImage(sheetWith({40, 30}, {QRect(10, 5, 12, 9)}));
    grid.detectGrid();
    EXPECT_EQ(grid.gridSettings(), (GridSettings{40, 30, 0, 0, 1}));
}

// With 10 x 10 cells, shape padding 2 and border padding 5, cells start at x 5 and at 5 + 10 + 2 =
// 17. A third cell would span 29 to 38, past x 35 where the right border begins, so only two fit.
// A zero width or a negative padding gives no frames and an invalid grid.
TEST(GridDetector, cellsRespectPaddingsAndNeverReachPastTheLimits)
{
    FrameDetectorGrid grid;
    grid.setImage(sheetWith({40, 20}, {QRect(0, 0, 40, 20)}));
    grid.setGridSettings(10, 10, 2, 5);
    EXPECT_EQ(rectsOf(grid.detectFrames()), (QList<QRect>{QRect(5, 5, 10, 10), QRect(17, 5, 10, 10)}));
    grid.setGridSettings(0, 10, 0, 0);
    EXPECT_TRUE(grid.detectFrames().isEmpty());
    EXPECT_FALSE(grid.isGridValid());
    grid.setGridSettings(5, 5, -5, 0);
    EXPECT_TRUE(grid.detectFrames().isEmpty());
    EXPECT_FALSE(grid.isGridValid());
}

// In the first sheet the painted columns 8 to 11 cross the cell boundary at x 10. In the second,
// column 9 is the only empty column beside that boundary. The 25-pixel sheets leave a partial
// strip from x 20 to 24: content at 12 to 16 keeps the grid valid, while content at 22 and 23
// falls inside the strip.
TEST(GridDetector, validityNeedsEmptyBoundariesAndPartialCells)
{
    FrameDetectorGrid grid;
    // Content runs across the boundary at x = 10.
    grid.setImage(sheetWith({20, 10}, {QRect(8, 0, 4, 10)}));
    grid.setGridSettings(10, 10, 0, 0);
    EXPECT_FALSE(grid.isGridValid());
    // An empty column on one side of each boundary is enough.
    grid.setImage(sheetWith({20, 10}, {QRect(0, 0, 9, 10), QRect(10, 0, 10, 10)}));
    EXPECT_TRUE(grid.isGridValid());
    // A partial strip at the right must be empty.
    grid.setImage(sheetWith({25, 10}, {QRect(0, 0, 5, 5), QRect(12, 0, 5, 5)}));
    EXPECT_TRUE(grid.isGridValid());
    grid.setImage(sheetWith({25, 10}, {QRect(0, 0, 5, 5), QRect(22, 0, 2, 5)}));
    EXPECT_FALSE(grid.isGridValid());
}

// Against peaks of 5 the lone 1 is zeroed, while the 5s and the zeros stay. A profile of only
// zeros comes back unchanged.
TEST(GridDetector, thresholdDropsTheThinnestFifth)
{
    EXPECT_EQ(FrameDetectorGrid::thresholdProfile({0, 1, 5, 5, 5, 5, 0}), (QList<int>{0, 0, 5, 5, 5, 5, 0}));
    EXPECT_EQ(FrameDetectorGrid::thresholdProfile({0, 0}), (QList<int>{0, 0}));
}

// Any non-zero alpha counts as content: a single pixel with alpha 1 becomes a 1 x 1 frame at its
// own position, and a fully opaque sheet becomes one frame covering all of it.
TEST(RegionDetector, transparentAndOpaqueSheets)
{
    FrameDetectorMaxRects regions;
    regions.setImage(sheetWith({12, 8}, {}));
    EXPECT_TRUE(regions.detectFrames().isEmpty());
    regions.setImage(sheetWith({12, 8}, {QRect(0, 0, 12, 8)}));
    EXPECT_EQ(rectsOf(regions.detectFrames()), QList<QRect>{QRect(0, 0, 12, 8)});

    QImage faint(5, 5, QImage::Format_ARGB32);
    faint.fill(0);
    faint.setPixel(2, 3, qRgba(0, 0, 0, 1));
    regions.setImage(faint);
    EXPECT_EQ(rectsOf(regions.detectFrames()), QList<QRect>{QRect(2, 3, 1, 1)});
}

// Boxes merge only when they share pixels. The side-by-side pair spans columns 0 to 9 and 10 to 14
// and stays apart. The L's box spans columns 0 to 10 and rows 0 to 7, and it shares column 10 with
// the box at columns 10 to 14, so their union is 15 x 8.
TEST(RegionDetector, overlappingBoxesMergeAndTouchingOnesDoNot)
{
    FrameDetectorMaxRects regions;
    // A dot inside a ring's hole joins the ring's frame.
    QImage ring = sheetWith({30, 30}, {QRect(2, 2, 20, 2), QRect(2, 20, 20, 2), QRect(2, 2, 2, 20),
                                       QRect(20, 2, 2, 20), QRect(11, 11, 1, 1)});
    regions.setImage(ring);
    EXPECT_EQ(rectsOf(regions.detectFrames()), QList<QRect>{QRect(2, 2, 20, 20)});

    // Side-by-side boxes stay apart: one ends in column 9, the next starts in column 10.
    regions.setImage(sheetWith({30, 30}, {QRect(0, 0, 10, 5), QRect(10, 6, 5, 4)}));
    EXPECT_EQ(regions.detectFrames().size(), 2);
    // An L shape whose box overlaps a separate area's box by one column becomes one frame.
    regions.setImage(sheetWith({30, 30}, {QRect(0, 0, 11, 2), QRect(0, 0, 2, 8), QRect(10, 4, 5, 4)}));
    EXPECT_EQ(rectsOf(regions.detectFrames()), (QList<QRect>{QRect(0, 0, 15, 8)}));
}

// Padding 1 grows the boxes at columns 0 to 4, 6 to 10 and 13 to 17 into -1 to 5, 5 to 11 and 12
// to 18. The first two share column 5 and merge, and the sheet edge clips the merged box to start
// at x 0 with width 12. The third only touches at 11 and 12, so it stays 7 wide. Rows 5 to 9
// become 4 to 10, height 7. A negative padding acts like zero, and a new image resets the padding
// to 0.
TEST(RegionDetector, paddingGrowsMergesClipsAndResets)
{
    FrameDetectorMaxRects regions;
    regions.setImage(sheetWith({40, 20}, {QRect(0, 5, 5, 5), QRect(6, 5, 5, 5), QRect(13, 5, 5, 5)}));
    EXPECT_EQ(regions.detectFrames().size(), 3);
    regions.setPadding(1);
    // A one-column gap merges, a two-column gap does not.
    EXPECT_EQ(rectsOf(regions.detectFrames()), (QList<QRect>{QRect(0, 4, 12, 7), QRect(12, 4, 7, 7)}));
    regions.setPadding(0);
    EXPECT_EQ(regions.detectFrames().size(), 3);
    regions.setPadding(-3);
    EXPECT_EQ(regions.detectFrames().size(), 3);
    regions.setPadding(2);
    regions.setImage(sheetWith({40, 20}, {QRect(1, 1, 3, 3)}));
    EXPECT_EQ(regions.padding(), 0);
    EXPECT_EQ(rectsOf(regions.detectFrames()), QList<QRect>{QRect(1, 1, 3, 3)});
}

// Makes the tracing step throw a TracerError on demand and otherwise defers to the real tracer, so
// the detector's reaction to a failing trace can be checked.
class FailingTracerDetector : public FrameDetectorMaxRects
{
public:
    bool fail = false;

protected:
    QList<QRect> traceAreas(const QImage &sheet) const override
    {
        if (fail)
            throw TracerError("contour does not close");
        return FrameDetectorMaxRects::traceAreas(sheet);
    }
};

// Mended: a tracer error leaves the previous sheet, regions and frames together.
TEST(RegionDetector, aTracerErrorKeepsThePreviousState)
{
    // After the failed setImage the padding is still 1 and the frames still come from the old 20 x
    // 20 sheet. Its 4 x 4 box at 1,1, grown by one pixel, is 0,0,6,6, and back at padding 0 it is
    // the box itself.
    FailingTracerDetector regions;
    regions.setImage(sheetWith({20, 20}, {QRect(1, 1, 4, 4)}));
    regions.setPadding(1);
    regions.fail = true;
    EXPECT_THROW(regions.setImage(sheetWith({50, 50}, {QRect(30, 30, 4, 4)})), TracerError);
    EXPECT_EQ(regions.padding(), 1);
    EXPECT_EQ(rectsOf(regions.detectFrames()), QList<QRect>{QRect(0, 0, 6, 6)});
    regions.setPadding(0);
    EXPECT_EQ(rectsOf(regions.detectFrames()), QList<QRect>{QRect(1, 1, 4, 4)});
}

// a spans rows 0 to 9 and b spans rows 5 to 14, so they share a row and b, further left, comes
// first. c starts at row 12, below a's last row, and comes last even though it overlaps b's rows.
TEST(RegionDetector, readingOrderGroupsOverlappingRows)
{
    const QRect a(50, 0, 10, 10), b(0, 5, 10, 10), c(20, 12, 10, 5);
    EXPECT_EQ(FrameDetectorMaxRects::sortReadingOrder({c, a, b}), (QList<QRect>{b, a, c}));
}

// The bounds cover 0 to 100 on both axes. A rectangle reaching 109 and a null rectangle are
// refused, while 100,0,1,1 at the far edge is kept. The query for 50 to 61 finds only the two
// rectangles it intersects, and a removed rectangle is neither contained nor counted.
TEST(RectQuadTreeIndex, storesQueriesAndRemovesAcrossDivisions)
{
    RectQuadTree tree(QRect(0, 0, 101, 101), 2);
    EXPECT_FALSE(tree.insert(QRect(90, 90, 20, 20)));
    EXPECT_FALSE(tree.insert(QRect()));
    const QList<QRect> rects{QRect(0, 0, 5, 5), QRect(60, 60, 5, 5), QRect(45, 45, 10, 10), QRect(10, 10, 5, 5),
                             QRect(100, 0, 1, 1)};
    for (const QRect &r : rects)
        EXPECT_TRUE(tree.insert(r));
    EXPECT_EQ(tree.items().size(), rects.size());
    EXPECT_EQ(tree.query(QRect(50, 50, 12, 12)), (QList<QRect>{QRect(45, 45, 10, 10), QRect(60, 60, 5, 5)}));
    EXPECT_TRUE(tree.contains(QRect(100, 0, 1, 1)));
    tree.remove(QRect(60, 60, 5, 5));
    EXPECT_FALSE(tree.contains(QRect(60, 60, 5, 5)));
    EXPECT_EQ(tree.items().size(), rects.size() - 1);
}

} // namespace
