// Image comparison of two files: verdicts, reports, exit codes and the difference picture.

#include "app/ConsoleOutput.h"
#include "app/ImageDiff.h"
#include "qrv_tools/core/Error.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace imagedifftest {

// Collects every error, warning and message the comparison reports into lists that the tests
// compare line by line; text sent to stream() lands in mOut and is never read.
class CapturingConsole : public IConsoleOutput
{
public:
    // The stream is bound to mOut, which is declared before mStream and so is built first;
    // swapping the two fields would hand the stream a string that does not exist yet.
    CapturingConsole() : mStream(&mOut) {}
    QTextStream &stream() override { return mStream; }
    void error(const QString &text) override { errors.append(text); }
    void warning(const QString &text) override { warnings.append(text); }
    void message(int level, const QString &text) override
    {
        // Every text of the comparison is detail, shown with --verbose only.
        EXPECT_EQ(level, 3);
        messages.append(text);
    }
    // Verbosity is ignored; the level check in message() is what pins every message to the verbose
    // level.
    void setVerbosity(int) override {}

    QStringList errors;
    QStringList warnings;
    QStringList messages;

private:
    QString mOut;
    QTextStream mStream;
};

// ARGB32 keeps the alpha channel, so transparent pixels save to PNG with their colour bytes
// intact.
QImage filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// One row of the comparison table: exitCode is what compare() must return, errors are the expected
// error lines in order, and messages may hold %A and %B for the two temporary file paths.
struct CompareCase
{
    const char *name;
    std::function<QImage()> first;
    std::function<QImage()> second;
    qint32 maxDistance;
    bool premultiply;
    bool ignoreTransparent;
    int exitCode;
    QStringList errors;
    QStringList messages;
};
// Makes gtest print only the case name for a failing parameter instead of the raw bytes of the
// struct and its std::function members.
void PrintTo(const CompareCase &c, std::ostream *os) { *os << c.name; }

class ImageDiffCases : public ::testing::TestWithParam<CompareCase>
{
protected:
    QTemporaryDir mDir;
};

// Each case saves both images as PNG into its own temporary folder and compares them without a
// difference picture.
TEST_P(ImageDiffCases, reportsAndReturnsTheVerdict)
{
    const CompareCase &c = GetParam();
    const QString a = mDir.filePath("a.png");
    const QString b = mDir.filePath("b.png");
    ASSERT_TRUE(c.first().save(a));
    ASSERT_TRUE(c.second().save(b));
    CapturingConsole console;
    EXPECT_EQ(ImageDiff(&console).compare(a, b, QString(), c.maxDistance, c.premultiply, c.ignoreTransparent),
              c.exitCode);
    QStringList messages = c.messages;
    // replaceInStrings changes the list in place and returns it, so the two replacements chain.
    messages.replaceInStrings("%A", a).replaceInStrings("%B", b);
    // Joined into one string so a mismatch shows the whole report side by side rather than a list
    // diff.
    EXPECT_EQ(console.errors.join('\n').toStdString(), c.errors.join('\n').toStdString());
    EXPECT_EQ(console.messages.join('\n').toStdString(), messages.join('\n').toStdString());
}

// A 4x3 image has 12 pixels, so a single changed pixel leaves Identical=11 in every summary.
QImage base()
{
    return filled({4, 3}, 0xff102030);
}

// Only the green channel of pixel (2,1) moves; with delta 1 the report shows #ff102030 against
// #ff102130 and a channel distance of 1.
QImage onePixelOff(int delta)
{
    QImage image = base();
    image.setPixel(2, 1, qRgba(0x10, 0x20 + delta, 0x30, 0xff));
    return image;
}

// Replaces pixel (0,0); with alpha 0, red 0xff against green 0xff gives distance 255
// unpremultiplied but 0 once premultiplied, as the table expects.
QImage transparent(QRgb colour)
{
    QImage image = base();
    image.setPixel(0, 0, colour);
    return image;
}

// Only the dots-per-metre metadata differs; all 12 pixels stay identical.
QImage withResolution(int x, int y)
{
    QImage image = base();
    image.setDotsPerMeterX(x);
    image.setDotsPerMeterY(y);
    return image;
}

