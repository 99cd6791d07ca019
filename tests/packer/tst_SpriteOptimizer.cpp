// Preparation of sprites for a variant: trimming, extrusion, padding to divisors, the scaled
// sprites of an identical layout, and the parallel update with its error collection.

#include "packer/AliasDetection.h"
#include "packer/ConcurrentSpriteUpdate.h"
#include "packer/JobSettings.h"
#include "packer/PackerJobSprites.h"
#include "packer/SpriteOptimizerFunctions.h"
#include "packer/SpritePolygonCache.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/ILogListener.h"
#include "qrv_tools/core/OrderedBlockingMap.h"
#include "qrv_tools/lib_imageio/ErrorCollector.h"
#include "settings/SettingsBase.h"
#include "settings/SpriteSettings.h"
#include "sprites/FileData.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFileTreeModel.h"
#include "sprites/SpriteImageNode.h"
#include "sprites/SpriteSource.h"
#include "sprites/VariationParameters.h"

#include <gtest/gtest.h>

namespace {

// Wraps an image in a one-file image node and a SpriteSource for the sheet "sheet". The scale9
// flag sets both the individual nine-patch setting and the source's own flag.
QSharedPointer<SpriteSource> sourceOf(const QImage &image, bool scale9 = false)
{
    SpriteImageNode node(QStringLiteral("s.png"), QStringLiteral("s.png"), FileData(), true);
    node.setVariantFilterMatches({QStringLiteral("")});
    node.setImage(image);
    SpriteSource::Individual individual;
    individual.scale9Enabled = scale9;
    return QSharedPointer<SpriteSource>::create(node, individual, scale9, QStringLiteral("sheet"));
}

// A w x h transparent image whose pixels in rect are opaque.
QImage withOpaque(int w, int h, QRect rect)
{
    // fill(0) makes every pixel fully transparent. The loop bounds are inclusive, so an empty
    // QRect() (its bottom above its top) paints nothing and leaves the image fully transparent.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(0);
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            image.setPixel(x, y, 0xff336699);
    return image;
}

// One preparation case: trim mode, extrusion, common divisor, nine-patch flag, input image, and
// the expected prepared size and trim rectangle. contentAt is negative when the input has no
// opaque pixel.
struct PrepareCase
{
    const char *name;
    int trimMode;
    int extrude;
    int divisor;
    bool scale9;
    QImage image;
    QSize expectedImage;
    QRect expectedTrim;
    QPoint contentAt; // where the first opaque pixel of the input lands in the prepared image
};

void PrintTo(const PrepareCase &c, std::ostream *os)
{
    *os << c.name;
}

class SpritePreparation : public ::testing::TestWithParam<PrepareCase>
{
};

TEST_P(SpritePreparation, ImageAndTrimRectangle)
{
    const PrepareCase &c = GetParam();
    auto settings = QSharedPointer<SettingsBase>::create();
    // The same divisor applies to both axes.
    settings->setCommonDivisorX(unsigned(c.divisor));
    settings->setCommonDivisorY(unsigned(c.divisor));
    settings->globalSpriteSettings()->setExtrude(unsigned(c.extrude));
    // A margin of zero and a threshold of 1 make the trim rectangle exactly the bounds of the
    // opaque pixels.
    settings->globalSpriteSettings()->setTrimMargin(0);
    settings->globalSpriteSettings()->setTrimThreshold(1);
    // Appends one default AutoSD entry before taking the variation parameters for index 0.
    settings->autoSDSettings()->append(QSharedPointer<AutoSDSettings>::create());
    const auto variant = JobSettings::variationParameters(*settings, 0);
    auto sprite = QSharedPointer<Sprite>::create(sourceOf(c.image, c.scale9), c.trimMode, false, variant);
    SpriteOptimizerFunctions(settings, variant, false, nullptr).updateSprite(sprite);
    EXPECT_EQ(sprite->image().size(), c.expectedImage);
    EXPECT_EQ(sprite->trimRect(), c.expectedTrim);
    // The untrimmed size always equals the input size, whatever trimming and padding did.
    EXPECT_EQ(sprite->untrimmedSize(), c.image.size());
    // A negative contentAt requires the whole prepared image to be transparent.
    if (c.contentAt.x() >= 0) {
        EXPECT_EQ(qAlpha(sprite->image().pixel(c.contentAt)), 255);
    } else {
        QImage blank(c.expectedImage, QImage::Format_ARGB32);
        blank.fill(0);
        EXPECT_EQ(sprite->image(), blank);
    }
    // Without extrusion, the pixel diagonally before contentAt must still be transparent, so the
    // content cannot start earlier than expected.
    const QPoint before = c.contentAt - QPoint(1, 1);
    if (before.x() >= 0 && before.y() >= 0 && c.extrude == 0) {
        EXPECT_EQ(qAlpha(sprite->image().pixel(before)), 0);
    }
}

// A 4 x 4 block plus 2 pixels of extrusion per side gives 8 x 8, with the block starting at (2,
// 2). A 10 x 10 image padded to a divisor of 4 becomes 12 x 12, its 2 spare pixels split one per
// side, except for nine-patch, which keeps the content at the top left. A transparent image trims
// to a 1 x 1 rectangle that 1 pixel of extrusion grows to 3 x 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpritePreparation,
    ::testing::Values(PrepareCase{"TrimWithExtrude", SpriteSettingsEnums::Trim, 2, 1, false,
                                  withOpaque(10, 8, QRect(3, 2, 4, 4)), QSize(8, 8), QRect(3, 2, 4, 4), QPoint(2, 2)},
                      PrepareCase{"NonePaddedCentred", SpriteSettingsEnums::None, 0, 4, false,
                                  withOpaque(10, 10, QRect(0, 0, 10, 10)), QSize(12, 12), QRect(0, 0, 12, 12),
                                  QPoint(1, 1)},
                      PrepareCase{"NonePaddedTopLeftForNinePatch", SpriteSettingsEnums::Trim, 0, 4, true,
                                  withOpaque(10, 10, QRect(0, 0, 10, 10)), QSize(12, 12), QRect(0, 0, 12, 12),
                                  QPoint(0, 0)},
                      PrepareCase{"FullyTransparent", SpriteSettingsEnums::Trim, 1, 1, false,
                                  withOpaque(6, 6, QRect()), QSize(3, 3), QRect(0, 0, 1, 1), QPoint(-1, -1)}),
    [](const ::testing::TestParamInfo<PrepareCase> &info) { return std::string(info.param.name); });

