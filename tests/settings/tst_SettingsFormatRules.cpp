// Texture format, pixel format and dithering rules, and the default output file names.

#include "TestFormats.h"

#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

using TF = SettingsBase::TextureFormat;
using OF = SettingsBase::OutputFormat;
using DT = SettingsBase::DitherType;

struct SwitchCase
{
    const char *name;
    TF fromTexture;
    OF fromPixels;
    DT fromDither;
    TF toTexture;
    OF expectedPixels;
    DT expectedDither;
};

void PrintTo(const SwitchCase &c, std::ostream *os) { *os << c.name; }

class TextureFormatSwitch : public testing::TestWithParam<SwitchCase> {};

TEST_P(TextureFormatSwitch, keepsPixelFormatAndDitheringConsistent)
{
    const SwitchCase &c = GetParam();
    Settings settings;
    settings.setTextureFormat(c.fromTexture);
    settings.setOutputFormat(c.fromPixels);
    settings.setDitherType(c.fromDither);
    ASSERT_EQ(settings.outputFormat(), c.fromPixels);

    settings.setTextureFormat(c.toTexture);
    EXPECT_EQ(settings.textureFormat(), c.toTexture);
    EXPECT_EQ(settings.outputFormat(), c.expectedPixels);
    EXPECT_EQ(settings.ditherType(), c.expectedDither);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TextureFormatSwitch,
    testing::Values(
        SwitchCase{"pngToJpgDropsAlpha", TF::png, OF::RGBA8888, DT::NearestNeighbour, TF::jpg, OF::RGB888, DT::NearestNeighbour},
        SwitchCase{"reducedToPng8", TF::png, OF::RGBA4444, DT::FloydSteinberg, TF::png8, OF::RGBA8888, DT::PngQuantHigh},
        SwitchCase{"png8LinearBecomesQuantLow", TF::png, OF::RGBA8888, DT::Linear, TF::png8, OF::RGBA8888, DT::PngQuantLow},
        SwitchCase{"rgbToTgaGainsAlpha", TF::png, OF::RGB888, DT::NearestNeighbour, TF::tga, OF::RGBA8888, DT::NearestNeighbour},
        SwitchCase{"png8RgbToPng", TF::png8, OF::RGB888, DT::PngQuantLow, TF::png, OF::RGBA8888, DT::PngQuantLow},
        SwitchCase{"anythingToPkm", TF::png, OF::RGBA4444, DT::NearestNeighbour, TF::pkm, OF::ETC1_RGB, DT::NearestNeighbour},
        SwitchCase{"ktxEtc1ToKtx2", TF::ktx, OF::ETC1_RGB, DT::NearestNeighbour, TF::ktx2, OF::RGBA8888, DT::NearestNeighbour},
        SwitchCase{"pvrKeepsPvrtc", TF::pvr3, OF::PVRTCI_4BPP_RGBA, DT::NearestNeighbour, TF::pvr3ccz, OF::PVRTCI_4BPP_RGBA, DT::NearestNeighbour},
        SwitchCase{"toAstc", TF::png, OF::RGBA8888, DT::NearestNeighbour, TF::astc, OF::ASTC_4x4, DT::NearestNeighbour},
        SwitchCase{"toBasis", TF::png, OF::RGBA8888, DT::NearestNeighbour, TF::basis, OF::BASISU_ETC1S, DT::NearestNeighbour}),
    [](const testing::TestParamInfo<SwitchCase> &info) { return std::string(info.param.name); });

TEST(TextureFormatRules, sameFormatChangesNothing)
{
    Settings settings;
    settings.setTextureFileName(GFileName(QStringLiteral("/out/sheet.jpg")));
    settings.setDitherType(SettingsBase::PngQuantHigh);
    settings.setChanged(false, "test");
    settings.setTextureFormat(SettingsBase::png);
    EXPECT_EQ(settings.textureFileName().path(), QStringLiteral("/out/sheet.jpg"));
    EXPECT_EQ(settings.ditherType(), SettingsBase::PngQuantHigh);
    EXPECT_FALSE(settings.isChanged());
}

TEST(TextureFormatRules, textureFileNameFollowsTheFormat)
{
    Settings settings;
    settings.setTextureFileName(GFileName(QStringLiteral("/out/sheet.png")));
    settings.setTextureFormat(SettingsBase::jpg);
    EXPECT_EQ(settings.textureFileName().path(), QStringLiteral("/out/sheet.jpg"));
    settings.setTextureFormat(SettingsBase::pvr3ccz);
    EXPECT_EQ(settings.textureFileName().path(), QStringLiteral("/out/sheet.pvr.ccz"));
    settings.setTextureFormat(SettingsBase::png);
    settings.setTextureFormat(SettingsBase::png8);
    EXPECT_EQ(settings.textureFileName().path(), QStringLiteral("/out/sheet.png"));
}

