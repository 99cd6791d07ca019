#include "MesaTextureDecoder.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/EtcCodec.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/GpuTextureFormat.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/PvrtcCodec.h"

#include <QtEndian>
#include <QColor>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace etcpvrtc_tests {

// A smooth gradient with a hard-edged disc and a soft alpha ramp: the kind of content sprite
// sheets hold, with both flat areas and edges.
std::vector<uchar> codecTestImage(int w, int h)
{
    std::vector<uchar> px(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uchar *p = &px[(size_t(y) * w + x) * 4];
            const bool disc = (x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2) < w * h / 8;
            p[0] = uchar(disc ? 230 : x * 255 / w);
            p[1] = uchar(disc ? 40 : y * 255 / h);
            p[2] = uchar(disc ? 60 : 128);
            p[3] = uchar(x < w / 4 ? 0 : x < w / 2 ? x * 255 / w : 255);
        }
    return px;
}

double codecPsnr(const std::vector<uchar> &a, const QByteArray &b, bool alpha)
{
    double sum = 0;
    qint64 n = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!alpha && i % 4 == 3)
            continue;
        const double d = double(a[i]) - double(uchar(b[qsizetype(i)]));
        sum += d * d;
        ++n;
    }
    return sum == 0 ? 99 : 10 * std::log10(255.0 * 255.0 * double(n) / sum);
}

struct EtcCodecCase
{
    const char *name;
    int format;
    bool alpha;
    double minPsnr;
};

class EtcCodecRoundTrip : public ::testing::TestWithParam<EtcCodecCase> {};

