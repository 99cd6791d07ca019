// The packer core end to end on prepared sprites: strategies, sheet sizes, the layout cache,
// multipack drivers, finishing of the result and aborts.
#include "ResultValidator.h"
#include "TestSprites.h"

#include "packer/AbortJob.h"
#include "packer/Algorithm.h"
#include "packer/AlgorithmParameter.h"
#include "packer/AlgorithmRegistry.h"
#include "packer/PackerCore.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/ILogListener.h"
#include "settings/SettingsBase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace testsprites;

namespace {

struct RecordingListener : ILogListener
{
    QList<QPair<int, QString>> activities;
    void activity(int level, const QString &text) override { activities.append({level, text}); }
    void info(const QString &) override {}
    void warning(const QString &) override {}
    void error(const QString &) override {}
};

struct ProjectOptions
{
    int algorithm = AlgorithmSettingsEnums::MaxRects;
    int heuristic = AlgorithmMaxRectsSettingsEnums::Best;
    int sizeConstraints = AlgorithmSettingsEnums::AnySize;
    int freeSizeMode = AlgorithmSettingsEnums::Good;
    int multiPack = SettingsBaseEnums::MultiPackOff;
    bool allowRotation = false;
};

QSharedPointer<SettingsBase> project(const ProjectOptions &o)
{
    auto settings = QSharedPointer<SettingsBase>::create();
    settings->setAllowRotation(o.allowRotation);
    settings->setMultiPackMode(SettingsBaseEnums::MultiPackMode(o.multiPack));
    settings->setOutputFormat(SettingsBaseEnums::RGBA8888);
    const auto algo = settings->algorithmSettings();
    algo->setAlgorithm(AlgorithmSettingsEnums::AlgorithmId(o.algorithm));
    algo->maxRects()->setHeuristic(AlgorithmMaxRectsSettingsEnums::Heuristic(o.heuristic));
    algo->setSizeConstraints(AlgorithmSettingsEnums::SizeConstraints(o.sizeConstraints));
    algo->setFreeSizeMode(AlgorithmSettingsEnums::AlgorithmFreeSizeMode(o.freeSizeMode));
    return settings;
}

QSharedPointer<VariationParameters> variant(QSize maxSize, int shapePadding = 0, int borderPadding = 0)
{
    VariationSettings settings;
    settings.maxTextureSize = maxSize;
    settings.shapePadding = shapePadding;
    settings.borderPadding = borderPadding;
    settings.variants.append(ScalingVariant());
    return QSharedPointer<VariationParameters>::create(settings, 0);
}

QList<QSize> sheetSizes(const PackedResult &result)
{
    QList<QSize> sizes;
    for (const PackedTexture &texture : result.textures())
        sizes.append(texture.size());
    return sizes;
}

class PackerCoreTest : public ::testing::Test
{
protected:
    PackedResult pack(const QList<QSharedPointer<Sprite>> &sprites, const ProjectOptions &options,
                      QSize maxSize = QSize(4096, 4096), int shapePadding = 0)
    {
        core.setSprites(sprites);
        lastSettings = project(options);
        lastVariant = variant(maxSize, shapePadding);
        return core.pack(&abortJob, &listener, lastSettings, lastVariant, 0);
    }
    AlgorithmParameter parameterOf(const QList<QSharedPointer<Sprite>> &sprites) const
    {
        return createAlgorithmParameter(lastSettings, lastVariant, sprites, 0);
    }

    PackerCore core;
    AbortJob abortJob;
    RecordingListener listener;
    QSharedPointer<SettingsBase> lastSettings;
    QSharedPointer<VariationParameters> lastVariant;
};

struct SearchCase
{
    const char *name;
    int heuristic;
    int freeSizeMode;
};

void PrintTo(const SearchCase &c, std::ostream *os) { *os << c.name; }

class FreeSizeSearch : public PackerCoreTest, public ::testing::WithParamInterface<SearchCase>
{
};

} // namespace

