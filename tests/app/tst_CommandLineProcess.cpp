#include "app/CommandLineParser.h"
#include "app/ConsoleOutput.h"
#include "app/EnumOptionValues.h"
#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/core/Error.h"
#include "settings/AlgorithmBasicSettings.h"
#include "settings/AlgorithmMaxRectsSettings.h"
#include "settings/AlgorithmSettings.h"
#include "settings/AutoSDSettings.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/ContentProtection.h"
#include "settings/ExporterProperties.h"
#include "settings/ExporterProperty.h"
#include "settings/ProjectController.h"
#include "settings/Settings.h"
#include "settings/SettingsReaderWriter.h"
#include "settings/SpriteSettings.h"
#include "settings/StringList.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

using SB = SettingsBaseEnums;

class RecordingConsole : public IConsoleOutput
{
public:
    RecordingConsole() : mStream(&mOut) {}
    QTextStream &stream() override { return mStream; }
    void error(const QString &text) override { errors.append(text); }
    void warning(const QString &text) override { warnings.append(text); }
    void message(int, const QString &) override {}
    void setVerbosity(int level) override { verbosity = level; }

    QStringList errors;
    QStringList warnings;
    int verbosity = 2;

private:
    QString mOut;
    QTextStream mStream;
};

// One interpretation as the run sequencer does it: fresh settings whose data format is cocos2d
// (or a loaded project), a fresh parser, process().
struct Interpretation
{
    std::unique_ptr<ProjectController> controller = std::make_unique<ProjectController>();
    RecordingConsole console;
    std::unique_ptr<CommandLineParser> parser;
    QString error;
    int mode = -1;

    SettingsPtr settings() const { return controller->settings(); }
};

std::unique_ptr<Interpretation> interpret(const QStringList &args, int projectFileCount = 0,
                               const std::function<void(Settings &)> &prepare = {})
{
    auto run = std::make_unique<Interpretation>();
    if (projectFileCount == 0)
        run->settings()->setDataFormat(QStringLiteral("cocos2d"));
    if (prepare)
        prepare(*run->settings());
    try {
        run->parser = std::make_unique<CommandLineParser>(QStringList{QStringLiteral("Mosaicry")} + args, &run->console,
                                                          run->controller.get());
        run->mode = run->parser->process(projectFileCount);
    } catch (const Error &e) {
        run->error = e.fullMessage();
    }
    return run;
}

// A row of a group table: the arguments, the expected refusal (empty: accepted) and, for an
// accepted row, what the settings must hold afterwards.
struct OptionCase
{
    const char *name;
    QStringList args;
    QString error;
    std::function<void(const Interpretation &)> check;
};
void PrintTo(const OptionCase &c, std::ostream *os) { *os << c.name; }

void runCase(const OptionCase &c)
{
    const auto run = interpret(c.args);
    if (!c.error.isEmpty()) {
        EXPECT_EQ(run->error, c.error);
        return;
    }
    ASSERT_EQ(run->error, QString());
    if (c.check)
        c.check(*run);
}

std::string caseName(const ::testing::TestParamInfo<OptionCase> &info) { return info.param.name; }

// ---- algorithm options ----------------------------------------------------------------------

class AlgorithmOptions : public ::testing::TestWithParam<OptionCase> {};
TEST_P(AlgorithmOptions, acceptsAndRefuses) { runCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Table, AlgorithmOptions,
    ::testing::Values(
        OptionCase{"algorithmIsExact", {"in", "--algorithm", "maxrects"},
                   "maxrects is not element of enum AlgorithmId. Possible values are Basic, Grid, MaxRects, Polygon", {}},
        OptionCase{"algorithmBasic", {"in", "--algorithm", "Basic"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->algorithmSettings()->algorithm(), AlgorithmSettings::Basic); }},
        OptionCase{"heuristicIgnoresCase", {"in", "--maxrects-heuristics", "shortsidefit"}, "",
                   [](const Interpretation &r) {
                       EXPECT_EQ(r.settings()->algorithmSettings()->maxRects()->heuristic(),
                                 AlgorithmMaxRectsSettingsEnums::ShortSideFit);
                   }},
        OptionCase{"basicOrderUnknown", {"in", "--basic-order", "up"},
                   "Invalid value \"up\" for option \"--basic-order\". Possible values are: \"Ascending\", \"Descending\"", {}},
        OptionCase{"alignToGridAtLeastOne", {"in", "--align-to-grid", "0"},
                   "Illegal value for --align-to-grid: 0, unsigned integer number greater or equal 1 required", {}},
        OptionCase{"packModeAfterFreeSizeMode", {"in", "--allow-free-size-mode", "Best", "--pack-mode", "Fast"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->algorithmSettings()->freeSizeMode(), AlgorithmSettings::Fast); }},
        OptionCase{"wordAlignedOnlyFromAnySize", {"in", "--force-word-aligned", "--allow-free-size"}, "",
                   [](const Interpretation &r) {
                       EXPECT_EQ(r.settings()->algorithmSettings()->sizeConstraints(), AlgorithmSettings::WordAligned);
                   }},
        OptionCase{"wordAlignedKeepsPot", {"in", "--size-constraints", "POT", "--force-word-aligned"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->algorithmSettings()->sizeConstraints(), AlgorithmSettings::POT); }},
        OptionCase{"enableWinsOverDisable", {"in", "--enable-rotation", "--disable-rotation"}, "",
                   [](const Interpretation &r) { EXPECT_TRUE(r.settings()->allowRotation()); }},
        OptionCase{"rotationNeedsFormatSupport", {"in", "--format", "css-simple", "--enable-rotation"},
                   "--enable-rotation is not available for format \"css-simple\": the format does not support rotated sprites.",
                   {}},
        OptionCase{"switches", {"in", "--multipack", "--disable-auto-alias", "--force-identical-layout", "--shape-debug"}, "",
                   [](const Interpretation &r) {
                       EXPECT_EQ(r.settings()->multiPackMode(), SB::MultiPackAuto);
                       EXPECT_FALSE(r.settings()->autoAliasEnabled());
                       EXPECT_TRUE(r.settings()->forceIdenticalLayout());
                       EXPECT_TRUE(r.settings()->shapeDebug());
                   }}),
    caseName);

