// Choosing a reader for a data file and reading frames from each format: the fields of every
// kind of file, and the fixed message of every way a file can be malformed.

#include "common/TestUtils.h"
#include "exporters/DataExporterInfoGeneric.h"
#include "exporters/DataExporterRegistry.h"
#include "splitter/DataFileLoader.h"
#include "splitter/DataFileLoaderCocos2d.h"
#include "splitter/DataFileLoaderJson.h"
#include "splitter/DataFileLoaderLibGdx.h"
#include "splitter/DataFileLoaderUnity.h"
#include "splitter/SplitController.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

// Records which loader class createDataFileLoader picked, with None meaning it returned no loader.
enum class Kind { None, Atlas, Plist, Unity, Json };

// Tests the concrete class by dynamic_cast in a fixed order; any non-null loader that is none of
// the three named classes is reported as Json.
Kind kindOf(const DataFileLoader *loader)
{
    if (!loader)
        return Kind::None;
    if (dynamic_cast<const DataFileLoaderLibGdx *>(loader))
        return Kind::Atlas;
    if (dynamic_cast<const DataFileLoaderCocos2d *>(loader))
        return Kind::Plist;
    if (dynamic_cast<const DataFileLoaderUnity *>(loader))
        return Kind::Unity;
    return Kind::Json;
}

// One choice case: label becomes the test name, suffix is given without a dot, and content is the
// raw bytes the chooser may inspect.
struct ChoiceCase
{
    const char *label;
    const char *suffix;
    QByteArray content;
    Kind expected;
};

void PrintTo(const ChoiceCase &c, std::ostream *os)
{
    *os << c.label;
}

class LoaderChoice : public ::testing::TestWithParam<ChoiceCase>
{
};

TEST_P(LoaderChoice, suffixAndContentPickTheReader)
{
    // Both suffix and content go to the chooser, so one suffix can yield different kinds, as the
    // mwsheet cases show.
    const auto loader = createDataFileLoader(GetParam().suffix, GetParam().content);
    EXPECT_EQ(kindOf(loader.get()), GetParam().expected);
}

// The UTF-8 byte-order mark, put in front of contents to check that choosing and reading both skip
// it.
const QByteArray kBom("\xEF\xBB\xBF");

// Content decides within a suffix. An atlas needs bounds, or xy together with size. A plist must
// start with the XML declaration, so a leading blank rejects it. An mwsheet is Unity when it holds
// a :texture line and Json when it parses as JSON. A json suffix needs parseable JSON but not an
// object root. An unknown suffix gives no loader whatever the content.
INSTANTIATE_TEST_SUITE_P(
    Choices, LoaderChoice,
    ::testing::Values(ChoiceCase{"atlasBounds", "atlas", "p.png\nx\n bounds: 1,2,3,4\n", Kind::Atlas},
                      ChoiceCase{"txtXySize", "txt", "p.png\nx\n xy: 1,2\n size: 3,4\n", Kind::Atlas},
                      ChoiceCase{"atlasOnlyXy", "atlas", "p.png\nx\n xy: 1,2\n", Kind::None},
                      ChoiceCase{"plist", "plist", "<?xml version=\"1.0\"?><plist/>", Kind::Plist},
                      ChoiceCase{"plistBlankFirst", "plist", " <?xml version=\"1.0\"?>", Kind::None},
                      // Mended: letter case of suffixes and a UTF-8 byte-order mark do not matter.
                      ChoiceCase{"plistUpperCase", "PLIST", "<?xml version=\"1.0\"?>", Kind::Plist},
                      ChoiceCase{"jsonMixedCase", "Json", "{}", Kind::Json},
                      ChoiceCase{"plistWithBom", "plist", kBom + "<?xml version=\"1.0\"?>", Kind::Plist},
                      ChoiceCase{"jsonWithBom", "json", kBom + "{\"frames\":{}}", Kind::Json},
                      ChoiceCase{"atlasWithBom", "atlas", kBom + "p.png\nx\n bounds: 1,2,3,4\n", Kind::Atlas},
                      ChoiceCase{"unityWithBom", "mwsheet", kBom + ":texture=a.png\n", Kind::Unity},
                      ChoiceCase{"unity", "mwsheet", ":format=1\n:texture=a.png\n", Kind::Unity},
                      ChoiceCase{"mwsheetJson", "mwsheet", "{\"frames\":[]}", Kind::Json},
                      ChoiceCase{"mwsheetNeither", "mwsheet", "hello", Kind::None},
                      ChoiceCase{"jsonArrayRoot", "json", "[]", Kind::Json},
                      ChoiceCase{"jsonNotJson", "json", "{frames", Kind::None},
                      ChoiceCase{"unknownSuffix", "xml", "<?xml version=\"1.0\"?>", Kind::None}),
    [](const ::testing::TestParamInfo<ChoiceCase> &info) { return std::string(info.param.label); });

