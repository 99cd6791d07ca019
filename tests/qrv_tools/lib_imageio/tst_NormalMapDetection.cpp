#include "qrv_tools/lib_imageio/NormalMapDetection.h"

#include "PixelTestUtils.h"

#include <gtest/gtest.h>

using namespace pixeltest;

struct NormalMapCase
{
    const char *name;
    QList<QRgb> pixels;
    bool expected;
};

void PrintTo(const NormalMapCase &c, std::ostream *os)
{
    *os << c.name;
}

class NormalMapDetection : public testing::TestWithParam<NormalMapCase>
{
};

TEST_P(NormalMapDetection, classifiesImage)
{
    const QImage image = imageFromRows({GetParam().pixels});
    EXPECT_EQ(isNormalMap(image), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Pixels, NormalMapDetection, testing::Values(
    NormalMapCase{"flatNormalFitsBoth", {qRgb(128, 128, 255), qRgb(128, 128, 255)}, true},
    NormalMapCase{"midGreyIsNoNormal", {qRgb(128, 128, 255), qRgb(128, 128, 128)}, false},
    NormalMapCase{"transparentBlackIsNoNormal", {qRgba(0, 0, 0, 0)}, false},
    NormalMapCase{"alphaIsIgnored", {qRgba(128, 128, 255, 0)}, true},
    NormalMapCase{"unsignedOnly", {qRgb(255, 128, 0), qRgb(128, 128, 255)}, true},
    NormalMapCase{"signedOnly", {qRgb(255, 128, 128)}, true},
    NormalMapCase{"mixedEncodings", {qRgb(255, 128, 0), qRgb(255, 128, 128)}, false},
    NormalMapCase{"length250IsUnit", {qRgb(3, 115, 126)}, true},
    NormalMapCase{"length260IsUnit", {qRgb(0, 102, 122)}, true},
    NormalMapCase{"length249IsNot", {qRgb(3, 122, 125)}, false},
    NormalMapCase{"length261IsNot", {qRgb(0, 99, 127)}, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NormalMapDetectionFormats, nullImageIsNoNormalMap)
{
    EXPECT_FALSE(isNormalMap(QImage()));
}

TEST(NormalMapDetectionFormats, paletteImageIsReadByColour)
{
    QImage palette(4, 3, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(128, 128, 255), qRgb(255, 128, 0)});
    palette.fill(0);
    EXPECT_TRUE(isNormalMap(palette));
    palette.setColorTable({qRgb(10, 200, 30)});
    EXPECT_FALSE(isNormalMap(palette));
}

TEST(NormalMapDetectionFormats, greyImageIsReadByColour)
{
    QImage grey(5, 2, QImage::Format_Grayscale8);
    grey.fill(128);
    EXPECT_FALSE(isNormalMap(grey));
}
