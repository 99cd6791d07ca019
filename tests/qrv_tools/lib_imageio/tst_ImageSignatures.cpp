// The format a file's first bytes name, which Qt's reader is told so that it asks that format's
// decoder alone: checked against the bytes Qt's own writers make, and against files whose name
// says another format or whose bytes name none, which must read as what they are.
#include "ImageTestUtils.h"
#include "common/TestUtils.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"
#include "qrv_tools/lib_imageio/ImageSignatures.h"
#include "qrv_tools/lib_imageio/QtImageReading.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using namespace QtUniversalImageLoader;

namespace {

std::string nameOf(const char *format)
{
    return format ? format : "nothing";
}

struct Bytes
{
    const char *name;
    QByteArray data;
    const char *format;
};

void PrintTo(const Bytes &c, std::ostream *os)
{
    *os << c.name;
}

class SignatureOfBytes : public ::testing::TestWithParam<Bytes>
{
};

TEST_P(SignatureOfBytes, namesTheFormat)
{
    EXPECT_EQ(nameOf(formatOfSignature(GetParam().data)), nameOf(GetParam().format));
}

INSTANTIATE_TEST_SUITE_P(
    FirstBytes, SignatureOfBytes,
    ::testing::Values(Bytes{"gif87", "GIF87a\x01\x01", "gif"}, Bytes{"gif89", "GIF89a\x01\x01", "gif"},
                      Bytes{"tiffBigEndian", QByteArray("MM\0*\0\0\0\x08", 8), "tiff"},
                      Bytes{"bigTiff", QByteArray("II+\0\x08\0\0\0", 8), "tiff"},
                      Bytes{"cursor", QByteArray("\0\0\2\0\1\0", 6), "cur"},
                      Bytes{"mng", QByteArray("\x8aMNG\r\n\x1a\n", 8), "mng"},
                      Bytes{"asciiBitmap", "P1\n1 1\n0\n", "pbm"},
                      // A RIFF file that holds no WebP image (a sound).
                      Bytes{"wave", QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16), nullptr},
                      Bytes{"cutPngSignature", QByteArray("\x89PNG\r\n", 6), nullptr},
                      Bytes{"empty", QByteArray(), nullptr},
                      Bytes{"svg", "<?xml version=\"1.0\"?><svg/>", nullptr},
                      Bytes{"unknownNetpbm", "P7\nWIDTH 1\n", nullptr}),
    [](const ::testing::TestParamInfo<Bytes> &info) { return std::string(info.param.name); });

struct Encoded
{
    const char *writer; // Qt's writer that makes the bytes
    const char *format; // what the bytes name; null for none
    const char *misnamed; // a suffix that says another format
};

void PrintTo(const Encoded &c, std::ostream *os)
{
    *os << c.writer;
}

class SignatureOfWrittenImage : public ::testing::TestWithParam<Encoded>
{
protected:
    QTemporaryDir dir;
};

TEST_P(SignatureOfWrittenImage, namesTheFormatAndTheImageReadsWhateverItsName)
{
    const Encoded &c = GetParam();
    if (!QImageWriter::supportedImageFormats().contains(c.writer))
        GTEST_SKIP() << "Qt cannot write " << c.writer << " here";
    const QImage image = imagetest::noiseImage(16, 16, 3, QImage::Format_RGB32);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buffer, c.writer).write(image));

    EXPECT_EQ(nameOf(formatOfSignature(data)), nameOf(c.format));
    EXPECT_EQ(readWithQt(data).size(), image.size());

    // The name plays no part: the bytes are read as what they are.
    const QString file = dir.filePath(QStringLiteral("image.") + QLatin1String(c.misnamed));
    testutils::writeFile(file, data);
    ReadInfo info;
    EXPECT_EQ(ImageLoader::instance()->read(file, QString(), &info).size(), image.size());
    EXPECT_EQ(info.format, c.misnamed);
}

INSTANTIATE_TEST_SUITE_P(QtWriters, SignatureOfWrittenImage,
                         ::testing::Values(Encoded{"png", "png", "jpg"}, Encoded{"jpeg", "jpeg", "png"},
                                           Encoded{"bmp", "bmp", "gif"}, Encoded{"tiff", "tiff", "png"},
                                           Encoded{"webp", "webp", "png"}, Encoded{"ico", "ico", "bmp"},
                                           Encoded{"icns", "icns", "png"}, Encoded{"pbm", "pbm", "png"},
                                           Encoded{"pgm", "pgm", "png"}, Encoded{"ppm", "ppm", "png"},
                                           // Formats whose bytes name nothing: Qt looks at them all.
                                           Encoded{"xpm", nullptr, "png"}, Encoded{"xbm", nullptr, "bmp"},
                                           Encoded{"wbmp", nullptr, "png"}),
                         [](const ::testing::TestParamInfo<Encoded> &info) { return std::string(info.param.writer); });

} // namespace