TEST(SpritePreparationScaled, TrimRectangleScalesHalvesUp)
{
    auto settings = QSharedPointer<SettingsBase>::create();
    settings->globalSpriteSettings()->setExtrude(0);
    auto half = QSharedPointer<AutoSDSettings>::create();
    half->setScale(0.5);
    half->setAcceptFractionalValues(true);
    settings->autoSDSettings()->append(half);
    const auto variant = JobSettings::variationParameters(*settings, 0);
    auto source = sourceOf(withOpaque(20, 20, QRect(3, 5, 10, 7)));
    auto sprite1x = QSharedPointer<Sprite>::create(source, SpriteSettingsEnums::Trim, false, variant);
    // Sets the 1x trimmed image directly instead of preparing it, so the test exercises only the
    // scaling step.
    sprite1x->setImage(withOpaque(10, 7, QRect(0, 0, 10, 7)), QSize(20, 20), QRect(3, 5, 10, 7));
    const auto scaled = SpriteOptimizerFunctions(settings, variant, false, nullptr).updateScaledSprite(sprite1x, 0.5);
    // Halving (3, 5, 10, 7) gives 1.5, 2.5, 5 and 3.5, which round up to (2, 3, 5, 4). The
    // untrimmed 20 x 20 halves to 10 x 10.
    EXPECT_EQ(scaled->trimRect(), QRect(2, 3, 5, 4));
    EXPECT_EQ(scaled->image().size(), QSize(5, 4));
    EXPECT_EQ(scaled->untrimmedSize(), QSize(10, 10));
    // The scaled copy carries no aliases.
    EXPECT_TRUE(scaled->aliases().isEmpty());
}

