#include "HintsTestSupport.h"

#include "packer/TestSprites.h"

#include "hints/ImageSizeEstimator.h"
#include "hints/UsageHints.h"
#include "qrv_tools/widgets/GGlobalIgnoreList.h"
#include "qrv_tools/core/GSettings.h"
#include "qrv_tools/core/WorkerPool.h"
#include "sprites/PackedResult.h"

#include <QRandomGenerator>
#include <QSemaphore>
#include <QSignalSpy>
#include <QRunnable>
#include <QTest>

using namespace hintstest;

namespace {

// A sheet of many colours that PNG-8 stores far smaller than PNG.
PackedResult noisyResult(const QSize &size = QSize(96, 96))
{
    QImage image(size, QImage::Format_ARGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, 0xff000000u | (random.generate() & 0x00e0e0e0u));
    QSharedPointer<Sprite> sprite = testsprites::sprite(QStringLiteral("noise"), size);
    sprite->setImage(image, size, QRect(QPoint(0, 0), size));
    PackedTexture sheet = PackedTexture::create(0, 0);
    sheet.setSize(size);
    PackedSprite placed(sprite);
    placed.setPosition(0, 0);
    sheet.addSprite(placed);
    PackedResult result;
    result.addTexture(sheet);
    return result;
}

PackedResult nonFitting(const QSize &size, int rotation = 0)
{
    PackedSprite sprite(testsprites::sprite(QStringLiteral("big"), size));
    sprite.setRotation(rotation);
    PackedResult result;
    result.setNonFittingSprites({sprite});
    return result;
}

class UsageHintsTest : public IsolatedSettingsTest
{
protected:
    QList<GHelpItem> update(const QString &format, const PackedResult &result,
                            const std::function<void(Settings &)> &setup = {})
    {
        settings = projectWithFormat(format);
        if (setup)
            setup(*settings);
        hints.reset(new UsageHints(settings));
        published.reset(new PublishedLists(hints.get()));
        hints->update(result);
        return published->last();
    }

