/*
 * Checks the texture-format queries against fixed tables. For each texture format it checks the
 * file extension, whether the format counts as a container, and that file names keep that
 * extension. For each pixel output format it checks the alpha, 16-bit, compressed, PVRTC and DXT
 * answers and the block size. Each table is a row struct fed to a value-parameterised gtest suite,
 * where PrintTo and a name generator turn the enum value into text through GEnumInfo. Further
 * cases fix how file names are rewritten and what integers cast to the enums outside the listed
 * enumerators get back.
 */
#include "settings/TextureFormatQueries.h"

#include "settings/GEnumInfo.h"

#include <gtest/gtest.h>

using SB = SettingsBaseEnums;

namespace {

// One expected row per texture format; extension is written without a leading dot and may have two
// parts, such as pvr.gz.
struct TextureFormatRow
{
    SB::TextureFormat format;
    const char *extension;
    // Expected answer of isTextureContainerFormat: true in the table for the pvr, pkm, ktx, zktx,
    // astc, basis and dds rows, and false for png, png8, jpg, bmp, tga, tiff and webp.
    bool container;
};

// gtest finds this overload by argument lookup in the same namespace and uses it to print a
// failing row as its enum name instead of raw bytes.
void PrintTo(const TextureFormatRow &row, std::ostream *os)
{
    *os << GEnumInfo<SB::TextureFormat>::toString(row.format).toStdString();
}

class TextureFormatTest : public testing::TestWithParam<TextureFormatRow>
{
};

} // namespace

TEST_P(TextureFormatTest, extensionAndContainer)
{
    const TextureFormatRow &r = GetParam();
    // png and png8 both expect png, so several formats may share one extension.
    EXPECT_EQ(textureFormatExtensions(r.format), QString::fromLatin1(r.extension));
    EXPECT_EQ(isTextureContainerFormat(r.format), r.container);
    // A name already carrying the format's extension is left alone.
    const QString name = QStringLiteral("out/sheet.") + QString::fromLatin1(r.extension);
    EXPECT_EQ(textureFileNameForFormat(name, r.format), name);
}

INSTANTIATE_TEST_SUITE_P(
    AllTextureFormats, TextureFormatTest,
    testing::Values(TextureFormatRow{SB::png, "png", false}, TextureFormatRow{SB::png8, "png", false},
                    TextureFormatRow{SB::pvr3, "pvr", true}, TextureFormatRow{SB::pvr3gz, "pvr.gz", true},
                    TextureFormatRow{SB::pvr3ccz, "pvr.ccz", true}, TextureFormatRow{SB::jpg, "jpg", false},
                    TextureFormatRow{SB::bmp, "bmp", false}, TextureFormatRow{SB::tga, "tga", false},
                    TextureFormatRow{SB::tiff, "tiff", false}, TextureFormatRow{SB::pkm, "pkm", true},
                    TextureFormatRow{SB::webp, "webp", false}, TextureFormatRow{SB::ktx, "ktx", true},
                    TextureFormatRow{SB::ktx2, "ktx2", true}, TextureFormatRow{SB::zktx, "zktx", true},
                    TextureFormatRow{SB::astc, "astc", true}, TextureFormatRow{SB::basis, "basis", true},
                    TextureFormatRow{SB::dds, "dds", true}),
    [](const testing::TestParamInfo<TextureFormatRow> &info) {
        // The enum name becomes the test name, so a row shows up as
        // AllTextureFormats/TextureFormatTest.extensionAndContainer/pvr3gz; gtest needs these
        // names to be unique and made of letters, digits and underscores.
        return GEnumInfo<SB::TextureFormat>::toString(info.param.format).toStdString();
    });

namespace {

// Expected answers of every pixel-format predicate plus the block edge lengths, in the column
// order named above the instantiation.
struct PixelFormatRow
{
    SB::OutputFormat format;
    // Expected true for ALPHA_INTENSITY, DXT1 and the RGBA, ASTC and BASISU rows among others, and
    // false for ETC1_A, ALPHA and the RGB-only rows.
    bool alpha;
    // True only for RGBA4444, RGBA5551, RGB565 and ALPHA_INTENSITY; RGBA5555 is expected false.
    bool sixteenBit;
    // True exactly for the PVRTC, ETC, DXT, ASTC and BASISU rows, which are also the only rows
    // with a block larger than one pixel.
    bool compressed;
    bool pvrtc;
    bool dxt;
    // 1 by 1 for uncompressed rows; compressed rows expect 8 by 4 for the 2 bpp PVRTC rows, 4 by 4
    // for the 4 bpp, ETC, DXT and BASISU rows, and the size in the name for ASTC.
    int blockWidth;
    int blockHeight;
};

void PrintTo(const PixelFormatRow &row, std::ostream *os)
{
    *os << GEnumInfo<SB::OutputFormat>::toString(row.format).toStdString();
}

class PixelFormatTest : public testing::TestWithParam<PixelFormatRow>
{
};

} // namespace

