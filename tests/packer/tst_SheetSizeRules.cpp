// Growing and shrinking sheet sizes to the size rules, the candidate sizes of the size search,
// and the parameter record the packer core builds from a project.
#include "TestSprites.h"

#include "packer/AlgorithmParameter.h"
#include "packer/SheetSizeCandidates.h"
#include "packer/TextureSizeConstraints.h"
#include "qrv_tools/core/Error.h"
#include "settings/SettingsBase.h"

#include <gtest/gtest.h>

using namespace testsprites;

namespace {

// Packing rules for one test case. The defaults allow any size up to 2048 x 2048, with no fixed
// side, no squaring and every factor 1, so a case only sets the fields it tests.
struct Rules
{
    int constraint = AlgorithmSettingsEnums::AnySize;
    QSize maximum = QSize(2048, 2048);
    // A side of -1 is left free; the table fixes one side at a time, for example {3000, -1} fixes
    // only the width.
    QSize fixed = QSize(-1, -1);
    bool squared = false;
    int base = 1;
    int factor = 1;
    QSize block = QSize(1, 1);
};

// Copies every rule into a fresh AlgorithmParameter through its setters. Only the candidate search
// reads sprites, so the size-rule table leaves them empty.
AlgorithmParameter rulesParameter(const Rules &r, const QList<QSharedPointer<Sprite>> &sprites = {})
{
    AlgorithmParameter p;
    p.setSprites(sprites);
    p.setSizeConstraints(r.constraint);
    p.setMaxTextureSize(r.maximum);
    p.setFixedTextureSize(r.fixed);
    p.setForceSquared(r.squared);
    p.setBaseFactor(r.base);
    p.setTextureSizeFactor(r.factor);
    p.setCompressionBlockSize(r.block);
    return p;
}

// One row of the size-rule table. grow selects the growing check and false selects the shrinking
// one; a row gives either an expected size or an expected error message, never both.
struct SheetSizeCase
{
    const char *name;
    bool grow;
    QSize in;
    Rules rules;
    QSize expected;        // when error is empty
    const char *error;     // expected message, or nullptr
};

// Lets the test runner print a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const SheetSizeCase &c, std::ostream *os) { *os << c.name; }

Rules pot() { Rules r; r.constraint = AlgorithmSettingsEnums::POT; return r; }
// Applies a capture-free lambda to a copy of the rules, so a row can start from pot() or Rules()
// and change one or two fields inline.
Rules with(Rules r, void (*f)(Rules &)) { f(r); return r; }

// Growing rounds up: 300 x 200 under POT gives 512 x 256, a multiple of 4 with base 3 takes 13 to
// 24 (the next multiple of both), an 8 x 4 block takes 5 x 5 to 8 x 8, and factor 4 takes 5 x 7 to
// 8 x 8. Shrinking rounds down: base 3 takes 2 x 2 to 0 x 0, and POT takes 2000 x 1500 to 1024 x
// 1024.
const SheetSizeCase sizeCases[] = {
    {"growPot", true, {300, 200}, pot(), {512, 256}, nullptr},
    {"growPotSquared", true, {300, 200}, with(pot(), [](Rules &r) { r.squared = true; }), {512, 512}, nullptr},
    {"growMultipleOf4Base3", true, {13, 13},
     with(Rules(), [](Rules &r) { r.constraint = AlgorithmSettingsEnums::MultipleOf4; r.base = 3; }), {24, 24}, nullptr},
    {"growPotPastMaximum", true, {2000, 2000}, with(pot(), [](Rules &r) { r.maximum = {2000, 2000}; }), {},
     "Maximum texture size is in conflict with other size constraints"},
    {"growPotToMaximum", true, {2000, 2000}, pot(), {2048, 2048}, nullptr},
    {"growAboveMaximum", true, {3000, 200}, Rules(), {}, "Maximum texture size is in conflict with other size constraints"},
    {"growFixedAboveMaximum", true, {3000, 200}, with(Rules(), [](Rules &r) { r.fixed = {3000, -1}; }), {3000, 200},
     nullptr},
    {"growPotBase3", true, {10, 10}, with(pot(), [](Rules &r) { r.base = 3; }), {},
     "Size constraint POT is in conflict with base factor (3)"},
    {"growWordAligned", true, {5, 5}, with(Rules(), [](Rules &r) { r.constraint = AlgorithmSettingsEnums::WordAligned; }),
     {6, 5}, nullptr},
    {"growBlock", true, {5, 5},
     with(Rules(), [](Rules &r) { r.constraint = AlgorithmSettingsEnums::CompressionBlocksize; r.block = {8, 4}; }),
     {8, 8}, nullptr},
    {"growExporterFactor", true, {5, 7}, with(Rules(), [](Rules &r) { r.factor = 4; }), {8, 8}, nullptr},
    {"growFixedExporterFactor", true, {5, 7}, with(Rules(), [](Rules &r) { r.factor = 4; r.fixed = {5, -1}; }), {},
     "Fixed texture width: Exporter requires width to be a multiple of 4"},
    {"shrinkPot", false, {2000, 1500}, pot(), {1024, 1024}, nullptr},
    {"shrinkSquared", false, {100, 60}, with(Rules(), [](Rules &r) { r.squared = true; }), {60, 60}, nullptr},
    {"shrinkBase3", false, {2, 2}, with(Rules(), [](Rules &r) { r.base = 3; }), {0, 0}, nullptr},
    {"shrinkWordAligned", false, {5, 5},
     with(Rules(), [](Rules &r) { r.constraint = AlgorithmSettingsEnums::WordAligned; }), {4, 5}, nullptr},
    {"shrinkPotFixedWidth", false, {2048, 2048}, with(pot(), [](Rules &r) { r.fixed = {300, -1}; }), {},
     "Fixed size width is in conflict with size constraint POT."},
    {"shrinkFixedSquared", false, {100, 60}, with(Rules(), [](Rules &r) { r.squared = true; r.fixed = {-1, 60}; }),
     {60, 60}, nullptr},
    {"shrinkFixedHeightSquared", false, {100, 60}, with(Rules(), [](Rules &r) { r.squared = true; r.fixed = {100, -1}; }),
     {}, "Fixed size width is in conflict with force squared"},
    {"shrinkIgnoresMaximum", false, {3000, 3000}, Rules(), {3000, 3000}, nullptr},
};

class SizeRules : public ::testing::TestWithParam<SheetSizeCase>
{
};

} // namespace