// ---- size, layout and variant options ---------------------------------------------------------

class SizeAndLayoutOptions : public ::testing::TestWithParam<OptionCase> {};
TEST_P(SizeAndLayoutOptions, acceptsAndRefuses) { runCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Table, SizeAndLayoutOptions,
    ::testing::Values(
        OptionCase{"maxSizeReplacesMaxWidth", {"in", "--max-width", "2048", "--max-size", "512"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->maxTextureSize(), QSize(512, 512)); }},
        OptionCase{"maxWidthZero", {"in", "--max-width", "0"},
                   "Illegal value for --max-width: 0, integer number greater or equal 1 required", {}},
        OptionCase{"fixedWidthKeepsHeight", {"in", "--width", "300"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->fixedTextureSize().width(), 300); }},
        OptionCase{"divisorWithPolygonTrim", {"in", "--trim-mode", "Polygon", "--common-divisor-x", "4"},
                   "Common divisors must be set to 1 for polygon trimming", {}},
        OptionCase{"divisorWithTrim", {"in", "--trim-mode", "Trim", "--common-divisor-x", "4"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->commonDivisorX(), 4u); }},
        OptionCase{"autoSdRemoved", {"in", "--auto-sd"}, "--auto-sd no longer supported, please use --variant option instead.", {}},
        OptionCase{"mainExtensionRemoved", {"in", "--main-extension", "x"},
                   "--main-extension is deprecated. Please use {v} as placeholder in file names instead.", {}},
        OptionCase{"shapePaddingRange", {"in", "--shape-padding", "9000"},
                   "Illegal value for --shape-padding: 9000, integer number less or equal than 8192 required", {}},
        OptionCase{"paddingThenShapePadding", {"in", "--padding", "4", "--shape-padding", "2"}, "",
                   [](const Interpretation &r) {
                       EXPECT_EQ(r.settings()->shapePadding(), 2u);
                       EXPECT_EQ(r.settings()->borderPadding(), 4u);
                   }},
        OptionCase{"extrudeNegative", {"in", "--extrude", "-1"},
                   "Illegal value for --extrude: -1, unsigned integer number greater or equal 0 required", {}},
        OptionCase{"trimModeWinsOverNoTrim", {"in", "--no-trim", "--trim-mode", "Polygon"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->globalSpriteSettings()->trimMode(), SpriteSettings::Polygon); }},
        OptionCase{"cropKeepsPosition", {"in", "--crop"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->globalSpriteSettings()->trimMode(), SpriteSettings::CropKeepPos); }},
        OptionCase{"trimThresholdAsTheHelpSays", {"in", "--trim-threshold", "0"},
                   "Illegal value for --trim-threshold: 0, integer number greater or equal 1 required", {}},
        OptionCase{"scaleTooLarge", {"in", "--scale", "10.5"},
                   "Illegal value for --scale: 10.5, floating point number less or equal than 10 required", {}},
        OptionCase{"scaleModeIgnoresCase", {"in", "--scale-mode", "hq2x"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->globalSpriteSettings()->scaleMode(), Hq2x); }},
        OptionCase{"variantWithSize", {"in", "--variant", "0.5:sd::100:200", "--variant", "1:hd::allowfraction"}, "",
                   [](const Interpretation &r) {
                       const AutoSDSettingsListPtr &v = r.settings()->autoSDSettings();
                       ASSERT_EQ(v->size(), 2);
                       EXPECT_EQ(v->at(0)->maxTextureSize(), QSize(100, 200));
                       EXPECT_EQ(v->at(0)->extension(), "sd");
                       EXPECT_TRUE(v->at(1)->acceptFractionalValues());
                   }},
        OptionCase{"variantHeightMissing", {"in", "--variant", "0.5:sd::100"}, "--variant: width specified, but height missing", {}},
        OptionCase{"variantScaleRange", {"in", "--variant", "0.005:small"},
                   "--variant: scale must be between 0.01 and 10.0, is: 0.005", {}},
        OptionCase{"variantTooManyParts", {"in", "--variant", "0.5:sd::allowfraction:1:2:3"},
                   "--variant: Value must be <scale>:<name>[:<filter>[:allowfraction][:<width>:<height>]], is: "
                   "0.5:sd::allowfraction:1:2:3",
                   {}},
        OptionCase{"variantFilterNamedAllowfraction", {"in", "--variant", "1:hd:allowfraction", "--variant", "0.01:small"}, "",
                   [](const Interpretation &r) {
                       const AutoSDSettingsListPtr &v = r.settings()->autoSDSettings();
                       ASSERT_EQ(v->size(), 2);
                       EXPECT_EQ(v->at(0)->spriteFilter(), "allowfraction");
                       EXPECT_FALSE(v->at(0)->acceptFractionalValues());
                       EXPECT_EQ(v->at(0)->maxTextureSize(), QSize(-1, -1));
                       EXPECT_EQ(v->at(1)->scale(), 0.01);
                   }},
        OptionCase{"variantWidthNotInteger", {"in", "--variant", "0.5:sd:a:b:1"}, "--variant: width must be integer, is: b", {}},
        OptionCase{"variantHeightZero", {"in", "--variant", "0.5:sd::1:0"}, "--variant: height must at least be 1, is: 0", {}},
        OptionCase{"variantNameMissing", {"in", "--variant", "0.5"},
                   "--variant: Value must contain at least <scale>:<extension>, is: 0.5", {}},
        OptionCase{"variantScaleNotANumber", {"in", "--variant", "half:sd"},
                   "--variant: First value must be a floating point value (scale), is: half", {}}),
    caseName);