// One pixel off by 1 with tolerance 0: 11 identical, 1 different, and the summary is reported as
// an error.
const QString kOneDifferentSummary =
    "Too many pixel differences: Identical=11 AlmostIdentical=0 Different=1 MaximumChannelDistance=1 (allowed: 0)";

// The table shows the tolerance rule: a differing pixel whose largest channel distance is at most
// maxDistance counts as AlmostIdentical with exit code 0, anything above counts as Different with
// exit code 10, so maxDistance -1 refuses even distance 0; each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageDiffCases,
    ::testing::Values(
        CompareCase{"samePixelsOtherEncoding", base, [] { return base().convertToFormat(QImage::Format_RGB32); }, 1,
                    false, false, 0, {}, {"Image data is identical"}},
        CompareCase{"oneChannelOffByOneIsAcceptable", base, [] { return onePixelOff(1); }, 1, false, false, 0, {},
                    {"Acceptable image differences found: Identical=11 AlmostIdentical=1 Different=0 "
                     "MaximumChannelDistance=1 (allowed: 1)",
                     "Files: %A %B"}},
        CompareCase{"noToleranceReportsThePixel", base, [] { return onePixelOff(1); }, 0, false, false, 10,
                    {"(   2,   1): #ff102030 #ff102130 1", "             r= 16 g= 32 b= 48 a=255",
                     "             r= 16 g= 33 b= 48 a=255", kOneDifferentSummary},
                    {}},
        CompareCase{"transparentPixelsDifferByColour", [] { return transparent(0x00ff0000); },
                    [] { return transparent(0x0000ff00); }, 1, false, false, 10,
                    {"(   0,   0): #00ff0000 #0000ff00 255", "             r=255 g=  0 b=  0 a=  0",
                     "             r=  0 g=255 b=  0 a=  0",
                     "Too many pixel differences: Identical=11 AlmostIdentical=0 Different=1 "
                     "MaximumChannelDistance=255 (allowed: 1)"},
                    {}},
        CompareCase{"transparentPixelsIgnored", [] { return transparent(0x00ff0000); },
                    [] { return transparent(0x0000ff00); }, 1, false, true, 0, {}, {"Image data is identical"}},
        CompareCase{"transparentPixelsPremultipliedAreAlmostIdentical", [] { return transparent(0x00ff0000); },
                    [] { return transparent(0x0000ff00); }, 1, true, false, 0, {},
                    {"Acceptable image differences found: Identical=11 AlmostIdentical=1 Different=0 "
                     "MaximumChannelDistance=0 (allowed: 1)",
                     "Files: %A %B"}},
        CompareCase{"negativeToleranceRefusesDistanceZero", [] { return transparent(0x00ff0000); },
                    [] { return transparent(0x0000ff00); }, -1, true, false, 10,
                    {"(   0,   0): #00ff0000 #0000ff00 0", "             r=255 g=  0 b=  0 a=  0",
                     "             r=  0 g=255 b=  0 a=  0",
                     "Too many pixel differences: Identical=11 AlmostIdentical=0 Different=1 "
                     "MaximumChannelDistance=0 (allowed: -1)"},
                    {}},
        CompareCase{"sizesDiffer", [] { return filled({100, 100}, 0xffffffff); },
                    [] { return filled({100, 101}, 0xffffffff); }, 1, false, false, 10,
                    {"File sizes differ: 100x100 != 100x101"}, {}},
        CompareCase{"resolutionDiffers", [] { return withResolution(3000, 3000); },
                    [] { return withResolution(3000, 5000); }, 1, false, false, 10,
                    {"DPI Mismatch: 3000 <-> 3000",
                     "Too many pixel differences: Identical=12 AlmostIdentical=0 Different=0 "
                     "MaximumChannelDistance=0 (allowed: 1)"},
                    {}}),
    [](const auto &info) { return std::string(info.param.name); });