TEST(TextureFormatRules, notificationsArriveWhenTheOuterBatchCloses)
{
    Settings settings;
    settings.setOutputFormat(SettingsBase::RGBA4444);
    QStringList origins;
    QObject::connect(&settings, &GSerializable::propertyChanged, [&](const QString &origin) { origins << origin; });
    settings.setTextureFormat(SettingsBase::png8);
    EXPECT_EQ(origins, QStringList{"bulk: Settings::setTextureFormat"});
}

TEST(PixelFormatRules, fallsBackToFirstAllowedAndKeepsConstraints)
{
    Settings settings;
    settings.algorithmSettings()->setSizeConstraints(AlgorithmSettings::AnySize);
    settings.setOutputFormat(SettingsBase::RGBA4444);
    settings.setOutputFormat(SettingsBase::PVRTCI_4BPP_RGBA);
    EXPECT_EQ(settings.outputFormat(), SettingsBase::RGBA8888);
    EXPECT_EQ(settings.algorithmSettings()->sizeConstraints(), AlgorithmSettings::AnySize);

    settings.setTextureFormat(SettingsBase::pvr3);
    settings.setOutputFormat(SettingsBase::PVRTCI_4BPP_RGBA);
    EXPECT_EQ(settings.outputFormat(), SettingsBase::PVRTCI_4BPP_RGBA);
    EXPECT_EQ(settings.algorithmSettings()->sizeConstraints(), AlgorithmSettings::POT);
}

TEST(PixelFormatRules, reducedColoursTurnQuantisationIntoDithering)
{
    Settings settings;
    settings.setDitherType(SettingsBase::PngQuantMedium);
    settings.setOutputFormat(SettingsBase::RGBA4444);
    EXPECT_EQ(settings.ditherType(), SettingsBase::FloydSteinberg);
    settings.setOutputFormat(SettingsBase::RGBA8888);
    settings.setDitherType(SettingsBase::PngQuantLow);
    settings.setOutputFormat(SettingsBase::RGB565);
    EXPECT_EQ(settings.ditherType(), SettingsBase::Linear);
}

TEST(PixelFormatRules, availableFormatsAndDitherTypes)
{
    Settings settings;
    EXPECT_EQ(settings.availableOutputFormats().size(), 9);
    EXPECT_TRUE(settings.availableDitherTypes().isEmpty());
    EXPECT_FALSE(settings.supportsDithering());
    settings.setTextureFormat(SettingsBase::pvr3);
    // Every pixel format but RGBA5555, which no texture container can hold.
    EXPECT_EQ(settings.availableOutputFormats().size(), 36);
    EXPECT_FALSE(settings.availableOutputFormats().contains(OF::RGBA5555));
    settings.setOutputFormat(SettingsBase::ETC2_RGBA);
    EXPECT_FALSE(settings.supportsDithering());
    for (const TF format : {TF::ktx, TF::ktx2}) {
        settings.setTextureFormat(format);
        const auto formats = settings.availableOutputFormats();
        EXPECT_EQ(formats.size(), 27);
        EXPECT_TRUE(std::is_sorted(formats.begin(), formats.end()));
        EXPECT_EQ(formats.contains(OF::ETC1_RGB), format == TF::ktx);
        EXPECT_EQ(formats.contains(OF::BASISU_UASTC), format == TF::ktx2);
    }
    settings.setTextureFormat(SettingsBase::jpg);
    EXPECT_EQ(settings.availableOutputFormats(), (QList<OF>{OF::RGB888, OF::RGB565, OF::ALPHA}));
    EXPECT_FALSE(settings.textureFormatSupportsAlpha());
    settings.setTextureFormat(SettingsBase::png8);
    EXPECT_EQ(settings.availableDitherTypes(), (QList<DT>{DT::PngQuantLow, DT::PngQuantMedium, DT::PngQuantHigh}));
    EXPECT_TRUE(settings.isPngTextureFormat());
}

struct DefaultNameCase
{
    const char *name;
    const char *format;
    const char *dataFile;
    int variants;
    SettingsBase::MultiPackMode multiPack;
    const char *expected;
};

void PrintTo(const DefaultNameCase &c, std::ostream *os) { *os << c.name; }

class DefaultTextureFileName : public testing::TestWithParam<DefaultNameCase> {};