TEST(VariantOptions, replaceThoseOfALoadedProjectInCommandLineOrder)
{
    const auto run = interpret({"--variant", "1:@2x", "--variant", "0.5:"}, 1, [](Settings &settings) {
        for (const char *name : {"a", "b", "c"}) {
            const AutoSDSettingsPtr variant = AutoSDSettingsPtr::create(nullptr);
            variant->setExtension(QString::fromLatin1(name));
            settings.autoSDSettings()->append(variant);
        }
    });
    ASSERT_EQ(run->error, QString());
    const AutoSDSettingsListPtr &v = run->settings()->autoSDSettings();
    ASSERT_EQ(v->size(), 2);
    EXPECT_EQ(v->at(0)->extension(), "@2x");
    EXPECT_EQ(v->at(1)->extension(), "");
    EXPECT_EQ(v->at(1)->scale(), 0.5);
}

// ---- texture options --------------------------------------------------------------------------

class TextureOptions : public ::testing::TestWithParam<OptionCase> {};
TEST_P(TextureOptions, acceptsAndRefuses) { runCase(GetParam()); }

const char *const kKey = "0123456789abcdef0123456789ABCDEF";

INSTANTIATE_TEST_SUITE_P(
    Table, TextureOptions,
    ::testing::Values(
        OptionCase{"pngOptLevelChecked", {"in", "--png-opt-level", "9"},
                   "Optimization levels for --png-opt-level: [0..7] where 0=off, 7=extreme, 2=default", {}},
        OptionCase{"pngOptLevelSeven", {"in", "--png-opt-level", "7"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->pngOptimizationLevel(), 7u); }},
        OptionCase{"jpgQualityAsTheHelpSays", {"in", "--jpg-quality", "101"},
                   "Illegal value for --jpg-quality: 101, integer number less or equal than 100 required", {}},
        OptionCase{"jpgQualityMinusOneIsDefault", {"in", "--jpg-quality", "-1"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->jpgQuality(), 80u); }},
        OptionCase{"pvrQualityRange", {"in", "--pvr-quality", "8"},
                   "Illegal value for --pvr-quality: 8, unsigned integer number less or equal than 7 required", {}},
        OptionCase{"rgb565Premultiplies", {"in", "--pixel-format", "RGB565"}, "",
                   [](const Interpretation &r) {
                       EXPECT_EQ(r.settings()->outputFormat(), SB::RGB565);
                       EXPECT_EQ(r.settings()->alphaHandling(), SB::PremultiplyAlpha);
                   }},
        OptionCase{"explicitAlphaHandlingWins", {"in", "--opt", "RGB565", "--alpha-handling", "keeptransparentpixels"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->alphaHandling(), SB::KeepTransparentPixels); }},
        OptionCase{"removedPixelFormat", {"in", "--pixel-format", "ETC1"},
                   "Value \"ETC1\" for option \"--pixel-format\" is not supported anymore. Possible values are: \"RGBA8888\", "
                   "\"RGBA4444\", \"RGBA5551\", \"RGBA5555\", \"BGRA8888\", \"RGB888\", \"RGB565\", \"PVRTCI_2BPP_RGBA\", "
                   "\"PVRTCI_4BPP_RGBA\", \"PVRTCI_2BPP_RGB\", \"PVRTCI_4BPP_RGB\", \"PVRTCII_2BPP\", \"PVRTCII_4BPP\", "
                   "\"ETC1_RGB\", \"ETC1_A\", \"ETC2_RGB\", \"ETC2_RGBA\", \"DXT1\", \"DXT5\", \"ASTC_4x4\", \"ASTC_5x4\", "
                   "\"ASTC_5x5\", \"ASTC_6x5\", \"ASTC_6x6\", \"ASTC_8x5\", \"ASTC_8x6\", \"ASTC_8x8\", \"ASTC_10x5\", "
                   "\"ASTC_10x6\", \"ASTC_10x8\", \"ASTC_10x10\", \"ASTC_12x10\", \"ASTC_12x12\", \"BASISU_ETC1S\", "
                   "\"BASISU_UASTC\", \"ALPHA\", \"ALPHA_INTENSITY\"",
                   {}},
        OptionCase{"pkmNeedsEtc", {"in", "--sheet", "out.pkm", "--pixel-format", "RGBA8888"},
                   "pkm output format is only supported with ETC1_RGB, ETC1_A, ETC2_RGB, ETC2_RGBA (current is RGBA8888)", {}},
        OptionCase{"ditherNotAllowed", {"in", "--pixel-format", "RGBA4444", "--dither-type", "PngQuantHigh"},
                   "Dither type not allowed for this pixel format. Use one of NearestNeighbour, Linear, FloydSteinberg, "
                   "FloydSteinbergAlpha, Atkinson, AtkinsonAlpha",
                   {}},
        OptionCase{"ditherSwitchAfterType",
                   {"in", "--pixel-format", "RGBA4444", "--dither-type", "PngQuantHigh", "--dither-atkinson"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->ditherType(), SB::Atkinson); }},
        OptionCase{"opt565Removed", {"in", "--pixel-format", "RGB565", "--opt565"},
                   "--opt565 is no longer supported, please use --pixel-format RGB565 instead.", {}},
        OptionCase{"dxtModeAlias", {"in", "--dxt-mode", "PERCEPTUAL"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->dxtCompressionMode(), SB::DXT_PERCEPTUAL); }},
        OptionCase{"dxtModeUnknown", {"in", "--dxt-mode", "fast"},
                   "Invalid value \"fast\" for option \"--dxt-mode\". Possible values are: \"DXT_LINEAR\", "
                   "\"DXT_PERCEPTUAL\", \"linear\", \"perceptual\"",
                   {}},
        OptionCase{"backgroundColor", {"in", "--background-color", "ff8000"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->backgroundColor(), 0xffff8000u); }},
        OptionCase{"backgroundColorNonHexDigit", {"in", "--background-color", "ff80zz"},
                   "Illegal color value specified for --background-color.\n"
                   "Use 3 pairs of hexadecimal digits (0-9, a-f), each pair represents a color channel\n"
                   "in the order red, green, blue. E.g. ff0000 = red, ffffff = white, 000000 = black",
                   {}},
        OptionCase{"keyWithNonHexDigit", {"in", "--sheet", "o.pvr.ccz", "--content-protection", "0123456789abcdef0123456789ABCDEG"},
                   "ContentProtection key must be 128 bit - 32 hex digits [0-9A-F]", {}},
        OptionCase{"keyTooShort", {"in", "--sheet", "o.pvr.ccz", "--content-protection", "abc"},
                   "ContentProtection key must be 128 bit - 32 hex digits", {}},
        OptionCase{"keyOnlyForPvrCcz", {"in", "--sheet", "o.pvr", "--content-protection", kKey},
                   "ContentProtection currently only supported for .pvr.ccz", {}},
        OptionCase{"keyOnCommandLine", {"in", "--sheet", "o.pvr.ccz", "--content-protection", kKey}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->contentProtection()->key(), kKey); }}),
    caseName);