class ImageDiffFiles : public ::testing::Test
{
protected:
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void.
    QString save(const QString &name, const QImage &image)
    {
        const QString path = mDir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    QTemporaryDir mDir;
    CapturingConsole mConsole;
};

// A byte-for-byte copy is reported as binary identical, and no difference picture is written even
// though a path is given.
TEST_F(ImageDiffFiles, copiesAreBinaryIdenticalAndWriteNoPicture)
{
    const QString a = save("a.png", base());
    QFile::copy(a, mDir.filePath("b.png"));
    const QString picture = mDir.filePath("diff.png");
    EXPECT_EQ(ImageDiff(&mConsole).compare(a, mDir.filePath("b.png"), picture, 1, false, false), 0);
    EXPECT_EQ(mConsole.messages, QStringList{"Files are binary identical."});
    EXPECT_FALSE(QFile::exists(picture));
}

// Tolerance 100 keeps the verdict at 0 so the picture is written; distance 1 and distance 26 land
// on different colour map entries.
TEST_F(ImageDiffFiles, pictureColoursTheDistances)
{
    QImage second = base();
    second.setPixel(0, 0, qRgba(0x10, 0x21, 0x30, 0xff)); // distance 1: entry 10
    second.setPixel(1, 0, qRgba(0x10, 0x20 + 26, 0x30, 0xff)); // distance 26: entry 255
    const QString picture = mDir.filePath("diff.png");
    EXPECT_EQ(ImageDiff(&mConsole).compare(save("a.png", base()), save("b.png", second), picture, 100, false, false), 0);
    const QImage written(picture);
    ASSERT_FALSE(written.isNull());
    // The picture is written without an alpha channel, so its pixels compare against plain qRgb
    // values.
    EXPECT_FALSE(written.hasAlphaChannel());
    EXPECT_EQ(written.pixel(0, 0), qRgb(0x47, 0x0f, 0x62)); // map entry 10
    EXPECT_EQ(written.pixel(1, 0), qRgb(0xfe, 0xe7, 0x24)); // map entry 255
    EXPECT_EQ(written.pixel(3, 2), qRgb(0x44, 0x01, 0x54)); // equal pixels: entry 0
}

TEST_F(ImageDiffFiles, onlyTheTwentyLargestDifferencesAreReported)
{
    QImage first = filled({5, 5}, 0xff000000);
    QImage second = first;
    // i % 5 and i / 5 walk the 5x5 image row by row.
    for (int i = 0; i < 25; ++i)
        second.setPixel(i % 5, i / 5, qRgba(0, 0, i + 2, 0xff));
    EXPECT_EQ(ImageDiff(&mConsole).compare(save("a.png", first), save("b.png", second), QString(), 1, false, false), 10);
    ASSERT_EQ(mConsole.errors.size(), 20 * 3 + 1);
    EXPECT_TRUE(mConsole.errors.first().endsWith(" 26")) << mConsole.errors.first().toStdString();
    EXPECT_TRUE(mConsole.errors.at(19 * 3).endsWith(" 7")) << mConsole.errors.at(19 * 3).toStdString();
    EXPECT_TRUE(mConsole.errors.last().contains("Different=25 MaximumChannelDistance=26"));
}

TEST_F(ImageDiffFiles, unreadableInputs)
{
    const QString good = save("a.png", base());
    // Stderr is captured and discarded so anything the failed loads write there stays out of the
    // test log.
    testing::internal::CaptureStderr();
    QFile broken(mDir.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\x89PNG not really");
    broken.close();
    // A file that exists but does not decode is reported as an error with exit code 10.
    EXPECT_EQ(ImageDiff(&mConsole).compare(good, broken.fileName(), QString(), 1, false, false), 10);
    EXPECT_EQ(mConsole.errors, QStringList{"Failed to load image " + broken.fileName()});
    // A missing file throws Error instead of returning an exit code.
    EXPECT_THROW(ImageDiff(&mConsole).compare(good, mDir.filePath("missing.png"), QString(), 1, false, false), Error);
    testing::internal::GetCapturedStderr();
}

TEST_F(ImageDiffFiles, unwritablePictureIsReportedAndKeepsTheVerdict)
{
    const QString picture = mDir.filePath("no/such/folder/diff.png");
    // The picture cannot be saved, yet the verdict for one pixel off by 1 under tolerance 1 stays
    // 0.
    EXPECT_EQ(ImageDiff(&mConsole).compare(save("a.png", base()), save("b.png", onePixelOff(1)), picture, 1, false, false), 0);
    EXPECT_EQ(mConsole.warnings, QStringList{"Failed to write " + picture + ": No such file or directory"});
    // The comparison does not create the missing folders for the picture path.
    EXPECT_FALSE(QFileInfo::exists(mDir.filePath("no")));
}

} // namespace imagedifftest
