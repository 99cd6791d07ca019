/*
 * Tests the band-parallel PNG encoder by encoding images into memory and checking the bytes it
 * writes. It parses the chunk structure, inflates IDAT data with zlib, and decodes the result
 * again with Qt, and with pngcheck and Pillow when they are installed. Every test goes through the
 * encoder's constructor, which encodes at once and reports failure by throwing. The tests cover
 * the band layout of the IDAT chunks, identical output for any thread count, palette and pHYs
 * chunks, refusal of unsupported images and levels, and device write failures.
 */
#include "ImageTestUtils.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/WorkerPool.h"
#include "qrv_tools/lib_imageio/PngEncoder.h"

#include <QBuffer>
#include <QColorSpace>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

using namespace QtUniversalImageLoader;
using imagetest::bigEndian32;
using imagetest::pngChunks;

namespace {

using imagetest::errorMessage;

// Constructing the temporary PngEncoder does the whole encode into the QBuffer, so the returned
// bytes are the complete file; level 9 and thread count 0 are the defaults used by most tests.
QByteArray encode(const QImage &image, int level = 9, int threads = 0)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PngEncoder(PngEncoderOptions{level, threads, 0}, image, &buffer);
    return bytes;
}

// Joins the payloads of all IDAT chunks in file order into one zlib stream, and stores how many
// chunks there were through count when it is given.
QByteArray idatOf(const QByteArray &png, int *count = nullptr)
{
    QByteArray all;
    int n = 0;
    for (const auto &c : pngChunks(png))
        if (c.type == "IDAT") {
            all += c.data;
            ++n;
        }
    if (count)
        *count = n;
    return all;
}

// One band-layout case: the image size and the number of IDAT chunks the encoder must emit for it.
struct LayoutCase
{
    const char *name;
    int width;
    int height;
    int idatChunks;
};
// gtest prints a case by its name instead of dumping the struct's bytes.
void PrintTo(const LayoutCase &c, std::ostream *os) { *os << c.name; }

class PngBandLayout : public ::testing::TestWithParam<LayoutCase> {};

// Bands of about 2 MiB: every band is one IDAT chunk, and the joined stream decodes to the
// image again (Qt's decoder checks the Adler-32 and every band joint).
TEST_P(PngBandLayout, oneIdatPerBandAndDecodesExactly)
{
    const LayoutCase &c = GetParam();
    const QImage image = imagetest::noiseImage(c.width, c.height, 11, QImage::Format_ARGB32, true);
    const QByteArray png = encode(image);
    int chunks = 0;
    const QByteArray idat = idatOf(png, &chunks);
    EXPECT_EQ(chunks, c.idatChunks);
    EXPECT_EQ(idat.left(2), QByteArray("\x78\xDA", 2));
    QImage back;
    ASSERT_TRUE(back.loadFromData(png, "PNG"));
    EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), image);
}

