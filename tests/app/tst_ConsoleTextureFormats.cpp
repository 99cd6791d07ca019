// The console program writes every GPU texture container of the settings enumeration; the
// sheets read back through the image registry. Formats whose encoders are still missing fail
// with exit code 10 and a message naming what is missing.

#include "common/TestUtils.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace consoletexture_tests {

const char *const kKey = "00112233445566778899AABBCCDDEEFF";

struct TextureCase
{
    const char *textureFormat;
    const char *pixelFormat;
    const char *extension;
};

void PrintTo(const TextureCase &c, std::ostream *os)
{
    *os << c.textureFormat << "_" << c.pixelFormat;
}

class ConsoleTextures : public ::testing::TestWithParam<TextureCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        QDir(mDir.path()).mkpath("sprites");
        for (int i = 0; i < 3; ++i) {
            QImage image(10 + 6 * i, 12, QImage::Format_ARGB32);
            image.fill(qRgba(40 * i, 200, 90, 255));
            ASSERT_TRUE(image.save(path(QString("sprites/s%1.png").arg(i))));
        }
    }
    QString path(const QString &relative) const { return mDir.filePath(relative); }
    testutils::ProcessResult run(const QStringList &args)
    {
        return testutils::runProgram(testutils::binPath("Mosaicry"), args,
                                     {"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + path("config")},
                                     mDir.path());
    }
    QStringList argsFor(const TextureCase &c, const QString &sheet)
    {
        return {"sprites", "--format", "json", "--data", "out/data.json", "--sheet", sheet,
                "--texture-format", c.textureFormat, "--pixel-format", c.pixelFormat,
                "--size-constraints", "POT"};
    }
    QTemporaryDir mDir;
};

TEST_P(ConsoleTextures, writesTheSheet)
{
    const TextureCase c = GetParam();
    const QString sheet = QString("out/sheet.") + c.extension;
    QStringList args = argsFor(c, sheet);
    if (QString(c.textureFormat) == "pvr3ccz")
        args << "--content-protection" << kKey;
    const auto r = run(args);
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    const QImage back = QtUniversalImageLoader::ImageLoader::instance()->read(path(sheet), kKey);
    EXPECT_FALSE(back.isNull());
    EXPECT_GE(back.width(), 16);
}

INSTANTIATE_TEST_SUITE_P(
    Containers, ConsoleTextures,
    ::testing::Values(TextureCase{"pvr3", "RGBA4444", "pvr"}, TextureCase{"pvr3", "DXT5", "pvr"},
                      TextureCase{"pvr3gz", "RGB565", "pvr.gz"}, TextureCase{"pvr3ccz", "RGBA8888", "pvr.ccz"},
                      TextureCase{"ktx", "ASTC_4x4", "ktx"}, TextureCase{"ktx2", "DXT1", "ktx2"},
                      TextureCase{"zktx", "RGBA8888", "zktx"}, TextureCase{"astc", "ASTC_6x6", "astc"},
                      TextureCase{"dds", "DXT5", "dds"}, TextureCase{"tga", "RGBA8888", "tga"},
                      TextureCase{"pvr3", "PVRTCI_4BPP_RGBA", "pvr"}, TextureCase{"pkm", "ETC1_RGB", "pkm"},
                      TextureCase{"ktx", "ETC2_RGBA", "ktx"}),
    [](const auto &info) {
        return std::string(info.param.textureFormat) + "_" + info.param.pixelFormat;
    });

class ConsoleTextureRefusals : public ConsoleTextures
{
};

TEST_F(ConsoleTextureRefusals, missingEncodersAndBadKeysEndWithExitCodeTen)
{
    struct Refusal
    {
        TextureCase c;
        QStringList extra;
        const char *message;
    };
    const Refusal refusals[] = {
        {{"basis", "BASISU_ETC1S", "basis"}, {}, "Encoding BASISU_ETC1S textures is not supported."},
        {{"pvr3ccz", "RGBA8888", "pvr.ccz"}, {"--content-protection", "1234"},
         "32 hex digits"},
    };
    for (const Refusal &refusal : refusals) {
        const QString sheet = QString("out/refused.") + refusal.c.extension;
        const auto r = run(argsFor(refusal.c, sheet) + refusal.extra);
        EXPECT_EQ(r.exitCode, 10) << refusal.c.textureFormat;
        EXPECT_TRUE((r.out + r.err).contains(refusal.message)) << (r.out + r.err).toStdString();
        EXPECT_FALSE(QFile::exists(path(sheet))) << refusal.c.textureFormat;
    }
}

} // namespace consoletexture_tests