TEST(ContentProtectionKey, comesFromTheEnvironmentOrAFileSoItStaysOutOfProcessLists)
{
    qputenv("MOSAICRY_CONTENT_PROTECTION_KEY", kKey);
    auto run = interpret({"in", "--sheet", "o.pvr.ccz", "--content-protection", "env"});
    EXPECT_EQ(run->error, QString());
    EXPECT_EQ(run->settings()->contentProtection()->key(), kKey);

    qunsetenv("MOSAICRY_CONTENT_PROTECTION_KEY");
    run = interpret({"in", "--sheet", "o.pvr.ccz", "--content-protection", "env"});
    EXPECT_EQ(run->error, "--content-protection env: the environment variable MOSAICRY_CONTENT_PROTECTION_KEY is not set");

    QTemporaryDir dir;
    QFile file(dir.filePath("key.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(kKey) + "\n");
    file.close();
    run = interpret({"in", "--sheet", "o.pvr.ccz", "--content-protection", "file:" + file.fileName()});
    EXPECT_EQ(run->error, QString());
    EXPECT_EQ(run->settings()->contentProtection()->key(), kKey);

    run = interpret({"in", "--sheet", "o.pvr.ccz", "--content-protection", "file:" + dir.filePath("missing")});
    EXPECT_TRUE(run->error.startsWith("Failed to load " + dir.filePath("missing"))) << run->error.toStdString();
}

TEST(FlipOptions, warnOnPlainImageFormats)
{
    const auto run = interpret({"in", "--flip-pvr"});
    ASSERT_EQ(run->error, QString());
    EXPECT_TRUE(run->settings()->flipPVR());
    EXPECT_EQ(run->console.warnings,
              QStringList({"--flip-pvr is deprecated. Please use --flip-y instead.",
                           "--flip-y has no effect for texture format 'png'; only hardware texture formats (pvr, ktx, "
                           "ktx2, zktx, astc, basis, dds, pkm) are flipped."}));
}

// ---- sheet, format, data-file and normal-map options ----------------------------------------

class SheetAndDataOptions : public ::testing::TestWithParam<OptionCase> {};
TEST_P(SheetAndDataOptions, acceptsAndRefuses) { runCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Table, SheetAndDataOptions,
    ::testing::Values(
        OptionCase{"atfRefused", {"in", "--texture-format", "atf"}, "ATF texture format no longer supported!", {}},
        OptionCase{"atfCapitalsGoToTheDescriptor", {"in", "--texture-format", "ATF"},
                   "ATF is not element of enum TextureFormat. Possible values are png, png8, pvr3, pvr3gz, pvr3ccz, jpg, "
                   "bmp, tga, tiff, pkm, webp, ktx, ktx2, zktx, astc, basis, dds",
                   {}},
        OptionCase{"png8SetsDither", {"in", "--texture-format", "png8"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->ditherType(), SB::PngQuantLow); }},
        OptionCase{"formatFromSheetName", {"in", "--sheet", "OUT.PVR.CCZ"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->textureFormat(), SB::pvr3ccz); }},
        OptionCase{"jpegName", {"in", "--sheet", "out.jpeg"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->textureFormat(), SB::jpg); }},
        OptionCase{"pkmNamePicksEtc1", {"in", "--sheet", "out.pkm"}, "",
                   [](const Interpretation &r) {
                       EXPECT_EQ(r.settings()->textureFormat(), SB::pkm);
                       EXPECT_EQ(r.settings()->outputFormat(), SB::ETC1_RGB);
                   }},
        OptionCase{"tifNameLeavesFormat", {"in", "--sheet", "out.tif"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->textureFormat(), SB::png); }},
        OptionCase{"ppmNameRefused", {"in", "--sheet", "out.ppm"},
                   "Can't derive ppm internal format. Please use --texture-format (ppm_ascii|ppm_binary)", {}},
        OptionCase{"unknownFormat", {"in", "--format", "nosuch"}, "Unknown format: nosuch",
                   {}},
        OptionCase{"jsonWithData", {"in", "--format", "json", "--data", "atlas.json"}, "",
                   [](const Interpretation &r) {
                       EXPECT_EQ(r.settings()->dataFormat(), "json");
                       EXPECT_EQ(r.settings()->dataFileNameOfType("data"), "atlas.json");
                   }},
        OptionCase{"defaultDataFileName", {"in", "--format", "json"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->dataFileNameOfType("data"), "out.json"); }},
        OptionCase{"dataWinsOverDataFile", {"in", "--format", "json", "--data", "a.json", "--data-file", "b.json"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->dataFileNameOfType("data"), "a.json"); }},
        OptionCase{"booleanPropertyNeedsTrueOrFalse", {"in", "--format", "libgdx", "--libgdx-legacy-output", "yes"},
                   "Value for --libgdx-legacy-output must be \"true\" or \"false\"", {}},
        OptionCase{"booleanProperty", {"in", "--format", "libgdx", "--libgdx-legacy-output", "true"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.settings()->exporterPropertyValue("legacy-output"), "true"); }},
        OptionCase{"propertyOfAnotherFormat", {"in", "--format", "json", "--libgdx-legacy-output", "true"},
                   "Parameter --libgdx-legacy-output is only available with \"--format libgdx\"", {}},
        OptionCase{"pivotPointTopLeftOrigin", {"in", "--format", "json", "--default-pivot-point", "0.5,0.25"}, "",
                   [](const Interpretation &r) {
                       EXPECT_EQ(r.settings()->globalSpriteSettings()->defaultPivotPoint(), QPointF(0.5, 0.25));
                       EXPECT_TRUE(r.settings()->globalSpriteSettings()->writePivotPoints());
                   }},
        OptionCase{"pivotPointBottomLeftOrigin", {"in", "--default-pivot-point", "0.5,0.25"}, "",
                   [](const Interpretation &r) {
                       EXPECT_EQ(r.settings()->globalSpriteSettings()->defaultPivotPoint(), QPointF(0.5, 0.75));
                       EXPECT_TRUE(r.settings()->globalSpriteSettings()->writePivotPoints());
                   }},
        OptionCase{"pivotPointMalformed", {"in", "--default-pivot-point", "0.5"},
                   "Illegal value for --default-pivot-point: '0.5', x,y coordinates required", {}},
        OptionCase{"saveWinsOverForcePublish", {"in", "--save", "p.mws", "--force-publish"}, "",
                   [](const Interpretation &r) {
                       EXPECT_EQ(r.mode, CommandLineParser::SaveProject);
                       EXPECT_EQ(r.parser->savePath(), "p.mws");
                   }},
        OptionCase{"forcePublish", {"in", "--force-publish"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.mode, CommandLineParser::ForcedPack); }},
        OptionCase{"ignoreFilesInOrder", {"in", "--ignore-files", "*.tmp", "--ignore-files", "x*"}, "",
                   [](const Interpretation &r) {
                       const StringListPtr &list = r.settings()->ignoreFileList();
                       ASSERT_EQ(list->size(), 2);
                       EXPECT_EQ(list->at(0), "*.tmp");
                       EXPECT_EQ(list->at(1), "x*");
                   }},
        OptionCase{"normalMapSheetKeepsDetection", {"in", "--normalmap-sheet", "n.png"}, "",
                   [](const Interpretation &r) {
                       EXPECT_TRUE(r.settings()->packNormalMaps());
                       EXPECT_TRUE(r.settings()->autodetectNormalMaps());
                   }},
        OptionCase{"normalMapSuffixStopsDetection", {"in", "--normalmap-suffix", "_n"}, "",
                   [](const Interpretation &r) {
                       EXPECT_TRUE(r.settings()->packNormalMaps());
                       EXPECT_FALSE(r.settings()->autodetectNormalMaps());
                   }}),
    caseName);

