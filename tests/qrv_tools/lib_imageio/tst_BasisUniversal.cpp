#include "ImageTestUtils.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/lib_imageio/BasisFile.h"
#include "qrv_tools/lib_imageio/BasisUniversalTool.h"
#include "qrv_tools/lib_imageio/GKtxTexture.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"
#include "qrv_tools/lib_imageio/PvrTexLibContainers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>

namespace basisu_tests {

using QtUniversalImageLoader::TexturePixelFormat;

// A gradient with a hard-edged square and an alpha ramp.
QImage basisTestImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool square = x > w / 3 && x < 2 * w / 3 && y > h / 4 && y < 3 * h / 4;
            image.setPixelColor(x, y, QColor(square ? 220 : x * 255 / w, square ? 30 : y * 255 / h,
                                             square ? 50 : 128, x < w / 4 ? 255 : 128 + x * 127 / w));
        }
    return image;
}

double basisPsnr(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int i = 0; i < x.width() * 4; ++i) {
            const double d = double(x.constScanLine(row)[i]) - double(y.constScanLine(row)[i]);
            sum += d * d;
        }
    return sum == 0 ? 99 : 10 * std::log10(255.0 * 255.0 * x.width() * x.height() * 4 / sum);
}

bool encoderInstalled()
{
    try {
        BasisUniversalTool::executable();
        return true;
    } catch (const Error &) {
        return false;
    }
}

class BasisUniversal : public ::testing::Test
{
protected:
    void TearDown() override { BasisUniversalTool::setExecutableOverride(QString()); }
    QString path(const QString &name) const { return QDir(mDir.path()).filePath(name); }

    QTemporaryDir mDir;
};

struct BasisCase
{
    const char *name;
    TexturePixelFormat format;
    int quality;
    double minPsnr;
};

class BasisRoundTrip : public BasisUniversal, public ::testing::WithParamInterface<BasisCase> {};

