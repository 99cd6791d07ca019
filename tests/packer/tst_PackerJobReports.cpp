// The lines a job reports after laying out a variant: sprites that did not fit, with the
// fixes to suggest, and the resulting sheet sizes.

#include "JobTestSupport.h"
#include "TestSprites.h"

#include <gtest/gtest.h>

using namespace jobtest;

namespace {

QSharedPointer<VariationParameters> parameters(int extrude, int border, int shape)
{
    VariationSettings v;
    v.maxTextureSize = QSize(2048, 2048);
    v.extrude = extrude;
    v.borderPadding = border;
    v.shapePadding = shape;
    v.variants.append(ScalingVariant());
    return QSharedPointer<VariationParameters>::create(v, 0);
}

PackedSprite nonFitting(const QString &name, QSize imageSize)
{
    return PackedSprite(testsprites::sprite(name, imageSize));
}

struct Reports
{
    QStringList errors;
    QStringList activities;
};

Reports report(PackedResult result, const QSharedPointer<SettingsBase> &settings)
{
    installTestWriter();
    Reports r;
    AbortJob abort;
    PackerJob job(&abort, 0, PackerJob::Preview, settings, false);
    QObject::connect(&job, &PackerJob::error, [&](const QString &m) { r.errors.append(m); });
    QObject::connect(&job, &PackerJob::activity, [&](int level, const QString &m) {
        EXPECT_EQ(level, 1);
        r.activities.append(m);
    });
    job.reportTooBigSprites(result);
    job.reportResult(result, QStringLiteral("@2x"));
    return r;
}

TEST(PackerJobReports, TooBigSpriteNamesSizeWithoutExtrudeAndTheMinimumTexture)
{
    PackedResult result;
    result.setVariationParameters(parameters(1, 2, 0));
    result.setNonFittingSprites({nonFitting(QStringLiteral("wide"), QSize(2050, 10))});
    const Reports r = report(result, settingsFor(QStringLiteral("/tmp")));
    EXPECT_EQ(r.errors, QStringList({QStringLiteral("Some sprites are too big for a texture 2048x2048, extrude 1, "
                                                    "border padding 2:"),
                                     QStringLiteral("  - wide (2048x8)"), QStringLiteral("Ways to fix this:"),
                                     QStringLiteral("  - increase texture size, minimum 2052x12"),
                                     QStringLiteral("  - decrease border padding, currently 2"),
                                     QStringLiteral("  - decrease extrude, currently 1")}));
    EXPECT_EQ(result.requiredSize(), QSize(2052, 12));
}

TEST(PackerJobReports, SpritesWithoutSpaceGetTheirOwnBlock)
{
    PackedResult result;
    result.setVariationParameters(parameters(0, 0, 2));
    result.setNonFittingSprites({nonFitting(QStringLiteral("a"), QSize(100, 50))});
    const Reports r = report(result, settingsFor(QStringLiteral("/tmp")));
    EXPECT_EQ(r.errors,
              QStringList({QStringLiteral("No space left to pack the following sprites:"),
                           QStringLiteral("  - a (100x50)"), QStringLiteral("Ways to fix this:"),
                           QStringLiteral("  - increase texture size, currently 2048x2048"),
                           QStringLiteral("  - reduce number of sprites"), QStringLiteral("  - enable multipack"),
                           QStringLiteral("  - decrease shape padding, currently 2")}));
}

TEST(PackerJobReports, SheetSizesWithAndWithoutVariants)
{
    PackedResult result;
    result.setVariationParameters(parameters(0, 0, 0));
    for (int w : {64, 32}) {
        PackedTexture t = PackedTexture::create(0, 0);
        t.setSize(QSize(w, 16));
        result.addTexture(t);
    }
    auto settings = settingsFor(QStringLiteral("/tmp"));
    Reports r = report(result, settings);
    EXPECT_TRUE(r.errors.isEmpty());
    EXPECT_EQ(r.activities, QStringList({QStringLiteral("Resulting sprite sheets:"), QStringLiteral("   64x16"),
                                         QStringLiteral("   32x16")}));

    settings->autoSDSettings()->append(QSharedPointer<AutoSDSettings>::create());
    r = report(PackedResult(), settings);
    EXPECT_EQ(r.activities, QStringList({QStringLiteral("Resulting sprite sheet for variant '@2x' is empty")}));
}

} // namespace
