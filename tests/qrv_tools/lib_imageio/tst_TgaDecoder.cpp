// The TGA reader: files from Pillow, ImageMagick and by hand decode to the pixels Pillow reads
// from them; the kinds Pillow cannot read are checked against hand-worked pixels; hostile
// headers are refused with a clear message before anything outside the file is read.

#include "ImageTestUtils.h"
#include "common/TestUtils.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/lib_imageio/TGALoaderPlugin.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace tgadecoder_tests {

using QtUniversalImageLoader::decodeTga;
using imagetest::errorMessage;

struct TgaParts
{
    int type = 2;
    int width = 1;
    int height = 1;
    int depth = 24;
    int descriptor = 0;
    QByteArray data = {};
    int mapBits = 0;
    int mapFirst = 0;
    QByteArray map = {}; // its entry count follows from mapBits
    QByteArray id = {};
};

QByteArray le16(int v)
{
    char b[2];
    qToLittleEndian(quint16(v), b);
    return QByteArray(b, 2);
}

QByteArray tga(const TgaParts &p)
{
    QByteArray file;
    file.append(char(p.id.size()));
    file.append(char(p.map.isEmpty() && p.mapBits == 0 ? 0 : 1));
    file.append(char(p.type));
    file.append(le16(p.mapFirst));
    file.append(le16(p.mapBits ? int(p.map.size() / ((p.mapBits + 7) / 8)) : 0));
    file.append(char(p.mapBits));
    file.append(le16(0) + le16(0) + le16(p.width) + le16(p.height));
    file.append(char(p.depth));
    file.append(char(p.descriptor));
    return file + p.id + p.map + p.data;
}

// The version 2 footer, with an extension area of the given attributes type (-1: none).
QByteArray withFooter(QByteArray file, int attributesType)
{
    quint32 extension = 0;
    if (attributesType >= 0) {
        extension = quint32(file.size());
        QByteArray area(495, '\0');
        qToLittleEndian(quint16(495), area.data());
        area[494] = char(attributesType);
        file.append(area);
    }
    char offset[4];
    qToLittleEndian(extension, offset);
    return file + QByteArray(offset, 4) + QByteArray(4, '\0') + QByteArray("TRUEVISION-XFILE.\0", 18);
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

QByteArray randomBytes(int count, quint32 seed)
{
    std::mt19937 rng(seed);
    QByteArray out(count, '\0');
    for (char &c : out)
        c = char(rng());
    return out;
}

// ---------------------------------------------------------------------------------------------
// Against Pillow

struct PillowCase
{
    const char *name;
    // Writes the file to read into the folder and returns its path (empty: the tool is missing).
    std::function<QString(const QTemporaryDir &)> make;
    bool alpha;         // whether our reader gives the pixels alpha
    bool compareAlpha;  // Pillow reads the same alpha (it ignores 16-bit attribute bits)
};

void PrintTo(const PillowCase &c, std::ostream *os) { *os << c.name; }

QString sourcePng(const QTemporaryDir &dir)
{
    const QString path = dir.filePath("source.png");
    if (!QFile::exists(path))
        imagetest::noiseImage(13, 7, 11, QImage::Format_ARGB32).save(path);
    return path;
}

// A file written by Pillow from the source image in mode, run-length coded or not, with the
// top-left (orientation 1) or bottom-left (-1) origin.
std::function<QString(const QTemporaryDir &)> byPillow(const char *mode, bool rle, int orientation)
{
    return [=](const QTemporaryDir &dir) {
        const QString python = imagetest::pillowPython();
        if (python.isEmpty())
            return QString();
        const QString out = dir.filePath("pillow.tga");
        const char *script = "import sys\n"
                             "from PIL import Image\n"
                             "src, dst, mode, rle, orientation = sys.argv[1:6]\n"
                             "im = Image.open(src).convert('RGBA')\n"
                             "im = im.convert('RGB').quantize(20) if mode == 'P' else im.convert(mode)\n"
                             "im.save(dst, rle=rle == '1', orientation=int(orientation))\n";
        const auto run = imagetest::runTool(python, {"-c", script, sourcePng(dir), out, mode, rle ? "1" : "0",
                                                     QString::number(orientation)});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return out;
    };
}

std::function<QString(const QTemporaryDir &)> byImageMagick(const QStringList &options)
{
    return [=](const QTemporaryDir &dir) {
        const QString convert = imagetest::tool("convert");
        if (convert.isEmpty())
            return QString();
        const QString out = dir.filePath("magick.tga");
        const auto run = imagetest::runTool(convert, QStringList{sourcePng(dir)} + options + QStringList{out});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return out;
    };
}

std::function<QString(const QTemporaryDir &)> byHand(const QByteArray &file)
{
    return [=](const QTemporaryDir &dir) {
        const QString out = dir.filePath("hand.tga");
        testutils::writeFile(out, file);
        return out;
    };
}

// Pillow's reading as RGBA pixels; a null image when it refuses the file.
QImage pillowReads(const QString &python, const QString &path, const QTemporaryDir &dir)
{
    const QString raw = dir.filePath("pillow.rgba");
    const char *script = "import sys, struct\n"
                         "from PIL import Image\n"
                         "im = Image.open(sys.argv[1]).convert('RGBA')\n"
                         "open(sys.argv[2], 'wb').write(struct.pack('<II', *im.size) + im.tobytes())\n";
    const auto run = imagetest::runTool(python, {"-c", script, path, raw});
    if (run.exitCode != 0) {
        ADD_FAILURE() << "Pillow refuses " << path.toStdString() << ": " << run.err.toStdString();
        return {};
    }
    const QByteArray data = testutils::readFile(raw);
    const int w = int(qFromLittleEndian<quint32>(data.constData()));
    const int h = int(qFromLittleEndian<quint32>(data.constData() + 4));
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uchar *p = reinterpret_cast<const uchar *>(data.constData()) + 8 + (qsizetype(y) * w + x) * 4;
            image.setPixel(x, y, qRgba(p[0], p[1], p[2], p[3]));
        }
    return image;
}

