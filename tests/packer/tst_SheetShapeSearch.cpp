// The sheet-shape search that Good and Best add to the candidate search: never worse than the
// candidate search alone on the same sprites, sound layouts, the size rules kept, and the
// same layout whatever the number of threads.
#include "ResultValidator.h"
#include "TestSprites.h"

#include "packer/AbortJob.h"
#include "packer/AlgorithmParameter.h"
#include "packer/PackerCore.h"
#include "qrv_tools/core/ILogListener.h"
#include "settings/SettingsBase.h"

#include "qrv_tools/core/WorkerPool.h"

#include <atomic>

#include <gtest/gtest.h>

namespace {

struct ShapeCase
{
    const char *name;
    unsigned seed;
    int count;
    int minSide;
    int maxSide;
    int algorithm;
    int heuristic;
    int freeSizeMode;
    int sizeConstraints;
    int shapePadding;
    int borderPadding;
    bool allowRotation;
    QSize maxSize;
};

void PrintTo(const ShapeCase &c, std::ostream *os) { *os << c.name; }

QSharedPointer<SettingsBase> shapeProject(const ShapeCase &c)
{
    auto settings = QSharedPointer<SettingsBase>::create();
    settings->setAllowRotation(c.allowRotation);
    settings->setOutputFormat(SettingsBaseEnums::RGBA8888);
    const auto algo = settings->algorithmSettings();
    algo->setAlgorithm(AlgorithmSettingsEnums::AlgorithmId(c.algorithm));
    algo->maxRects()->setHeuristic(AlgorithmMaxRectsSettingsEnums::Heuristic(c.heuristic));
    algo->setSizeConstraints(AlgorithmSettingsEnums::SizeConstraints(c.sizeConstraints));
    algo->setFreeSizeMode(AlgorithmSettingsEnums::AlgorithmFreeSizeMode(c.freeSizeMode));
    return settings;
}

AlgorithmParameter shapeParameter(const ShapeCase &c, const QList<QSharedPointer<Sprite>> &sprites)
{
    VariationSettings variation;
    variation.maxTextureSize = c.maxSize;
    variation.shapePadding = c.shapePadding;
    variation.borderPadding = c.borderPadding;
    variation.variants.append(ScalingVariant());
    return createAlgorithmParameter(shapeProject(c), QSharedPointer<VariationParameters>::create(variation, 0),
                                    sprites, 0);
}

// Everything the writers take from a layout: sheet sizes and every sprite's place and turn.
QStringList layoutOf(const PackedResult &result)
{
    QStringList lines;
    for (const PackedTexture &texture : result.textures()) {
        lines << QStringLiteral("sheet %1x%2").arg(texture.size().width()).arg(texture.size().height());
        for (const PackedSprite &sprite : texture.sprites())
            lines << QStringLiteral("%1 %2,%3 %4").arg(sprite.fullName()).arg(sprite.x()).arg(sprite.y()).arg(sprite.rotation());
    }
    for (const PackedSprite &sprite : result.nonFittingSprites())
        lines << QStringLiteral("unplaced %1").arg(sprite.fullName());
    return lines;
}

QString sheetText(const PackedResult &result)
{
    if (result.textures().isEmpty())
        return QStringLiteral("no sheet");
    const QSize size = result.textures().first().size();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

class ShapeSearchFixture : public ::testing::Test
{
protected:
    AbortJob abortJob;
    DummyLogListener silent{false};
};

class SheetShapeSearch : public ShapeSearchFixture, public ::testing::WithParamInterface<ShapeCase>
{
};

} // namespace

TEST_P(SheetShapeSearch, isNeverWorseThanTheCandidateSearchAndKeepsTheRules)
{
    const ShapeCase &c = GetParam();
    const QList<QSharedPointer<Sprite>> sprites = testsprites::randomSprites(c.seed, c.count, c.minSide, c.maxSide);
    const AlgorithmParameter parameter = shapeParameter(c, sprites);

    PackerCore candidatesOnly;
    const PackedResult candidates = candidatesOnly.searchCandidateSizes(&abortJob, &silent, parameter);
    PackerCore core;
    const PackedResult searched = core.searchBestSize(&abortJob, &silent, parameter);

    EXPECT_FALSE(candidates.isBetterThan(searched))
        << "candidate search " << sheetText(candidates).toStdString() << " beats the shape search "
        << sheetText(searched).toStdString();
    EXPECT_EQ(validateResult(searched, parameter), QStringList());
    for (const PackedTexture &texture : searched.textures()) {
        const QSize size = texture.size();
        EXPECT_LE(size.width(), c.maxSize.width());
        EXPECT_LE(size.height(), c.maxSize.height());
        if (c.sizeConstraints == AlgorithmSettingsEnums::MultipleOf4) {
            EXPECT_EQ(size.width() % 4, 0) << sheetText(searched).toStdString();
            EXPECT_EQ(size.height() % 4, 0) << sheetText(searched).toStdString();
        }
    }
}

TEST_P(SheetShapeSearch, layoutDoesNotDependOnTheThreadCount)
{
    const ShapeCase &c = GetParam();
    const QList<QSharedPointer<Sprite>> sprites = testsprites::randomSprites(c.seed, c.count, c.minSide, c.maxSide);
    const AlgorithmParameter parameter = shapeParameter(c, sprites);

    // Every pool of the search at the thread count: the core's own, and the one a pack hands
    // the algorithm for its heuristics.
    const auto layoutWithThreads = [&](int threads) {
        PackerCore core;
        core.setTrialThreadCount(threads);
        WorkerPool heuristics(threads);
        AlgorithmParameter withPool = parameter;
        withPool.setWorkerPool(&heuristics);
        return layoutOf(core.searchBestSize(&abortJob, &silent, withPool));
    };
    const QStringList wide = layoutWithThreads(8);
    const QStringList narrow = layoutWithThreads(1);

    EXPECT_EQ(wide, narrow);
}

INSTANTIATE_TEST_SUITE_P(
    SeededSets, SheetShapeSearch,
    ::testing::Values(
        ShapeCase{"FewLargeBestGood", 11, 40, 20, 220, AlgorithmSettingsEnums::MaxRects,
                  AlgorithmMaxRectsSettingsEnums::Best, AlgorithmSettingsEnums::Good, AlgorithmSettingsEnums::AnySize,
                  2, 0, false, QSize(4096, 4096)},
        ShapeCase{"FewLargeBestBest", 12, 30, 30, 250, AlgorithmSettingsEnums::MaxRects,
                  AlgorithmMaxRectsSettingsEnums::Best, AlgorithmSettingsEnums::Best, AlgorithmSettingsEnums::AnySize,
                  2, 0, false, QSize(4096, 4096)},
        ShapeCase{"ManySmallBestGood", 13, 400, 6, 40, AlgorithmSettingsEnums::MaxRects,
                  AlgorithmMaxRectsSettingsEnums::Best, AlgorithmSettingsEnums::Good, AlgorithmSettingsEnums::AnySize,
                  2, 0, false, QSize(4096, 4096)},
        ShapeCase{"ShortSideFitBestRotated", 14, 120, 8, 90, AlgorithmSettingsEnums::MaxRects,
                  AlgorithmMaxRectsSettingsEnums::ShortSideFit, AlgorithmSettingsEnums::Best,
                  AlgorithmSettingsEnums::AnySize, 1, 0, true, QSize(2048, 2048)},
        ShapeCase{"MultipleOf4WithBorder", 15, 80, 10, 120, AlgorithmSettingsEnums::MaxRects,
                  AlgorithmMaxRectsSettingsEnums::Best, AlgorithmSettingsEnums::Good,
                  AlgorithmSettingsEnums::MultipleOf4, 2, 3, false, QSize(2048, 2048)},
        ShapeCase{"BasicGood", 16, 100, 8, 80, AlgorithmSettingsEnums::Basic, AlgorithmMaxRectsSettingsEnums::Best,
                  AlgorithmSettingsEnums::Good, AlgorithmSettingsEnums::AnySize, 2, 0, false, QSize(4096, 4096)},
        ShapeCase{"TightMaximum", 17, 60, 20, 100, AlgorithmSettingsEnums::MaxRects,
                  AlgorithmMaxRectsSettingsEnums::Best, AlgorithmSettingsEnums::Good, AlgorithmSettingsEnums::AnySize,
                  2, 0, false, QSize(520, 900)}),
    [](const auto &info) { return std::string(info.param.name); });

// Fast keeps the candidate search as it is, and a power-of-two sheet gains nothing from
// other widths: both leave the candidate search's result untouched.
TEST_F(ShapeSearchFixture, fastAndPowerOfTwoKeepTheCandidateResult)
{
    const QList<QSharedPointer<Sprite>> sprites = testsprites::randomSprites(21, 60, 10, 150);
    for (const int mode : {int(AlgorithmSettingsEnums::Fast), int(AlgorithmSettingsEnums::Good)}) {
        ShapeCase c{"", 0, 0, 0, 0, AlgorithmSettingsEnums::MaxRects, AlgorithmMaxRectsSettingsEnums::Best, mode,
                    mode == AlgorithmSettingsEnums::Fast ? int(AlgorithmSettingsEnums::AnySize)
                                                         : int(AlgorithmSettingsEnums::POT),
                    2, 0, false, QSize(4096, 4096)};
        const AlgorithmParameter parameter = shapeParameter(c, sprites);
        PackerCore candidatesOnly;
        PackerCore core;
        EXPECT_EQ(layoutOf(core.searchBestSize(&abortJob, &silent, parameter)),
                  layoutOf(candidatesOnly.searchCandidateSizes(&abortJob, &silent, parameter)))
            << "free size mode " << mode;
    }
}

// The shape trials run below the other trials, their heuristics too: those go to the core's
// own lowered pool, never to the pool the pack hands the algorithm for the other trials.
TEST_F(ShapeSearchFixture, shapeTrialHeuristicsStayOffTheTrialPool)
{
    const QList<QSharedPointer<Sprite>> sprites = testsprites::randomSprites(11, 40, 20, 220);
    const ShapeCase c{"", 0, 0, 0, 0, AlgorithmSettingsEnums::MaxRects, AlgorithmMaxRectsSettingsEnums::Best,
                      AlgorithmSettingsEnums::Good, AlgorithmSettingsEnums::AnySize, 2, 0, false, QSize(4096, 4096)};
    AlgorithmParameter parameter = shapeParameter(c, sprites);
    WorkerPool trialPool(4);
    parameter.setWorkerPool(&trialPool);
    PackerCore core;
    const std::optional<PackerCore::SheetShape> shape = core.bestSheetShape(&abortJob, parameter);
    ASSERT_TRUE(shape.has_value()) << "no shape trial placed every sprite, so no heuristic ran";
    EXPECT_EQ(trialPool.threadCount(), 0) << "shape trial heuristics ran on the trial pool, at its priority";
}

// The shape trials run beside the candidate and free-space trials: an abort at any point of
// either ends the whole search with the abort, after both have stopped.
TEST_F(ShapeSearchFixture, anAbortAnywhereEndsBothSearches)
{
    class AbortAfter : public IAbortCheck
    {
    public:
        explicit AbortAfter(int checks) : mLeft(checks) {}
        int abortState() const override { return mLeft.fetch_sub(1, std::memory_order_relaxed) <= 0 ? 1 : 0; }

    private:
        mutable std::atomic<int> mLeft;
    };
    const QList<QSharedPointer<Sprite>> sprites = testsprites::randomSprites(31, 300, 6, 48);
    const ShapeCase c{"", 0, 0, 0, 0, AlgorithmSettingsEnums::MaxRects, AlgorithmMaxRectsSettingsEnums::Best,
                      AlgorithmSettingsEnums::Best, AlgorithmSettingsEnums::AnySize, 2, 0, false, QSize(4096, 4096)};
    const AlgorithmParameter parameter = shapeParameter(c, sprites);
    // Early on, both searches are still running: the abort comes out.
    for (const int checks : {0, 5, 200}) {
        AbortAfter abort(checks);
        PackerCore core;
        EXPECT_THROW(core.searchBestSize(&abort, &silent, parameter), AbortException) << "after " << checks << " checks";
    }
    // Later it may only cut a free-space trial short, which then just loses; either way the
    // search ends, and a result it gives is sound.
    for (const int checks : {5000, 50000}) {
        AbortAfter abort(checks);
        PackerCore core;
        try {
            const PackedResult result = core.searchBestSize(&abort, &silent, parameter);
            EXPECT_EQ(validateResult(result, parameter), QStringList()) << "after " << checks << " checks";
        } catch (const AbortException &) {
        }
    }
}