// Every free-size search places all sprites without overlap, on a sheet no larger than the
// power-of-two result of the same sprites.
TEST_P(FreeSizeSearch, placesAllSpritesWithinThePowerOfTwoSheet)
{
    const QList<QSharedPointer<Sprite>> sprites = randomSprites(500, 500, 4, 60);
    ProjectOptions options;
    options.heuristic = GetParam().heuristic;
    options.freeSizeMode = GetParam().freeSizeMode;
    options.sizeConstraints = AlgorithmSettingsEnums::POT;
    const PackedResult pot = pack(sprites, options, QSize(4096, 4096), 2);
    options.sizeConstraints = AlgorithmSettingsEnums::AnySize;
    const PackedResult free = pack(sprites, options, QSize(4096, 4096), 2);

    ASSERT_EQ(free.textures().size(), 1);
    EXPECT_TRUE(free.nonFittingSprites().isEmpty());
    EXPECT_EQ(validateResult(free, parameterOf(sprites)), QStringList());
    const QSize freeSize = free.textures().first().size();
    const QSize potSize = pot.textures().first().size();
    EXPECT_LE(qint64(freeSize.width()) * freeSize.height(), qint64(potSize.width()) * potSize.height())
        << freeSize.width() << "x" << freeSize.height() << " against " << potSize.width() << "x" << potSize.height();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FreeSizeSearch,
    ::testing::Values(SearchCase{"BestGood", AlgorithmMaxRectsSettingsEnums::Best, AlgorithmSettingsEnums::Good},
                      SearchCase{"BestBest", AlgorithmMaxRectsSettingsEnums::Best, AlgorithmSettingsEnums::Best},
                      SearchCase{"ShortSideFast", AlgorithmMaxRectsSettingsEnums::ShortSideFit,
                                 AlgorithmSettingsEnums::Fast}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PackerCoreTest, repeatedPackIsServedFromTheLayoutCacheAndBoundToTheNewSprites)
{
    ProjectOptions options;
    const PackedResult first = pack(randomSprites(7, 120, 4, 40), options);
    const qsizetype entries = core.layoutCache()->size();
    const quint64 hits = core.layoutCache()->hits();

    // A later job prepares new sprite objects of the same nodes.
    QList<QSharedPointer<Sprite>> again;
    for (const QSharedPointer<Sprite> &s : core.sprites()) {
        auto copy = QSharedPointer<Sprite>::create(s->source(), 0, false, variation());
        copy->setImage(s->image(), s->untrimmedSize(), s->trimRect());
        again.append(copy);
    }
    const PackedResult second = pack(again, options);

    EXPECT_EQ(core.layoutCache()->size(), entries);
    EXPECT_GT(core.layoutCache()->hits(), hits);
    EXPECT_EQ(sheetSizes(second), sheetSizes(first));
    ASSERT_EQ(second.textures().size(), 1);
    const QList<PackedSprite> a = first.textures().first().sprites();
    const QList<PackedSprite> b = second.textures().first().sprites();
    ASSERT_EQ(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        EXPECT_EQ(QPoint(a[i].x(), a[i].y()), QPoint(b[i].x(), b[i].y()));
        EXPECT_TRUE(again.contains(b[i].sprite()));
    }
}

// The key covers the first-fit flag: a free-space trial of MaxRects Best takes the first
// heuristic that fits, which must not answer a later full trial of the same size.
TEST_F(PackerCoreTest, firstFitTrialDoesNotAnswerAFullTrial)
{
    const QList<QSharedPointer<Sprite>> sprites = randomSprites(3, 80, 4, 40);
    AlgorithmParameter parameter = testsprites::parameter(sprites);
    const Algorithm *algorithm = findAlgorithm(AlgorithmRegistry::instance(), AlgorithmSettingsEnums::MaxRects);
    DummyLogListener silent(false);
    parameter.setTakeFirstFit(true);
    core.packTrial(&abortJob, algorithm, parameter, &silent);
    const quint64 hits = core.layoutCache()->hits();
    parameter.setTakeFirstFit(false);
    core.packTrial(&abortJob, algorithm, parameter, &silent);
    EXPECT_EQ(core.layoutCache()->hits(), hits);
    EXPECT_EQ(core.layoutCache()->size(), 2);
}

TEST_F(PackerCoreTest, manualMultipackMakesOneSheetPerNameInOrderOfFirstUse)
{
    SourceOptions b;
    b.sheet = QStringLiteral("b");
    SourceOptions a;
    a.sheet = QStringLiteral("a");
    const QList<QSharedPointer<Sprite>> sprites{sprite(QStringLiteral("one"), QSize(30, 20), b),
                                                sprite(QStringLiteral("two"), QSize(10, 10), a),
                                                sprite(QStringLiteral("three"), QSize(20, 20), b)};
    ProjectOptions options;
    options.multiPack = SettingsBaseEnums::MultiPackManual;
    const PackedResult result = pack(sprites, options);

    ASSERT_EQ(result.textures().size(), 2);
    QStringList first;
    for (const PackedSprite &p : result.textures().at(0).sprites())
        first.append(p.fullName());
    first.sort();
    EXPECT_EQ(first, QStringList({QStringLiteral("one"), QStringLiteral("three")}));
    ASSERT_EQ(result.textures().at(1).sprites().size(), 1);
    EXPECT_EQ(result.textures().at(1).sprites().first().fullName(), QStringLiteral("two"));
    EXPECT_EQ(result.multiPackMode(), SettingsBaseEnums::MultiPackManual);
    // The writers name each sheet's files after its list.
    EXPECT_EQ(result.textures().at(0).name(), QStringLiteral("b"));
    EXPECT_EQ(result.textures().at(1).name(), QStringLiteral("a"));
}

TEST_F(PackerCoreTest, manualSheetWhoseSpritesFitNowhereIsAnEmptyMaximumSheet)
{
    SourceOptions big;
    big.sheet = QStringLiteral("big");
    const QList<QSharedPointer<Sprite>> sprites{sprite(QStringLiteral("small"), QSize(10, 10)),
                                                sprite(QStringLiteral("huge"), QSize(300, 300), big)};
    ProjectOptions options;
    options.multiPack = SettingsBaseEnums::MultiPackManual;
    const PackedResult result = pack(sprites, options, QSize(256, 256));
    ASSERT_EQ(result.textures().size(), 2);
    EXPECT_EQ(result.textures().at(1).size(), QSize(256, 256));
    EXPECT_TRUE(result.textures().at(1).sprites().isEmpty());
    ASSERT_EQ(result.textures().at(1).nonFittingSprites().size(), 1);
    ASSERT_EQ(result.nonFittingSprites().size(), 1);
    EXPECT_EQ(result.nonFittingSprites().first().fullName(), QStringLiteral("huge"));
}

TEST_F(PackerCoreTest, automaticMultipackSpreadsOverSheetsAndShrinksEach)
{
    const QList<QSharedPointer<Sprite>> sprites = randomSprites(21, 400, 8, 64);
    ProjectOptions options;
    options.multiPack = SettingsBaseEnums::MultiPackAuto;
    const PackedResult result = pack(sprites, options, QSize(512, 512), 2);
    EXPECT_GT(result.textures().size(), 1);
    EXPECT_TRUE(result.nonFittingSprites().isEmpty());
    EXPECT_EQ(validateResult(result, parameterOf(sprites)), QStringList());
    for (const PackedTexture &texture : result.textures()) {
        EXPECT_LE(texture.size().width(), 512);
        EXPECT_LE(texture.size().height(), 512);
    }
    // The sheets are searched side by side, but their reports reach the job's listener.
    qsizetype searches = 0;
    for (const auto &activity : std::as_const(listener.activities))
        searches += activity.second.startsWith(QStringLiteral("Best result: ")) ? 1 : 0;
    EXPECT_GE(searches, result.textures().size());
}

TEST_F(PackerCoreTest, finishedResultNamesSheetsAndResetsNonFittingSpritesInNaturalOrder)
{
    const QList<QSharedPointer<Sprite>> sprites{sprite(QStringLiteral("b10"), QSize(300, 10)),
                                                sprite(QStringLiteral("b2"), QSize(300, 10)),
                                                sprite(QStringLiteral("fits"), QSize(10, 10))};
    ProjectOptions options;
    const PackedResult result = pack(sprites, options, QSize(128, 128));
    const QList<PackedSprite> nonFitting = result.nonFittingSprites();
    ASSERT_EQ(nonFitting.size(), 2);
    EXPECT_EQ(nonFitting[0].fullName(), QStringLiteral("b2"));
    EXPECT_EQ(nonFitting[1].fullName(), QStringLiteral("b10"));
    for (const PackedSprite &p : nonFitting) {
        EXPECT_EQ(QPoint(p.x(), p.y()), QPoint(0, 0));
        EXPECT_EQ(p.rotation(), 0);
    }
    for (const PackedTexture &texture : result.textures())
        EXPECT_EQ(texture.name(), QString());
    ASSERT_FALSE(listener.activities.isEmpty());
    EXPECT_EQ(listener.activities.last().first, 100);
    EXPECT_TRUE(listener.activities.last().second.startsWith(QStringLiteral("Packing duration: ")));
}

TEST_F(PackerCoreTest, powerOfTwoSearchDoesNotOptimiseFreeSpace)
{
    ProjectOptions options;
    options.sizeConstraints = AlgorithmSettingsEnums::POT;
    const PackedResult result = pack(randomSprites(5, 50, 4, 30), options);
    for (const auto &activity : std::as_const(listener.activities))
        EXPECT_NE(activity.second, QStringLiteral("Optimizing free space"));
    const QSize size = result.textures().first().size();
    EXPECT_EQ(size.width() & (size.width() - 1), 0);
    EXPECT_EQ(size.height() & (size.height() - 1), 0);
}

TEST_F(PackerCoreTest, emptySpriteListGivesAnEmptyResultWithTheVariant)
{
    const PackedResult result = pack({}, ProjectOptions());
    EXPECT_TRUE(result.isEmpty());
    EXPECT_EQ(result.variationParameters(), lastVariant);
    EXPECT_TRUE(listener.activities.isEmpty());
}

TEST_F(PackerCoreTest, abortRaisesAborting)
{
    abortJob.abort();
    try {
        pack(randomSprites(9, 30, 4, 30), ProjectOptions());
        FAIL() << "no exception";
    } catch (const AbortException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Aborting"));
    }
}

TEST_F(PackerCoreTest, polygonPackingPlacesEverySpriteAndReportsTrials)
{
    ProjectOptions options;
    options.algorithm = AlgorithmSettingsEnums::Polygon;
    QList<QSharedPointer<Sprite>> sprites = randomSprites(9, 5, 4, 30);
    for (const QSharedPointer<Sprite> &s : sprites)
        s->setRectangleShape(s->trimRect());
    const PackedResult result = pack(sprites, options);
    EXPECT_EQ(validateResult(result, parameterOf(sprites)), QStringList());
    ASSERT_EQ(result.textures().size(), 1);
    EXPECT_EQ(result.textures().front().sprites().size(), 5);
    const bool reported = std::any_of(listener.activities.begin(), listener.activities.end(), [](const auto &a) {
        return a.first == 3 && a.second.startsWith(QStringLiteral("Packing: trial "));
    });
    EXPECT_TRUE(reported);
}

namespace {

// An algorithm that fails with a plain C++ exception on every trial smaller than the start.
class ThrowingAlgorithm : public Algorithm
{
public:
    ThrowingAlgorithm()
        : Algorithm(AlgorithmSettingsEnums::MaxRects, QStringLiteral("Throwing"), QStringLiteral("Throwing"),
                    QString())
    {
    }
    PackedResult pack(IAbortCheck *, const AlgorithmParameter &, ILogListener *) const override
    {
        throw std::runtime_error("broken trial");
    }
};

} // namespace

// A non-Error exception in a pool thread must reach the caller as an Error, not end the
// process or vanish; an Error (here an abort) only loses its trial.
TEST_F(PackerCoreTest, freeSpaceTrialFailuresStayInsideTheTrials)
{
    const QList<QSharedPointer<Sprite>> sprites = randomSprites(4, 20, 10, 20);
    AlgorithmParameter parameter = testsprites::parameter(sprites);
    const Algorithm *real = findAlgorithm(AlgorithmRegistry::instance(), AlgorithmSettingsEnums::MaxRects);
    DummyLogListener silent(false);
    parameter.setTextureSize(QSize(512, 512));
    const PackedResult start = core.packTrial(&abortJob, real, parameter, &silent);
    ThrowingAlgorithm throwing;
    parameter.setMaxTextureSize(QSize(600, 600)); // a new key, so no trial is answered by the cache
    try {
        core.optimizeFreeSpace(&abortJob, &silent, &throwing, parameter, start);
        FAIL() << "no exception";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("broken trial")));
    }

    abortJob.abort();
    const PackedResult kept = core.optimizeFreeSpace(&abortJob, &silent, real, parameter, start);
    EXPECT_TRUE(kept.sharesRecordWith(start));
}

