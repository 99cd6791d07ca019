// Cutting frames out of a sheet and writing them: turned frames come back upright, pixels off
// the sheet are transparent, and no frame name or link writes outside the output folder.

#include "common/TestUtils.h"
#include "splitter/SheetSplitting.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A sheet whose every pixel names its own position.
QImage positionSheet(int w, int h)
{
    // Red holds x and green holds y, so every pixel differs from every other as long as both sides
    // stay at most 256; the sheets here are at most 200 wide.
    QImage sheet(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sheet.setPixel(x, y, qRgba(x, y, 7, 255));
    return sheet;
}

// Only the name and the rotation are set here; sourceSize and offset keep what the constructor
// derives from the rectangle.
DetectedFrame namedFrame(const QString &name, QRect rect, int rotation = 0)
{
    DetectedFrame f(rect);
    f.name = name;
    f.rotation = rotation;
    return f;
}

// Paths are made relative to the folder and sorted, so comparisons don't depend on directory
// order. Hidden and system entries are included so that no stray file is missed. Without
// FollowSymlinks the iterator does not descend into linked folders.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The 30 x 40 cut comes from a 40 x 30 sheet area starting at 100,0, turned and placed at offset
// 5,6 in a 50 x 60 image. Its top-left pixel comes from the area's top-right, x 100 + 40 - 1 =
// 139. Its bottom-right, at 5 + 29 and 6 + 39, comes from the area's bottom-left, 100,29. The
// pixels just outside the cut stay transparent.
TEST(ExtractFrame, quarterTurnedFrameComesBackUprightAtItsOffset)
{
    const QImage sheet = positionSheet(200, 100);
    DetectedFrame f = namedFrame("x.png", QRect(100, 0, 30, 40), 90);
    f.sourceSize = QSize(50, 60);
    f.offset = QPoint(5, 6);
    const QImage image = extractFrame(f, sheet);
    ASSERT_EQ(image.size(), QSize(50, 60));
    EXPECT_EQ(image.pixel(5, 6), sheet.pixel(139, 0));
    EXPECT_EQ(qAlpha(image.pixel(4, 6)), 0);
    EXPECT_EQ(qAlpha(image.pixel(35, 46)), 0);
    EXPECT_EQ(image.pixel(34, 45), sheet.pixel(100, 29));
}

// Both sides are converted to ARGB32, so only pixel values are compared and not the formats that
// extraction and rotation produce.
TEST(ExtractFrame, everyRotationReadsItsUprightArea)
{
    const QImage sheet = positionSheet(20, 20);
    const QRect rect(2, 3, 4, 3);
    // Turning the cut image back by the frame's rotation must give the sheet area.
    for (int rotation : {0, 90, 180, 270}) {
        const DetectedFrame f = namedFrame("x.png", rect, rotation);
        const QImage image = extractFrame(f, sheet);
        const QImage turned = image.transformed(QTransform().rotate(rotation));
        EXPECT_EQ(turned.convertToFormat(QImage::Format_ARGB32),
                  sheet.copy(f.uprightRect()).convertToFormat(QImage::Format_ARGB32))
            << "rotation " << rotation;
    }
}

// The 4 x 4 frame at 8,8 overlaps the 10 x 10 sheet only in its top-left 2 x 2, so local 1,1 is
// sheet pixel 9,9 and local 2,2 is transparent. A frame a million pixels away, turned 90, still
// gives a full 16 x 16 image, every pixel transparent.
TEST(ExtractFrame, pixelsOffTheSheetAreTransparent)
{
    const QImage sheet = positionSheet(10, 10);
    const QImage partly = extractFrame(namedFrame("x.png", QRect(8, 8, 4, 4)), sheet);
    EXPECT_EQ(partly.pixel(1, 1), sheet.pixel(9, 9));
    EXPECT_EQ(qAlpha(partly.pixel(2, 2)), 0);
    const QImage far = extractFrame(namedFrame("x.png", QRect(1000000, -1000000, 16, 16), 90), sheet);
    ASSERT_EQ(far.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(qAlpha(far.pixel(x, y)), 0);
}

// A 100000 x 100000 frame is over the size cap and a zero-width frame is empty; both give a null
// image.
TEST(ExtractFrame, sizesBeyondTheCapGiveNoImage)
{
    const QImage sheet = positionSheet(4, 4);
    DetectedFrame huge = namedFrame("x.png", QRect(0, 0, 100000, 100000));
    EXPECT_TRUE(extractFrame(huge, sheet).isNull());
    DetectedFrame empty = namedFrame("x.png", QRect(0, 0, 0, 5));
    EXPECT_TRUE(extractFrame(empty, sheet).isNull());
}

class SplitSaving : public ::testing::Test
{
protected:
    // Each test gets a fresh temporary folder with two subfolders: "out", the save target, and
    // "outside", which hostile names and links try to reach.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        QDir(mDir.path()).mkpath("out");
        QDir(mDir.path()).mkpath("outside");
    }
    QString out() const { return mDir.filePath("out"); }

    QTemporaryDir mDir;
    // Every test cuts from the same 64 x 64 position sheet, so saved pixels can be matched to
    // sheet coordinates.
    QImage mSheet = positionSheet(64, 64);
};

// The target and its two missing parents are created, and names with slashes create subfolders. A
// save with only PNG files reports no opaque format, and the first file's pixels equal the sheet's
// top-left 8 x 8.
TEST_F(SplitSaving, subFoldersAreCreatedAndFilesHoldTheFrames)
{
    const FrameList frames{namedFrame("hero/walk_01.png", QRect(0, 0, 8, 8)),
                           namedFrame("deep/er/x.png", QRect(8, 8, 3, 5), 270)};
    const QString target = mDir.filePath("new/parent/out");
    const SplitResult r = splitSheetIntoSprites(target, frames, mSheet, mSheet);
    ASSERT_TRUE(r.success);
    EXPECT_TRUE(r.opaqueFormat.isEmpty());
    EXPECT_EQ(filesBelow(target), (QStringList{"deep/er/x.png", "hero/walk_01.png"}));
    EXPECT_EQ(QImage(target + "/hero/walk_01.png").convertToFormat(QImage::Format_ARGB32),
              mSheet.copy(0, 0, 8, 8));
}

// The first sheet is cleared to transparent, so the JPG frame is cut from the second one. The
// reported opaque format is the suffix in upper case, and the JPG reads back with alpha 255.
TEST_F(SplitSaving, opaqueFormatsAreCutFromTheSheetWithBackground)
{
    QImage cleared = mSheet;
    cleared.fill(0);
    const SplitResult r = splitSheetIntoSprites(out(), {namedFrame("a.jpg", QRect(0, 0, 4, 4))}, cleared, mSheet);
    ASSERT_TRUE(r.success);
    EXPECT_EQ(r.opaqueFormat, "JPG");
    EXPECT_EQ(qAlpha(QImage(out() + "/a.jpg").pixel(0, 0)), 255);
}

// An empty frame list, an empty target path or a null sheet each makes the save fail.
TEST_F(SplitSaving, nothingToSaveFails)
{
    EXPECT_FALSE(splitSheetIntoSprites(out(), {}, mSheet, mSheet).success);
    EXPECT_FALSE(splitSheetIntoSprites(QString(), {namedFrame("a.png", QRect(0, 0, 1, 1))}, mSheet, mSheet).success);
    EXPECT_FALSE(splitSheetIntoSprites(out(), {namedFrame("a.png", QRect(0, 0, 1, 1))}, QImage(), mSheet).success);
}

// Frames are written in list order and the suffix is checked per frame: "first.png" is already on
// disk when "second" fails, and "third.png" is never reached.
TEST_F(SplitSaving, aNameWithoutSuffixStopsTheSaveThere)
{
    const FrameList frames{namedFrame("first.png", QRect(0, 0, 2, 2)), namedFrame("second", QRect(0, 0, 2, 2)),
                           namedFrame("third.png", QRect(0, 0, 2, 2))};
    EXPECT_FALSE(splitSheetIntoSprites(out(), frames, mSheet, mSheet).success);
    EXPECT_EQ(filesBelow(out()), QStringList{"first.png"});
}

// The old text file is overwritten by a 2 x 2 image, and no other file appears beside it.
TEST_F(SplitSaving, anExistingFileIsReplacedWhole)
{
    testutils::writeFile(out() + "/a.png", "old");
    ASSERT_TRUE(splitSheetIntoSprites(out(), {namedFrame("a.png", QRect(0, 0, 2, 2))}, mSheet, mSheet).success);
    EXPECT_EQ(QImage(out() + "/a.png").size(), QSize(2, 2));
    EXPECT_EQ(filesBelow(out()), QStringList{"a.png"});
}

struct HostileCase
{
    // Serves both as the generated test's name and as its printed value.
    const char *label;
    QString name; // "<outside>" stands for the absolute path of the outside folder
};

// Lets GoogleTest print the parameter as its label instead of dumping the struct's bytes.
void PrintTo(const HostileCase &c, std::ostream *os)
{
    *os << c.label;
}

class HostileFrameName : public SplitSaving, public ::testing::WithParamInterface<HostileCase>
{
};

// A good frame listed first proves that the checks run before the first write.
TEST_P(HostileFrameName, writesNothingAnywhere)
{
    // The outside folder's absolute path exists only once the temporary folder has been made, so
    // it is substituted here.
    QString name = GetParam().name;
    name.replace("<outside>", mDir.filePath("outside"));
    // Every case gets a link "out/link" to the outside folder, so the linked cases have a real
    // route out; the test stops if the link cannot be made.
    ASSERT_TRUE(QFile::link(mDir.filePath("outside"), out() + "/link"));
    const FrameList frames{namedFrame("good.png", QRect(0, 0, 2, 2)), namedFrame(name, QRect(0, 0, 2, 2))};
    EXPECT_FALSE(splitSheetIntoSprites(out(), frames, mSheet, mSheet).success);
    // The check covers the whole temporary folder, outside included, so a write through the link
    // or through an absolute path would show up; "good.png" must be absent too.
    EXPECT_TRUE(filesBelow(mDir.path()).isEmpty()) << filesBelow(mDir.path()).join(", ").toStdString();
}

// The lambda turns each case's label into the instance name. The cases cover parent steps,
// absolute paths, backslash separators, linked folders, an empty name and a name that is only a
// folder.
INSTANTIATE_TEST_SUITE_P(Names, HostileFrameName,
                         ::testing::Values(HostileCase{"parent", "../evil.png"},
                                           HostileCase{"absolute", "<outside>/abs.png"},
                                           HostileCase{"climbing", "a/../../b.png"},
                                           HostileCase{"backslashes", "a\\..\\..\\b.png"},
                                           HostileCase{"linkedFolder", "link/evil.png"},
                                           HostileCase{"linkedDeeper", "link/sub/evil.png"},
                                           HostileCase{"empty", ""},
                                           HostileCase{"folderOnly", "sub/"}),
                         [](const ::testing::TestParamInfo<HostileCase> &info) { return std::string(info.param.label); });

// The target name already exists as a link to a file outside. The save fails, and the linked file
// keeps its four bytes.
TEST_F(SplitSaving, aLinkedFileIsNotWrittenThrough)
{
    testutils::writeFile(mDir.filePath("outside/victim.png"), "keep");
    ASSERT_TRUE(QFile::link(mDir.filePath("outside/victim.png"), out() + "/sprite.png"));
    EXPECT_FALSE(splitSheetIntoSprites(out(), {namedFrame("sprite.png", QRect(0, 0, 2, 2))}, mSheet, mSheet).success);
    EXPECT_EQ(testutils::readFile(mDir.filePath("outside/victim.png")), QByteArray("keep"));
}

TEST_F(SplitSaving, aHugeSourceSizeFailsBeforeAnyWrite)
{
    // The second frame's 100000 x 100000 sourceSize is over the cap. Because out stays empty, this
    // check also runs before the first frame is written.
    DetectedFrame huge = namedFrame("huge.png", QRect(0, 0, 4, 4));
    huge.sourceSize = QSize(100000, 100000);
    const FrameList frames{namedFrame("good.png", QRect(0, 0, 2, 2)), huge};
    EXPECT_FALSE(splitSheetIntoSprites(out(), frames, mSheet, mSheet).success);
    EXPECT_TRUE(filesBelow(out()).isEmpty());
}

TEST(Transparency, pngKeepsItAndJpegDoesNot)
{
    // Transparency follows the file suffix in any case. A name without a suffix counts as opaque,
    // and probing an unknown format reports no transparency.
    EXPECT_TRUE(supportsTransparency("a/b.png"));
    EXPECT_TRUE(supportsTransparency("B.PNG"));
    EXPECT_FALSE(supportsTransparency("c.jpg"));
    EXPECT_FALSE(supportsTransparency("noSuffix"));
    EXPECT_FALSE(probeTransparency("no-such-format"));
}

} // namespace