class TgaAgainstPillow : public ::testing::TestWithParam<PillowCase> {};

TEST_P(TgaAgainstPillow, decodesThePixelsPillowReads)
{
    const PillowCase c = GetParam();
    QTemporaryDir dir;
    const QString python = imagetest::pillowPython();
    if (python.isEmpty())
        GTEST_SKIP() << "Pillow is not installed";
    const QString path = c.make(dir);
    if (path.isEmpty())
        GTEST_SKIP() << "the tool that writes this file is not installed";
    const QImage theirs = pillowReads(python, path, dir);
    if (theirs.isNull())
        return;
    const QImage ours = decodeTga(testutils::readFile(path), path);
    ASSERT_EQ(ours.size(), theirs.size());
    EXPECT_EQ(ours.format(), c.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QRgb mask = c.compareAlpha ? 0xFFFFFFFFu : 0x00FFFFFFu;
    int differing = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x)
            if ((ours.pixel(x, y) & mask) != (theirs.pixel(x, y) & mask) && differing++ < 3)
                ADD_FAILURE() << "pixel " << x << "," << y << ": ours " << std::hex << ours.pixel(x, y)
                              << ", Pillow's " << theirs.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// Deterministic content for the hand-made files: 6 x 5 pixels.
const QByteArray kPixels24 = randomBytes(6 * 5 * 3, 1);
const QByteArray kPixels16 = randomBytes(6 * 5 * 2, 2);

QByteArray indices(int count, int first, int entries, quint32 seed, int bytesPerIndex)
{
    std::mt19937 rng(seed);
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        const int index = first + int(rng() % quint32(entries));
        out.append(bytesPerIndex == 1 ? QByteArray(1, char(index)) : le16(index));
    }
    return out;
}