TEST(FormatOption, listsTheKnownFormatsBeforeRefusing)
{
    const auto run = interpret({"in", "--format", "nosuch"});
    ASSERT_FALSE(run->console.errors.isEmpty());
    EXPECT_EQ(run->console.errors.first(), "Available Formats:");
    EXPECT_EQ(run->console.errors.size(), DataExporterRegistry::instance()->sortedByName().size() + 1);
    EXPECT_EQ(run->console.errors.at(1), "    - " + DataExporterRegistry::instance()->sortedByName().first()->id());
}

TEST(PlistOption, warnsAndWritesCocos2d)
{
    const auto run = interpret({"in", "--format", "json", "--plist", "old.plist"});
    ASSERT_EQ(run->error, QString());
    EXPECT_EQ(run->settings()->dataFormat(), "cocos2d");
    EXPECT_EQ(run->settings()->dataFileNameOfType("data"), "old.plist");
    EXPECT_EQ(run->console.warnings,
              QStringList{"\"--plist\" is deprecated. Please use \"--data <filename> --format cocos2d\" instead."});
}

// ---- run modes and general options ------------------------------------------------------------

class RunModes : public ::testing::TestWithParam<OptionCase> {};
TEST_P(RunModes, acceptsAndRefuses) { runCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Table, RunModes,
    ::testing::Values(
        OptionCase{"helpWinsOverVersion", {"--version", "--help"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.mode, CommandLineParser::Help); }},
        OptionCase{"versionWinsOverCompare", {"--image-fuzzy-compare", "--version"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.mode, CommandLineParser::Version); }},
        OptionCase{"flushSettingsSpelledTogether", {"--flushsettings"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.mode, CommandLineParser::FlushSettings); }},
        OptionCase{"flushSettingsWithDash", {"--flush-settings"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.mode, CommandLineParser::FlushSettings); }},
        OptionCase{"verboseWinsOverQuiet", {"in", "--quiet", "--verbose"}, "",
                   [](const Interpretation &r) {
                       EXPECT_TRUE(r.parser->verbose());
                       EXPECT_EQ(r.console.verbosity, 5);
                   }},
        OptionCase{"quiet", {"in", "--quiet"}, "", [](const Interpretation &r) { EXPECT_EQ(r.console.verbosity, 0); }},
        OptionCase{"compareKeepsDefaultDistance", {"--image-fuzzy-compare", "a.png", "b.png"}, "",
                   [](const Interpretation &r) {
                       EXPECT_EQ(r.mode, CommandLineParser::ImageCompare);
                       EXPECT_EQ(r.parser->imageCompare().maxDistance, 1);
                       EXPECT_EQ(r.parser->imageCompare().files, QStringList({"a.png", "b.png"}));
                   }},
        OptionCase{"compareNegativeDistance", {"--image-fuzzy-compare", "--max-distance", "-5", "--diff-file", "d.png", "a", "b"},
                   "",
                   [](const Interpretation &r) {
                       EXPECT_EQ(r.parser->imageCompare().maxDistance, -5);
                       EXPECT_EQ(r.parser->imageCompare().diffFile, "d.png");
                   }},
        OptionCase{"packOptionUnknownWithVersion", {"--version", "--sheet", "x.png"},
                   "Unknown argument: --sheet\nPlease check parameters or visit https://www.mosaicry.app/mosaicry for a "
                   "newer version",
                   {}},
        OptionCase{"compareOptionUnknownWhenPacking", {"in", "--max-distance", "3"},
                   "Unknown argument: --max-distance\nPlease check parameters or visit https://www.mosaicry.app/mosaicry "
                   "for a newer version",
                   {}},
        OptionCase{"helpWithFile", {"--help", "file.png"}, "Unexpected positional arguments: file.png", {}},
        OptionCase{"nothingToPack", {"--sheet", "x.png"}, "No files specified for processing.", {}},
        OptionCase{"conversionTooManyFiles", {"--convert-texture", "a", "b", "c"}, "Unexpected positional arguments: a, b, c", {}},
        OptionCase{"conversionUsage", {"--convert-texture"}, "",
                   [](const Interpretation &r) { EXPECT_EQ(r.mode, CommandLineParser::ConvertTextureUsage); }},
        OptionCase{"conversionNeedsTarget", {"--convert-texture", "a.png"},
                   "Either specify output file or use --texture-format", {}},
        OptionCase{"conversionExtension", {"--convert-texture", "a.png", "a.b.pvr.gz", "--texture-format", "pvr3gz"},
                   "Output file extension 'gz' doesn't match 'pvr.gz' (--texture-format pvr3gz)", {}},
        OptionCase{"conversionNamesOutput", {"--convert-texture", "dir/a.png", "--texture-format", "pvr3ccz"}, "",
                   [](const Interpretation &r) {
                       EXPECT_EQ(r.mode, CommandLineParser::ConvertTexture);
                       EXPECT_EQ(QString(r.settings()->textureFileName()), "dir/a.pvr.ccz");
                   }}),
    caseName);