// Runs one row through the check its grow flag selects. A row with an error message must throw
// Error carrying exactly that message.
TEST_P(SizeRules, adjustSize)
{
    const SheetSizeCase &c = GetParam();
    const AlgorithmParameter p = rulesParameter(c.rules);
    if (c.error) {
        try {
            // The result is discarded here. If nothing was thrown, FAIL ends the test.
            c.grow ? validateTextureSizeConstraints(c.in, p) : validateFixedTextureSize(c.in, p);
            FAIL() << "no error";
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.error));
        }
    } else {
        // A row without an error compares the returned size with its expected size.
        EXPECT_EQ(c.grow ? validateTextureSizeConstraints(c.in, p) : validateFixedTextureSize(c.in, p), c.expected);
    }
}

// Names each generated instance after its row, so a failure shows a name such as growPot.
INSTANTIATE_TEST_SUITE_P(Table, SizeRules, ::testing::ValuesIn(sizeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SheetSizeCandidates, dimensionSteps)
{
    // From 1, the steps double until the next doubling would pass 2000, and the maximum itself
    // ends the list. When the minimum and maximum are equal, that value is the only step.
    EXPECT_EQ(dimensionSteps(1, 2000), QList<int>({1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2000}));
    EXPECT_EQ(dimensionSteps(300, 300), QList<int>({300}));
}

// Checks the invariants of the search for each candidate: its key equals its area, it stays inside
// the 1024 x 512 maximum, its usable area holds the total sprite area after 2 pixels of shape
// padding and 1 pixel of border padding, and no size appears under two keys.
TEST(SheetSizeCandidates, everyCandidateOffersTheNeededAreaWithinTheRules)
{
    Rules r;
    r.maximum = QSize(1024, 512);
    const QList<QSharedPointer<Sprite>> sprites = randomSprites(1, 40, 10, 50);
    AlgorithmParameter p = rulesParameter(r, sprites);
    p.setShapePadding(2);
    p.setBorderPadding(1);
    const CandidateSheetSizes candidates = candidateSheetSizes(p);
    ASSERT_FALSE(candidates.empty());
    QSet<QPair<int, int>> seen;
    // Candidates are grouped by area, and each key maps to the list of sizes with that area.
    for (const auto &[area, sizes] : candidates) {
        for (const QSize &s : sizes) {
            EXPECT_EQ(area, s.width() * s.height());
            EXPECT_LE(s.width(), 1024);
            EXPECT_LE(s.height(), 512);
            EXPECT_GE(usableArea(s, p), totalSpriteArea(p));
            EXPECT_FALSE(seen.contains({s.width(), s.height()}));
            seen.insert({s.width(), s.height()});
        }
    }
}

// A 3000 x 3000 sprite cannot fit a 2000 x 2000 maximum. Under POT the search then offers only
// 1024 x 1024, the largest power-of-two square that does not exceed the maximum.
TEST(SheetSizeCandidates, withoutRoomTheMaximumIsTheOnlyCandidate)
{
    Rules r = pot();
    r.maximum = QSize(2000, 2000);
    const AlgorithmParameter p = rulesParameter(r, {sprite(QStringLiteral("big"), QSize(3000, 3000))});
    const CandidateSheetSizes candidates = candidateSheetSizes(p);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates.begin()->second, QList<QSize>{QSize(1024, 1024)});
}