// Run-length packets over the 30 pixels of kPixels24: a run of 8 and a raw packet of 9 cross
// rows, a run reaches the last pixel.
QByteArray rlePixels24()
{
    QByteArray out;
    out.append(char(0x80 | 7)).append(kPixels24.mid(0, 3));
    out.append(char(8)).append(kPixels24.mid(3, 27));
    out.append(char(0x80 | 12)).append(kPixels24.mid(30, 3));
    return out;
}

// One run per row of six 16-bit pixels.
QByteArray rowRuns16()
{
    QByteArray out;
    for (int row = 0; row < 5; ++row)
        out.append(char(0x80 | 5)).append(kPixels16.mid(row * 2, 2));
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Files, TgaAgainstPillow,
    ::testing::Values(
        PillowCase{"pillow_rgba", byPillow("RGBA", false, -1), true, true},
        PillowCase{"pillow_rgba_rle_top_left", byPillow("RGBA", true, 1), true, true},
        PillowCase{"pillow_rgb_rle", byPillow("RGB", true, -1), false, true},
        PillowCase{"pillow_grey", byPillow("L", false, 1), false, true},
        PillowCase{"pillow_grey_alpha_rle", byPillow("LA", true, -1), true, true},
        PillowCase{"pillow_palette", byPillow("P", false, -1), false, true},
        PillowCase{"pillow_palette_rle", byPillow("P", true, 1), false, true},
        PillowCase{"magick_rgba", byImageMagick({}), true, true},
        PillowCase{"magick_rle", byImageMagick({"-compress", "RLE"}), true, true},
        PillowCase{"magick_flip", byImageMagick({"-flip"}), true, true},
        PillowCase{"magick_rgb_rle", byImageMagick({"-alpha", "off", "-compress", "RLE"}), false, true},
        PillowCase{"magick_grey", byImageMagick({"-type", "Grayscale"}), false, true},
        PillowCase{"magick_grey_rle", byImageMagick({"-type", "Grayscale", "-compress", "RLE"}), false, true},
        PillowCase{"magick_palette", byImageMagick({"-type", "Palette"}), false, true},
        PillowCase{"magick_palette_rle_flip", byImageMagick({"-type", "Palette", "-compress", "RLE", "-flip"}), false,
                   true},
        PillowCase{"magick_16_bits", byImageMagick({"-depth", "5"}), true, false},
        PillowCase{"hand_right_to_left_bottom", byHand(tga({2, 6, 5, 24, 0x10, kPixels24})), false, true},
        PillowCase{"hand_right_to_left_top", byHand(tga({2, 6, 5, 24, 0x30, kPixels24})), false, true},
        PillowCase{"hand_16_bits_rle", byHand(tga({10, 6, 5, 16, 0x01, rowRuns16()})), true, false},
        PillowCase{"hand_16_bits_no_attribute_bits", byHand(tga({2, 6, 5, 16, 0, kPixels16})), false, true},
        PillowCase{"hand_16_bit_map_from_index_3",
                   byHand(tga({1, 6, 5, 8, 0x20, indices(30, 3, 9, 3, 1), 16, 3, randomBytes(9 * 2, 4)})), false,
                   true}),
    [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// What Pillow does not read, against the plain file of the same pixels (read right above)

// 30 indices into a map of 11 entries: a run of 10, a raw packet of 11, a run of 9.
const QByteArray kPalettePackets = bytes({0x80 | 9, 1, 10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0x80 | 8, 2});
const QByteArray kMap11 = randomBytes(11 * 3, 5);

TEST(TgaDecoder, packetsAcrossRowsAndSkippedPartsReadLikeThePlainFile)
{
    const QByteArray plainPixels = kPixels24.left(3).repeated(8) + kPixels24.mid(3, 27) + kPixels24.mid(30, 3).repeated(13);
    const QByteArray plainIndices = bytes({1}).repeated(10) + bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
                                    + bytes({2}).repeated(9);
    struct Pair
    {
        const char *name;
        QByteArray file, plain;
    };
    const Pair pairs[] = {
        {"true-colour packets across rows", tga({10, 6, 5, 24, 0x20, rlePixels24()}),
         tga({2, 6, 5, 24, 0x20, plainPixels})},
        {"colour-map packets across rows, with an image id", tga({9, 6, 5, 8, 0, kPalettePackets, 24, 0, kMap11, "id"}),
         tga({1, 6, 5, 8, 0, plainIndices, 24, 0, kMap11})},
        {"true colour with a colour map to skip and a footer",
         withFooter(tga({2, 6, 5, 24, 0, kPixels24, 24, 0, randomBytes(4 * 3, 6)}), 0), tga({2, 6, 5, 24, 0, kPixels24})},
    };
    for (const Pair &pair : pairs) {
        const QImage plain = decodeTga(pair.plain, "plain.tga");
        const QImage image = decodeTga(pair.file, "file.tga");
        EXPECT_EQ(image, plain) << pair.name;
        EXPECT_EQ(image.format(), plain.format()) << pair.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Kinds Pillow does not read, worked out by hand

struct HandCase
{
    const char *name;
    QByteArray file;
    QImage::Format format;
    QList<QRgb> pixels;  // row by row from the top left
};

void PrintTo(const HandCase &c, std::ostream *os) { *os << c.name; }

class TgaByHand : public ::testing::TestWithParam<HandCase> {};

TEST_P(TgaByHand, decodesToTheWorkedPixels)
{
    const HandCase c = GetParam();
    const QImage image = decodeTga(c.file, "hand.tga");
    EXPECT_EQ(image.format(), c.format);
    ASSERT_EQ(qsizetype(image.width()) * image.height(), c.pixels.size());
    for (int i = 0; i < c.pixels.size(); ++i)
        EXPECT_EQ(image.pixel(i % image.width(), i / image.width()), c.pixels[i]) << "pixel " << i;
}

const QByteArray kArgb2x1 = bytes({64, 32, 16, 128, 10, 20, 30, 0});  // blue, green, red, alpha

INSTANTIATE_TEST_SUITE_P(
    Files, TgaByHand,
    ::testing::Values(
        // 15 bits have no attribute bit: the top bit is ignored.
        HandCase{"true_colour_15_bits", tga({2, 2, 1, 15, 0x20, le16(0x8000 | 31 << 10) + le16(16 << 5 | 1)}),
                 QImage::Format_RGB32, {0xFFFF0000, 0xFF008308}},
        HandCase{"true_colour_16_bits_attribute_alpha", tga({2, 2, 1, 16, 0x21, le16(0x8000 | 31) + le16(31 << 5)}),
                 QImage::Format_ARGB32, {0xFF0000FF, 0x0000FF00}},
        HandCase{"true_colour_32_bits_without_attribute_bits", tga({2, 2, 1, 32, 0x20, kArgb2x1}),
                 QImage::Format_RGB32, {0xFF102040, 0xFF1E140A}},
        HandCase{"grey_alpha", tga({3, 2, 1, 16, 0x28, bytes({200, 100, 7, 255})}), QImage::Format_ARGB32,
                 {0x64C8C8C8, 0xFF070707}},
        HandCase{"map_15_bits_16_bit_index", tga({1, 2, 1, 16, 0x20, le16(300) + le16(301), 15, 300,
                                                  le16(0x8000 | 31 << 10) + le16(31)}),
                 QImage::Format_RGB32, {0xFFFF0000, 0xFF0000FF}},
        HandCase{"map_32_bits_with_alpha", tga({1, 2, 1, 8, 0x28, bytes({1, 0}), 32, 0, kArgb2x1}),
                 QImage::Format_ARGB32, {0x001E140A, 0x80102040}},
        HandCase{"map_16_bits_attribute_alpha",
                 tga({9, 3, 1, 8, 0x21, bytes({0x80 | 1, 0, 0, 1}), 16, 0, le16(31 << 10) + le16(0x8000 | 31)}),
                 QImage::Format_ARGB32, {0x00FF0000, 0x00FF0000, 0xFF0000FF}},
        HandCase{"extension_says_alpha", withFooter(tga({2, 2, 1, 32, 0x28, kArgb2x1}), 3), QImage::Format_ARGB32,
                 {0x80102040, 0x001E140A}},
        // Each colour times 255 / 128, rounded: 16 -> 32, 32 -> 64, 64 -> 128.
        HandCase{"extension_says_premultiplied", withFooter(tga({2, 2, 1, 32, 0x28, kArgb2x1}), 4),
                 QImage::Format_ARGB32, {0x80204080, 0x00000000}},
        HandCase{"extension_says_undefined_attribute_data", withFooter(tga({2, 2, 1, 32, 0x28, kArgb2x1}), 2),
                 QImage::Format_RGB32, {0xFF102040, 0xFF1E140A}},
        HandCase{"zeroed_extension_against_the_header", withFooter(tga({2, 2, 1, 32, 0x28, kArgb2x1}), 0),
                 QImage::Format_ARGB32, {0x80102040, 0x001E140A}},
        HandCase{"footer_without_extension_area", withFooter(tga({2, 2, 1, 32, 0x28, kArgb2x1}), -1),
                 QImage::Format_ARGB32, {0x80102040, 0x001E140A}},
        HandCase{"extension_offset_outside_the_file",
                 [] {
                     QByteArray f = withFooter(tga({2, 2, 1, 32, 0x28, kArgb2x1}), 4);
                     qToLittleEndian(quint32(0x7FFFFFF0), f.data() + f.size() - 26);
                     return f;
                 }(),
                 QImage::Format_ARGB32, {0x80102040, 0x001E140A}}),
    [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Hostile and unsupported files

struct RefusedCase
{
    const char *name;
    QByteArray file;
    const char *message;  // after "bad.tga: "
};

void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.name; }

class TgaRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(TgaRefused, withAClearMessage)
{
    const RefusedCase c = GetParam();
    EXPECT_EQ(errorMessage([&] { decodeTga(c.file, "bad.tga"); }), QString("bad.tga: ") + c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TgaRefused,
    ::testing::Values(
        RefusedCase{"shorter_than_a_header", QByteArray(17, '\0'), "Failed to decode TGA data"},
        RefusedCase{"no_image_data", tga({0, 1, 1, 24}), "Failed to decode TGA data"},
        RefusedCase{"unknown_type", tga({32, 1, 1, 8}), "Failed to decode TGA data"},
        RefusedCase{"one_bit_grey", tga({3, 8, 1, 1, 0, bytes({0x55})}), "Failed to decode TGA data"},
        RefusedCase{"colour_mapped_without_map", tga({1, 1, 1, 8, 0, bytes({0})}), "Failed to decode TGA data"},
        RefusedCase{"map_of_12_bit_entries", tga({1, 1, 1, 8, 0, bytes({0}), 12, 0, bytes({0, 0})}),
                    "Failed to decode TGA data"},
        RefusedCase{"zero_width", tga({2, 0, 3, 24}), "Illegal image size 0 x 3"},
        RefusedCase{"zero_height", tga({10, 3, 0, 24}), "Illegal image size 3 x 0"},
        RefusedCase{"over_the_limit", tga({10, 65535, 65535, 32, 0, bytes({0xFF, 0, 0, 0, 0})}),
                    "Illegal image size 65535 x 65535"},
        // Within the limit, but 40 bytes cannot hold 2^28 pixels even in full runs: refused
        // before a gigabyte is allocated.
        RefusedCase{"run_length_bomb", tga({10, 16384, 16384, 24, 0, QByteArray(40, char(0xFF))}),
                    "Illegal image data (the file ends before the image does)"},
        RefusedCase{"raw_data_short", tga({2, 6, 5, 24, 0, kPixels24.left(89)}),
                    "Illegal image data (the file ends before the image does)"},
        RefusedCase{"run_past_the_image", tga({10, 2, 2, 24, 0, bytes({0x80 | 4, 1, 2, 3})}),
                    "Illegal run-length packet (it runs past the end of the image)"},
        RefusedCase{"raw_packet_past_the_image", tga({10, 2, 1, 8 * 3, 0, bytes({2, 1, 2, 3, 4, 5, 6, 7, 8, 9})}),
                    "Illegal run-length packet (it runs past the end of the image)"},
        RefusedCase{"raw_packet_past_the_file",
                    tga({11, 16, 1, 8, 0, bytes({0x80 | 7, 1}) + bytes({7, 1, 2, 3, 4, 5, 6})}),
                    "Illegal image data (the file ends before the image does)"},
        RefusedCase{"packets_stop_short", tga({11, 16, 1, 8, 0, bytes({0x80 | 7, 1, 0x80 | 6, 2})}),
                    "Illegal image data (the file ends before the image does)"},
        RefusedCase{"index_beyond_the_map", tga({1, 2, 1, 8, 0, bytes({4, 6}), 24, 4, randomBytes(6, 7)}),
                    "Illegal colour-map index 6"},
        RefusedCase{"index_below_the_first_entry", tga({9, 2, 1, 8, 0, bytes({0x80 | 1, 3}), 24, 4, randomBytes(6, 7)}),
                    "Illegal colour-map index 3"},
        RefusedCase{"map_past_the_file",
                    tga({1, 1, 1, 8, 0, bytes({0}), 32, 0, QByteArray(4, '\0')}).replace(5, 2, le16(1000))
                        + QByteArray(100, '\0'),
                    "Illegal colour map (the file ends inside it)"},
        RefusedCase{"id_past_the_file", tga({2, 1, 1, 24}).replace(0, 1, QByteArray(1, char(200))) + bytes({1, 2, 3}),
                    "Illegal image data (the file ends before the image does)"}),
    [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Smoke run of the fuzz target: mutated files are decoded or refused with an Error, never read
// out of bounds (the sanitizer build turns a stray read into a failure).

// The fuzz target: one input, decoded as a file named "fuzz.tga".
static void tgaDecoderFuzzOne(const QByteArray &input)
{
    try {
        const QImage image = decodeTga(input, "fuzz.tga");
        // What decodes has the size its header states.
        ASSERT_GE(input.size(), 18);
        EXPECT_EQ(image.width(), qFromLittleEndian<quint16>(input.constData() + 12));
        EXPECT_EQ(image.height(), qFromLittleEndian<quint16>(input.constData() + 14));
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().startsWith("fuzz.tga: ")) << e.message().toStdString();
    }
}

TEST(TgaDecoderFuzzSmoke, mutatedFilesAreDecodedOrRefused)
{
    const QList<QByteArray> seeds = {
        QtUniversalImageLoader::encodeTga(imagetest::noiseImage(9, 4, 3, QImage::Format_ARGB32)),
        tga({10, 6, 5, 24, 0x20, rlePixels24()}),
        tga({9, 6, 5, 8, 0x10, kPalettePackets, 24, 0, kMap11}),
        tga({1, 2, 1, 16, 0x20, le16(300) + le16(301), 15, 300, le16(0x8000 | 31 << 10) + le16(31)}),
        withFooter(tga({11, 4, 4, 16, 0x28, bytes({0x80 | 15, 9, 200})}), 4),
    };
    std::mt19937 rng(20261214);
    for (const QByteArray &seed : seeds)
        for (int i = 0; i < 600; ++i) {
            QByteArray input = seed;
            const int edits = 1 + int(rng() % 4);
            for (int e = 0; e < edits; ++e) {
                const qsizetype at = qsizetype(rng() % quint32(input.size()));
                switch (rng() % 4) {
                case 0: input[at] = char(rng()); break;
                case 1: input[at] = char(input[at] ^ (1 << (rng() % 8))); break;
                case 2: input.truncate(at + 1); break;
                default: input.insert(at, char(rng())); break;
                }
            }
            tgaDecoderFuzzOne(input);
        }
}

} // namespace tgadecoder_tests