TEST(RunModes, projectFilesOnlyWhereTheModeTakesThem)
{
    EXPECT_EQ(interpret({"--image-fuzzy-compare", "a", "b"}, 1)->error, "Unexpected .mws file argument");
    EXPECT_EQ(interpret({"--save", "p.mws"}, 2)->error, "--save can only be used with a single .mws file");
    EXPECT_EQ(interpret({"--save", "p.mws"}, 1)->error, QString());
    EXPECT_EQ(interpret({}, 1)->error, QString());
}

TEST(CustomExportersDirectory, mustExist)
{
    QTemporaryDir dir;
    CommandLineParser present({"Mosaicry", "--custom-exporters-directory", dir.path()});
    present.addOptionDefinitions(addSetupOptions());
    EXPECT_EQ(CommandLineParser::readCustomExportersDirectory(present), dir.path());

    CommandLineParser absent({"Mosaicry"});
    absent.addOptionDefinitions(addSetupOptions());
    EXPECT_EQ(CommandLineParser::readCustomExportersDirectory(absent), QString());

    const QString missing = dir.filePath("missing");
    CommandLineParser wrong({"Mosaicry", "--custom-exporters-directory", missing});
    wrong.addOptionDefinitions(addSetupOptions());
    try {
        CommandLineParser::readCustomExportersDirectory(wrong);
        FAIL();
    } catch (const Error &e) {
        EXPECT_EQ(e.fullMessage(), QStringLiteral("Custom Exporter Directory %1 does not exist!").arg(missing));
    }
}

