// Texture containers written through the image registry and read back by our readers and by
// independent tools (astcenc, ImageMagick, Pillow, gunzip, Python checks of KTX2 and pvr.ccz).

#include "ImageTestUtils.h"
#include "common/TestUtils.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/lib_imageio/GKtxTexture.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"
#include "qrv_tools/lib_imageio/PvrTexLibContainers.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/GPvrTexture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>

#include <gtest/gtest.h>

namespace gputexture_tests {

using namespace QtUniversalImageLoader;
using imagetest::errorMessage;

// Largest per-channel difference between two images of the same size.
int maxChannelError(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    if (x.size() != y.size())
        return 1000;
    int worst = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            worst = std::max({worst, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                          qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

QImage opaque(const QImage &image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(x, y, out.pixel(x, y) | 0xFF000000u);
    return out;
}

WriteOptions optionsFor(TexturePixelFormat format, int quality = 0, bool flip = false)
{
    WriteOptions options;
    options.pixelFormat = format;
    options.quality = quality;
    options.flip = flip;
    return options;
}

class GpuTextureFiles : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    void write(const QString &name, const QString &format, const QImage &image, const WriteOptions &options)
    {
        ImageLoader::instance()->write(path(name), format, image, options);
    }
    QImage read(const QString &name, const QString &key = QString(), ReadInfo *info = nullptr)
    {
        return ImageLoader::instance()->read(path(name), key, info);
    }
    QTemporaryDir dir;
};

struct RoundTripCase
{
    const char *format;
    TexturePixelFormat pixelFormat;
    int tolerance;  // largest channel error allowed after decoding
    bool dropsAlpha;
    bool keepsOrientation = true;  // DDS and .astc files cannot record a flip
};

void PrintTo(const RoundTripCase &c, std::ostream *os)
{
    *os << c.format << "/" << int(c.pixelFormat);
}

class ContainerRoundTrip : public GpuTextureFiles, public ::testing::WithParamInterface<RoundTripCase>
{
};

// Odd sizes: partial blocks and KTX 1 row padding both show.
TEST_P(ContainerRoundTrip, readsBackWhatWasWrittenFlippedOrNot)
{
    const RoundTripCase c = GetParam();
    QImage image = imagetest::noiseImage(21, 13, 11, QImage::Format_ARGB32, true);
    if (c.dropsAlpha)
        image = opaque(image);
    for (bool flip : {false, true}) {
        const QString name = QStringLiteral("sheet%1.%2").arg(flip).arg(QLatin1String(c.format));
        write(name, QLatin1String(c.format), image, optionsFor(c.pixelFormat, 1, flip));
        ReadInfo info;
        const QImage back = read(name, QString(), &info);
        ASSERT_EQ(back.size(), image.size()) << name.toStdString();
        const QImage expected = flip && !c.keepsOrientation ? image.mirrored(false, true) : image;
        EXPECT_LE(maxChannelError(back, expected), c.tolerance) << name.toStdString();
        EXPECT_EQ(info.format, QLatin1String(c.format));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ContainerRoundTrip,
    ::testing::Values(RoundTripCase{"pvr", TexturePixelFormat::RGBA8888, 0, false},
                      RoundTripCase{"pvr", TexturePixelFormat::BGRA8888, 0, false},
                      RoundTripCase{"pvr", TexturePixelFormat::RGB888, 0, true},
                      RoundTripCase{"pvr", TexturePixelFormat::RGB565, 7, true},
                      RoundTripCase{"pvr", TexturePixelFormat::RGBA4444, 17, false},
                      RoundTripCase{"pvr.gz", TexturePixelFormat::RGBA5551, 255, false},
                      RoundTripCase{"pvr.ccz", TexturePixelFormat::DXT5, 40, false},
                      RoundTripCase{"pvr", TexturePixelFormat::ASTC_6x5, 40, false},
                      RoundTripCase{"dds", TexturePixelFormat::RGBA8888, 0, false, false},
                      RoundTripCase{"dds", TexturePixelFormat::DXT1, 40, true, false},
                      RoundTripCase{"dds", TexturePixelFormat::DXT5, 40, false, false},
                      RoundTripCase{"ktx", TexturePixelFormat::RGBA8888, 0, false},
                      RoundTripCase{"ktx", TexturePixelFormat::RGB888, 0, true},
                      RoundTripCase{"ktx", TexturePixelFormat::DXT1, 40, true},
                      RoundTripCase{"ktx", TexturePixelFormat::ASTC_4x4, 40, false},
                      RoundTripCase{"ktx2", TexturePixelFormat::RGBA8888, 0, false},
                      RoundTripCase{"ktx2", TexturePixelFormat::RGB565, 7, true},
                      RoundTripCase{"ktx2", TexturePixelFormat::DXT5, 40, false},
                      RoundTripCase{"ktx2", TexturePixelFormat::ASTC_8x8, 60, false},
                      RoundTripCase{"zktx", TexturePixelFormat::RGBA8888, 0, false},
                      RoundTripCase{"zktx", TexturePixelFormat::ASTC_5x4, 40, false},
                      RoundTripCase{"astc", TexturePixelFormat::ASTC_10x5, 60, false, false},
                      RoundTripCase{"astc", TexturePixelFormat::ASTC_4x4, 40, false, false}));

TEST_F(GpuTextureFiles, alphaFormatsKeepAlphaAndGrey)
{
    QImage image(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, qRgba(x * 50, x * 50, x * 50, 40 + y * 70));
    write("la.pvr", "pvr", image, optionsFor(TexturePixelFormat::ALPHA_INTENSITY));
    EXPECT_EQ(read("la.pvr"), image);
    write("a.pvr", "pvr", image, optionsFor(TexturePixelFormat::ALPHA));
    const QImage alpha = read("a.pvr");
    EXPECT_EQ(qAlpha(alpha.pixel(4, 2)), 180);
    EXPECT_EQ(qRed(alpha.pixel(4, 2)), 0);
}

TEST_F(GpuTextureFiles, premultipliedAndOrientationAreRecorded)
{
    const QImage image = imagetest::noiseImage(8, 4, 2, QImage::Format_ARGB32);
    WriteOptions options = optionsFor(TexturePixelFormat::RGBA8888, 0, true);
    options.premultipliedAlpha = true;
    write("p.pvr", "pvr", image, options);
    const QByteArray pvr = testutils::readFile(path("p.pvr"));
    EXPECT_EQ(qFromLittleEndian<quint32>(pvr.constData() + 4), 2u);  // premultiplied flag
    // Metadata: owner "PVR\3", key 3 (orientation), 3 bytes {0, 1, 0}.
    EXPECT_EQ(qFromLittleEndian<quint32>(pvr.constData() + 48), 15u);
    EXPECT_EQ(pvr.mid(52, 4), QByteArray("PVR\x03", 4));
    EXPECT_EQ(pvr.mid(64, 3), QByteArray("\0\1\0", 3));
    // The rows are stored bottom-up; reading turns them upright again.
    const QRgb bottom = image.pixel(0, 3);
    const char firstStored[4] = {char(qRed(bottom)), char(qGreen(bottom)), char(qBlue(bottom)),
                                 char(qAlpha(bottom))};
    EXPECT_EQ(pvr.mid(67, 4), QByteArray(firstStored, 4));
    EXPECT_EQ(read("p.pvr"), image);

    write("p.ktx", "ktx", image, options);
    const QByteArray ktx = testutils::readFile(path("p.ktx"));
    EXPECT_TRUE(ktx.contains(QByteArray("KTXpremultipliedAlpha\0\1\0\0\0", 26)));
    EXPECT_TRUE(ktx.contains(QByteArray("KTXorientation\0S=r,T=u\0", 23)));
    EXPECT_EQ(maxChannelError(read("p.ktx"), image), 0);
}

TEST_F(GpuTextureFiles, unknownAndMissingCodecsFailClearly)
{
    const QImage image = imagetest::noiseImage(8, 8, 1, QImage::Format_ARGB32);
    EXPECT_EQ(errorMessage([&] { write("x.pvr", "pvr", image, optionsFor(TexturePixelFormat(99))); }),
              "Unknown texture pixel format 99");
    EXPECT_EQ(errorMessage([&] { write("x.ktx2", "ktx2", image, optionsFor(TexturePixelFormat::ETC1)); }),
              "ETC1 compression is not supported in KTX2 format");
    EXPECT_EQ(errorMessage([&] { write("x.zktx", "zktx", image, optionsFor(TexturePixelFormat::BASISU_ETC1S)); }),
              "Basis Universal compression requires KTX2 format");
    EXPECT_EQ(errorMessage([&] { write("x.astc", "astc", image, optionsFor(TexturePixelFormat::ETC2_RGBA)); }),
              "Unknown ASTC block dimension in toAstcBlockDimension");
    EXPECT_EQ(errorMessage([&] { write("x.dds", "dds", image, optionsFor(TexturePixelFormat::ASTC_4x4)); }),
              "Pixel format ASTC_4x4 can not be stored in a DDS file.");
    // "pvrtc" is read, never written.
    EXPECT_FALSE(ImageLoader::instance()->canWrite("pvrtc"));
    EXPECT_FALSE(ImageLoader::instance()->formatDescriptions(false).contains("pvrtc"));
    EXPECT_EQ(errorMessage([&] { write("x.pvrtc", "pvrtc", image, {}); }),
              "Format 'pvrtc' is only supported for reading.");
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(GpuTextureFiles, suffixesMatchInAnyCase)
{
    const QImage image = imagetest::noiseImage(8, 8, 4, QImage::Format_ARGB32);
    write("Sheet.ASTC", "ASTC", image, optionsFor(TexturePixelFormat::ASTC_4x4));
    EXPECT_EQ(testutils::readFile(path("Sheet.ASTC")).left(4), QByteArray("\x13\xAB\xA1\x5C", 4));
    ReadInfo info;
    EXPECT_EQ(read("Sheet.ASTC", QString(), &info).size(), QSize(8, 8));
    EXPECT_EQ(info.format, "astc");
    write("X.PVR.GZ", "PVR.GZ", image, optionsFor(TexturePixelFormat::RGBA8888));
    EXPECT_EQ(read("X.PVR.GZ", QString(), &info), image);
    EXPECT_EQ(info.format, "pvr.gz");
}

TEST_F(GpuTextureFiles, hostileHeadersAreIllegalNotOutOfBounds)
{
    const QImage image = imagetest::noiseImage(16, 16, 9, QImage::Format_ARGB32);
    write("good.pvr", "pvr", image, optionsFor(TexturePixelFormat::RGBA8888));
    write("good.ktx2", "ktx2", image, optionsFor(TexturePixelFormat::RGBA8888));
    write("good.dds", "dds", image, optionsFor(TexturePixelFormat::DXT1));
    write("good.astc", "astc", image, optionsFor(TexturePixelFormat::ASTC_4x4));
    const QByteArray pvr = testutils::readFile(path("good.pvr"));
    const QByteArray ktx2 = testutils::readFile(path("good.ktx2"));
    const QByteArray dds = testutils::readFile(path("good.dds"));
    const QByteArray astc = testutils::readFile(path("good.astc"));

    auto patched = [](QByteArray bytes, int offset, quint32 value) {
        qToLittleEndian(value, bytes.data() + offset);
        return bytes;
    };
    struct Hostile
    {
        const char *name;
        QByteArray bytes;
    };
    const QList<Hostile> cases = {
        {"short.pvr", pvr.left(40)},
        {"truncated.pvr", pvr.left(pvr.size() - 1)},
        {"huge.pvr", patched(pvr, 28, 0x7FFFFFFF)},
        {"meta.pvr", patched(pvr, 48, 0xFFFFFFF0)},
        {"short.ktx2", ktx2.left(70)},
        {"index.ktx2", patched(ktx2, 80, 0xFFFFFFF0)},
        {"dfd.ktx2", patched(ktx2, 52, 0x7FFFFFFF)},
        {"width.ktx2", patched(ktx2, 20, 70000)},
        {"truncated.dds", dds.left(dds.size() - 8)},
        {"truncated.astc", astc.left(astc.size() - 16)},
        {"huge.astc", patched(astc, 7, 0x00FFFFFF)},
    };
    for (const Hostile &c : cases) {
        testutils::writeFile(path(c.name), c.bytes);
        const QString message = errorMessage([&] { read(c.name); });
        EXPECT_TRUE(message.contains("Illegal") || message.contains("Couldn't load"))
            << c.name << ": " << message.toStdString();
    }
}

TEST_F(GpuTextureFiles, gunzipOfPvrGzGivesAPvrFile)
{
    const QString gunzip = imagetest::tool("gunzip");
    if (gunzip.isEmpty())
        GTEST_SKIP() << "gunzip not installed";
    const QImage image = imagetest::noiseImage(16, 8, 3, QImage::Format_ARGB32);
    write("sheet.pvr.gz", "pvr.gz", image, optionsFor(TexturePixelFormat::RGBA8888));
    QFile::copy(path("sheet.pvr.gz"), path("copy.gz"));
    ASSERT_EQ(imagetest::runTool(gunzip, {path("copy.gz")}).exitCode, 0);
    const QByteArray inner = testutils::readFile(path("copy"));
    EXPECT_TRUE(inner.startsWith(QByteArray("PVR\x03", 4)));
    EXPECT_EQ(inner.size(), 52 + 16 * 8 * 4);
}

TEST_F(GpuTextureFiles, astcencDecompressesOurAstc)
{
    const QString astcenc = imagetest::tool("astcenc");
    if (astcenc.isEmpty())
        GTEST_SKIP() << "astcenc not installed";
    const QImage image = imagetest::noiseImage(37, 19, 5, QImage::Format_ARGB32, true);
    WriteOptions options = optionsFor(TexturePixelFormat::ASTC_6x6, 2);
    options.colourSpace = 1;
    write("sheet.astc", "astc", image, options);
    const auto r = imagetest::runTool(astcenc, {"-dl", path("sheet.astc"), path("decoded.png")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    const QImage decoded(path("decoded.png"));
    EXPECT_EQ(decoded.size(), image.size());
    EXPECT_LE(maxChannelError(decoded, image), 40);
    EXPECT_LE(maxChannelError(decoded, read("sheet.astc")), 1);
}

TEST_F(GpuTextureFiles, independentReadersOpenOurDdsAndTga)
{
    const QString convert = imagetest::tool("convert");
    const QString python = imagetest::pillowPython();
    if (convert.isEmpty() && python.isEmpty())
        GTEST_SKIP() << "neither ImageMagick nor Pillow installed";
    const QImage image = imagetest::noiseImage(32, 16, 8, QImage::Format_ARGB32, true);
    write("dxt1.dds", "dds", opaque(image), optionsFor(TexturePixelFormat::DXT1));
    write("dxt5.dds", "dds", image, optionsFor(TexturePixelFormat::DXT5));
    write("sheet.tga", "tga", image, {});
    for (const QString name : {"dxt1.dds", "dxt5.dds", "sheet.tga"}) {
        const QString png = path(name + ".png");
        if (!python.isEmpty()) {
            const auto r = imagetest::runTool(
                python, {"-c", "import sys; from PIL import Image; im = Image.open(sys.argv[1]); "
                               "im.convert('RGBA').save(sys.argv[2])",
                         path(name), png});
            ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        } else {
            ASSERT_EQ(imagetest::runTool(convert, {path(name), png}).exitCode, 0);
        }
        const QImage decoded(png);
        EXPECT_LE(maxChannelError(decoded, read(name)), 1) << name.toStdString();
        const int tolerance = name.endsWith("tga") ? 0 : 40;
        EXPECT_LE(maxChannelError(decoded, name.startsWith("dxt1") ? opaque(image) : image), tolerance)
            << name.toStdString();
    }
}

// The structure rules of the KTX 2.0 format, checked by a separate Python program that knows
// nothing of our reader.
TEST_F(GpuTextureFiles, ktx2PassesStructureChecks)
{
    const QString python = testutils::python();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 not installed";
    const QImage image = imagetest::noiseImage(19, 10, 6, QImage::Format_ARGB32, true);
    WriteOptions premultiplied = optionsFor(TexturePixelFormat::RGBA8888, 0, true);
    premultiplied.premultipliedAlpha = true;
    write("rgba.ktx2", "ktx2", image, premultiplied);
    write("rgb565.ktx2", "ktx2", opaque(image), optionsFor(TexturePixelFormat::RGB565));
    write("dxt1.ktx2", "ktx2", image, optionsFor(TexturePixelFormat::DXT1));
    write("astc.ktx2", "ktx2", image, optionsFor(TexturePixelFormat::ASTC_5x5));
    GKtxTexture zstd = GKtxTexture::fromImage(image, false, false, true, 2);
    zstd.deflateZstd(10);
    zstd.writeToFile(path("zstd.ktx2"));
    EXPECT_EQ(maxChannelError(read("zstd.ktx2"), image), 0);

    const QString script = testutils::sourcePath(QStringLiteral("tests/qrv_tools/lib_imageio/data/check_ktx2.py"));
    for (const QString name : {"rgba.ktx2", "rgb565.ktx2", "dxt1.ktx2", "astc.ktx2", "zstd.ktx2"}) {
        const auto r = imagetest::runTool(python, {script, path(name)});
        EXPECT_EQ(r.exitCode, 0) << name.toStdString() << ": " << r.out.toStdString() << r.err.toStdString();
    }
}

} // namespace gputexture_tests