// Reads content through whichever loader is chosen, or returns an empty list when none is. A blank
// image of the sheet size is set before load; its height matters for the Unity format, whose rows
// count from the bottom. Exceptions from load are not caught here.
FrameList loadFrames(const char *suffix, const QByteArray &content, QSize sheet = QSize(256, 256))
{
    auto loader = createDataFileLoader(suffix, content);
    if (!loader)
        return {};
    loader->setImage(QImage(sheet, QImage::Format_ARGB32));
    loader->load(content);
    return loader->detectFrames();
}

// Builds an expected frame from the five fields the tests compare; any other members keep their
// defaults.
DetectedFrame frameOf(const char *name, QRect rect, int rotation, QSize sourceSize, QPoint offset)
{
    DetectedFrame f;
    f.name = name;
    f.rect = rect;
    f.rotation = rotation;
    f.sourceSize = sourceSize;
    f.offset = offset;
    return f;
}

// Wraps frame entries in a plist whose frames dictionary holds them and whose metadata format
// integer is format; for example plist(3, "") gives an empty frames dictionary.
QByteArray plist(int format, const QByteArray &frames)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" + frames
         + "</dict><key>metadata</key><dict><key>format</key><integer>" + QByteArray::number(format)
         + "</integer></dict></dict></plist>";
}

TEST(PlistLoader, formatTwoFields)
{
    const FrameList frames = loadFrames(
        "plist", plist(2, "<key>hero</key><dict><key>frame</key><string>{{10,20},{30,40}}</string>"
                          "<key>sourceSize</key><string>{50,60}</string><key>rotated</key><true/>"
                          "<key>sourceColorRect</key><string>{{5,6},{30,40}}</string></dict>"));
    ASSERT_EQ(frames.size(), 1);
    // The key hero gains .png, a true rotated flag becomes 90 degrees, and the origin of
    // sourceColorRect becomes the offset.
    EXPECT_EQ(frames[0], frameOf("hero.png", QRect(10, 20, 30, 40), 90, QSize(50, 60), QPoint(5, 6)));
}

TEST(PlistLoader, formatThreeOffsetFromTheCentreRoundsHalvesAway)
{
    const FrameList frames = loadFrames(
        "plist", plist(3, "<key>b.png</key><dict><key>textureRect</key><string>{{0,0},{30,40}}</string>"
                          "<key>spriteSourceSize</key><string>{51,60}</string>"
                          "<key>spriteOffset</key><string>{0,0}</string></dict>"
                          "<key>a.png</key><dict><key>textureRect</key><string>{{0,0},{30,40}}</string>"
                          "<key>spriteSourceSize</key><string>{50,60}</string>"
                          "<key>spriteOffset</key><string>{2,-3}</string></dict>"));
    // Format 3 measures the offset from the centre. For a.png the x offset is (50 − 30) / 2 + 2 =
    // 12, and the y offset is (60 − 40) / 2 + 3 = 13, since a spriteOffset y of −3 counts upward.
    ASSERT_EQ(frames.size(), 2);
    // Sorted by name: the reader keeps no order.
    EXPECT_EQ(frames[0], frameOf("a.png", QRect(0, 0, 30, 40), 0, QSize(50, 60), QPoint(12, 13)));
    // For b.png the width 51 gives (51 − 30) / 2 = 10.5, which is rounded away from zero to 11.
    EXPECT_EQ(frames[1].offset, QPoint(11, 10));
}

