#include "packer/TestSprites.h"

#include "hints/PackingResultSummary.h"
#include "sprites/PackedResult.h"

#include <gtest/gtest.h>

namespace {

PackedTexture summarySheet(const QSize &size, const QList<QSize> &sprites, int rotated = 0)
{
    PackedTexture sheet = PackedTexture::create(0, 0);
    sheet.setSize(size);
    int x = 0;
    for (qsizetype i = 0; i < sprites.size(); ++i) {
        PackedSprite p(testsprites::sprite(QStringLiteral("s%1").arg(i), sprites.at(i)));
        p.setPosition(x, 0);
        if (i < rotated)
            p.setRotation(90);
        x += sprites.at(i).width();
        sheet.addSprite(p);
    }
    return sheet;
}

TEST(PackingResultSummaryTest, emptyResultHasOnlyTheAlwaysPresentKeys)
{
    const QMap<QString, QString> summary = packingResultSummary(PackedResult());
    EXPECT_EQ(summary, (QMap<QString, QString>{{"sheets", "0"}, {"fit", "true"}, {"multipack", "off"}}));
}

TEST(PackingResultSummaryTest, sheetsSizesWasteRotationAndNonFits)
{
    PackedResult result;
    result.addTexture(summarySheet({512, 256}, {{256, 256}}, 1));
    result.addTexture(summarySheet({128, 128}, {{128, 128}}));
    result.setNonFittingSprites({PackedSprite(testsprites::sprite("a", {5, 5})),
                                 PackedSprite(testsprites::sprite("b", {5, 5})),
                                 PackedSprite(testsprites::sprite("c", {5, 5}))});
    result.setMultiPackMode(2);
    const QMap<QString, QString> summary = packingResultSummary(result);
    EXPECT_EQ(summary.value("sheets"), "2");
    EXPECT_EQ(summary.value("size"), "512x256;128x128");
    EXPECT_EQ(summary.value("fit"), "false");
    EXPECT_EQ(summary.value("nonFits"), "3");
    EXPECT_EQ(summary.value("multipack"), "manual");
    EXPECT_EQ(summary.value("rotated"), "1");
    // free 131072 of 147456 pixels: 0.4444 -> 44
    EXPECT_EQ(summary.value("waste"), "44");
}

struct WasteCase
{
    QSize sheet;
    QSize sprite;
    const char *waste;
};

class PackingResultWaste : public ::testing::TestWithParam<WasteCase>
{
};

TEST_P(PackingResultWaste, roundsHalvesUpAndClamps)
{
    PackedResult result;
    result.addTexture(summarySheet(GetParam().sheet, {GetParam().sprite}));
    result.setMultiPackMode(1);
    const QMap<QString, QString> summary = packingResultSummary(result);
    EXPECT_EQ(summary.value("waste"), GetParam().waste);
    EXPECT_EQ(summary.value("multipack"), "auto");
}

INSTANTIATE_TEST_SUITE_P(Ratios, PackingResultWaste,
                         ::testing::Values(WasteCase{{8, 100}, {7, 100}, "13"},     // 0.125
                                           WasteCase{{1000, 1}, {996, 1}, "0"},     // 0.004
                                           WasteCase{{10, 10}, {0, 0}, "100"}));

} // namespace