    QSharedPointer<Settings> settings;
    std::unique_ptr<UsageHints> hints;
    std::unique_ptr<PublishedLists> published;
};

TEST_F(UsageHintsTest, jsonFormatsOfferTheFrameworkRefinement)
{
    for (const QString &format : {QStringLiteral("json"), QStringLiteral("json-array")}) {
        const QList<GHelpItem> items = update(format, PackedResult());
        ASSERT_EQ(ids(items), QStringList{"usage-hint-json-framework-refinement"}) << format.toStdString();
        EXPECT_EQ(labels(items.first()), (QStringList{"Use PixiJS", "Use Phaser 2", "Use Phaser >=3"}));
        EXPECT_EQ(items.first().flags(), int(GHelpItem::IgnoreGlobally));
        EXPECT_EQ(published->categories.last(), QStringLiteral("usage hints"));
    }
    EXPECT_TRUE(update(QStringLiteral("JSON"), PackedResult()).isEmpty());
}

TEST_F(UsageHintsTest, keepCocosAddsTheIdToTheProjectOnce)
{
    const QList<GHelpItem> items = update(QStringLiteral("cocos2d-x"), PackedResult());
    ASSERT_EQ(ids(items), QStringList{"usage-hint-cocos-framework-refinement"});
    EXPECT_EQ(labels(items.first()), (QStringList{"Use CocosCreator", "Keep Cocos2D-x"}));
    items.first().solutions().at(1).trigger();
    items.first().solutions().at(1).trigger();
    EXPECT_EQ(settings->ignoredWarnings()->items(), QList<QString>{"usage-hint-cocos-framework-refinement"});
}

TEST_F(UsageHintsTest, ignoringRefinementHintsStoresEachIdOnce)
{
    ignoreFrameworkRefinementHints();
    ignoreFrameworkRefinementHints();
    EXPECT_EQ(GSettings().value(QStringLiteral("ignoredWarnings")).toStringList(),
              (QStringList{"usage-hint-json-framework-refinement", "usage-hint-cocos-framework-refinement"}));
}

struct FitCase
{
    const char *name;
    QSize sprite;
    int rotation;
    int extrude;
    QSize max;
    int trimMode;
    int multiPack;
    QString format;
    QString id;   // empty: no fit hint
    bool longText;
};

void PrintTo(const FitCase &c, std::ostream *os) { *os << c.name; }

class UsageHintsFit : public UsageHintsTest, public ::testing::WithParamInterface<FitCase>
{
};

TEST_P(UsageHintsFit, nonFittingSpritesGetTheMatchingAdvice)
{
    const FitCase &c = GetParam();
    const QList<GHelpItem> items = update(c.format, nonFitting(c.sprite, c.rotation), [&](Settings &s) {
        s.globalSpriteSettings()->setExtrude(unsigned(c.extrude));
        s.setMaxTextureSize(c.max);
        s.globalSpriteSettings()->setTrimMode(SpriteSettings::TrimMode(c.trimMode));
        s.SettingsBase::setMultiPackMode(Settings::MultiPackMode(c.multiPack));
    });
    if (c.id.isEmpty()) {
        EXPECT_TRUE(items.isEmpty()) << ids(items).join(QLatin1Char(',')).toStdString();
        return;
    }
    ASSERT_EQ(ids(items), QStringList{c.id});
    EXPECT_EQ(items.first().type(), int(GHelpItem::Warning));
    if (c.id == QLatin1String("sprites-too-big")) {
        EXPECT_EQ(items.first().text().contains(QLatin1String("enable trim")), c.longText);
    }
    if (c.id == QLatin1String("extrude-0")) {
        EXPECT_EQ(labels(items.first()), QStringList{"Set extrude=0"});
        items.first().solutions().first().trigger();
        EXPECT_EQ(settings->globalSpriteSettings()->extrude(), 0u);
    }
    if (c.id == QLatin1String("enable-multipack")) {
        items.first().solutions().first().trigger();
        EXPECT_EQ(settings->multiPackMode(), Settings::MultiPackAuto);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sprites, UsageHintsFit,
    ::testing::Values(
        FitCase{"fitsWithoutExtrusion", {300, 100}, 0, 2, {302, 2048}, 0, 0, "xml", "extrude-0", false},
        FitCase{"tooBigLongText", {300, 100}, 0, 0, {299, 2048}, 0, 0, "xml", "sprites-too-big", true},
        FitCase{"tooBigTrimmed", {300, 100}, 0, 0, {299, 2048}, 1, 0, "xml", "sprites-too-big", false},
        FitCase{"tooBigUnknownFormat", {300, 100}, 0, 0, {299, 2048}, 0, 0, "no-such", "sprites-too-big", false},
        FitCase{"rotatedMeasuredSwapped", {100, 300}, 90, 0, {299, 2048}, 0, 0, "xml", "sprites-too-big", true},
        FitCase{"fitsOwnSheet", {300, 100}, 0, 0, {2048, 2048}, 0, 0, "xml", "enable-multipack", false},
        FitCase{"fitsOwnSheetMultipackOn", {300, 100}, 0, 0, {2048, 2048}, 0, 1, "xml", "", false},
        FitCase{"fitsOwnSheetUnknownFormat", {300, 100}, 0, 0, {2048, 2048}, 0, 0, "no-such", "", false}),
    [](const auto &info) { return std::string(info.param.name); });

struct PngQuantCase
{
    const char *name;
    qint64 png;
    qint64 png8;
    QString text;  // empty: no hint
};

void PrintTo(const PngQuantCase &c, std::ostream *os) { *os << c.name; }

class UsageHintsPngQuant : public UsageHintsTest, public ::testing::WithParamInterface<PngQuantCase>
{
};

TEST_P(UsageHintsPngQuant, hintOnlyWhenPng8IsMoreThanTenPercentSmaller)
{
    update(QStringLiteral("xml"), PackedResult());
    hints->newImageSizeAvailable(ImageSizeEstimator::Png, GetParam().png);
    hints->newImageSizeAvailable(ImageSizeEstimator::Png8, GetParam().png8);
    const GHelpItem *item = findItem(published->last(), QStringLiteral("usage-hint-pngquant"));
    if (GetParam().text.isEmpty()) {
        EXPECT_EQ(item, nullptr);
        return;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), GetParam().text);
    EXPECT_EQ(item->flags(), int(GHelpItem::IgnoreGlobally));
    item->solutions().first().trigger();
    EXPECT_EQ(settings->textureFormat(), Settings::png8);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, UsageHintsPngQuant,
    ::testing::Values(PngQuantCase{"exactlyTenPercent", 100000, 90000, {}},
                      PngQuantCase{"justOverTenPercent", 100000, 89999,
                                   QString::fromUtf8("Use texture format PNG-8 to reduce the sprite sheet file size by "
                                                     "10% (97&nbsp;kB&nbsp;\u2192&nbsp;87&nbsp;kB)!")},
                      PngQuantCase{"failedEstimate", 100000, 0, {}}),
    [](const auto &info) { return std::string(info.param.name); });

struct EstimateCondition
{
    const char *name;
    int publishCount;
    int textureFormat;
    QString format;
    bool ignored;
    bool hint;
};

void PrintTo(const EstimateCondition &c, std::ostream *os) { *os << c.name; }

class UsageHintsEstimate : public UsageHintsTest, public ::testing::WithParamInterface<EstimateCondition>
{
};

TEST_P(UsageHintsEstimate, png8EstimateRunsOnlyUnderItsConditions)
{
    const EstimateCondition &c = GetParam();
    GSettings().setValue(QStringLiteral("publishCount"), c.publishCount);
    if (c.ignored)
        GGlobalIgnoreList::instance()->add(QStringLiteral("usage-hint-pngquant"));
    update(c.format, noisyResult(), [&](Settings &s) {
        s.SettingsBase::setTextureFormat(Settings::TextureFormat(c.textureFormat));
    });
    // Whether an estimate starts is decided in update itself: nothing to wait for.
    EXPECT_EQ(hints->isEstimating(), c.hint);
    if (c.hint) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return published->lists.size() == 2; }, 60000));
        EXPECT_NE(findItem(published->last(), QStringLiteral("usage-hint-pngquant")), nullptr);
        EXPECT_FALSE(hints->isEstimating());
    } else {
        EXPECT_EQ(published->lists.size(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, UsageHintsEstimate,
    ::testing::Values(EstimateCondition{"allHold", 2, Settings::png, "xml", false, true},
                      EstimateCondition{"publishedOnOneDay", 1, Settings::png, "xml", false, false},
                      EstimateCondition{"neverPublished", 0, Settings::png, "xml", false, false},
                      EstimateCondition{"alreadyPng8", 2, Settings::png8, "xml", false, false},
                      EstimateCondition{"unity", 2, Settings::png, "unity-texture2d", false, false},
                      EstimateCondition{"hintIgnored", 2, Settings::png, "xml", true, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(UsageHintsTest, resultsDuringAnEstimateAreHeldAndOnlyTheLatestIsEstimated)
{
    GSettings().setValue(QStringLiteral("publishCount"), 3);
    update(QStringLiteral("json"), noisyResult());
    hints->update(nonFitting(QSize(300, 100)));
    // The second result's other hints appear at once, without the PNG-8 hint.
    EXPECT_EQ(ids(published->last()), (QStringList{"usage-hint-json-framework-refinement", "enable-multipack"}));
    // The first pair completes and runs the held result again, which starts its own pair; a
    // result without sheets answers 0 at once, so it never gets a PNG-8 hint.
    EXPECT_TRUE(QTest::qWaitFor([&] { return published->lists.size() == 3; }, 60000));
    EXPECT_EQ(ids(published->last()), (QStringList{"usage-hint-json-framework-refinement", "enable-multipack"}));
    // A later result is the marker: it publishes at once and its own pair adds the PNG-8 hint. A
    // pair left over from before would hold it back and add lists in between.
    hints->update(noisyResult());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findItem(published->last(), QStringLiteral("usage-hint-pngquant")) != nullptr; }, 60000));
    EXPECT_EQ(published->lists.size(), 5);
}

TEST_F(UsageHintsTest, aPairWithoutSizesStillRunsTheHeldResultSoItIsNeverReplayedLater)
{
    GSettings().setValue(QStringLiteral("publishCount"), 3);
    PackedResult oversized;
    PackedTexture sheet = PackedTexture::create(0, 0);
    sheet.setSize(QSize(16384, 16385));
    oversized.addTexture(sheet);
    update(QStringLiteral("xml"), oversized);      // its estimates answer 0
    hints->update(nonFitting(QSize(300, 100)));    // held while they run
    ASSERT_EQ(published->lists.size(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return published->lists.size() == 3; }, 60000));
    EXPECT_EQ(ids(published->last()), QStringList{"enable-multipack"});

    // A later result gets its own PNG-8 hint, not the old held result's hints.
    hints->update(noisyResult());
    ASSERT_TRUE(QTest::qWaitFor([&] { return published->lists.size() == 5; }, 60000));
    EXPECT_EQ(ids(published->last()), QStringList{"usage-hint-pngquant"});
}

// ---- The estimator ----

class EstimatorTest : public IsolatedSettingsTest
{
protected:
    QSharedPointer<Settings> settings = QSharedPointer<Settings>::create();
};

TEST_F(EstimatorTest, nothingToEstimateAnswersZeroBeforeReturning)
{
    ImageSizeEstimator estimator;
    QSignalSpy spy(&estimator, &ImageSizeEstimator::estimatedSize);
    estimator.estimate(PackedResult(), settings, ImageSizeEstimator::Png);
    estimator.estimate(noisyResult(), QSharedPointer<Settings>(), ImageSizeEstimator::Png8);
    estimator.estimate(nonFitting(QSize(5, 5)), settings, ImageSizeEstimator::Jpeg);
    ASSERT_EQ(spy.size(), 3);
    EXPECT_EQ(spy.at(0), (QVariantList{0, qint64(0)}));
    EXPECT_EQ(spy.at(1), (QVariantList{1, qint64(0)}));
    EXPECT_EQ(spy.at(2), (QVariantList{2, qint64(0)}));
}

TEST_F(EstimatorTest, oversizedSheetIsNotRendered)
{
    ImageSizeEstimator estimator;
    QSignalSpy spy(&estimator, &ImageSizeEstimator::estimatedSize);
    PackedResult result;
    PackedTexture sheet = PackedTexture::create(0, 0);
    sheet.setSize(QSize(16384, 16385));
    result.addTexture(sheet);
    estimator.estimate(result, settings, ImageSizeEstimator::Png);
    EXPECT_TRUE(spy.isEmpty());
    ASSERT_TRUE(spy.wait(60000));
    EXPECT_EQ(spy.at(0), (QVariantList{0, qint64(0)}));
}

// Painting included, an estimate asks nothing of the packer's pool: with every place of it
// taken, the estimates still answer and leave no task waiting there.
TEST_F(EstimatorTest, runsOnItsPrivatePoolEvenWhenTheGlobalPoolIsBusy)
{
    WorkerPool *global = WorkerPool::global();
    QSemaphore release;
    const int blockers = global->maxThreadCount();
    for (int i = 0; i < blockers; ++i)
        global->start(QRunnable::create([&release] { release.acquire(); }));
    const bool blocked = QTest::qWaitFor([&] { return global->activeThreadCount() == blockers; }, 60000);

    ImageSizeEstimator estimator;
    QSignalSpy spy(&estimator, &ImageSizeEstimator::estimatedSize);
    const PackedResult result = noisyResult();
    estimator.estimate(result, settings, ImageSizeEstimator::Png);
    estimator.estimate(result, settings, ImageSizeEstimator::Png8);
    const bool answered = QTest::qWaitFor([&] { return spy.size() == 2; }, 60000);
    const int leftOnGlobal = global->queuedTaskCount();
    release.release(blockers);
    global->waitForDone();
    ASSERT_TRUE(blocked);
    ASSERT_TRUE(answered);
    EXPECT_EQ(leftOnGlobal, 0) << "the estimate queued work on the packer's pool";

    qint64 png = 0, png8 = 0;
    for (const QVariantList &answer : spy)
        (answer.at(0).toInt() == ImageSizeEstimator::Png ? png : png8) = answer.at(1).toLongLong();
    EXPECT_GT(png, 0);
    EXPECT_GT(png8, 0);
    EXPECT_LT(png8, png);

    // The same sheet again comes from the cache, with the same answer.
    estimator.estimate(result, settings, ImageSizeEstimator::Png);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.size() == 3; }, 60000));
    EXPECT_EQ(spy.at(2).at(1).toLongLong(), png);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(estimator.findChildren<QObject *>().isEmpty()) << "finished watchers are released";
}

TEST_F(EstimatorTest, cacheKeepsTheNewestSizesOnly)
{
    ImageSizeEstimator estimator;
    QSignalSpy spy(&estimator, &ImageSizeEstimator::estimatedSize);
    const int sheets = ImageSizeEstimator::CacheCapacity + 6;
    for (int i = 0; i < sheets; ++i)
        estimator.estimate(noisyResult(QSize(4 + i, 4)), settings, ImageSizeEstimator::Png);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.size() == sheets; }, 60000));
    EXPECT_EQ(estimator.cachedSizeCount(), ImageSizeEstimator::CacheCapacity);
}

TEST_F(EstimatorTest, destroyingWithQueuedEstimatesAnswersNothingLater)
{
    const PackedResult result = noisyResult(QSize(256, 256));
    int answers = 0;
    {
        ImageSizeEstimator estimator;
        QObject::connect(&estimator, &ImageSizeEstimator::estimatedSize, [&answers] { ++answers; });
        for (int format = 0; format < 3; ++format)
            for (int i = 0; i < 4; ++i)
                estimator.estimate(result, settings, ImageSizeEstimator::ImageFormat(format));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 0) << "answers belong to the event loop of a living estimator";
}

} // namespace