TEST(PlistLoader, blanksInsideTextsAreAllowed)
{
    // Three spacings of the same rectangle, each paired with the blank-padded size { 3 , 4 }.
    for (const char *rect : {"{ {1, 2}, {3, 4} }", "{{1, 2}, {3, 4}}", "{{1, 2},{3, 4}}"}) {
        const FrameList frames = loadFrames(
            "plist", plist(2, QByteArray("<key>x</key><dict><key>frame</key><string>") + rect
                                  + "</string><key>sourceSize</key><string>{ 3 , 4 }</string>"
                                    "<key>sourceColorRect</key><string>{{0,0},{3,4}}</string></dict>"));
        ASSERT_EQ(frames.size(), 1) << rect;
        EXPECT_EQ(frames[0].rect, QRect(1, 2, 3, 4)) << rect;
        EXPECT_EQ(frames[0].sourceSize, QSize(3, 4));
    }
}

TEST(PlistLoader, emptyFramesGiveNothing)
{
    // An empty frames dictionary yields no frames and no error.
    EXPECT_TRUE(loadFrames("plist", plist(3, "")).isEmpty());
}

TEST(JsonLoader, hashMembersComeInCodePointOrder)
{
    // Keys are written b, a, C; the result is C, a, b because upper-case C comes before lower-case
    // letters by code point.
    const FrameList frames = loadFrames("json", R"({"frames":{
        "b":{"frame":{"x":1,"y":2,"w":3,"h":4}},
        "a":{"frame":{"x":1.5,"y":2,"w":10,"h":10},"rotated":"true"},
        "C":{"frame":{"x":0,"y":0,"w":4,"h":4},"rotated":true,"sourceSize":{"w":8,"h":9},
             "spriteSourceSize":{"x":2,"y":3}}}})");
    ASSERT_EQ(frames.size(), 3);
    // For C, a boolean rotated flag gives 90, sourceSize is kept, and the spriteSourceSize x and y
    // become the offset.
    EXPECT_EQ(frames[0], frameOf("C.png", QRect(0, 0, 4, 4), 90, QSize(8, 9), QPoint(2, 3)));
    // For a, the fractional x of 1.5 comes out as 0 and the string "true" does not rotate. With no
    // sourceSize, the source size equals the frame size and the offset is (0, 0).
    EXPECT_EQ(frames[1], frameOf("a.png", QRect(0, 2, 10, 10), 0, QSize(10, 10), QPoint()));
    EXPECT_EQ(frames[2].name, "b.png");
}

TEST(JsonLoader, spriteSourceSizeWithoutSourceSizeIsIgnored)
{
    // In the array form the name comes from filename. The spriteSourceSize offset 9,9 is dropped
    // because no sourceSize comes with it; in jsonPoint below, sourceSize without spriteSourceSize
    // is an error instead.
    const FrameList frames = loadFrames(
        "json", R"({"frames":[{"filename":"x","frame":{"x":1,"y":2,"w":3,"h":4},"spriteSourceSize":{"x":9,"y":9}}]})");
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0], frameOf("x.png", QRect(1, 2, 3, 4), 0, QSize(3, 4), QPoint()));
}

TEST(JsonLoader, texturesSpritesWithMargins)
{
    const FrameList frames = loadFrames("json", R"({"textures":[{"sprites":[
        {"filename":"m","region":{"x":10,"y":20,"w":30,"h":40},"margin":{"x":2,"y":3,"w":6,"h":8}}]}]})");
    ASSERT_EQ(frames.size(), 1);
    // The source size is the region plus the margin's w and h, 30 + 6 by 40 + 8 = 36 by 48, and
    // the offset is the margin's x and y.
    EXPECT_EQ(frames[0], frameOf("m.png", QRect(10, 20, 30, 40), 0, QSize(36, 48), QPoint(2, 3)));
}

TEST(JsonLoader, framesWinOverTextures)
{
    // Two textures entries on their own are refused as Multipack, as jsonMultipack shows; here
    // frames is present and the load succeeds with its single frame.
    const FrameList frames = loadFrames(
        "json", R"({"frames":{"f":{"frame":{"x":0,"y":0,"w":1,"h":1}}},"textures":[1,2]})");
    ASSERT_EQ(frames.size(), 1);
}

