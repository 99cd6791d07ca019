/*
 * Tests SmoothScaler::scaleImageSmooth against hand-computed expectations and an exact
 * floating-point area average. The expected values use integer weights that sum to 16384 and a
 * right shift by 14. The tests cover null results for unusable arguments, returning the source
 * unchanged at the same size, exact averages for simple reductions, interpolation when enlarging,
 * alpha handling, and random reductions along one or both axes.
 */
#include "qrv_tools/lib_imageio/SmoothScaler.h"

#include "PixelTestUtils.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pixeltest;

namespace {

// Uses a fresh scaler for every call, so no state carries over between tests.
QImage smooth(const QImage &image, int w, int h)
{
    SmoothScaler scaler;
    return scaler.scaleImageSmooth(image, w, h);
}

// Exact area average of an opaque image (no premultiplication effects).
double areaAverage(const QImage &src, int dw, int dh, int tx, int ty, int shift)
{
    // Each target pixel covers an sx by sy area of the source, and each source pixel is weighted
    // by how much of its unit square lies inside that area. For example, 37 columns to 11 give sx
    // = 3.364, so target column 0 takes columns 0 to 2 whole and 0.364 of column 3.
    const double sx = double(src.width()) / dw, sy = double(src.height()) / dh;
    const double x0 = tx * sx, x1 = x0 + sx, y0 = ty * sy, y1 = y0 + sy;
    double sum = 0;
    for (int y = int(y0); y < std::ceil(y1); ++y)
        for (int x = int(x0); x < std::ceil(x1); ++x) {
            const double wx = std::min<double>(x + 1, x1) - std::max<double>(x, x0);
            const double wy = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
            sum += wx * wy * ((src.pixel(x, y) >> shift) & 0xFF);
        }
    // Dividing by the footprint area turns the weighted sum into the mean channel value.
    return sum / (sx * sy);
}

} // namespace

TEST(SmoothScaler, unusableArgumentsGiveNullImage)
{
    EXPECT_TRUE(smooth(QImage(), 4, 4).isNull());
    EXPECT_TRUE(smooth(filledImage(2, 2, 0xFFFFFFFF), 0, 4).isNull());
    EXPECT_TRUE(smooth(filledImage(2, 2, 0xFFFFFFFF), 4, -1).isNull());
}

TEST(SmoothScaler, sameSizeReturnsSourceInItsFormat)
{
    QImage source(3, 2, QImage::Format_RGB16);
    source.fill(Qt::red);
    const QImage result = smooth(source, 3, 2);
    // An equal cacheKey shows that the source image itself is returned, not a copy.
    EXPECT_EQ(result.cacheKey(), source.cacheKey());
    EXPECT_EQ(result.format(), QImage::Format_RGB16);

    // Scaling only one axis already goes through the scaler, so the result is ARGB32.
    const QImage oneAxis = smooth(source, 3, 4);
    EXPECT_EQ(oneAxis.format(), QImage::Format_ARGB32);
    EXPECT_EQ(oneAxis.size(), QSize(3, 4));
}

TEST(SmoothScaler, singlePixelFillsTarget)
{
    const QImage result = smooth(filledImage(1, 1, 0xFF123456), 5, 3);
    ASSERT_EQ(result.size(), QSize(5, 3));
    for (const auto &row : rowsOf(result))
        for (QRgb p : row)
            EXPECT_EQ(p, 0xFF123456u);
}

TEST(SmoothScaler, halvingAveragesExactPairs)
{
    const QImage src = imageFromRows({{0xFF000000, 0xFF102030, 0xFFFF8001, 0xFF7F7F7F}});
    const QImage result = smooth(src, 2, 1);
    const auto avg = [](QRgb p, QRgb q, int shift) {
        // Halving gives each of the two source pixels the weight 8192, half of 16384.
        return int((((p >> shift) & 0xFF) * 8192 + ((q >> shift) & 0xFF) * 8192) >> 14);
    };
    for (int i = 0; i < 2; ++i)
        for (int shift : {0, 8, 16})
            EXPECT_EQ(int((result.pixel(i, 0) >> shift) & 0xFF),
                      avg(src.pixel(2 * i, 0), src.pixel(2 * i + 1, 0), shift));
}