TEST_P(EtcCodecRoundTrip, decodesCloseToTheSourceAndMoreEffortIsNoWorse)
{
    const EtcCodecCase c = GetParam();
    const int w = 30, h = 17;  // not a multiple of the block size
    const std::vector<uchar> image = codecTestImage(w, h);
    const QByteArray fast = GpuTexture::encodeEtcImage(image.data(), w, h, c.format, 0);
    const QByteArray best = GpuTexture::encodeEtcImage(image.data(), w, h, c.format, 100);
    ASSERT_EQ(best.size(), 8 * 5 * GpuTexture::etcBlockBytes(c.format));
    const QByteArray decodedFast = GpuTexture::decodeEtcImage(
        reinterpret_cast<const uchar *>(fast.constData()), w, h, c.format);
    const QByteArray decoded = GpuTexture::decodeEtcImage(
        reinterpret_cast<const uchar *>(best.constData()), w, h, c.format);
    ASSERT_EQ(decoded.size(), w * h * 4);
    EXPECT_GE(codecPsnr(image, decoded, c.alpha), c.minPsnr);
    EXPECT_GE(codecPsnr(image, decoded, c.alpha) + 0.01, codecPsnr(image, decodedFast, c.alpha));
    if (!c.alpha) {
        for (int i = 3; i < decoded.size(); i += 4)
            ASSERT_EQ(uchar(decoded[i]), 255);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, EtcCodecRoundTrip,
                         ::testing::Values(EtcCodecCase{"etc1", GpuTexture::EtcFormatEtc1, false, 22},
                                           EtcCodecCase{"etc2rgb", GpuTexture::EtcFormatRgb8, false, 31},
                                           EtcCodecCase{"etc2rgba", GpuTexture::EtcFormatRgba8, true, 31}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(EtcCodec, flatBlocksAndPunchThroughAlphaAreExact)
{
    std::vector<uchar> flat(16 * 4);
    for (int i = 0; i < 16; ++i) {
        flat[i * 4] = 200, flat[i * 4 + 1] = 16, flat[i * 4 + 2] = 99;
        flat[i * 4 + 3] = i < 8 ? 0 : 255;
    }
    const QByteArray rgba = GpuTexture::encodeEtcImage(flat.data(), 4, 4, GpuTexture::EtcFormatRgba8, 50);
    const QByteArray back = GpuTexture::decodeEtcImage(reinterpret_cast<const uchar *>(rgba.constData()), 4, 4,
                                                       GpuTexture::EtcFormatRgba8);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(uchar(back[i * 4 + 3]), flat[size_t(i) * 4 + 3]) << i;
    const QByteArray a1 = GpuTexture::encodeEtcImage(flat.data(), 4, 4, GpuTexture::EtcFormatRgb8A1, 50);
    const QByteArray backA1 = GpuTexture::decodeEtcImage(reinterpret_cast<const uchar *>(a1.constData()), 4, 4,
                                                         GpuTexture::EtcFormatRgb8A1);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(uchar(backA1[i * 4 + 3]), flat[size_t(i) * 4 + 3]) << i;
    EXPECT_THROW(GpuTexture::encodeEtcImage(flat.data(), 4, 4, 7, 50), std::exception);
}

// The block search at top effort against trying every base colour of both ETC1 modes.
TEST(EtcCodec, topEffortIsWithinOneDecibelOfTheExhaustiveSearch)
{
    const int w = 16, h = 8;
    const std::vector<uchar> image = codecTestImage(w, h);
    auto psnr = [&](const QByteArray &blocks) {
        return codecPsnr(image, GpuTexture::decodeEtcImage(reinterpret_cast<const uchar *>(blocks.constData()), w, h,
                                                           GpuTexture::EtcFormatEtc1),
                         false);
    };
    const double exhaustive = psnr(GpuTexture::encodeEtc1Exhaustive(image.data(), w, h));
    const double top = psnr(GpuTexture::encodeEtcImage(image.data(), w, h, GpuTexture::EtcFormatEtc1, 100));
    EXPECT_GE(top, exhaustive - 1.0) << "exhaustive " << exhaustive;
}

// Our decoder agrees with Mesa's to the byte, on our encoder's blocks at every effort and on
// random blocks, which reach every mode of the format.
TEST(EtcCodec, decodingMatchesAnOutsideDecoder)
{
    const MesaTextureDecoder mesa;
    if (!mesa.isAvailable())
        GTEST_SKIP() << "no Mesa software renderer through EGL";
    struct Row
    {
        int format;
        quint32 gl;
    };
    const int w = 32, h = 20;
    const std::vector<uchar> image = codecTestImage(w, h);
    quint32 seed = 12345;
    for (const Row row : {Row{GpuTexture::EtcFormatEtc1, 0x9274}, Row{GpuTexture::EtcFormatRgb8, 0x9274},
                          Row{GpuTexture::EtcFormatRgb8A1, 0x9276}, Row{GpuTexture::EtcFormatRgba8, 0x9278}}) {
        std::vector<QByteArray> cases;
        for (int effort : {0, 50, 100})
            cases.push_back(GpuTexture::encodeEtcImage(image.data(), w, h, row.format, effort));
        QByteArray random(cases.front().size(), '\0');
        for (char &byte : random) {
            seed = seed * 1664525u + 1013904223u;
            byte = char(seed >> 24);
        }
        if (row.format == GpuTexture::EtcFormatRgba8)  // a zero alpha multiplier is reserved
            for (qsizetype i = 1; i < random.size(); i += 16)
                random[i] = char(random[i] | 0x10);
        cases.push_back(random);
        for (size_t i = 0; i < cases.size(); ++i) {
            const QByteArray ours = GpuTexture::decodeEtcImage(reinterpret_cast<const uchar *>(cases[i].constData()),
                                                               w, h, row.format);
            const QByteArray theirs = mesa.decode(row.gl, cases[i], w, h);
            ASSERT_EQ(theirs.size(), ours.size()) << row.format;
            int differing = 0;
            for (qsizetype b = 0; b < ours.size(); ++b)
                differing += ours[b] != theirs[b];
            EXPECT_EQ(differing, 0) << "format " << row.format << (i == 3 ? " random blocks" : " encoded");
        }
    }
}

struct PvrtcCodecCase
{
    const char *name;
    quint64 pvr;
    bool alpha;
    double minPsnr;
};

class PvrtcCodecRoundTrip : public ::testing::TestWithParam<PvrtcCodecCase> {};

TEST_P(PvrtcCodecRoundTrip, decodesCloseToTheSource)
{
    const PvrtcCodecCase c = GetParam();
    const int w = 32, h = 32;
    const std::vector<uchar> image = codecTestImage(w, h);
    const QByteArray blocks = GpuTexture::encodePvrtcImage(c.pvr, image.data(), w, h, 3);
    ASSERT_EQ(blocks.size(), GpuTexture::levelByteSize(*GpuTexture::formatByPvr(c.pvr), w, h));
    const QByteArray decoded = GpuTexture::decodePvrtcImage(
        c.pvr, reinterpret_cast<const uchar *>(blocks.constData()), w, h);
    ASSERT_EQ(decoded.size(), w * h * 4);
    EXPECT_GE(codecPsnr(image, decoded, c.alpha), c.minPsnr);
    // The least-squares refit of the top effort is no worse than no refinement at all.
    const QByteArray best = GpuTexture::encodePvrtcImage(c.pvr, image.data(), w, h, 7);
    const QByteArray none = GpuTexture::encodePvrtcImage(c.pvr, image.data(), w, h, 0);
    const auto decode = [&](const QByteArray &b) {
        return GpuTexture::decodePvrtcImage(c.pvr, reinterpret_cast<const uchar *>(b.constData()), w, h);
    };
    EXPECT_GE(codecPsnr(image, decode(best), c.alpha), codecPsnr(image, decode(none), c.alpha));
}

// PVRTC 1 interpolates across at least 2 x 2 blocks, so a tiny image still stores four of them;
// PVRTC 2 has no such minimum.
TEST(PvrtcCodec, smallImagesKeepTheFormatsMinimumBlockCount)
{
    struct Row
    {
        quint64 pvr;
        int bytes;
    };
    // One colour with a soft ramp: whatever the blocks beyond the image hold must not bleed in.
    std::vector<uchar> image(4 * 4 * 4);
    for (int i = 0; i < 16; ++i) {
        image[size_t(i) * 4] = uchar(200 + i);
        image[size_t(i) * 4 + 1] = 100;
        image[size_t(i) * 4 + 2] = 50;
        image[size_t(i) * 4 + 3] = 255;
    }
    for (const Row row : {Row{GpuTexture::PvrPVRTCI_4BPP_RGBA, 32}, Row{GpuTexture::PvrPVRTCI_2BPP_RGB, 32},
                          Row{GpuTexture::PvrPVRTCII_4BPP, 8}}) {
        const GpuTexture::FormatInfo &format = *GpuTexture::formatByPvr(row.pvr);
        EXPECT_EQ(GpuTexture::levelByteSize(format, 4, 4), row.bytes) << format.name;
        const QByteArray blocks = GpuTexture::encodePvrtcImage(row.pvr, image.data(), 4, 4, 7);
        ASSERT_EQ(blocks.size(), row.bytes) << format.name;
        const QByteArray decoded = GpuTexture::decodePvrtcImage(
            row.pvr, reinterpret_cast<const uchar *>(blocks.constData()), 4, 4);
        EXPECT_GE(codecPsnr(image, decoded, false), 30) << format.name;
    }
}

// Hand-built PVRTC 2 words with the hard-transition flag set and clear. Every word starts as
// opaque colours A and B both black with every pixel on colour B (value 3, or bit 1 at 2 bpp);
// a row replaces some words and names the pixels that result, worked out from the format's
// public description.
struct HardTransitionCase
{
    const char *name;
    quint64 pvr;
    int width, height;
    QList<std::tuple<int, quint32, quint32>> words;  // index in the data, colour word, modulation
    QList<std::tuple<int, int, QRgb>> pixels;        // x, y, qRgba
};

void PrintTo(const HardTransitionCase &c, std::ostream *os) { *os << c.name; }

class PvrtcHardTransition : public ::testing::TestWithParam<HardTransitionCase> {};

TEST_P(PvrtcHardTransition, decodesToTheWorkedPixels)
{
    const HardTransitionCase c = GetParam();
    const int words = (c.width / (c.pvr == GpuTexture::PvrPVRTCII_2BPP ? 8 : 4)) * (c.height / 4);
    QByteArray blocks;
    for (int i = 0; i < words; ++i)
        blocks.append("\xFF\xFF\xFF\xFF\x00\x00\x00\x80", 8);
    for (const auto &[index, colour, modulation] : c.words) {
        qToLittleEndian(modulation, blocks.data() + index * 8);
        qToLittleEndian(colour, blocks.data() + index * 8 + 4);
    }
    const QByteArray decoded =
        GpuTexture::decodePvrtcImage(c.pvr, reinterpret_cast<const uchar *>(blocks.constData()), c.width, c.height);
    ASSERT_EQ(decoded.size(), c.width * c.height * 4);
    for (const auto &[x, y, expected] : c.pixels) {
        const uchar *p = reinterpret_cast<const uchar *>(decoded.constData()) + (y * c.width + x) * 4;
        EXPECT_EQ(qRgba(p[0], p[1], p[2], p[3]), expected)
            << "pixel " << x << "," << y << std::hex << ": " << qRgba(p[0], p[1], p[2], p[3]) << " instead of " << expected;
    }
}

// 12 x 12 pixels at 4 bpp are 3 x 3 words; word 4 is the centre (pixels 4..7), word 5 right of
// it. The flag of a word governs the area from its centre to the centres of its right, lower
// and diagonal neighbours: pixels 6..9 at 4 bpp.
constexpr quint32 kWhiteB = 0xFFFF0000;    // opaque, B white, A black
constexpr quint32 kRedB = 0xFC000000;      // opaque, B red, A black
constexpr quint32 kHard = 0x8000;
constexpr quint32 kModulationFlag = 1;
constexpr QRgb kWhite = 0xFFFFFFFF, kBlack = 0xFF000000, kRed = 0xFFFF0000;

INSTANTIATE_TEST_SUITE_P(
    Words, PvrtcHardTransition,
    ::testing::Values(
        // Bilinear: 31 * 12 / 16 of white at (7,6) is 372 in 5.4 bits: 372 / 2 + 372 / 64 = 191.
        HardTransitionCase{"bilinear", GpuTexture::PvrPVRTCII_4BPP, 12, 12, {{4, kWhiteB, 0xFFFFFFFF}},
                           {{6, 6, kWhite}, {7, 6, 0xFFBFBFBF}, {8, 6, 0xFF7F7F7F}, {5, 5, 0xFF8F8F8F}}},
        // The flag of word 4 keeps each pixel of its area on its own word's colours; (5,5) lies
        // in the area of word 0, whose flag is clear.
        HardTransitionCase{"non_interpolated", GpuTexture::PvrPVRTCII_4BPP, 12, 12, {{4, kWhiteB | kHard, 0xFFFFFFFF}},
                           {{6, 6, kWhite}, {7, 6, kWhite}, {8, 6, kBlack}, {9, 9, kBlack}, {5, 5, 0xFF8F8F8F}}},
        // Value 1 weighs 3/8: 255 * 3 / 8 = 95.
        HardTransitionCase{"non_interpolated_weights", GpuTexture::PvrPVRTCII_4BPP, 12, 12,
                           {{4, kWhiteB | kHard, 0x55555555}},
                           {{7, 6, 0xFF5F5F5F}, {8, 6, kBlack}}},
        // Flag and modulation flag: the local palette. (6,6) has value 1: A and B of word 4
        // mixed 5:3; (7,6) value 3: B of word 5; (8,7) in word 5, value 1: B of word 4; (9,7)
        // value 3: B of word 5.
        HardTransitionCase{"local_palette", GpuTexture::PvrPVRTCII_4BPP, 12, 12,
                           {{4, kWhiteB | kHard | kModulationFlag, 0xFFDFFFFF},
                            {5, kRedB | kModulationFlag, 0xFDFFFFFF}},
                           {{6, 6, 0xFF5F5F5F}, {7, 6, kRed}, {8, 7, kWhite}, {9, 7, kRed}}},
        // Without the flag the modulation flag means punch-through: transparent black.
        HardTransitionCase{"punch_through", GpuTexture::PvrPVRTCII_4BPP, 12, 12,
                           {{4, kWhiteB | kModulationFlag, 0xAAAAAAAA}}, {{6, 6, 0x00000000}}},
        // A translucent colour B widens its alpha 3 with a one: 0b0111 -> 119.
        HardTransitionCase{"translucent_colour_b", GpuTexture::PvrPVRTCII_4BPP, 12, 12, {{4, 0x3FFF0000, 0xFFFFFFFF}},
                           {{6, 6, 0x77FFFFFF}}},
        // 2 bpp words cover 8 x 4 pixels; the area of word 4 spans pixels 12..19 across.
        // 31 * 20 of 32 parts is 620 in 5.5 bits: 620 / 4 + 620 / 128 = 159.
        HardTransitionCase{"bilinear_2bpp", GpuTexture::PvrPVRTCII_2BPP, 24, 12, {{4, kWhiteB, 0xFFFFFFFF}},
                           {{12, 6, kWhite}, {15, 6, 0xFF9F9F9F}}},
        HardTransitionCase{"non_interpolated_2bpp", GpuTexture::PvrPVRTCII_2BPP, 24, 12,
                           {{4, kWhiteB | kHard, 0xFFFFFFFF}}, {{15, 6, kWhite}, {16, 6, kBlack}}},
        // Power-of-two sizes keep the row order: word 1 is the top right one.
        HardTransitionCase{"row_order", GpuTexture::PvrPVRTCII_4BPP, 8, 8, {{1, kWhiteB | kHard, 0xFFFFFFFF}},
                           {{6, 2, kWhite}, {2, 6, kBlack}}}),
    [](const auto &info) { return std::string(info.param.name); });

// Four flat quarters meeting on block edges, like unrelated sprites side by side in a sheet:
// the encoder sets the flag where the blend across the edges would smear them, and the result
// is better than the same words with every flag cleared.
TEST(PvrtcCodec, encoderSetsHardTransitionsWhereTheyLowerTheError)
{
    const int w = 32, h = 32;
    std::vector<uchar> image(size_t(w) * h * 4);
    const uchar quarters[4][4] = {{230, 40, 60, 255}, {20, 200, 90, 255}, {250, 250, 240, 255}, {10, 10, 120, 255}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::copy_n(quarters[(y >= 16) * 2 + (x >= 16)], 4, &image[(size_t(y) * w + x) * 4]);
    for (const quint64 pvr : {GpuTexture::PvrPVRTCII_4BPP, GpuTexture::PvrPVRTCII_2BPP}) {
        const QByteArray blocks = GpuTexture::encodePvrtcImage(pvr, image.data(), w, h, 3);
        QByteArray cleared = blocks;
        int flagged = 0;
        for (qsizetype i = 0; i < blocks.size(); i += 8) {
            flagged += (blocks[i + 5] & 0x80) != 0;
            cleared[i + 5] = char(cleared[i + 5] & 0x7F);
        }
        const auto decode = [&](const QByteArray &b) {
            return GpuTexture::decodePvrtcImage(pvr, reinterpret_cast<const uchar *>(b.constData()), w, h);
        };
        EXPECT_GT(flagged, 0) << pvr;
        EXPECT_LT(flagged, blocks.size() / 8) << pvr;  // not inside the flat quarters' own areas
        EXPECT_GT(codecPsnr(image, decode(blocks), false), codecPsnr(image, decode(cleared), false) + 3) << pvr;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PvrtcCodecRoundTrip,
    ::testing::Values(PvrtcCodecCase{"i4rgb", GpuTexture::PvrPVRTCI_4BPP_RGB, false, 17},
                      PvrtcCodecCase{"i4rgba", GpuTexture::PvrPVRTCI_4BPP_RGBA, true, 17},
                      PvrtcCodecCase{"i2rgb", GpuTexture::PvrPVRTCI_2BPP_RGB, false, 15},
                      PvrtcCodecCase{"i2rgba", GpuTexture::PvrPVRTCI_2BPP_RGBA, true, 16},
                      PvrtcCodecCase{"ii4", GpuTexture::PvrPVRTCII_4BPP, true, 17},
                      PvrtcCodecCase{"ii2", GpuTexture::PvrPVRTCII_2BPP, true, 16}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace etcpvrtc_tests