TEST(AtlasLoader, olderAndNewerLayoutsGiveTheSameFrame)
{
    // The older layout spreads a region over xy, size, orig and offset lines; the newer one packs
    // them into bounds x,y,w,h and offsets x,y,origW,origH. An index of -1 adds no suffix to the
    // name.
    const FrameList older = loadFrames("atlas", "page.png\nsize: 64,64\nformat: RGBA8888\n"
                                                "r\n  rotate: false\n  xy: 2, 4\n  size: 10, 20\n"
                                                "  orig: 16, 30\n  offset: 3, 5\n  index: -1\n");
    const FrameList newer =
        loadFrames("atlas", "page.png\nsize: 64,64\nr\n  bounds: 2,4,10,20\n  offsets: 3,5,16,30\n");
    ASSERT_EQ(older.size(), 1);
    EXPECT_EQ(older[0], frameOf("r.png", QRect(2, 4, 10, 20), 0, QSize(16, 30), QPoint(3, 5)));
    EXPECT_EQ(newer, older);
}

TEST(AtlasLoader, rotationDirectionsOfBothLayouts)
{
    // QList::value(0) returns a default frame when nothing loads, so a failed load reads as the
    // default rotation instead of indexing out of range.
    const auto olderRotation = [](const char *value) {
        return loadFrames("atlas", QByteArray("p.png\nsize: 9,9\nr\n rotate: ") + value + "\n xy: 0,0\n size: 1,1\n")
            .value(0)
            .rotation;
    };
    const auto newerRotation = [](const char *value) {
        return loadFrames("atlas", QByteArray("p.png\nr\n rotate: ") + value + "\n bounds: 0,0,1,1\n").value(0).rotation;
    };
    // With xy and size, true in any letter case means 270 and a number is not read, giving 0. With
    // bounds, true gives 0 and d degrees gives 360 − d in these cases, so 180 stays 180.
    EXPECT_EQ(olderRotation("true"), 270);
    EXPECT_EQ(olderRotation("TRUE"), 270);
    EXPECT_EQ(olderRotation("90"), 0);
    EXPECT_EQ(newerRotation("true"), 0);
    EXPECT_EQ(newerRotation("90"), 270);
    EXPECT_EQ(newerRotation("270"), 90);
    EXPECT_EQ(newerRotation("180"), 180);
}

TEST(AtlasLoader, animationIndexesArePadded)
{
    QByteArray text = "p.png\nsize: 9,9\n";
    // Twelve frames share the name walk with indexes 0 to 11, followed by one unindexed frame and
    // trailing blank lines.
    for (int i = 0; i <= 11; ++i)
        text += "walk\n bounds: 0,0,1,1\n index: " + QByteArray::number(i) + "\n";
    text += "still\n bounds: 0,0,1,1\n index: -1\n\n\n";
    const FrameList frames = loadFrames("atlas", text);
    ASSERT_EQ(frames.size(), 13);
    // The widest index, 11, has two digits, so every index is padded to two. Frames stay in file
    // order, so still comes last even though it sorts before walk.
    EXPECT_EQ(frames[0].name, "walk-00.png");
    EXPECT_EQ(frames[11].name, "walk-11.png");
    EXPECT_EQ(frames[12].name, "still.png");

    // Here the widest index is 120, so 7 is padded to three digits.
    const FrameList wide = loadFrames("atlas", "p.png\nwalk\n bounds: 0,0,1,1\n index: 7\n"
                                               "walk\n bounds: 0,0,1,1\n index: 120\n");
    ASSERT_EQ(wide.size(), 2);
    EXPECT_EQ(wide[0].name, "walk-007.png");
    EXPECT_EQ(wide[1].name, "walk-120.png");
}

// Mended: a block holding "xy" or "bounds" is a region wherever it stands.
TEST(AtlasLoader, regionsSurviveBlankLinesAndAMissingHeader)
{
    const FrameList noHeader = loadFrames("atlas", "first\n bounds: 1,1,2,2\nsecond\n bounds: 3,3,2,2\n");
    ASSERT_EQ(noHeader.size(), 2);
    EXPECT_EQ(noHeader[0].name, "first.png");

    const FrameList blankInside =
        loadFrames("atlas", "p.png\nsize: 9,9\na\n bounds: 1,1,2,2\n\nb\n bounds: 3,3,2,2\n\r\n");
    ASSERT_EQ(blankInside.size(), 2);
    EXPECT_EQ(blankInside[1].name, "b.png");

    const FrameList carriageReturns =
        loadFrames("atlas", "\r\np.png\r\nsize: 9,9\r\na\r\n bounds: 1,1,2,2\r\n");
    ASSERT_EQ(carriageReturns.size(), 1);
    EXPECT_EQ(carriageReturns[0].rect, QRect(1, 1, 2, 2));
}