TEST_P(DefaultTextureFileName, derivesFromTheMainDataFile)
{
    const DefaultNameCase &c = GetParam();
    testFormat(QString::fromLatin1(c.format));
    Settings settings;
    settings.setDataFormat(QString::fromLatin1(c.format));
    settings.setDataFileNameOfType(QStringLiteral("data"), QString::fromUtf8(c.dataFile));
    for (int i = 1; i < c.variants; ++i)
        settings.autoSDSettings()->append(AutoSDSettingsPtr::create(nullptr));
    settings.setMultiPackMode(c.multiPack);
    EXPECT_EQ(settings.defaultTextureFileName(), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Names, DefaultTextureFileName,
    testing::Values(
        DefaultNameCase{"plain", "test-plist", "out/sheet.plist", 1, SettingsBase::MultiPackOff, "out/sheet.png"},
        DefaultNameCase{"manualAndVariants", "test-plist", "out/sheet.plist", 2, SettingsBase::MultiPackManual, "out/sheet-{n}{v}.png"},
        DefaultNameCase{"auto", "test-plist", "out/sheet.plist", 1, SettingsBase::MultiPackAuto, "out/sheet.png"},
        DefaultNameCase{"separateBase", "test-separate", "out/sheet.json", 1, SettingsBase::MultiPackOff, "out/sheet-texture.png"},
        DefaultNameCase{"variantPresent", "test-plist", "out/sheet{v}.plist", 2, SettingsBase::MultiPackOff, "out/sheet{v}.png"},
        DefaultNameCase{"sheetPresent", "test-plist", "out/sheet{n1}.plist", 1, SettingsBase::MultiPackManual, "out/sheet{n1}.png"},
        DefaultNameCase{"empty", "test-plist", "", 2, SettingsBase::MultiPackManual, ""},
        // No sheet is made among the devices: a name from a device takes the working folder.
        DefaultNameCase{"deviceData", "test-plist", "/dev/null", 1, SettingsBase::MultiPackOff, "null.png"},
        DefaultNameCase{"dataInDev", "test-plist", "/dev/mosaicry-none.plist", 1, SettingsBase::MultiPackOff,
                        "mosaicry-none.png"}),
    [](const testing::TestParamInfo<DefaultNameCase> &info) { return std::string(info.param.name); });

TEST(DefaultNormalMapFileName, goesInFrontOfTheWholeExtensionOfTheFileName)
{
    testFormat(QStringLiteral("test-plist"));
    Settings settings;
    settings.setDataFormat(QStringLiteral("test-plist"));
    EXPECT_TRUE(settings.defaultNormalMapFileName().isEmpty());

    settings.setDataFileNameOfType(QStringLiteral("data"), QStringLiteral("out/sheet.plist"));
    EXPECT_EQ(settings.defaultNormalMapFileName(), QStringLiteral("out/sheet_n.png"));

    settings.setTextureFormat(SettingsBase::pvr3ccz);
    settings.setTextureFileName(GFileName(QStringLiteral("out/sheet.pvr.ccz")));
    EXPECT_EQ(settings.defaultNormalMapFileName(), QStringLiteral("out/sheet_n.pvr.ccz"));

    settings.setTextureFileName(GFileName(QStringLiteral("my.folder/sheet.png")));
    EXPECT_EQ(settings.defaultNormalMapFileName(), QStringLiteral("my.folder/sheet_n.png"));
    settings.setTextureFileName(GFileName(QStringLiteral("my.folder/sheet")));
    EXPECT_EQ(settings.defaultNormalMapFileName(), QStringLiteral("my.folder/sheet_n"));
}

// The normal-map sheet goes beside the sheet when that is a pipe in an ordinary folder; only a
// sheet in a device folder sends it to the working folder, with the texture format's extension
// ("/dev/null" has none to keep).
TEST(DefaultNormalMapFileName, liesBesideThePipeButNeverAmongTheDevices)
{
    testFormat(QStringLiteral("test-plist"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("o")));
    const QString pipe = dir.filePath(QStringLiteral("o/a.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct
    {
        QString sheet;
        QString expected;
    } cases[] = {{pipe, dir.filePath(QStringLiteral("o/a_n.png"))},
                 {QStringLiteral("/dev/null"), QStringLiteral("null_n.png")},
                 {QStringLiteral("/dev/stdout"), QStringLiteral("stdout_n.png")},
                 {QStringLiteral("/dev/fd/1"), QStringLiteral("1_n.png")},
                 {QStringLiteral("/dev/mosaicry-none.png"), QStringLiteral("mosaicry-none_n.png")}};
    for (const auto &c : cases) {
        Settings settings;
        settings.setDataFormat(QStringLiteral("test-plist"));
        settings.setDataFileNameOfType(QStringLiteral("data"), QStringLiteral("out/sheet.plist"));
        settings.setTextureFileName(GFileName(c.sheet));
        EXPECT_EQ(settings.defaultNormalMapFileName(), c.expected) << c.sheet.toStdString();
    }
    Settings webp;
    webp.setDataFormat(QStringLiteral("test-plist"));
    webp.setTextureFormat(SettingsBase::webp);
    webp.setTextureFileName(GFileName(QStringLiteral("/dev/null")));
    EXPECT_EQ(webp.defaultNormalMapFileName(), QStringLiteral("null_n.webp"));
}

} // namespace