TEST(SmoothScaler, threeToOneUsesWeightsThatAddUpToOne)
{
    const QImage src = imageFromRows({{0xFF0A0000, 0xFF140000, 0xFFFF0000}});
    const QImage result = smooth(src, 1, 1);
    // Three source pixels get weights 5462, 5462 and 5460, which add up to exactly 16384.
    EXPECT_EQ(qRed(result.pixel(0, 0)), (10 * 5462 + 20 * 5462 + 255 * 5460) >> 14);
}

TEST(SmoothScaler, enlargingInterpolatesAndCopiesTheLastColumn)
{
    const QImage src = imageFromRows({{0xFF000000, 0xFFFFFFFF}});
    const QImage result = smooth(src, 4, 1);
    // Going from 2 pixels to 4 places the samples a quarter and three quarters of the way between
    // black and white, giving 0x3F and 0xBF, and the last target column copies the last source
    // column.
    EXPECT_EQ(rowsOf(result), (QList<QList<QRgb>>{{0xFF000000, 0xFF3F3F3F, 0xFFBFBFBF, 0xFFFFFFFF}}));
}

TEST(SmoothScaler, transparentNeighbourLendsNoColour)
{
    const QImage result = smooth(imageFromRows({{0xFFFF0000, 0x00000000}}), 1, 1);
    // Averaging happens on premultiplied values, so the transparent black pixel only halves the
    // alpha to 127 and the colour stays pure red.
    EXPECT_EQ(result.pixel(0, 0), qRgba(255, 0, 0, 127));
}

TEST(SmoothScaler, fullScaleSumInBothReducedAxesKeepsWhite)
{
    // Both axes shrink: the weighted sum of white reaches 4,278,190,080.
    for (QSize from : {QSize(4, 4), QSize(3, 3), QSize(7, 5)}) {
        const QImage result = smooth(filledImage(from.width(), from.height(), 0xFFFFFFFF), 2, 2);
        ASSERT_EQ(result.format(), QImage::Format_ARGB32);
        for (const auto &row : rowsOf(result))
            for (QRgb p : row)
                EXPECT_EQ(p, 0xFFFFFFFFu) << from.width() << "x" << from.height();
    }
}

TEST(SmoothScaler, premultipliedSourceComesBackStraight)
{
    QImage src(2, 2, QImage::Format_ARGB32_Premultiplied);
    src.fill(qPremultiply(qRgba(200, 100, 50, 128)));
    const QImage result = smooth(src, 1, 1);
    EXPECT_EQ(result.format(), QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(result.pixel(0, 0)), 128);
    // Premultiplying and unpremultiplying round the channels, so red comes back within 2 of 200.
    EXPECT_NEAR(qRed(result.pixel(0, 0)), 200, 2);
}

struct ReductionCase
{
    const char *name;
    QSize from, to;
};

void PrintTo(const ReductionCase &c, std::ostream *os)
{
    *os << c.name;
}

class SmoothReduction : public testing::TestWithParam<ReductionCase>
{
};

TEST_P(SmoothReduction, matchesExactAreaAverageWithinRounding)
{
    std::mt19937 rng(3);
    QImage src = randomImage(GetParam().from.width(), GetParam().from.height(), rng);
    // Converting through RGB32 makes every pixel opaque, so the plain channel average in
    // areaAverage applies.
    src = src.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
    const QSize to = GetParam().to;
    const QImage result = smooth(src, to.width(), to.height());
    ASSERT_EQ(result.size(), to);
    for (int y = 0; y < to.height(); ++y)
        for (int x = 0; x < to.width(); ++x)
            for (int shift : {0, 8, 16})
                ASSERT_NEAR((result.pixel(x, y) >> shift) & 0xFF, areaAverage(src, to.width(), to.height(), x, y, shift), 2.0)
                    << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Shapes, SmoothReduction, testing::Values(
    ReductionCase{"bothAxes", {37, 23}, {11, 7}},
    ReductionCase{"bothAxesNearlyEqual", {20, 20}, {19, 19}},
    ReductionCase{"columnsOnly", {40, 9}, {13, 9}},
    ReductionCase{"rowsOnly", {9, 40}, {9, 13}},
    ReductionCase{"toSinglePixel", {17, 5}, {1, 1}}),
    [](const auto &info) { return std::string(info.param.name); });