TEST_P(PixelFormatTest, predicatesAndBlockSize)
{
    const PixelFormatRow &r = GetParam();
    EXPECT_EQ(outputFormatHasAlpha(r.format), r.alpha);
    EXPECT_EQ(is16BitOutputFormat(r.format), r.sixteenBit);
    EXPECT_EQ(isCompressedOutputFormat(r.format), r.compressed);
    EXPECT_EQ(isPvrtcOutputFormat(r.format), r.pvrtc);
    // isPvrtcOutputFormat and isPvrtcFormat are held to the same column, so the two must agree on
    // every listed format.
    EXPECT_EQ(isPvrtcFormat(r.format), r.pvrtc);
    EXPECT_EQ(isDxtFormat(r.format), r.dxt);
    // Compared as a QSize, so for example ASTC_10x6 must give QSize(10, 6) and RGB565 must give
    // QSize(1, 1).
    EXPECT_EQ(textureFormatBlockSize(r.format), QSize(r.blockWidth, r.blockHeight));
}

// alpha, 16 bit, compressed, PVRTC, DXT, block width, block height
INSTANTIATE_TEST_SUITE_P(
    AllPixelFormats, PixelFormatTest,
    testing::Values(PixelFormatRow{SB::RGBA8888, true, false, false, false, false, 1, 1},
                    PixelFormatRow{SB::RGBA4444, true, true, false, false, false, 1, 1},
                    PixelFormatRow{SB::RGBA5551, true, true, false, false, false, 1, 1},
                    PixelFormatRow{SB::RGBA5555, true, false, false, false, false, 1, 1},
                    PixelFormatRow{SB::BGRA8888, true, false, false, false, false, 1, 1},
                    PixelFormatRow{SB::RGB888, false, false, false, false, false, 1, 1},
                    PixelFormatRow{SB::RGB565, false, true, false, false, false, 1, 1},
                    PixelFormatRow{SB::PVRTCI_2BPP_RGBA, true, false, true, true, false, 8, 4},
                    PixelFormatRow{SB::PVRTCI_4BPP_RGBA, true, false, true, true, false, 4, 4},
                    PixelFormatRow{SB::PVRTCI_2BPP_RGB, false, false, true, true, false, 8, 4},
                    PixelFormatRow{SB::PVRTCI_4BPP_RGB, false, false, true, true, false, 4, 4},
                    PixelFormatRow{SB::PVRTCII_2BPP, true, false, true, true, false, 8, 4},
                    PixelFormatRow{SB::PVRTCII_4BPP, true, false, true, true, false, 4, 4},
                    PixelFormatRow{SB::ETC1_RGB, false, false, true, false, false, 4, 4},
                    PixelFormatRow{SB::ETC1_A, false, false, true, false, false, 4, 4},
                    PixelFormatRow{SB::ETC2_RGB, false, false, true, false, false, 4, 4},
                    PixelFormatRow{SB::ETC2_RGBA, true, false, true, false, false, 4, 4},
                    PixelFormatRow{SB::DXT1, true, false, true, false, true, 4, 4},
                    PixelFormatRow{SB::DXT5, true, false, true, false, true, 4, 4},
                    PixelFormatRow{SB::ASTC_4x4, true, false, true, false, false, 4, 4},
                    PixelFormatRow{SB::ASTC_5x4, true, false, true, false, false, 5, 4},
                    PixelFormatRow{SB::ASTC_5x5, true, false, true, false, false, 5, 5},
                    PixelFormatRow{SB::ASTC_6x5, true, false, true, false, false, 6, 5},
                    PixelFormatRow{SB::ASTC_6x6, true, false, true, false, false, 6, 6},
                    PixelFormatRow{SB::ASTC_8x5, true, false, true, false, false, 8, 5},
                    PixelFormatRow{SB::ASTC_8x6, true, false, true, false, false, 8, 6},
                    PixelFormatRow{SB::ASTC_8x8, true, false, true, false, false, 8, 8},
                    PixelFormatRow{SB::ASTC_10x5, true, false, true, false, false, 10, 5},
                    PixelFormatRow{SB::ASTC_10x6, true, false, true, false, false, 10, 6},
                    PixelFormatRow{SB::ASTC_10x8, true, false, true, false, false, 10, 8},
                    PixelFormatRow{SB::ASTC_10x10, true, false, true, false, false, 10, 10},
                    PixelFormatRow{SB::ASTC_12x10, true, false, true, false, false, 12, 10},
                    PixelFormatRow{SB::ASTC_12x12, true, false, true, false, false, 12, 12},
                    PixelFormatRow{SB::BASISU_ETC1S, true, false, true, false, false, 4, 4},
                    PixelFormatRow{SB::BASISU_UASTC, true, false, true, false, false, 4, 4},
                    PixelFormatRow{SB::ALPHA, false, false, false, false, false, 1, 1},
                    PixelFormatRow{SB::ALPHA_INTENSITY, true, true, false, false, false, 1, 1}),
    [](const testing::TestParamInfo<PixelFormatRow> &info) {
        // Names the cases by enum name, the same way as the texture-format suite.
        return GEnumInfo<SB::OutputFormat>::toString(info.param.format).toStdString();
    });