TEST(JsonLoader, syntaxErrorsNameTheReadersReason)
{
    // The chooser turns down invalid JSON, as jsonNotJson shows, so the loader is built directly.
    DataFileLoaderJson loader;
    try {
        loader.load("{\"frames\": [");
        FAIL() << "no error";
    } catch (const DataFileLoader::ParseError &e) {
        // The message is the fixed prefix followed by the JSON reader's own reason, which must not
        // be empty.
        EXPECT_TRUE(e.fullMessage().startsWith("JSON parse error: ")) << e.fullMessage().toStdString();
        EXPECT_GT(e.fullMessage().size(), QString("JSON parse error: ").size());
    }
    // A failed load leaves nothing for detectFrames.
    EXPECT_TRUE(loader.detectFrames().isEmpty());
}

TEST(UnityLoader, rowsCountFromTheBottomAndEscapesAreUndone)
{
    // The sheet is 64 by 256, so hero with y 20 and height 40 has its top at 256 − 20 − 40 = 196.
    // %3B becomes ;, %2523 is undone once to %23, and the lower-case %3a is kept as written. Lines
    // starting with : and comments starting with #, even indented, and blank lines give no frames.
    const FrameList frames = loadFrames("mwsheet",
                                        ":format=40300\n:texture=sheet.png\n# comment\n\n"
                                        "hero;10;20;30;40;0.5;0.5\n   # indented comment\n"
                                        "run%3Bjump%2523;0;0;1;1\nlow%3a;0;0;1;1\n",
                                        QSize(64, 256));
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[0], frameOf("hero.png", QRect(10, 196, 30, 40), 0, QSize(30, 40), QPoint()));
    EXPECT_EQ(frames[1].name, "run;jump%23.png");
    EXPECT_EQ(frames[2].name, "low%3a.png");
}

// Mended: editors that save UTF-8 with a byte-order mark do not break any reader.
TEST(ByteOrderMark, everyKindStillLoads)
{
    const QList<QPair<const char *, QByteArray>> files{
        {"plist", plist(3, "<key>a</key><dict><key>textureRect</key><string>{{0,0},{1,1}}</string>"
                           "<key>spriteSourceSize</key><string>{1,1}</string>"
                           "<key>spriteOffset</key><string>{0,0}</string></dict>")},
        {"json", R"({"frames":{"a":{"frame":{"x":0,"y":0,"w":1,"h":1}}}})"},
        {"atlas", "p.png\na\n bounds: 0,0,1,1\n"},
        {"mwsheet", ":texture=p.png\na;0;0;1;1\n"}};
    for (const auto &file : files) {
        // Each kind gets the mark before its first byte and must still yield the single frame a.
        const FrameList frames = loadFrames(file.first, kBom + file.second);
        ASSERT_EQ(frames.size(), 1) << file.first;
        EXPECT_EQ(frames[0].name, "a.png") << file.first;
    }
}

// Every fixed message of the loaders, from a malformed file of each kind.
struct MalformedCase
{
    const char *label;
    const char *suffix;
    QByteArray content;
    // The exact text fullMessage() must return, compared whole.
    QString message;
    // True when load must throw UnsupportedFeature; false when it must throw ParseError.
    bool unsupported;
};

void PrintTo(const MalformedCase &c, std::ostream *os)
{
    *os << c.label;
}

class MalformedDataFile : public ::testing::TestWithParam<MalformedCase>
{
protected:
    // Rebuilds the exporter registry from the exporter resources of the source tree before each
    // test, so every test starts from the same registry.
    void SetUp() override
    {
        DataExporterRegistry::destroyInstance();
        DataExporterRegistry::setTemplateExporterFactory(DataExporterInfoGeneric::create);
        DataExporterRegistry::instance()->scanFolder(testutils::sourcePath(QStringLiteral("resources/exporters")));
    }
    // Clears the factory and drops the registry so nothing carries into later tests.
    void TearDown() override
    {
        DataExporterRegistry::setTemplateExporterFactory({});
        DataExporterRegistry::destroyInstance();
    }
};