// The counts assume 4 bytes per pixel plus a filter byte per row. Width 1024 gives 4097-byte rows,
// and 2 MiB / 4097 gives 511 full rows per band, so 2048 rows make 5 bands. Width 300 gives
// 1201-byte rows, so 1746 rows per band and 3 bands for 4000 rows. A single 2.4 MB row still forms
// one band.
INSTANTIATE_TEST_SUITE_P(
    Cases, PngBandLayout,
    ::testing::Values(LayoutCase{"square100", 100, 100, 1},
                      LayoutCase{"fiveBandsOfRows511", 1024, 2048, 5},
                      LayoutCase{"rowLongerThanBand", 600000, 1, 1},
                      LayoutCase{"partialLastBand", 300, 4000, 3}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PngEncoder, sameBytesForEveryThreadCount)
{
    // Five bands, so every thread count keeps several in flight.
    const QImage image = imagetest::noiseImage(800, 3000, 5, QImage::Format_ARGB32, true);
    // The single-threaded result is the reference; 8, 0 and 3 threads must reproduce it byte for
    // byte.
    const QByteArray one = encode(image, 6, 1);
    EXPECT_EQ(encode(image, 6, 8), one);
    EXPECT_EQ(encode(image, 6, 0), one);
    EXPECT_EQ(encode(image, 6, 3), one);
}

TEST(PngEncoder, everyFormatRoundTripsThroughPillowAndPngcheck)
{
    QTemporaryDir dir;
    const QImage source = imagetest::noiseImage(301, 157, 3, QImage::Format_ARGB32);
    const QList<QImage::Format> formats{QImage::Format_RGB32, QImage::Format_RGB888,
                                        QImage::Format_RGBX8888, QImage::Format_ARGB32,
                                        QImage::Format_ARGB32_Premultiplied,
                                        QImage::Format_RGBA8888,
                                        QImage::Format_RGBA8888_Premultiplied};
    const QString pngcheck = imagetest::tool("pngcheck");
    const QString python = imagetest::pillowPython();
    for (QImage::Format format : formats) {
        const QImage image = source.convertToFormat(format);
        const QByteArray png = encode(image, 6);
        QImage back;
        ASSERT_TRUE(back.loadFromData(png, "PNG")) << format;
        EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32),
                  image.convertToFormat(QImage::Format_ARGB32)) << format;
        // One file per format, named after the format's enum value, so a failing tool run points
        // at the format.
        const QString file = dir.filePath(QString("f%1.png").arg(int(format)));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png);
        f.close();
        if (!pngcheck.isEmpty()) {
            EXPECT_EQ(imagetest::runTool(pngcheck, {"-q", file}).exitCode, 0) << format;
        }
        if (!python.isEmpty()) {
            // Pillow's own decoder: the first pixel's RGBA as it reads it.
            const auto r = imagetest::runTool(python, {"-c", "import sys;from PIL import Image;"
                "im=Image.open(sys.argv[1]).convert('RGBA');print(im.size, im.getpixel((300,156)))", file});
            const QRgb p = image.convertToFormat(QImage::Format_ARGB32).pixel(300, 156);
            EXPECT_EQ(r.out.trimmed(), QString("(301, 157) (%1, %2, %3, %4)")
                                           .arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p)).arg(qAlpha(p)));
        }
    }
    // The skip comes after the loop, so the Qt round trip still runs for every format and the skip
    // only reports the missing tools.
    if (pngcheck.isEmpty() || python.isEmpty())
        GTEST_SKIP() << "pngcheck or Pillow not installed";
}

TEST(PngEncoder, paletteWithTransparencyAndOpaquePalette)
{
    QImage image(5, 3, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 0, 0), qRgb(0, 255, 0), qRgba(0, 0, 0, 0), qRgb(0, 0, 255)});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.scanLine(y)[x] = uchar((x + y) % 4);
    QByteArray png = encode(image);
    QHash<QByteArray, QByteArray> chunks;
    for (const auto &c : pngChunks(png))
        chunks.insert(c.type, c.data);
    // Four colour-table entries at 3 bytes each.
    EXPECT_EQ(chunks.value("PLTE").size(), 12);
    // Alpha per palette entry: entries 0 and 1 are opaque, entry 2 is fully transparent, and the
    // opaque last entry is left out of the chunk.
    EXPECT_EQ(chunks.value("tRNS"), QByteArray("\xff\xff\x00", 3));
    // IHDR byte 9 is the PNG colour type; 3 means indexed colour.
    EXPECT_EQ(uchar(chunks.value("IHDR").at(9)), 3);
    // Palette rows are never filtered.
    QByteArray raw(3 * 6, 0);
    uLongf rawLen = uLongf(raw.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef *>(raw.data()), &rawLen,
                         reinterpret_cast<const Bytef *>(chunks.value("IDAT").constData()),
                         uLong(chunks.value("IDAT").size())), Z_OK);
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(raw.at(y * 6), 0);
    QImage back;
    ASSERT_TRUE(back.loadFromData(png, "PNG"));
    // Pixel (2,0) has index (2 + 0) % 4 = 2, the transparent entry, so it decodes to 0.
    EXPECT_EQ(back.pixel(2, 0), 0u);

    // With every entry opaque, the encoder writes no tRNS chunk at all.
    image.setColor(2, qRgb(1, 2, 3));
    png = encode(image);
    EXPECT_FALSE(imagetest::chunkTypes(png).contains("tRNS"));
}