// With automatic multipack, the required area is that of the largest sprite that fits the maximum,
// not the sum of all sprites. Of 100 x 100, 256 x 10 and 50 x 50, the first gives 10000, and every
// candidate must reach that area.
TEST(SheetSizeCandidates, automaticMultipackNeedsOnlyTheLargestFittingSprite)
{
    Rules r;
    r.maximum = QSize(256, 256);
    AlgorithmParameter p = rulesParameter(
        r, {sprite(QStringLiteral("a"), QSize(100, 100)), sprite(QStringLiteral("b"), QSize(256, 10)),
            sprite(QStringLiteral("c"), QSize(50, 50))});
    p.setMultiPack(SettingsBaseEnums::MultiPackAuto);
    EXPECT_EQ(largestFittingSpriteArea(p, r.maximum), 10000u);
    for (const auto &[area, sizes] : candidateSheetSizes(p))
        for (const QSize &s : sizes)
            EXPECT_GE(qint64(s.width()) * s.height(), 10000);
}

// A fixed width of 300 appears in every candidate. Adding POT, which 300 cannot satisfy, makes the
// search throw Error.
TEST(SheetSizeCandidates, fixedSideIsKeptAndConflictsFail)
{
    Rules r;
    r.fixed = QSize(300, -1);
    for (const auto &[area, sizes] : candidateSheetSizes(rulesParameter(r)))
        for (const QSize &s : sizes)
            EXPECT_EQ(s.width(), 300);
    r.constraint = AlgorithmSettingsEnums::POT;
    EXPECT_THROW(candidateSheetSizes(rulesParameter(r)), Error);
}