// ---- overriding a project file ------------------------------------------------------------------

TEST(ProjectOverride, optionsAfterTheProjectFileWinAndLaterOptionsWinOverEarlier)
{
    QTemporaryDir dir;
    const QString projectFile = dir.filePath("p.mws");
    {
        ProjectController original;
        SettingsPtr s = original.settings();
        s->setDataFormat(QStringLiteral("json"));
        s->setShapePadding(7);
        s->setBorderPadding(3);
        s->setMaxTextureSize(QSize(1024, 1024));
        s->setDataFileNameOfType(QStringLiteral("data"), dir.filePath("from-project.json"));
        s->ignoreFileList()->append(QStringLiteral("*.psd"));
        SettingsReaderWriter::save(projectFile, s);
    }

    auto run = std::make_unique<Interpretation>();
    QString warnings;
    SettingsReaderWriter::staticLoad(run->settings(), projectFile, warnings);
    run->parser = std::make_unique<CommandLineParser>(
        QStringList{"Mosaicry", "--shape-padding", "2", "--shape-padding", "5", "--max-size", "512", "--ignore-files", "*.tmp"},
        &run->console, run->controller.get());
    run->mode = run->parser->process(1);

    const SettingsPtr s = run->settings();
    EXPECT_EQ(s->shapePadding(), 5u);
    EXPECT_EQ(s->maxTextureSize(), QSize(512, 512));
    // What no option names stays as the project file has it.
    EXPECT_EQ(s->borderPadding(), 3u);
    EXPECT_EQ(s->dataFormat(), "json");
    EXPECT_EQ(s->dataFileNameOfType("data"), dir.filePath("from-project.json"));
    ASSERT_EQ(s->ignoreFileList()->size(), 2);
    EXPECT_EQ(s->ignoreFileList()->at(1), "*.tmp");
}

