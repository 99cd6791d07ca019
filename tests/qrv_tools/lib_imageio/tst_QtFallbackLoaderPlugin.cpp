#include "ImageTestUtils.h"
#include "common/TestUtils.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"
#include "qrv_tools/lib_imageio/TGALoaderPlugin.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace QtUniversalImageLoader;

namespace {

using imagetest::withQuality;

using imagetest::errorMessage;

class QtFallback : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    ImageLoader *loader = ImageLoader::instance();
    QTemporaryDir dir;
};

TEST_F(QtFallback, describesOnlyWhatItClaimed)
{
    const ImageLoaderPlugin *fallback = loader->findPlugin(".jpeg", true, true);
    ASSERT_EQ(fallback->name(), "qt-fallback");
    const QMap<QString, QString> formats = fallback->formats();
    EXPECT_EQ(formats.value("jpeg"), "Joint Photographic Experts Group");
    EXPECT_FALSE(formats.contains("webp"));
    for (auto it = formats.cbegin(); it != formats.cend(); ++it)
        EXPECT_TRUE(fallback->suffixes().contains(it.key())) << it.key().toStdString();
}

TEST_F(QtFallback, readsBmpGifTiffJpeg)
{
    const QImage image = imagetest::noiseImage(12, 7, 9, QImage::Format_RGB32);
    for (const char *format : {"bmp", "tiff", "jpeg"}) {
        const QString file = path(QString("a.") + format);
        loader->write(file, format, image, withQuality(95));
        ReadInfo info;
        EXPECT_EQ(loader->read(file, {}, &info).size(), image.size()) << format;
        EXPECT_EQ(info.format, format);
    }
    ASSERT_TRUE(image.save(path("a.gif"), "PNG"));  // content decides, not the name
    EXPECT_EQ(loader->read(path("a.gif"), {}).size(), image.size());

    const QString convert = imagetest::tool("convert");
    if (convert.isEmpty())
        GTEST_SKIP() << "ImageMagick convert not installed";
    ASSERT_EQ(imagetest::runTool(convert, {path("a.bmp"), path("real.gif")}).exitCode, 0);
    ReadInfo info;
    EXPECT_EQ(loader->read(path("real.gif"), {}, &info).size(), image.size());
    EXPECT_EQ(info.format, "gif");
}

TEST_F(QtFallback, tiffIsLzwCompressedTifIsNot)
{
    const QString identify = imagetest::tool("identify");
    if (identify.isEmpty())
        GTEST_SKIP() << "ImageMagick identify not installed";
    const QImage image = imagetest::noiseImage(32, 32, 4, QImage::Format_ARGB32, true);
    loader->write(path("a.tiff"), "tiff", image, {});
    loader->write(path("b.tif"), "tif", image, {});
    EXPECT_EQ(imagetest::runTool(identify, {"-format", "%C", path("a.tiff")}).out, "LZW");
    EXPECT_NE(imagetest::runTool(identify, {"-format", "%C", path("b.tif")}).out, "LZW");
}

TEST_F(QtFallback, failuresNameTheFileAndKeepOldContent)
{
    EXPECT_EQ(errorMessage([&] { loader->read(path("missing.bmp"), {}); }),
              "Failed to open file: " + path("missing.bmp"));
    testutils::writeFile(path("empty.jpg"), "");
    EXPECT_EQ(errorMessage([&] { loader->read(path("empty.jpg"), {}); }),
              "Failed to load image: " + path("empty.jpg"));

    const QImage image(4, 4, QImage::Format_ARGB32);
    EXPECT_EQ(errorMessage([&] { loader->write(path("no/dir/a.bmp"), "bmp", image, {}); }),
              path("no/dir/a.bmp") + ": Failed to write file");
    EXPECT_FALSE(QFileInfo::exists(path("no")));
    // Qt reads GIF but cannot write it: the old file stays.
    testutils::writeFile(path("keep.gif"), "old");
    EXPECT_EQ(errorMessage([&] { loader->write(path("keep.gif"), "gif", image, {}); }),
              path("keep.gif") + ": Failed to write file");
    EXPECT_EQ(testutils::readFile(path("keep.gif")), "old");
}

// libpng reserves a chunk's claimed length before it reads the chunk: a file of a few hundred
// bytes claiming a text chunk of over a gigabyte cost that much memory before Qt failed it.
TEST_F(QtFallback, aPngChunkRunningPastTheEndIsRefusedBeforeDecoding)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(imagetest::noiseImage(6, 5, 3, QImage::Format_ARGB32).save(&buffer, "PNG"));
    const QByteArray iend = QByteArray::fromHex("0000000049454e44ae426082");
    ASSERT_TRUE(png.endsWith(iend));
    const QByteArray body = png.chopped(iend.size());

    // Content decides, so a PNG under another name is checked too.
    testutils::writeFile(path("claims.gif"), body + QByteArray::fromHex("474526ff") + "tEXtComment");
    EXPECT_EQ(errorMessage([&] { loader->read(path("claims.gif"), {}); }),
              path("claims.gif") + ": Broken PNG file: chunk tEXt runs past the end of the file");
    testutils::writeFile(path("cut.png"), png.chopped(1));
    EXPECT_EQ(errorMessage([&] { loader->read(path("cut.png"), {}); }),
              path("cut.png") + ": Broken PNG file: chunk IEND runs past the end of the file");

    // Whatever follows the end chunk is not a chunk and is not checked.
    testutils::writeFile(path("trailing.png"), png + QByteArray::fromHex("7fffffff") + "junk");
    EXPECT_EQ(loader->read(path("trailing.png"), {}).size(), QSize(6, 5));
}

// TGA files carry no signature, and the usual uncompressed true-colour one starts with the bytes
// of a cursor's header: under another suffix Qt's cursor decoder took it and failed it, and none of
// Qt's decoders took one that starts otherwise.
TEST_F(QtFallback, aTgaFileUnderAnotherSuffixReadsAsTga)
{
    const QImage image = imagetest::noiseImage(7, 5, 2, QImage::Format_ARGB32);
    const QByteArray plain = encodeTga(image);
    ASSERT_TRUE(plain.startsWith(QByteArray("\0\0\2\0", 4)));
    // Grey, run-length coded: one packet repeats the value 0x40 over all 35 pixels.
    const QByteArray runs = QByteArray::fromHex("00000b000000000000000000070005000820" "a240");
    QImage grey(7, 5, QImage::Format_RGB32);
    grey.fill(qRgb(0x40, 0x40, 0x40));

    const auto read = [&](const QString &name, const QByteArray &file) {
        testutils::writeFile(name, file);
        try {
            return loader->read(name, {});
        } catch (const Error &e) {
            ADD_FAILURE() << e.fullMessage().toStdString();
            return QImage();
        }
    };
    for (const char *suffix : {"png", "bmp", "cur", "jpg"}) {
        EXPECT_EQ(read(path(QStringLiteral("plain.") + QLatin1String(suffix)), plain), image) << suffix;
        EXPECT_EQ(read(path(QStringLiteral("coded.") + QLatin1String(suffix)), runs).convertToFormat(QImage::Format_RGB32),
                  grey)
            << suffix;
    }
    // A broken one is still only a file that failed to load.
    testutils::writeFile(path("cut.png"), plain.chopped(30));
    EXPECT_EQ(errorMessage([&] { loader->read(path("cut.png"), {}); }), "Failed to load image: " + path("cut.png"));
}

} // namespace
