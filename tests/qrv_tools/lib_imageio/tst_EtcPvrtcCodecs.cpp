#include "MesaTextureDecoder.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/EtcCodec.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/GpuTextureFormat.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/PvrtcCodec.h"

#include <gtest/gtest.h>

#include <cmath>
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
    if (!c.alpha)
        for (int i = 3; i < decoded.size(); i += 4)
            ASSERT_EQ(uchar(decoded[i]), 255);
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