namespace {

// label names the case, name is the input path, and expected is the exact path
// textureFileNameForFormat must return for format.
struct FileNameRow
{
    const char *label;
    const char *name;
    SB::TextureFormat format;
    const char *expected;
};

void PrintTo(const FileNameRow &row, std::ostream *os)
{
    *os << row.label;
}

class TextureFileNameTest : public testing::TestWithParam<FileNameRow>
{
};

} // namespace

TEST_P(TextureFileNameTest, takesTheFormatsExtension)
{
    const FileNameRow &r = GetParam();
    // Across the table, known endings are swapped for the format's extension, including two-part
    // ones like pvr.ccz and the spellings jpeg and ppm, while jpeg stays when the format is jpg.
    // zktx and ktx2 are not taken for ktx, and sheet.jpg.pvr loses both parts. Matching is
    // case-sensitive, needs a dot and looks only at the last path part, so sheet.PNG, sheetpng and
    // out.png/sheet just gain the new extension, and an empty name stays empty.
    EXPECT_EQ(textureFileNameForFormat(QString::fromUtf8(r.name), r.format), QString::fromUtf8(r.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextureFileNameTest,
    testing::Values(FileNameRow{"PngToPvrCcz", "out/sheet.png", SB::pvr3ccz, "out/sheet.pvr.ccz"},
                    FileNameRow{"PvrCczToPvr", "out/sheet.pvr.ccz", SB::pvr3, "out/sheet.pvr"},
                    FileNameRow{"PvrGzToPng8", "sheet.pvr.gz", SB::png8, "sheet.png"},
                    FileNameRow{"JpegKeptForJpg", "photo.jpeg", SB::jpg, "photo.jpeg"},
                    FileNameRow{"JpegToPng", "photo.jpeg", SB::png, "photo.png"},
                    FileNameRow{"ZktxIsNotKtx", "sheet.zktx", SB::png, "sheet.png"},
                    FileNameRow{"Ktx2ToKtx", "sheet.ktx2", SB::ktx, "sheet.ktx"},
                    FileNameRow{"ChainedExtensions", "sheet.jpg.pvr", SB::png, "sheet.png"},
                    FileNameRow{"OldPpmName", "sheet.ppm", SB::webp, "sheet.webp"},
                    FileNameRow{"NoExtension", "sheet", SB::webp, "sheet.webp"},
                    FileNameRow{"UpperCaseNotRecognised", "sheet.PNG", SB::webp, "sheet.PNG.webp"},
                    FileNameRow{"DotlessEndingKept", "sheetpng", SB::dds, "sheetpng.dds"},
                    FileNameRow{"DotInFolderOnly", "out.png/sheet", SB::tga, "out.png/sheet.tga"},
                    FileNameRow{"EmptyStaysEmpty", "", SB::png, ""}),
    [](const testing::TestParamInfo<FileNameRow> &info) { return std::string(info.param.label); });

TEST(TextureFormatQueriesTest, valuesOutsideTheEnumerationsAreHarmless)
{
    // Both values are cast straight from integers rather than taken from named enumerators.
    const auto badTexture = static_cast<SB::TextureFormat>(17);
    const auto badPixel = static_cast<SB::OutputFormat>(-1);
    EXPECT_TRUE(textureFormatExtensions(badTexture).isEmpty());
    EXPECT_FALSE(isTextureContainerFormat(badTexture));
    // The known png ending is dropped and the empty extension is appended after the dot, so
    // sheet.png becomes sheet. with the trailing dot.
    EXPECT_EQ(textureFileNameForFormat(QStringLiteral("sheet.png"), badTexture), QStringLiteral("sheet."));
    // For these values the block size falls back to 1 by 1 and each predicate checked answers
    // false; 37 is checked for the block size as well.
    EXPECT_EQ(textureFormatBlockSize(badPixel), QSize(1, 1));
    EXPECT_FALSE(outputFormatHasAlpha(badPixel));
    EXPECT_FALSE(is16BitOutputFormat(badPixel));
    EXPECT_FALSE(isCompressedOutputFormat(badPixel));
    EXPECT_EQ(textureFormatBlockSize(static_cast<SB::OutputFormat>(37)), QSize(1, 1));
}

TEST(TextureFormatQueriesTest, imageFormatLabel)
{
    // Only pvr3ccz is checked, and the expected label is the fixed text shown.
    EXPECT_EQ(imageFormatLabel(SB::pvr3ccz), QStringLiteral("Image format"));
}
