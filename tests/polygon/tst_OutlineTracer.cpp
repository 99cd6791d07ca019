// Tracing of small fixture images whose rings are known by hand: regions, holes, islands,
// saddles, thresholds and growing or shrinking the mask.

#include "polygon/OutlineTracer.h"
#include "polygon/TracerError.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// Rows of '#' (opaque) and '.' (transparent).
QImage imageFrom(const QStringList &rows)
{
    const int h = int(rows.size());
    const int w = h ? int(rows.first().size()) : 0;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rows.at(y).at(x) == QLatin1Char('#'))
                image.setPixel(x, y, 0xff204080);
    return image;
}

struct Region
{
    QPolygon outline;
    QList<QPolygon> holes;
};

struct TraceCase
{
    const char *name;
    QStringList rows;
    int grow;
    QList<Region> expected;
};

void PrintTo(const TraceCase &c, std::ostream *os)
{
    *os << c.name;
}

class OutlineTracerFixtures : public ::testing::TestWithParam<TraceCase>
{
};

TEST_P(OutlineTracerFixtures, traceToTheListedRings)
{
    const TraceCase &c = GetParam();
    const QImage image = imageFrom(c.rows);
    OutlineTracer tracer;
    const QList<PolygonWithHoles> result = tracer.trace(image, 0, c.grow);
    ASSERT_EQ(result.size(), c.expected.size());
    for (qsizetype i = 0; i < result.size(); ++i) {
        EXPECT_EQ(result.at(i).outline(), c.expected.at(i).outline) << "region " << i;
        EXPECT_EQ(result.at(i).holes(), c.expected.at(i).holes) << "region " << i;
        EXPECT_EQ(result.at(i).size(), image.size());
        EXPECT_GT(polygonDoubledArea(result.at(i).outline()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rings, OutlineTracerFixtures,
    ::testing::Values(
        TraceCase{"Transparent", {"...", "..."}, 0, {}},
        TraceCase{"SinglePixel", {"...", ".#.", "..."}, 0, {{QPolygon({{1, 1}, {2, 1}, {2, 2}, {1, 2}}), {}}}},
        TraceCase{"HoleInTheMiddle",
                  {"###", "#.#", "###"},
                  0,
                  {{QPolygon({{0, 0}, {3, 0}, {3, 3}, {0, 3}}), {QPolygon({{1, 1}, {1, 2}, {2, 2}, {2, 1}})}}}},
        TraceCase{"DiagonalPixelsJoinAtTheirCorner",
                  {"#.", ".#"},
                  0,
                  {{QPolygon({{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}), {}}}},
        TraceCase{"DiagonalHolePixelsFormOneHole",
                  {"####", "#.##", "##.#", "####"},
                  0,
                  {{QPolygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}}),
                    {QPolygon({{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 2}, {2, 2}, {2, 1}})}}}},
        TraceCase{"IslandInsideAHole",
                  {"#####", "#...#", "#.#.#", "#...#", "#####"},
                  0,
                  {{QPolygon({{0, 0}, {5, 0}, {5, 5}, {0, 5}}), {QPolygon({{1, 1}, {1, 4}, {4, 4}, {4, 1}})}},
                   {QPolygon({{2, 2}, {3, 2}, {3, 3}, {2, 3}}), {}}}},
        TraceCase{"GrowByOneAddsTheNeighbours",
                  {".....", ".....", "..#..", ".....", "....."},
                  1,
                  {{QPolygon({{1, 1}, {4, 1}, {4, 4}, {1, 4}}), {}}}},
        TraceCase{"ShrinkByOneKeepsTheCentre",
                  {".....", ".###.", ".###.", ".###.", "....."},
                  -1,
                  {{QPolygon({{2, 2}, {3, 2}, {3, 3}, {2, 3}}), {}}}}),
    [](const ::testing::TestParamInfo<TraceCase> &info) { return std::string(info.param.name); });

TEST(OutlineTracer, imageWithoutAlphaIsOneRectangle)
{
    QImage image(7, 4, QImage::Format_RGB32);
    image.fill(0x123456);
    OutlineTracer tracer;
    const QList<PolygonWithHoles> result = tracer.trace(image, 0, 0);
    ASSERT_EQ(result.size(), 1);
    EXPECT_EQ(result.first().outline(), QPolygon({{0, 0}, {7, 0}, {7, 4}, {0, 4}}));
}

TEST(OutlineTracer, thresholdDecidesWhichAlphaIsOpaque)
{
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 1));
    image.setPixel(1, 0, qRgba(0, 0, 0, 128));
    image.setPixel(2, 0, qRgba(0, 0, 0, 129));
    OutlineTracer tracer;
    EXPECT_EQ(tracer.trace(image, 0, 0).size(), 1);
    const QList<PolygonWithHoles> half = tracer.trace(image, 128, 0);
    ASSERT_EQ(half.size(), 1);
    EXPECT_EQ(half.first().outline(), QPolygon({{2, 0}, {3, 0}, {3, 1}, {2, 1}}));
    EXPECT_TRUE(tracer.trace(QImage(), 0, 0).isEmpty());
}

TEST(OutlineTracer, refusesImagesOfMoreThanTwoGigapixels)
{
    // Refused from the size alone, before any pixel is read or allocated.
    QImage huge(46341, 46341, QImage::Format_Mono);
    if (huge.isNull())
        GTEST_SKIP() << "cannot allocate the probe image";
    OutlineTracer tracer;
    try {
        tracer.trace(huge, 0, 0);
        FAIL() << "no error";
    } catch (const TracerError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Sprite image to large, tracer failed"));
    }
}

TEST(OutlineTracer, everyOpaquePixelIsFilledOnce)
{
    // A noisy image: after the trace every opaque pixel carries the visited flag, so no region
    // was missed and none traced twice.
    QImage image(41, 37, QImage::Format_ARGB32);
    quint32 state = 12345;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, (state >> 28) < 9 ? 0xff000000u : 0u);
        }
    OutlineTracer tracer;
    const QList<PolygonWithHoles> result = tracer.trace(image, 0, 0);
    qint64 area = 0;
    for (const PolygonWithHoles &p : result) {
        area += polygonDoubledArea(p.outline());
        for (const QPolygon &hole : p.holes())
            area += polygonDoubledArea(hole);
    }
    qint64 opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool isOpaque = qAlpha(image.pixel(x, y)) > 0;
            opaque += isOpaque;
            if (isOpaque) {
                ASSERT_TRUE(tracer.buffer()->flags(x, y) & WorkBuffer::VisitedBit) << x << "," << y;
            }
        }
    EXPECT_EQ(area, 2 * opaque);
}

} // namespace