TEST_P(BasisRoundTrip, basisFileAndKtx2ComeBackCloseToTheSource)
{
    if (!encoderInstalled())
        GTEST_SKIP() << "the Basis Universal encoder is not installed (scripts/setup.sh)";
    const BasisCase c = GetParam();
    const QImage image = basisTestImage(30, 17);
    QtUniversalImageLoader::WriteOptions options;
    options.pixelFormat = c.format;
    options.quality = c.quality;
    QtUniversalImageLoader::BasisFileWriter().write(path("a.basis"), image, "basis", options);
    QFile file(path("a.basis"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("sB"));
    QtUniversalImageLoader::ReadInfo info;
    const QImage back = QtUniversalImageLoader::BasisFileReader().read(path("a.basis"), QString(), &info);
    EXPECT_EQ(info.format, "basis");
    ASSERT_EQ(back.size(), image.size());
    EXPECT_GE(basisPsnr(image, back), c.minPsnr);

    // The same in KTX2, flipped: the orientation key survives the encoder and reading turns
    // the rows upright again.
    GKtxTexture texture = GKtxTexture::fromImage(image, true, false, true, 2);
    texture.compressBasis(c.format, unsigned(c.quality));
    const QByteArray ktx2 = texture.writeToMemory();
    const GKtxTexture loaded = GKtxTexture::fromMemory(ktx2);
    EXPECT_EQ(loaded.file().value("KTXorientation"), QByteArray("ru", 3));
    EXPECT_EQ(loaded.file().supercompression, c.format == TexturePixelFormat::BASISU_UASTC
                                                  ? GpuTexture::KtxSupercompressionZstd
                                                  : GpuTexture::KtxSupercompressionBasisLz);
    EXPECT_TRUE(loaded.isUncompressed());
    const QImage fromKtx2 = loaded.toImage();
    ASSERT_EQ(fromKtx2.size(), image.size());
    EXPECT_GE(basisPsnr(image, fromKtx2), c.minPsnr);
}

INSTANTIATE_TEST_SUITE_P(Codecs, BasisRoundTrip,
                         ::testing::Values(BasisCase{"etc1s", TexturePixelFormat::BASISU_ETC1S, 2, 20},
                                           BasisCase{"uastc", TexturePixelFormat::BASISU_UASTC, 0, 30}),
                         [](const auto &info) { return std::string(info.param.name); });

struct PvrBasisCase
{
    const char *name;
    const char *format;
    TexturePixelFormat pixelFormat;
    quint64 pvrCode;
    double minPsnr;
};

class PvrBasisRoundTrip : public BasisUniversal, public ::testing::WithParamInterface<PvrBasisCase> {};

// The PVR containers carry the encoder's .basis file as their data; flipped sheets come back
// upright, and a protected file needs its key.
TEST_P(PvrBasisRoundTrip, pvrContainersCarryBasisData)
{
    if (!encoderInstalled())
        GTEST_SKIP() << "the Basis Universal encoder is not installed (scripts/setup.sh)";
    const PvrBasisCase c = GetParam();
    const QString key = QStringLiteral("00112233445566778899aabbccddeeff");
    const QImage image = basisTestImage(30, 17);
    auto *loader = QtUniversalImageLoader::ImageLoader::instance();
    for (bool flip : {false, true}) {
        const QString file = path(QStringLiteral("sheet%1.%2").arg(flip).arg(QLatin1String(c.format)));
        QtUniversalImageLoader::WriteOptions options;
        options.pixelFormat = c.pixelFormat;
        options.quality = 2;
        options.flip = flip;
        options.key = key;
        loader->write(file, QLatin1String(c.format), image, options);
        QtUniversalImageLoader::ReadInfo info;
        const QImage back = loader->read(file, key, &info);
        EXPECT_EQ(info.format, QLatin1String(c.format));
        ASSERT_EQ(back.size(), image.size());
        EXPECT_GE(basisPsnr(image, back), c.minPsnr) << file.toStdString();
    }

    // The plain container names the format and holds a .basis file right after its header.
    if (QLatin1String(c.format) == QLatin1String("pvr")) {
        QFile file(path("sheet0.pvr"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(qFromLittleEndian<quint64>(bytes.constData() + 8), c.pvrCode);
        EXPECT_TRUE(bytes.mid(52).startsWith("sB"));
    }
    if (QLatin1String(c.format) == QLatin1String("pvr.ccz")) {
        EXPECT_THROW(loader->read(path("sheet0.pvr.ccz"), QString(), nullptr),
                     QtUniversalImageLoader::EncryptedPvrError);
        EXPECT_THROW(loader->read(path("sheet0.pvr.ccz"), QStringLiteral("ffeeddccbbaa99887766554433221100"), nullptr),
                     QtUniversalImageLoader::EncryptedPvrError);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Containers, PvrBasisRoundTrip,
    ::testing::Values(PvrBasisCase{"pvr_etc1s", "pvr", TexturePixelFormat::BASISU_ETC1S, 51, 20},
                      PvrBasisCase{"pvr_uastc", "pvr", TexturePixelFormat::BASISU_UASTC, 52, 30},
                      PvrBasisCase{"pvrgz_etc1s", "pvr.gz", TexturePixelFormat::BASISU_ETC1S, 51, 20},
                      PvrBasisCase{"pvrccz_uastc", "pvr.ccz", TexturePixelFormat::BASISU_UASTC, 52, 30}),
    [](const auto &info) { return std::string(info.param.name); });

// A header that promises Basis data but carries none, or something else, is refused by name.
TEST_F(BasisUniversal, brokenBasisDataInPvrIsRefusedByName)
{
    QByteArray header(52, '\0');
    qToLittleEndian<quint32>(0x03525650, header.data());
    qToLittleEndian<quint64>(52, header.data() + 8);
    qToLittleEndian<quint32>(4, header.data() + 24);
    qToLittleEndian<quint32>(4, header.data() + 28);
    for (quint32 field : {32, 36, 40, 44})
        qToLittleEndian<quint32>(1, header.data() + field);
    auto *loader = QtUniversalImageLoader::ImageLoader::instance();
    const struct
    {
        const char *name;
        QByteArray data;
        const char *message;
    } rows[] = {
        {"empty.pvr", QByteArray(), "Illegal texture data size"},
        {"other.pvr", QByteArray(100, 'x'), "Invalid Basis Universal data"},
    };
    for (const auto &row : rows) {
        QFile file(path(row.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(header + row.data);
        file.close();
        const QString message = imagetest::errorMessage([&] { loader->read(path(row.name), QString(), nullptr); });
        EXPECT_TRUE(message.startsWith(path(row.name))) << message.toStdString();
        EXPECT_TRUE(message.contains(row.message)) << message.toStdString();
    }
}

TEST_F(BasisUniversal, flippedBasisFileHoldsTheMirroredImage)
{
    if (!encoderInstalled())
        GTEST_SKIP() << "the Basis Universal encoder is not installed (scripts/setup.sh)";
    const QImage image = basisTestImage(16, 16);
    QtUniversalImageLoader::WriteOptions options;
    options.pixelFormat = TexturePixelFormat::BASISU_UASTC;
    options.flip = true;
    QtUniversalImageLoader::BasisFileWriter().write(path("f.basis"), image, "basis", options);
    const QImage back = QtUniversalImageLoader::BasisFileReader().read(path("f.basis"), QString(), nullptr);
    EXPECT_GT(basisPsnr(image.mirrored(false, true), back), basisPsnr(image, back) + 6);
}

// A stand-in encoder that records its arguments and writes a minimal output file, so the
// settings' mapping onto the encoder's options is seen as the encoder sees it.
QString fakeEncoder(const QString &dir)
{
    const QString script = QDir(dir).filePath("fake-basisu");
    QFile file(script);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + QFile::encodeName(dir) + "/args.txt\"\n"
               "printf 'sB' > out.basis\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return script;
}

TEST_F(BasisUniversal, settingsMapOntoTheEncoderArguments)
{
    struct Row
    {
        TexturePixelFormat format;
        int quality;
        int colourSpace;
        QStringList expected;
    };
    const Row rows[] = {
        {TexturePixelFormat::BASISU_ETC1S, 9, 2, {"-q", "128"}},
        {TexturePixelFormat::BASISU_ETC1S, 0, 1, {"-q", "1", "-linear"}},
        {TexturePixelFormat::BASISU_ETC1S, 4, 2, {"-q", "255"}},
        {TexturePixelFormat::BASISU_UASTC, 9, 2, {"-uastc", "-uastc_level", "2"}},
        {TexturePixelFormat::BASISU_UASTC, 4, 2, {"-uastc", "-uastc_level", "4"}},
    };
    BasisUniversalTool::setExecutableOverride(fakeEncoder(mDir.path()));
    for (const Row &row : rows) {
        QtUniversalImageLoader::WriteOptions options;
        options.pixelFormat = row.format;
        options.quality = row.quality;
        options.colourSpace = row.colourSpace;
        QtUniversalImageLoader::BasisFileWriter().write(path("m.basis"), basisTestImage(8, 8), "basis", options);
        QFile args(path("args.txt"));
        ASSERT_TRUE(args.open(QIODevice::ReadOnly));
        const QStringList got = QString::fromUtf8(args.readAll()).split('\n', Qt::SkipEmptyParts);
        const QStringList expected = QStringList{"-file", "in.png", "-output_file", "out.basis"}
                                     + row.expected + QStringList{"-no_multithreading"};
        EXPECT_EQ(got, expected) << row.quality;
    }
}

TEST_F(BasisUniversal, missingEncoderIsNamedAndNothingIsWritten)
{
    const QString missing = path("no-such-folder/basisu");
    BasisUniversalTool::setExecutableOverride(missing);
    QtUniversalImageLoader::WriteOptions options;
    options.pixelFormat = TexturePixelFormat::BASISU_ETC1S;
    const QString write = imagetest::errorMessage([&] {
        QtUniversalImageLoader::BasisFileWriter().write(path("x.basis"), basisTestImage(8, 8), "basis", options);
    });
    EXPECT_TRUE(write.startsWith(path("x.basis") + ": Basis Universal is not available")) << write.toStdString();
    EXPECT_TRUE(write.contains(missing)) << write.toStdString();
    EXPECT_FALSE(QFile::exists(path("x.basis")));

    GKtxTexture texture = GKtxTexture::fromImage(basisTestImage(8, 8), false, false, true, 2);
    const QString ktx2 = imagetest::errorMessage([&] { texture.compressBasis(TexturePixelFormat::BASISU_UASTC, 2); });
    EXPECT_TRUE(ktx2.startsWith("Failed to compress Basis Universal: Basis Universal is not available"))
        << ktx2.toStdString();

    QFile file(path("y.basis"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("sB") + QByteArray(100, '\0'));
    file.close();
    const QString read = imagetest::errorMessage(
        [&] { QtUniversalImageLoader::BasisFileReader().read(path("y.basis"), QString(), nullptr); });
    EXPECT_TRUE(read.startsWith(path("y.basis") + ": Failed to transcode image: Basis Universal is not available"))
        << read.toStdString();
}

TEST_F(BasisUniversal, anEncoderThatCannotStartIsNamedWithTheReason)
{
    // Executable, but its interpreter does not exist: the start itself fails.
    const QString script = path("broken-basisu");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/no/such/interpreter\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    BasisUniversalTool::setExecutableOverride(script);
    QtUniversalImageLoader::WriteOptions options;
    options.pixelFormat = TexturePixelFormat::BASISU_ETC1S;
    const QString message = imagetest::errorMessage([&] {
        QtUniversalImageLoader::BasisFileWriter().write(path("x.basis"), basisTestImage(8, 8), "basis", options);
    });
    EXPECT_TRUE(message.contains("The Basis Universal encoder " + script + " could not be started ("))
        << message.toStdString();
    EXPECT_FALSE(message.contains("%")) << message.toStdString();
    EXPECT_FALSE(QFile::exists(path("x.basis")));
}

TEST_F(BasisUniversal, unreadableFilesAreRefusedByName)
{
    QFile file(path("short.basis"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("sB0123");
    file.close();
    EXPECT_EQ(imagetest::errorMessage([&] {
                  QtUniversalImageLoader::BasisFileReader().read(path("short.basis"), QString(), nullptr);
              }),
              path("short.basis") + ": Invalid .basis file header");
    EXPECT_EQ(imagetest::errorMessage([&] {
                  QtUniversalImageLoader::BasisFileReader().read(path("none.basis"), QString(), nullptr);
              }),
              path("none.basis") + ": Failed to open file for reading");
}

} // namespace basisu_tests