TEST(ConcurrentSpriteUpdate, FailuresAreCollectedAndTheOthersGoOn)
{
    auto settings = QSharedPointer<SettingsBase>::create();
    settings->globalSpriteSettings()->setExtrude(0);
    settings->globalSpriteSettings()->setTrimMargin(0);
    settings->setMaxTextureSize(QSize(16, 16));
    auto twice = QSharedPointer<AutoSDSettings>::create();
    twice->setScale(2.0);
    twice->setMaxTextureSize(QSize(16, 16));
    settings->autoSDSettings()->append(twice);
    auto variant = JobSettings::variationParameters(*settings, 0);
    // Sprites too large for the sheet at this scale fail; the polygon and trimmed sprites beside
    // them are prepared.
    QList<QSharedPointer<Sprite>> sprites;
    // Four 6 x 6 sprites, alternating polygon and trim modes, double to 12 x 12 and fit the limit.
    // Two 20 x 20 sprites double to 40 x 40, which exceeds the 16 x 16 maximum.
    for (int mode : {SpriteSettingsEnums::Polygon, SpriteSettingsEnums::Trim, SpriteSettingsEnums::Polygon,
                     SpriteSettingsEnums::Trim})
        sprites.append(QSharedPointer<Sprite>::create(sourceOf(withOpaque(6, 6, QRect(1, 1, 4, 4))), mode, false,
                                                      variant));
    for (int i = 0; i < 2; ++i)
        sprites.append(QSharedPointer<Sprite>::create(sourceOf(withOpaque(20, 20, QRect(0, 0, 20, 20))),
                                                      SpriteSettingsEnums::Polygon, false, variant));
    ErrorCollector errors;
    // Errors go to the collector instead of stopping the map, so every sprite is still processed.
    const ConcurrentSpriteUpdate update(settings, variant, false, nullptr, nullptr, &errors);
    orderedBlockingMap(WorkerPool::global(), sprites, update);
    const QList<Error> collected = errors.takeErrors();
    // Exactly one error per oversized sprite.
    ASSERT_EQ(collected.size(), 2);
    EXPECT_EQ(collected.first().message(), QStringLiteral("Scaled sprite exceeds maximum texture size"));
    // Smooth scaling leaves a soft border pixel around the doubled square.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sprites.at(i)->trimRect(), QRect(1, 1, 10, 10)) << i;
    // The first polygon sprite gets one traced shape and a non-empty triangulation.
    EXPECT_EQ(sprites.at(0)->shapes().size(), 1);
    EXPECT_FALSE(sprites.at(0)->triangleIndices().isEmpty());
    // A sprite that failed is left without an image.
    EXPECT_TRUE(sprites.at(4)->image().isNull());
}

// Images, trim rectangles and hashes written by pool threads are what alias detection reads on the
// job's thread right after the map: under the thread checker any gap in that hand-over fails.
TEST(ConcurrentSpriteUpdate, aliasDetectionAfterTheParallelUpdateSeesEveryPreparedSprite)
{
    auto settings = QSharedPointer<SettingsBase>::create();
    settings->setAutoAliasEnabled(true);
    settings->globalSpriteSettings()->setTrimMode(SpriteSettingsEnums::Trim);
    settings->globalSpriteSettings()->setExtrude(0);
    settings->globalSpriteSettings()->setTrimMargin(0);
    settings->autoSDSettings()->append(QSharedPointer<AutoSDSettings>::create());
    auto variant = JobSettings::variationParameters(*settings, 0);
    constexpr int kKinds = 4;
    constexpr int kCopies = 24;
    QList<QSharedPointer<Sprite>> sprites;
    // 96 sprites where the kind is i % 4, so the first four sprites are one of each kind.
    for (int i = 0; i < kKinds * kCopies; ++i) {
        const int kind = i % kKinds;
        sprites.append(QSharedPointer<Sprite>::create(sourceOf(withOpaque(12, 12, QRect(kind, kind, 3 + kind, 4))),
                                                      SpriteSettingsEnums::Trim, false, variant));
    }
    ErrorCollector errors;
    const ConcurrentSpriteUpdate update(settings, variant, false, nullptr, nullptr, &errors);
    orderedBlockingMap(WorkerPool::global(), sprites, update);
    ASSERT_TRUE(errors.takeErrors().isEmpty());
    // Exactly one master per kind, namely the first sprite of that kind. Each master holds the
    // other 23 copies as aliases and keeps its own opaque area as its trim rectangle.
    const SpriteList masters = collectAliases(sprites, settings, nullptr);
    ASSERT_EQ(masters.size(), kKinds);
    for (int kind = 0; kind < kKinds; ++kind) {
        EXPECT_EQ(masters.at(kind), sprites.at(kind));
        EXPECT_EQ(masters.at(kind)->aliases().size(), kCopies - 1);
        EXPECT_EQ(masters.at(kind)->trimRect(), QRect(kind, kind, 3 + kind, 4));
    }
}

