// The console program's information modes, argument checks, scaling variants, texture
// conversion and image comparison, run as the real program in a fresh folder.

#include "common/TestUtils.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace informationruntest {

using testutils::ProcessResult;

class InformationRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        QDir(mDir.path()).mkpath("sprites");
        const struct
        {
            const char *name;
            QRgb colour;
            QSize size;
        } sprites[] = {{"hero.png", 0xffff0000, {40, 60}}, {"coin.png", 0xff0000ff, {24, 24}}};
        for (const auto &s : sprites) {
            QImage image(s.size, QImage::Format_ARGB32);
            image.fill(s.colour);
            ASSERT_TRUE(image.save(path(QString("sprites/") + s.name)));
        }
    }

    // Sets HOME and XDG_CONFIG_HOME to the fixture folder and a config folder inside it, so the
    // program's settings store stays in the temporary folder; an empty workDir means the fixture
    // folder itself.
    QString path(const QString &relative) const { return mDir.filePath(relative); }

    ProcessResult run(const QStringList &args, const QString &workDir = {})
    {
        return testutils::runProgram(testutils::binPath("Mosaicry"), args,
                                     QStringList{"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + path("config")},
                                     workDir.isEmpty() ? mDir.path() : workDir);
    }

    // Builds the expected standard error: each line gets the prefix and a newline, so {"a", "b"}
    // gives "Mosaicry:: error: a\nMosaicry:: error: b\n", and an empty list gives an empty string.
    static QString errorLines(const QStringList &lines)
    {
        QString text;
        for (const QString &line : lines)
            text += "Mosaicry:: error: " + line + "\n";
        return text;
    }

    // Deleted with the fixture, so nothing a run writes outlives its test.
    QTemporaryDir mDir;
};