TEST_P(MalformedDataFile, theSplitterShowsTheMessageAndCutsFromThePixels)
{
    const MalformedCase &c = GetParam();
    QTemporaryDir dir;
    // A transparent 32 by 32 sheet with one opaque pixel at 3,3, so cutting by pixels finds
    // exactly one frame, which the last check relies on.
    QImage sheet(32, 32, QImage::Format_ARGB32);
    sheet.fill(0);
    sheet.setPixel(3, 3, 0xff00ff00);
    ASSERT_TRUE(sheet.save(dir.filePath("sheet.png")));
    // The data file is written beside the image under the same base name; the expected info names
    // it, so the controller must have picked it up.
    testutils::writeFile(dir.filePath(QStringLiteral("sheet.") + c.suffix), c.content);

    SplitController controller;
    ASSERT_TRUE(controller.openTexture(dir.filePath("sheet.png")));
    // The expected info is the italic file name and two breaks, then a heading that depends on the
    // error kind, then the HTML-escaped message, which parse errors wrap in parentheses.
    const QString head = QStringLiteral("<i>sheet.%1</i><br><br>").arg(c.suffix);
    if (c.unsupported)
        EXPECT_EQ(controller.fileInfo(), head + "Unsupported feature:<br>" + c.message.toHtmlEscaped());
    else
        EXPECT_EQ(controller.fileInfo(), head + "Failed to parse data file.<br>(" + c.message.toHtmlEscaped() + ")");
    // After the failure the controller does not stay on the data-file algorithm and yields the one
    // frame cut from the pixels.
    EXPECT_NE(controller.algorithm(), SplitController::DataFile);
    EXPECT_EQ(controller.frames().size(), 1);
}

TEST_P(MalformedDataFile, loadFailsWithTheFixedMessageAndNoFrames)
{
    const MalformedCase &c = GetParam();
    auto loader = createDataFileLoader(c.suffix, c.content);
    // Every malformed content must still pass the choice, so the failure comes from load itself.
    ASSERT_TRUE(loader);
    loader->setImage(QImage(32, 32, QImage::Format_ARGB32));
    try {
        loader->load(c.content);
        FAIL() << "no error";
    } catch (const DataFileLoader::UnsupportedFeature &e) {
        EXPECT_TRUE(c.unsupported);
        EXPECT_EQ(e.fullMessage(), c.message);
    } catch (const DataFileLoader::ParseError &e) {
        EXPECT_FALSE(c.unsupported);
        EXPECT_EQ(e.fullMessage(), c.message);
    }
    EXPECT_TRUE(loader->detectFrames().isEmpty());
}

// A format-2 plist with one frame x, built from the given frame, sourceSize and sourceColorRect
// texts.
QByteArray plistFrame2(const QByteArray &frame, const QByteArray &size, const QByteArray &colorRect)
{
    return plist(2, "<key>x</key><dict><key>frame</key><string>" + frame + "</string><key>sourceSize</key><string>"
                        + size + "</string><key>sourceColorRect</key><string>" + colorRect + "</string></dict>");
}

// A JSON hash holding one frame record named x.
QByteArray jsonFrame(const QByteArray &record)
{
    return "{\"frames\":{\"x\":" + record + "}}";
}