// ---- generated option groups and name clashes ----------------------------------------------------

TEST(GeneratedOptions, oneRecordPerPropertyAndPerDistinctFileKind)
{
    const OptionDefinitionList files = addDataFileOptions(*DataExporterRegistry::instance());
    int dataFile = 0;
    for (const OptionDefinition &d : files) {
        if (d.name == "data-file") {
            ++dataFile;
            EXPECT_EQ(d.valueName, "filename");
            EXPECT_EQ(d.help, "Output file for data data");
        }
    }
    EXPECT_EQ(dataFile, 1);

    const OptionDefinitionList properties = addExporterPropertyOptions(*DataExporterRegistry::instance());
    const auto legacy = std::find_if(properties.cbegin(), properties.cend(),
                                     [](const OptionDefinition &d) { return d.name == "libgdx-legacy-output"; });
    ASSERT_NE(legacy, properties.cend());
    EXPECT_EQ(legacy->valueName, "true|false");
    EXPECT_EQ(legacy->help, "Generate old data file format");
}

TEST(GeneratedOptions, aClashingNameIsReportedAndKeepsItsFirstMeaning)
{
    RecordingConsole console;
    ProjectController controller;
    CommandLineParser parser({"Mosaicry", "--ini-file", "a.ini", "--verbose"}, &console, &controller);
    // A data-file kind "ini" and a value-taking option named like a general switch.
    parser.addOptionDefinitions({{"ini-file", "filename", "Output file for ini data", {}},
                                 {"verbose", "filename", "Output file for verbose data", {}}});
    EXPECT_EQ(parser.clashingOptionNames(), QStringList({"ini-file", "verbose"}));
    EXPECT_EQ(console.warnings.size(), 2);
    EXPECT_TRUE(console.warnings.first().contains("--ini-file")) << console.warnings.first().toStdString();
    EXPECT_EQ(parser.stringValue("ini-file"), "a.ini");
    // The switch is not taken for a value-taking option that lacks its value.
    EXPECT_NO_THROW(parser.checkOptionValues());
}

// ---- enumerated option values --------------------------------------------------------------------

TEST(EnumOptionValues, acceptedEntryAfterARemovedOneOfTheSameNameWins)
{
    EnumOptionValues<SB::DxtCompressionMode> table(QStringLiteral("--dxt-mode"), false);
    table.add(QStringLiteral("old"), SB::DXT_LINEAR, 1);
    table.add(QStringLiteral("OLD"), SB::DXT_PERCEPTUAL, 0);
    EXPECT_EQ(table.parse(QStringLiteral("Old")), SB::DXT_PERCEPTUAL);
}

} // namespace

namespace {

// The build-script call that packs a folder with options alone.
TEST(BuildScript, packsAFolderWithOptionsAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("assets/sprites"));
    const QString sprites = dir.filePath("assets/sprites");
    const auto run = interpret({sprites, "--format", "json", "--data", "out/atlas-{n}.json", "--sheet", "out/atlas-{n}.png",
                                "--multipack", "--max-size", "2048", "--size-constraints", "POT", "--algorithm", "MaxRects",
                                "--trim-mode", "Trim", "--shape-padding", "2", "--extrude", "1"});
    ASSERT_EQ(run->error, QString());
    EXPECT_EQ(run->mode, CommandLineParser::Pack);
    const SettingsPtr s = run->settings();
    EXPECT_EQ(s->dataFormat(), "json");
    EXPECT_EQ(s->dataFileNameOfType("data"), "out/atlas-{n}.json");
    EXPECT_EQ(QString(s->textureFileName()), "out/atlas-{n}.png");
    EXPECT_EQ(s->textureFormat(), SB::png);
    EXPECT_EQ(s->multiPackMode(), SB::MultiPackAuto);
    EXPECT_EQ(s->maxTextureSize(), QSize(2048, 2048));
    EXPECT_EQ(s->algorithmSettings()->sizeConstraints(), AlgorithmSettings::POT);
    EXPECT_EQ(s->algorithmSettings()->algorithm(), AlgorithmSettings::MaxRects);
    EXPECT_EQ(s->globalSpriteSettings()->trimMode(), SpriteSettings::Trim);
    EXPECT_EQ(s->shapePadding(), 2u);
    EXPECT_EQ(s->globalSpriteSettings()->extrude(), 1u);
    EXPECT_EQ(s->inputFiles(), QStringList{QDir(sprites).absolutePath()});
}

} // namespace