// Polygon-tracing settings with a trim margin of zero and one default AutoSD entry. Tolerance and
// extrusion come from the caller.
QSharedPointer<SettingsBase> polygonSettings(int tolerance, int extrude)
{
    auto settings = QSharedPointer<SettingsBase>::create();
    settings->globalSpriteSettings()->setTrimMode(SpriteSettingsEnums::Polygon);
    settings->globalSpriteSettings()->setExtrude(unsigned(extrude));
    settings->globalSpriteSettings()->setTrimMargin(0);
    settings->globalSpriteSettings()->setTracerTolerance(tolerance);
    settings->autoSDSettings()->append(QSharedPointer<AutoSDSettings>::create());
    return settings;
}

// An opaque L: the rectangle (2, 3)–(11, 6) and the column (2, 7)–(4, 12) of a 16 x 16 image.
QImage lShape()
{
    QImage image = withOpaque(16, 16, QRect(2, 3, 10, 4));
    for (int y = 7; y < 13; ++y)
        for (int x = 2; x < 5; ++x)
            image.setPixel(x, y, 0xff336699);
    return image;
}

TEST(SpritePolygonTrace, shapesTrianglesAndCacheReuse)
{
    const auto settings = polygonSettings(0, 1);
    const auto variant = JobSettings::variationParameters(*settings, 0);
    const auto source = sourceOf(lShape());
    SpritePolygonCache cache;
    const SpriteOptimizerFunctions functions(settings, variant, false, &cache);
    auto first = QSharedPointer<Sprite>::create(source, SpriteSettingsEnums::Polygon, false, variant);
    functions.updateSprite(first);
    // The L spans x 2 to 11 and y 3 to 12, so the trim rectangle is 10 x 10, and one pixel of
    // extrusion per side makes the image 12 x 12.
    EXPECT_EQ(first->trimRect(), QRect(2, 3, 10, 10));
    EXPECT_EQ(first->image().size(), QSize(12, 12));
    ASSERT_EQ(first->shapes().size(), 1);
    // The outline has one vertex per corner of the L.
    EXPECT_EQ(first->shapes().first().outline().size(), 6);
    // An L of six corners is cut into four triangles over its own vertices.
    EXPECT_EQ(first->triangleIndices().size(), 12);
    // Every index refers to one of those six outline vertices.
    for (int index : first->triangleIndices())
        EXPECT_TRUE(index >= 0 && index < 6) << index;

    QList<PolygonWithHoles> cached;
    QList<int> indices;
    // After one trace, the cache holds this source's shapes, equal to the sprite's own.
    ASSERT_TRUE(cache.find(first->sourceId(), false, 1.0, 0, 0, cached, indices));
    EXPECT_EQ(cached, first->shapes());

    // A second sprite from the same source ends up with the same shapes, triangles, image and trim
    // rectangle.
    auto second = QSharedPointer<Sprite>::create(source, SpriteSettingsEnums::Polygon, false, variant);
    functions.updateSprite(second);
    EXPECT_EQ(second->shapes(), first->shapes());
    EXPECT_EQ(second->triangleIndices(), first->triangleIndices());
    EXPECT_EQ(second->image(), first->image());
    EXPECT_EQ(second->trimRect(), first->trimRect());
}