// A plist with no metadata reports version 0, and a missing sourceColorRect is parsed as empty
// text, so that message ends after the colon. A filename that is a number counts as missing, and
// sourceSize without spriteSourceSize is an error. A top-level xy line does not stand in for a
// region's own. Two textures entries, or a second atlas page, is an unsupported multipack.
const QList<MalformedCase> kMalformedFiles{
    {"plistVersion", "plist", plist(1, ""), "File format version 1", true},
    {"plistNoMetadata", "plist", "<?xml version=\"1.0\"?><plist><dict></dict></plist>", "File format version 0", true},
    {"plistPoint", "plist",
     plist(3, "<key>x</key><dict><key>textureRect</key><string>{{0,0},{1,1}}</string><key>spriteSourceSize</key>"
              "<string>{1,1}</string><key>spriteOffset</key><string>0,0</string></dict>"),
     "failed to parse point: 0,0", false},
    {"plistRect", "plist", plistFrame2("{1,2,3,4}", "{1,1}", "{{0,0},{1,1}}"), "failed to parse rect: {1,2,3,4}", false},
    {"plistMissingColorRect", "plist",
     plist(2, "<key>x</key><dict><key>frame</key><string>{{0,0},{1,1}}</string><key>sourceSize</key>"
              "<string>{1,1}</string></dict>"),
     "failed to parse rect: ", false},
    {"plistSize", "plist", plistFrame2("{{0,0},{1,1}}", "1x1", "{{0,0},{1,1}}"), "failed to parse size: 1x1", false},
    {"jsonRoot", "json", "[]", "JSON root must be an object", false},
    {"jsonUnknown", "json", "{\"textures\":{}}", "Unknown JSON format: missing 'frames' or 'textures'", false},
    {"jsonFramesType", "json", "{\"frames\":3}", "Frames must be an array or object", false},
    {"jsonNoFilename", "json", "{\"frames\":[{\"frame\":{\"x\":0,\"y\":0,\"w\":1,\"h\":1}}]}",
     "Sprite missing 'filename' field", false},
    {"jsonNumberFilename", "json", "{\"frames\":[{\"filename\":5}]}", "Sprite missing 'filename' field", false},
    {"jsonEmptyName", "json", "{\"frames\":{\"\":{}}}", "Empty sprite name", false},
    {"jsonPoint", "json", jsonFrame(R"({"frame":{"x":0,"y":0,"w":1,"h":1},"sourceSize":{"w":1,"h":1}})"),
     "'spriteSourceSize' must contain 'x' and 'y' fields", false},
    {"jsonRect", "json", jsonFrame(R"({"frame":"0,0,1,1"})"), "'frame' must contain 'x', 'y', 'w', and 'h' fields",
     false},
    {"jsonSize", "json", jsonFrame(R"({"frame":{"x":0,"y":0,"w":1,"h":1},"sourceSize":{"w":1}})"),
     "'sourceSize' must contain 'w' and 'h' fields", false},
    {"jsonTexturesEmpty", "json", "{\"textures\":[]}", "Textures array is empty", false},
    {"jsonMultipack", "json", "{\"textures\":[{},{}]}", "Multipack", true},
    {"jsonTexturesFormat", "json", "{\"textures\":[{\"frames\":{}}]}", "Unknown textures format", false},
    {"jsonSpriteFilename", "json", "{\"textures\":[{\"sprites\":[{\"region\":{}}]}]}",
     "Missing or empty 'filename' field", false},
    {"atlasPoint", "atlas", "p.png\nsize: 9,9\na\n  xy: 1\n  size: 2,2\n",
     "Failed to parse point at line 5: expected format 'x,y' but got '1'", false},
    {"atlasMissingXy", "atlas", "p.png\nxy: 0,0\nsize: 9,9\na\n  size: 2,2\n",
     "Failed to parse point at line 5: expected format 'x,y' but got ''", false},
    {"atlasSize", "atlas", "\n\np.png\nsize: 9,9\na\n  xy: 1,1\n  size: 2,2,2\n",
     "Failed to parse size at line 5: expected format 'width,height' but got '2,2,2'", false},
    {"atlasRect", "atlas", "p.png\na\n  bounds: 1,1,2,2\nb\n  bounds: 1,1\n",
     "Failed to parse rect at line 5: expected format 'x,y,width,height' but got '1,1'", false},
    {"atlasMultipack", "atlas", "p.png\na\n  bounds: 1,1,2,2\n\nq.png\nsize: 9,9\nb\n  bounds: 1,1,2,2\n",
     "Multipack", true},
    {"unityFields", "mwsheet", ":texture=t.png\na;1;2;3\n", "Invalid sprite line, expected at least 5 fields: a;1;2;3",
     false},
};

// Each row runs through both tests of the fixture, named by its label.
INSTANTIATE_TEST_SUITE_P(Messages, MalformedDataFile, ::testing::ValuesIn(kMalformedFiles),
                         [](const ::testing::TestParamInfo<MalformedCase> &info) {
                             return std::string(info.param.label);
                         });

} // namespace