TEST_F(InformationRun, versionPrintsTheVersionLine)
{
    const auto r = run({"--version"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith("Mosaicry 9.0.0 (64 bit)\n")) << r.out.toStdString();
    // Two newlines in all: the version line is followed by exactly one more line.
    EXPECT_EQ(r.out.count('\n'), 2);
}

TEST_F(InformationRun, helpPrintsEveryGroupInOrder)
{
    const auto r = run({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    const QString out = QString::fromUtf8(r.out);
    EXPECT_TRUE(out.startsWith("Mosaicry - 9.0.0\n"));
    // Search position: each heading is looked for only at or after where the previous one was
    // found, which checks both presence and order.
    qsizetype at = 0;
    for (const char *heading : {"\nUsage: Mosaicry [options] ", "\nOptions:\n", "\n  Output:\n", "\n  Scaling variants:\n",
                                "\n  Algorithm settings:\n", "\n    MaxRects\n", "\n    Polygon\n", "\n    Basic\n",
                                "\n\n\n  Dimensions and layout:\n", "\n  Padding and rotation:\n",
                                "\n  Graphics optimization:\n", "\n  Normal maps:\n", "\n  Custom Exporters\n",
                                "\n  Debugging:\n", "\n\n\nExamples:\n\n"}) {
        const qsizetype found = out.indexOf(QString::fromLatin1(heading), at);
        // A missing heading gives -1, which fails here; std::max then keeps the position, so the
        // later headings are still checked against the last real match.
        EXPECT_GT(found, at) << "missing or out of order: " << heading;
        at = std::max(at, found);
    }
    EXPECT_TRUE(out.endsWith("'@3x~iphone', '@3x', all remaining sprites\n\n\n"));
    // Every data format and every packing algorithm is offered.
    for (const char *row : {"                                    cocos2d                 ",
                            "                                    spritesheet-only        ",
                            "                                    MaxRects        ", "  --png-opt-level <value>       "})
        EXPECT_TRUE(out.contains(QString::fromLatin1(row))) << row;
}

TEST_F(InformationRun, versionWithAPackingOptionIsRefusedAfterTheHelp)
{
    // --version accepts no packing option: the run prints the full help, then the two error lines,
    // and exits with 10.
    const auto r = run({"--version", "--sheet", "x.png"});
    EXPECT_EQ(r.exitCode, 10);
    EXPECT_TRUE(r.out.startsWith("Mosaicry - ")) << r.out.left(200).toStdString();
    EXPECT_TRUE(r.out.contains("\n  Output:\n"));
    EXPECT_EQ(r.err.toStdString(),
              errorLines({"Unknown argument: --sheet",
                          "Please check parameters or visit https://www.mosaicry.app/mosaicry for a newer version"})
                  .toStdString());
}

TEST_F(InformationRun, packingWithoutInputIsRefusedAfterTheHelp)
{
    const auto r = run({"--sheet", "x.png", "--format", "json", "--data", "x.json"});
    EXPECT_EQ(r.exitCode, 10);
    EXPECT_TRUE(r.out.contains("\n  Debugging:\n"));
    EXPECT_EQ(r.err.toStdString(), errorLines({"No files specified for processing."}).toStdString());
    // The refused run has written no sheet.
    EXPECT_FALSE(QFile::exists(path("x.png")));
}

TEST_F(InformationRun, imageComparisonVerdicts)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(0xff336699);
    ASSERT_TRUE(image.save(path("a.png")));
    // The same pixels stored without alpha still compare as identical: the alpha in the expected
    // lines is 255.
    ASSERT_TRUE(image.convertToFormat(QImage::Format_RGB32).save(path("a.bmp")));
    // Only pixel (3, 5) changes, and only its green channel, so the expected report names one
    // differing pixel out of 64.
    image.setPixel(3, 5, 0xff33ff99);
    ASSERT_TRUE(image.save(path("b.png")));

    const auto same = run({"--image-fuzzy-compare", "a.png", "a.bmp", "--verbose"});
    EXPECT_EQ(same.exitCode, 0) << same.err.toStdString();
    EXPECT_EQ(same.out, "Image data is identical\n");

    const auto changed = run({"--image-fuzzy-compare", "a.png", "b.png", "--diff-file", "diff.png"});
    EXPECT_EQ(changed.exitCode, 10);
    // The last line's maximum channel distance is the green difference from the expected lines:
    // 255 - 102 = 153, far over the allowed 1.
    EXPECT_EQ(changed.err.toStdString(),
              errorLines({"(   3,   5): #ff336699 #ff33ff99 153", "             r= 51 g=102 b=153 a=255",
                          "             r= 51 g=255 b=153 a=255",
                          "Too many pixel differences: Identical=63 AlmostIdentical=0 Different=1 "
                          "MaximumChannelDistance=153 (allowed: 1)"}).toStdString());
    const QImage picture(path("diff.png"));
    ASSERT_EQ(picture.size(), QSize(8, 8));
    // The difference image marks the changed pixel differently from an unchanged one.
    EXPECT_NE(picture.pixel(3, 5), picture.pixel(0, 0));

    const auto oneFile = run({"--image-fuzzy-compare", "a.png"});
    EXPECT_EQ(oneFile.exitCode, 10);
    // With a single file the run prints only the comparison mode's short usage, seven lines in
    // all, and exits with 10.
    EXPECT_TRUE(oneFile.out.startsWith("Mosaicry [options] --image-fuzzy-compare <file> <file>\nOptions:\n"));
    EXPECT_EQ(oneFile.out.count('\n'), 7);
}

TEST_F(InformationRun, variantsWriteOneSetOfFilesEach)
{
    // Each --variant is scale:suffix, and {v} takes the suffix: scale 1 writes main-hd, scale 0.5
    // writes main.
    const QStringList common = {"sprites", "--format", "json", "--variant", "1:-hd", "--variant", "0.5:"};
    const auto r = run(common + QStringList{"--data", "out/main{v}.json", "--sheet", "out/main{v}.png"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage full(path("out/main-hd.png"));
    const QImage half(path("out/main.png"));
    ASSERT_FALSE(full.isNull());
    ASSERT_FALSE(half.isNull());
    // The half-scale sheet must cover less area than the full-scale one.
    EXPECT_LT(half.width() * half.height(), full.width() * full.height());
    EXPECT_TRUE(QFile::exists(path("out/main-hd.json")));
    EXPECT_TRUE(QFile::exists(path("out/main.json")));

    // Two variants with file names lacking {v} would share one file, so the run is refused.
    const auto noPlaceholder = run(common + QStringList{"--data", "plain/main.json", "--sheet", "plain/main.png"});
    EXPECT_EQ(noPlaceholder.exitCode, 10);
    EXPECT_TRUE(noPlaceholder.err.contains("must contain a placeholder: {v}")) << noPlaceholder.err.toStdString();

    // A third and fourth field give a width, and a width without a height is refused.
    const auto badValue = run({"sprites", "--variant", "0.5:sd::100"});
    EXPECT_EQ(badValue.exitCode, 10);
    EXPECT_EQ(badValue.err.toStdString(), errorLines({"--variant: width specified, but height missing"}).toStdString());
}

TEST_F(InformationRun, savedProjectNamesTheFilesOfTheRun)
{
    const auto save = run({"sprites", "--format", "json", "--data", "o9/a.json", "--sheet", "o9/a.png", "--save",
                           "o9/sub/p.mws"});
    ASSERT_EQ(save.exitCode, 0) << save.err.toStdString();
    EXPECT_EQ(save.out, "Writing mws file to o9/sub/p.mws\n");
    ASSERT_TRUE(QFile::exists(path("o9/sub/p.mws")));
    // --save only writes the project file; the named data and sheet are not produced by this run.
    EXPECT_FALSE(QFile::exists(path("o9/a.json"))) << "saving does not pack";

    // From another working folder the project still writes where the saving run would have.
    QDir(mDir.path()).mkpath("elsewhere");
    // Publishing the project from another folder through a relative path must write the outputs
    // where the saving run named them, not beside the project (o9/sub/o9) and not under the new
    // working folder.
    const auto publish = run({"../o9/sub/p.mws"}, path("elsewhere"));
    EXPECT_EQ(publish.exitCode, 0) << publish.err.toStdString();
    EXPECT_TRUE(QFile::exists(path("o9/a.json")));
    EXPECT_TRUE(QFile::exists(path("o9/a.png")));
    EXPECT_FALSE(QDir(path("o9/sub/o9")).exists());
    EXPECT_FALSE(QDir(path("elsewhere/o9")).exists());
}

TEST_F(InformationRun, textureConversion)
{
    // Without files the conversion mode prints its usage and exits with 0.
    const auto usage = run({"--convert-texture"});
    EXPECT_EQ(usage.exitCode, 0);
    EXPECT_TRUE(usage.out.startsWith("*** Mosaicry - Texture Conversion Mode ***\n"));
    EXPECT_TRUE(usage.out.contains("\n  --texture-format <format>     Output format, used when output file is omitted\n"
                                   "                                    png "));

    const auto converted = run({"--convert-texture", "sprites/hero.png", "hero.bmp"});
    ASSERT_EQ(converted.exitCode, 0) << converted.err.toStdString();
    const QImage written(path("hero.bmp"));
    ASSERT_EQ(written.size(), QSize(40, 60));
    // The converted image keeps hero.png's size and fill colour from SetUp.
    EXPECT_EQ(written.pixel(20, 30), 0xffff0000);

    // Block-compressed formats get a hint when the sheet size is no multiple of the block size;
    // whether the format is writable yet does not matter for it.
    QImage odd(30, 30, QImage::Format_ARGB32);
    odd.fill(0xff00ff00);
    ASSERT_TRUE(odd.save(path("odd.png")));
    // 30 is no multiple of the 4x4 block, so the run notes it.
    const auto blocks = run({"--convert-texture", "odd.png", "odd.pkm"});
    EXPECT_TRUE(blocks.out.contains("Writing odd.pkm (ETC1_RGB, 30x30)\nNote: Texture size 30x30 is not a multiple of "
                                    "the compression block size 4x4."))
        << blocks.out.toStdString();
    // The size constraint rounds 30 up to the next multiple of 4, 32, and no note is printed.
    const auto aligned = run({"--convert-texture", "odd.png", "odd.pkm", "--size-constraints", "CompressionBlocksize"});
    EXPECT_TRUE(aligned.out.contains("(ETC1_RGB, 32x32)")) << aligned.out.toStdString();
    EXPECT_FALSE(aligned.out.contains("Note:"));

    // The expected message shows the extension is read as 'gz' from hero.b.pvr.gz, which does not
    // match the 'pvr.gz' the format asks for, so the run fails with 10.
    const auto wrongExtension = run({"--convert-texture", "sprites/hero.png", "hero.b.pvr.gz", "--texture-format", "pvr3gz"});
    EXPECT_EQ(wrongExtension.exitCode, 10);
    EXPECT_EQ(wrongExtension.err.toStdString(),
              errorLines({"Output file extension 'gz' doesn't match 'pvr.gz' (--texture-format pvr3gz)"}).toStdString());
}

} // namespace informationruntest