namespace {

// One row of the parameter-build table. The first fields are the project's algorithm, rotation
// flag, wanted size constraint and output format; the last three are the rotation, constraint and
// compression block the built parameter must carry.
struct BuildCase
{
    const char *name;
    int algorithm;
    bool allowRotation;
    int wanted;
    int format;
    bool rotationAllowed;
    int constraint;
    QSize block;
};

void PrintTo(const BuildCase &c, std::ostream *os) { *os << c.name; }

// The format can override the wanted rules. A PVRTC format forces POT with a 4 x 4 block. Word
// alignment survives for 16-bit RGBA4444 but becomes any size for 32-bit RGBA8888. Block alignment
// survives only for ETC1, with its 4 x 4 block. The grid algorithm never rotates, even when
// rotation is allowed.
const BuildCase buildCases[] = {
    {"maxRectsRotates", AlgorithmSettingsEnums::MaxRects, true, AlgorithmSettingsEnums::AnySize,
     SettingsBaseEnums::RGBA8888, true, AlgorithmSettingsEnums::AnySize, {1, 1}},
    {"gridNeverRotates", AlgorithmSettingsEnums::Grid, true, AlgorithmSettingsEnums::AnySize,
     SettingsBaseEnums::RGBA8888, false, AlgorithmSettingsEnums::AnySize, {1, 1}},
    {"pvrtcForcesPot", AlgorithmSettingsEnums::MaxRects, false, AlgorithmSettingsEnums::AnySize,
     SettingsBaseEnums::PVRTCI_4BPP_RGBA, false, AlgorithmSettingsEnums::POT, {4, 4}},
    {"wordAligned32Bit", AlgorithmSettingsEnums::MaxRects, false, AlgorithmSettingsEnums::WordAligned,
     SettingsBaseEnums::RGBA8888, false, AlgorithmSettingsEnums::AnySize, {1, 1}},
    {"wordAligned16Bit", AlgorithmSettingsEnums::MaxRects, false, AlgorithmSettingsEnums::WordAligned,
     SettingsBaseEnums::RGBA4444, false, AlgorithmSettingsEnums::WordAligned, {1, 1}},
    {"blockOfPlainFormat", AlgorithmSettingsEnums::MaxRects, false, AlgorithmSettingsEnums::CompressionBlocksize,
     SettingsBaseEnums::RGBA8888, false, AlgorithmSettingsEnums::AnySize, {1, 1}},
    {"blockOfEtc1", AlgorithmSettingsEnums::MaxRects, false, AlgorithmSettingsEnums::CompressionBlocksize,
     SettingsBaseEnums::ETC1_RGB, false, AlgorithmSettingsEnums::CompressionBlocksize, {4, 4}},
};

class ParameterBuild : public ::testing::TestWithParam<BuildCase>
{
};

} // namespace

// Builds a parameter from a default project that carries the row's settings. Besides the row's
// expectations it checks defaults that hold for every row: no texture size yet, no first-fit,
// rotation direction 1, size factor 1, and the project's own algorithm settings object.
TEST_P(ParameterBuild, fromProject)
{
    const BuildCase &c = GetParam();
    auto settings = QSharedPointer<SettingsBase>::create();
    settings->setAllowRotation(c.allowRotation);
    settings->setOutputFormat(SettingsBaseEnums::OutputFormat(c.format));
    settings->algorithmSettings()->setAlgorithm(AlgorithmSettingsEnums::AlgorithmId(c.algorithm));
    settings->algorithmSettings()->setSizeConstraints(AlgorithmSettingsEnums::SizeConstraints(c.wanted));
    const AlgorithmParameter p = createAlgorithmParameter(settings, variation(), {}, 1);
    EXPECT_EQ(p.allowRotation(), c.rotationAllowed);
    EXPECT_EQ(p.sizeConstraints(), c.constraint);
    EXPECT_EQ(p.compressionBlockSize(), c.block);
    EXPECT_FALSE(p.textureSize().isValid());
    EXPECT_FALSE(p.takeFirstFit());
    EXPECT_EQ(p.rotationDirection(), 1);
    EXPECT_EQ(p.textureSizeFactor(), 1);
    EXPECT_EQ(p.algoSettings(), settings->algorithmSettings());
}

INSTANTIATE_TEST_SUITE_P(Table, ParameterBuild, ::testing::ValuesIn(buildCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Copies of AlgorithmParameter share data until a setter runs. After b doubles its size, a still
// reads 10 x 10 and the two no longer share.
TEST(AlgorithmParameterRecord, settersDetachFromSharedCopies)
{
    AlgorithmParameter a;
    a.setTextureSize(QSize(10, 10));
    AlgorithmParameter b = a;
    EXPECT_TRUE(a.sharesDataWith(b));
    b.setTextureSize(b.textureSize() * 2);
    EXPECT_EQ(a.textureSize(), QSize(10, 10));
    EXPECT_EQ(b.textureSize(), QSize(20, 20));
    EXPECT_FALSE(a.sharesDataWith(b));
}