TEST(PngEncoder, physCarriesDotsPerMetre)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(1000);
    for (const auto &c : pngChunks(encode(image))) {
        if (c.type == "pHYs") {
            EXPECT_EQ(bigEndian32(c.data, 0), 2835u);
            EXPECT_EQ(bigEndian32(c.data, 4), 1000u);
            EXPECT_EQ(c.data.at(8), 1);
        }
    }
    // The pHYs chunk goes between IHDR and IDAT, and no other ancillary chunk is written for a
    // plain image.
    EXPECT_EQ(imagetest::chunkTypes(encode(image)),
              QStringList({"IHDR", "pHYs", "IDAT", "IEND"}));
}

TEST(PngEncoder, fastPathOnlyForPlainImages)
{
    QImage plain(4, 4, QImage::Format_ARGB32);
    EXPECT_TRUE(pngEncoderHasFastPath(plain));
    QImage grey(4, 4, QImage::Format_Indexed8);
    grey.setColorTable({qRgb(0, 0, 0), qRgb(1, 1, 1)});
    QImage text = plain;
    text.setText("Title", "x");
    QImage space = plain;
    space.setColorSpace(QColorSpace::SRgb);
    QImage offset = plain;
    offset.setOffset(QPoint(1, 0));
    // A palette image, text, a colour space, an offset, a 1-bit format and a null image each rule
    // out the fast path, and the encoder then throws instead of writing.
    for (const QImage &image : {grey, text, space, offset, QImage(4, 4, QImage::Format_Mono), QImage()}) {
        EXPECT_FALSE(pngEncoderHasFastPath(image)) << image.format();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_EQ(errorMessage([&] { PngEncoder({9, 0, 0}, image, &buffer); }),
                  "PngEncoder: image has no fast path");
    }
}

TEST(PngEncoder, badLevelFailsBeforeWriting)
{
    // Levels above 9 and below 0 are rejected before any byte reaches the device.
    for (int level : {10, -1}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_EQ(errorMessage([&] { PngEncoder({level, 0, 0}, QImage(4, 4, QImage::Format_ARGB32), &buffer); }),
                  "PNG compression error");
        EXPECT_TRUE(bytes.isEmpty());
    }
}

// Accepts a fixed number of bytes, then refuses.
class LimitedDevice : public QIODevice
{
public:
    // The device opens itself for writing, and it refuses a whole write that would pass the limit
    // rather than accepting part of it.
    explicit LimitedDevice(qint64 limit) : mLimit(limit) { open(QIODevice::WriteOnly); }
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 len) override
    {
        if (mWritten + len > mLimit) {
            setErrorString("disk full");
            return -1;
        }
        mWritten += len;
        return len;
    }

private:
    qint64 mLimit;
    qint64 mWritten = 0;
};

TEST(PngEncoder, refusedWritesAreErrorsAndLeaveNoTaskRunning)
{
    const QImage image = imagetest::noiseImage(1024, 4096, 2, QImage::Format_ARGB32, true);
    // Limit 0 fails on the very first write. Limit 40000 accepts some output first, so the failure
    // comes while later bands may still be compressing.
    for (qint64 limit : {0, 40000}) {
        LimitedDevice device(limit);
        EXPECT_EQ(errorMessage([&] { PngEncoder({9, 0, 0}, image, &device); }),
                  "Failed to write file: disk full");
    }
    // Bands still in flight were cancelled or finished before the encoder returned.
    EXPECT_TRUE(pngThreadPool()->waitForDone(10000));
}

} // namespace
