// Levels 2 to 7 of the PNG writer through the installed optimiser, checked with independent
// tools: pngcheck accepts the files, Pillow decodes them to the pixels of level 1, pHYs stays,
// the optimal deflate of levels 4 to 7 is no larger than level 3, and a cancelled optimisation
// leaves the target untouched.
#include "PngOptimiserTestFiles.h"

#include "common/TestUtils.h"
#include "packer/AbortJob.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"
#include "qrv_tools/lib_imageio/PngOptimizerHook.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Answers "running" for a number of questions, then "aborted".
class PngWriterLevelsAbortAfter : public IAbortCheck
{
public:
    // Each abortState call takes one answer from mLeft. With 0 the first question aborts; with 3
    // the first three answer running (3, 2, 1 are above 0) and the fourth aborts.
    explicit PngWriterLevelsAbortAfter(int questions) : mLeft(questions) {}
    int abortState() const override { return mLeft.fetch_sub(1) > 0 ? 0 : 1; }

private:
    // The counter is atomic so that concurrent questions each take their own answer.
    mutable std::atomic<int> mLeft;
};

// A sheet of real sprites from the corpus, or none without a corpus.
QImage pngWriterLevelsCorpusSheet(int count)
{
    // Packs corpus PNGs in name order, left to right, into rows of a transparent 512 × 512 sheet
    // with 2-pixel gaps. Sprites wider or taller than 200 are skipped. Packing stops after count
    // sprites, or when the next row would pass the bottom.
    const QString corpus = qEnvironmentVariable("MOSAICRY_CORPUS");
    if (corpus.isEmpty())
        return {};
    const QStringList files = QDir(corpus).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    QImage sheet(512, 512, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    int x = 0, y = 0, rowHeight = 0, placed = 0;
    for (const QString &file : files) {
        const QImage sprite(QDir(corpus).filePath(file));
        if (sprite.isNull() || sprite.width() > 200 || sprite.height() > 200)
            continue;
        // Wraps to a new row: with x at 400, a 150-wide sprite restarts at x 0, and y moves down
        // by the tallest sprite of the previous row plus the 2-pixel gap.
        if (x + sprite.width() > 512) {
            x = 0;
            y += rowHeight + 2;
            rowHeight = 0;
        }
        if (y + sprite.height() > 512 || placed == count)
            break;
        painter.drawImage(x, y, sprite);
        x += sprite.width() + 2;
        rowHeight = std::max(rowHeight, sprite.height());
        ++placed;
    }
    // Setting the resolution makes the written files carry a pHYs chunk, which checkLevels
    // requires at every level.
    sheet.setDotsPerMeterX(3780);
    sheet.setDotsPerMeterY(3780);
    return sheet;
}

} // namespace

class PngWriterLevels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QtUniversalImageLoader::pngOptimizer()) << "the optimiser is installed at load";
    }

    // The abort check travels in the write options. An exception from the write reaches the
    // caller, which the cancel test relies on.
    QString write(const QString &name, const QImage &image, int level, const IAbortCheck *abort = nullptr)
    {
        QtUniversalImageLoader::WriteOptions options;
        options.pngOptimizationLevel = level;
        options.abortCheck = abort;
        const QString path = dir.filePath(name);
        QtUniversalImageLoader::ImageLoader::instance()->write(path, QStringLiteral("png"), image, options);
        return path;
    }

    // Level 1 is the baseline for size and pixels. Level 3 is written before level 4, so size3 is
    // set before any level above 3 compares against it.
    void checkLevels(const QImage &image, const QString &tag)
    {
        const QString level1 = write(tag + QStringLiteral("-1.png"), image, 1);
        const qint64 size1 = QFileInfo(level1).size();
        qint64 size3 = 0;
        for (int level : {2, 3, 4, 5, 6, 7}) {
            const QString path = write(tag + QStringLiteral("-%1.png").arg(level), image, level);
            EXPECT_LE(QFileInfo(path).size(), size1) << level;
            if (level == 3)
                size3 = QFileInfo(path).size();
            if (level > 3) {
                EXPECT_LE(QFileInfo(path).size(), size3) << level;
            }
            const QByteArray bytes = testutils::readFile(path);
            EXPECT_TRUE(bytes.contains("pHYs")) << level;
            // pngcheck runs only when it is found on the path; without it that check is left out.
            if (!QStandardPaths::findExecutable(QStringLiteral("pngcheck")).isEmpty()) {
                const testutils::ProcessResult check =
                    testutils::runProgram(QStringLiteral("pngcheck"), {QStringLiteral("-q"), path});
                EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.err.toStdString();
            }
            // Pillow decodes both files; the pixels must be the same.
            const QString script = QStringLiteral(
                "import sys\nfrom PIL import Image\n"
                "a = Image.open(sys.argv[1]).convert('RGBA')\n"
                "b = Image.open(sys.argv[2]).convert('RGBA')\n"
                "sys.exit(0 if a.size == b.size and a.tobytes() == b.tobytes() else 3)\n");
            const QString python = testutils::python();
            const testutils::ProcessResult same = testutils::runProgram(
                python, {QStringLiteral("-c"), script, level1, path});
            // Only a missing module skips the test. Any other nonzero exit, including 3 for
            // differing size or pixels, fails.
            if (same.exitCode != 0 && same.err.contains("No module named"))
                GTEST_SKIP() << "Pillow is not installed";
            EXPECT_EQ(same.exitCode, 0) << level << same.err.toStdString();
        }
    }

    // Holds every file the fixture writes and goes away with it.
    QTemporaryDir dir;
};

TEST_F(PngWriterLevels, syntheticSheets)
{
    for (bool few : {true, false}) {
        QImage image = pngopt_testfiles::spriteSheet(300, 200, few, 21);
        // Both the few-colour and the many-colour sheet get a resolution, so pHYs can be checked
        // in their outputs.
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        checkLevels(image, few ? QStringLiteral("few") : QStringLiteral("many"));
        // A skip inside the helper ends only the helper.
        if (IsSkipped())
            return;
    }
}

TEST_F(PngWriterLevels, realSprites)
{
    const QImage sheet = pngWriterLevelsCorpusSheet(40);
    // The sheet is null when MOSAICRY_CORPUS is unset.
    if (sheet.isNull())
        GTEST_SKIP() << "MOSAICRY_CORPUS is not set";
    checkLevels(sheet, QStringLiteral("corpus"));
}

TEST_F(PngWriterLevels, cancellingMidwayLeavesTheTargetUntouched)
{
    const QImage image = pngopt_testfiles::spriteSheet(300, 200, false, 22);
    const QString path = dir.filePath(QStringLiteral("kept.png"));
    // The target starts with known bytes. Each write must throw AbortException, aborting on the
    // first, fourth or 21st question, and must leave those bytes unchanged at both levels.
    testutils::writeFile(path, "previous sheet");
    for (int level : {3, 6}) {
        for (int questions : {0, 3, 20}) {
            PngWriterLevelsAbortAfter abort(questions);
            EXPECT_THROW(write(QStringLiteral("kept.png"), image, level, &abort), AbortException)
                << level << " " << questions;
            EXPECT_EQ(testutils::readFile(path), QByteArray("previous sheet")) << questions;
        }
    }
}
