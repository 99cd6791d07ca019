// Sheets packed by the console program without a data file: the splitter's guessed grid and
// its opaque regions find the packed sprites again.

#include "common/TestUtils.h"
#include "splitter/SplitController.h"

#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage noiseImage(QSize size, QRect opaque, quint32 seed)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(0);
    QRandomGenerator random(seed);
    for (int y = opaque.top(); y <= opaque.bottom(); ++y)
        for (int x = opaque.left(); x <= opaque.right(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    return image;
}

class SplitPixels : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mDir.isValid()); }

    void addSprite(const QString &name, const QImage &image, const QImage &expected)
    {
        QDir().mkpath(mDir.filePath("sprites"));
        ASSERT_TRUE(image.save(mDir.filePath("sprites/" + name)));
        mExpected.append(expected);
    }

    void pack(const QStringList &options)
    {
        const auto r = testutils::runProgram(
            testutils::binPath("Mosaicry"),
            QStringList{"sprites", "--format", "spritesheet-only", "--sheet", "packed/sheet.png", "--texture-format",
                        "png", "--png-opt-level", "0", "--quiet"}
                + options,
            {"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + mDir.filePath("config")}, mDir.path());
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    }

    // Every saved file equals one expected image, each expected image used once.
    void expectSavedEqualExpected(const QString &folder, int count)
    {
        const QStringList files = QDir(folder).entryList(QDir::Files);
        ASSERT_EQ(files.size(), count);
        QList<QImage> left = mExpected;
        for (const QString &file : files) {
            const QImage saved = QImage(folder + "/" + file).convertToFormat(QImage::Format_ARGB32);
            const auto it = std::find(left.begin(), left.end(), saved);
            ASSERT_NE(it, left.end()) << file.toStdString() << " matches no sprite";
            left.erase(it);
        }
    }

    QTemporaryDir mDir;
    QList<QImage> mExpected;
};

TEST_F(SplitPixels, gridPackedTilesComeBackAsTheGuessedCells)
{
    // Untrimmed tiles keep a transparent rim: it is what shows the cell boundaries.
    for (int i = 0; i < 10; ++i) {
        const QImage tile = noiseImage({24, 24}, QRect(1, 1, 22, 22), 100 + i);
        addSprite(QStringLiteral("tile%1.png").arg(i), tile, tile);
    }
    pack({"--algorithm", "Grid", "--trim-mode", "None", "--disable-rotation"});
    SplitController controller;
    ASSERT_TRUE(controller.openTexture(mDir.filePath("packed/sheet.png")));
    EXPECT_EQ(controller.algorithm(), SplitController::Grid);
    EXPECT_EQ(QSize(controller.gridSettings().spriteWidth, controller.gridSettings().spriteHeight), QSize(24, 24));
    ASSERT_TRUE(controller.saveSprites(mDir.filePath("cells"), "cell-{n}.png"));
    expectSavedEqualExpected(mDir.filePath("cells"), 10);
}

TEST_F(SplitPixels, trimmedIslandsComeBackAsRegions)
{
    QRandomGenerator random(7);
    for (int i = 0; i < 9; ++i) {
        const QSize size(10 + random.bounded(30), 10 + random.bounded(30));
        const QRect island(random.bounded(4), random.bounded(4), size.width() - 5, size.height() - 5);
        const QImage sprite = noiseImage(size, island, 200 + i);
        addSprite(QStringLiteral("island%1.png").arg(i), sprite, sprite.copy(island));
    }
    pack({"--algorithm", "MaxRects", "--trim-mode", "Trim", "--disable-rotation", "--shape-padding", "2"});
    SplitController controller;
    ASSERT_TRUE(controller.openTexture(mDir.filePath("packed/sheet.png")));
    EXPECT_EQ(controller.algorithm(), SplitController::Rectangular);
    ASSERT_TRUE(controller.saveSprites(mDir.filePath("regions"), "r{n1}.png"));
    expectSavedEqualExpected(mDir.filePath("regions"), 9);
}

} // namespace