TEST(SpritePolygonTrace, transparentSpriteGetsOnePixelRectangle)
{
    const auto settings = polygonSettings(200, 1);
    const auto variant = JobSettings::variationParameters(*settings, 0);
    auto sprite = QSharedPointer<Sprite>::create(sourceOf(withOpaque(6, 6, QRect())), SpriteSettingsEnums::Polygon,
                                                 false, variant);
    SpriteOptimizerFunctions(settings, variant, false, nullptr).updateSprite(sprite);
    // A fully transparent sprite still gets a 1 x 1 trim rectangle, an image grown to 3 x 3 by
    // extrusion, and exactly one shape.
    EXPECT_EQ(sprite->trimRect(), QRect(0, 0, 1, 1));
    EXPECT_EQ(sprite->image().size(), QSize(3, 3));
    ASSERT_EQ(sprite->shapes().size(), 1);
}

TEST(SpritePolygonTrace, failedTraceFallsBackToTheTrimmedRectangle)
{
    // A negative tolerance fails the shape pipeline. The sprite is still prepared, trimmed, with
    // its rectangle as its shape (never without a shape, which would drop it from polygon
    // packing), and nothing is cached.
    const auto settings = polygonSettings(-5, 0);
    const auto variant = JobSettings::variationParameters(*settings, 0);
    SpritePolygonCache cache;
    auto sprite = QSharedPointer<Sprite>::create(sourceOf(lShape()), SpriteSettingsEnums::Polygon, false, variant);
    SpriteOptimizerFunctions(settings, variant, false, &cache).updateSprite(sprite);
    EXPECT_EQ(sprite->trimRect(), QRect(2, 3, 10, 10));
    ASSERT_EQ(sprite->shapes().size(), 1);
    // The fallback outline's bounding rectangle is one pixel wider and taller than the 10 x 10
    // trim rectangle. Its six indices form two triangles.
    EXPECT_EQ(sprite->shapes().first().outline().boundingRect(), QRect(2, 3, 11, 11));
    EXPECT_EQ(sprite->triangleIndices().size(), 6);
    QList<PolygonWithHoles> cached;
    QList<int> indices;
    // A lookup with the failing tolerance finds nothing in the cache.
    EXPECT_FALSE(cache.find(sprite->sourceId(), false, 1.0, 0, -5, cached, indices));
}

// Log listener that records activity texts and discards info, warning and error messages.
struct NullLog : ILogListener
{
    QStringList activities;
    void activity(int, const QString &text) override { activities.append(text); }
    void info(const QString &) override {}
    void warning(const QString &) override {}
    void error(const QString &) override {}
};

TEST(PackerJobSprites, EmptyTreeStillReportsItsSteps)
{
    auto settings = QSharedPointer<SettingsBase>::create();
    settings->autoSDSettings()->append(QSharedPointer<AutoSDSettings>::create());
    SpriteFileTreeModel model;
    SpritePolygonCache cache;
    PackerJobSprites jobSprites;
    // Creates sprites from a model that holds no files.
    jobSprites.createSprites(&model, settings, &cache);
    NullLog log;
    const auto sprites = jobSprites.updateSprites(JobSettings::variationParameters(*settings, 0), nullptr, &log);
    EXPECT_TRUE(sprites.isEmpty());
    // Even with no sprites, the three activity steps are logged, in this order.
    EXPECT_EQ(log.activities, QStringList({QStringLiteral("Synchronizing sprite data"), QStringLiteral("Sorting"),
                                           QStringLiteral("Optimizing sprites")}));
    // Scaling an empty list returns an empty list.
    EXPECT_TRUE(jobSprites.scaleSprites({}, 1.0, JobSettings::variationParameters(*settings, 0)).isEmpty());
}

} // namespace