namespace {

// Holds its first trial until released, then packs with MaxRects or fails with an Error.
class GatedAlgorithm : public Algorithm
{
public:
    explicit GatedAlgorithm(bool firstFails)
        : Algorithm(AlgorithmSettingsEnums::MaxRects, QStringLiteral("Gated"), QStringLiteral("Gated"), QString()),
          mFirstFails(firstFails)
    {
    }
    PackedResult pack(IAbortCheck *abortCheck, const AlgorithmParameter &parameter,
                      ILogListener *listener) const override
    {
        if (calls.fetch_add(1) == 0) {
            while (!released.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (mFirstFails)
                throw Error(QStringLiteral("first trial failed"));
        }
        return findAlgorithm(AlgorithmRegistry::instance(), AlgorithmSettingsEnums::MaxRects)
            ->pack(abortCheck, parameter, listener);
    }
    mutable std::atomic<int> calls{0};
    std::atomic<bool> released{false};

private:
    const bool mFirstFails;
};

} // namespace

// Two trials of one size at once (the free-space trials meet at the same sizes) pack it once;
// when the first fails, the one that waited packs it itself instead of waiting for ever.
TEST_F(PackerCoreTest, equalTrialsAtOnceArePackedOnceAndAFailedOneLeavesTheOtherToPack)
{
    const QList<QSharedPointer<Sprite>> sprites = randomSprites(9, 30, 10, 40);
    AlgorithmParameter parameter = testsprites::parameter(sprites);
    parameter.setTextureSize(QSize(256, 256));
    DummyLogListener silent(false);
    for (const bool firstFails : {false, true}) {
        SCOPED_TRACE(firstFails ? "first fails" : "first packs");
        PackerCore fresh;
        GatedAlgorithm gated(firstFails);
        PackedResult results[2];
        bool failed[2] = {false, false};
        std::atomic<bool> ended[2] = {false, false};
        std::vector<std::thread> threads;
        for (int i = 0; i < 2; ++i) {
            threads.emplace_back([&, i] {
                try {
                    results[i] = fresh.packTrial(&abortJob, &gated, parameter, &silent);
                } catch (const Error &) {
                    failed[i] = true;
                }
                ended[i] = true;
            });
            if (i == 0) {
                while (gated.calls.load() == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        // The first trial is held until the second waits for it (or, not waiting, has ended).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (fresh.waitingTrialCount() == 0 && !ended[1] && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(fresh.waitingTrialCount(), 1) << "the second trial did not wait for the first";
        gated.released = true;
        for (std::thread &t : threads)
            t.join();
        EXPECT_EQ(gated.calls.load(), firstFails ? 2 : 1);
        EXPECT_EQ(failed[0], firstFails);
        EXPECT_FALSE(failed[1]);
        EXPECT_TRUE(results[1].allSpritesFit());
        EXPECT_EQ(validateResult(results[1], parameter), QStringList());
        if (!firstFails) {
            EXPECT_EQ(sheetSizes(results[0]), sheetSizes(results[1]));
        }
    }
}
