// The splitter's model without a window: opening sheets with and without data files, the
// background colour, the chosen frame source, saving with templates and the status texts.

#include "common/TestUtils.h"
#include "exporters/DataExporterInfoGeneric.h"
#include "exporters/DataExporterRegistry.h"
#include "splitter/SplitController.h"

#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SplitControllerTest : public ::testing::Test
{
protected:
    // The registry is destroyed first, so each test scans the exporter resources into a fresh
    // instance, with template exporters built by DataExporterInfoGeneric::create. Every metrics
    // event the controller sends is appended to mEvents in order.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        DataExporterRegistry::destroyInstance();
        DataExporterRegistry::setTemplateExporterFactory(DataExporterInfoGeneric::create);
        DataExporterRegistry::instance()->scanFolder(testutils::sourcePath(QStringLiteral("resources/exporters")));
        mController.setMetricsSink([this](const QString &event, const QVariantMap &properties) {
            mEvents.append({event, properties});
        });
    }
    void TearDown() override
    {
        // Clearing the factory and the instance keeps this fixture's registry from reaching tests
        // that run later.
        DataExporterRegistry::setTemplateExporterFactory({});
        DataExporterRegistry::destroyInstance();
    }

    QString path(const QString &name) const { return mDir.filePath(name); }

    // Four 20 x 20 sprites on a 64 x 64 sheet, one per 32 x 32 cell, on the given background.
    QImage fourSprites(QColor background, QImage::Format format = QImage::Format_ARGB32)
    {
        // Sprites fill x and y 6 to 25 inside each 32 x 32 cell, leaving a 6-pixel margin on every
        // side. Their red values of 40, 80, 120 and 160 tell them apart.
        QImage sheet(64, 64, format);
        sheet.fill(background);
        QPainter painter(&sheet);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                painter.fillRect(32 * c + 6, 32 * r + 6, 20, 20, QColor(40 * (r * 2 + c + 1), 90, 30));
        return sheet;
    }

    QTemporaryDir mDir;
    SplitController mController;
    // Each recorded metrics event as its name and its property map.
    QList<QPair<QString, QVariantMap>> mEvents;
};

// Opening the transparent sheet emits one image and one frame list and logs one "Added sprite
// sheet" event. With no data file, the guessed 32-pixel grid supplies the four frames. Saving with
// "-{n}.png" numbers from zero, so "-3.png" is the fourth sprite, and the save logs its mode,
// algorithm and count.
TEST_F(SplitControllerTest, transparentSheetWithoutDataFileUsesTheGuessedGrid)
{
    ASSERT_TRUE(fourSprites(Qt::transparent).save(path("tiles.png")));
    QSignalSpy images(&mController, &SplitController::newTextureImage);
    QSignalSpy frames(&mController, &SplitController::newSpriteFrames);
    ASSERT_TRUE(mController.openTexture(path("tiles.png")));
    EXPECT_EQ(mController.backgroundRemoval(), SplitController::BackgroundRemoval::NotApplicable);
    EXPECT_EQ(mController.algorithm(), SplitController::Grid);
    EXPECT_EQ(mController.gridSettings().spriteWidth, 32);
    EXPECT_EQ(mController.frames().size(), 4);
    EXPECT_EQ(mController.fileInfo(), "No data file found.");
    EXPECT_EQ(images.size(), 1);
    EXPECT_EQ(frames.size(), 1);
    ASSERT_EQ(mEvents.size(), 1);
    EXPECT_EQ(mEvents[0].first, "TextureSplitter: Added sprite sheet");
    EXPECT_EQ(mEvents[0].second.value("datafile").toString(), "not found");
    EXPECT_EQ(mEvents[0].second.value("background").toString(), "alpha");

    QSignalSpy status(&mController, &SplitController::savedSpritesStatus);
    ASSERT_TRUE(mController.saveSprites(path("out"), "-{n}.png"));
    EXPECT_EQ(status.value(0).value(0).toString(), "Saved 4 sprites.");
    EXPECT_TRUE(QFile::exists(path("out/-3.png")));
    EXPECT_EQ(mEvents.last().second.value("mode").toString(), "all");
    EXPECT_EQ(mEvents.last().second.value("algorithm").toString(), "grid");
    EXPECT_EQ(mEvents.last().second.value("num").toLongLong(), 4);
}

// The template counts within the selection: frames 1 and 3 become s_1 and s_2, and s_2 holds frame
// 3's pixels. The controller's own frames keep empty names, so naming applies only to the saved
// copies.
TEST_F(SplitControllerTest, aSelectionIsNumberedFromZero)
{
    ASSERT_TRUE(fourSprites(Qt::transparent).save(path("tiles.png")));
    ASSERT_TRUE(mController.openTexture(path("tiles.png")));
    const FrameList all = mController.frames();
    mController.setSelection({all[1], all[3]});
    ASSERT_TRUE(mController.saveSprites(path("out"), "s_{n1}.png"));
    EXPECT_EQ(QDir(path("out")).entryList(QDir::Files), (QStringList{"s_1.png", "s_2.png"}));
    EXPECT_EQ(QImage(path("out/s_2.png")).convertToFormat(QImage::Format_ARGB32),
              QImage(path("tiles.png")).convertToFormat(QImage::Format_ARGB32).copy(all[3].rect));
    EXPECT_EQ(mEvents.last().second.value("mode").toString(), "selection");
    EXPECT_TRUE(mController.frames()[0].name.isEmpty());
}

// On an opaque white sheet removal is applied and the four frames are still found. PNG output gets
// a transparent corner. JPG keeps the background, and its corner is checked only as above 240
// because JPEG is lossy; the status and the "kept" property report this. Turning removal off emits
// one new image with an opaque corner and one state change.
TEST_F(SplitControllerTest, opaqueWhiteBackgroundIsRemovedForPngAndKeptForJpg)
{
    ASSERT_TRUE(fourSprites(Qt::white, QImage::Format_RGB32).save(path("white.png")));
    QSignalSpy status(&mController, &SplitController::savedSpritesStatus);
    ASSERT_TRUE(mController.openTexture(path("white.png")));
    EXPECT_EQ(mController.backgroundRemoval(), SplitController::BackgroundRemoval::Applied);
    EXPECT_EQ(mController.frames().size(), 4);
    ASSERT_TRUE(mController.saveSprites(path("png"), "x-{n}.png"));
    EXPECT_EQ(status.last().value(0).toString(), "Saved 4 sprites without their background.");
    EXPECT_EQ(qAlpha(QImage(path("png/x-0.png")).pixel(0, 0)), 0);
    ASSERT_TRUE(mController.saveSprites(path("jpg"), "x-{n}.jpg"));
    EXPECT_EQ(status.last().value(0).toString(), "Saved 4 sprites; JPG cannot store transparency, background kept.");
    EXPECT_EQ(mEvents.last().second.value("removeBackground").toString(), "kept");
    const QRgb corner = QImage(path("jpg/x-0.jpg")).pixel(0, 0);
    EXPECT_GT(qRed(corner), 240);

    QSignalSpy images(&mController, &SplitController::newTextureImage);
    QSignalSpy states(&mController, &SplitController::backgroundRemovalChanged);
    mController.setRemoveBackground(false);
    EXPECT_EQ(mController.backgroundRemoval(), SplitController::BackgroundRemoval::Off);
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(qAlpha(images[0][0].value<QImage>().pixel(0, 0)), 255);
    EXPECT_EQ(states.size(), 1);
}

// With black bottom corners against white top corners, removal is declined and the frames still
// come from the grid.
TEST_F(SplitControllerTest, cornerPairsDeclineTheBackground)
{
    QImage sheet = fourSprites(Qt::white, QImage::Format_RGB32);
    sheet.setPixel(63, 63, qRgb(0, 0, 0));
    sheet.setPixel(0, 63, qRgb(0, 0, 0));
    ASSERT_TRUE(mController.setTexture(sheet, QString()));
    EXPECT_EQ(mController.backgroundRemoval(), SplitController::BackgroundRemoval::Declined);
    EXPECT_EQ(mController.algorithm(), SplitController::Grid);
}

// The unreadable file changes nothing: the 64 x 64 sheet and its four frames stay.
TEST_F(SplitControllerTest, aFailedOpenKeepsThePreviousSheet)
{
    ASSERT_TRUE(fourSprites(Qt::transparent).save(path("tiles.png")));
    ASSERT_TRUE(mController.openTexture(path("tiles.png")));
    testutils::writeFile(path("broken.png"), "not an image");
    EXPECT_FALSE(mController.openTexture(path("broken.png")));
    EXPECT_EQ(mController.imageSize(), QSize(64, 64));
    EXPECT_EQ(mController.frames().size(), 4);
}

// The sheet name holds brackets and an ampersand, and the data file's suffix differs in case, yet
// the file is found. fileInfo is rich text, so it escapes the ampersand to &amp;, while the saved
// file keeps the raw name "<b>.png".
TEST_F(SplitControllerTest, dataFilesAreFoundIgnoringCaseAndNamesAreEscaped)
{
    ASSERT_TRUE(fourSprites(Qt::transparent).save(path("a[1]&b.png")));
    testutils::writeFile(path("a[1]&b.JSON"),
                         R"({"frames":{"<b>.png":{"frame":{"x":6,"y":6,"w":20,"h":20}}}})");
    ASSERT_TRUE(mController.openTexture(path("a[1]&b.png")));
    EXPECT_EQ(mController.algorithm(), SplitController::DataFile);
    EXPECT_EQ(mController.fileInfo(), "<i>a[1]&amp;b.JSON</i><br><br>File defines 1 sprite.");
    EXPECT_EQ(mEvents[0].second.value("datafile").toString(), "JSON");
    // The template is ignored for data-file frames.
    ASSERT_TRUE(mController.saveSprites(path("out"), "ignored-{n}.png"));
    EXPECT_TRUE(QFile::exists(path("out/<b>.png")));
}

// A polygon-packed sheet: the red triangle's rectangle also holds the corner of the blue bar.
QImage polygonSheet()
{
    // Red fills x 0 to y in each of the 20 rows, a lower-left triangle. The blue bar covers x 12
    // to 39 in rows 0 to 5, so its corner at x 12 to 19 lies inside the triangle's 20 x 20
    // rectangle. It touches no red pixel, because red in those rows ends by x 5.
    QImage sheet(40, 20, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x <= y; ++x)
            sheet.setPixel(x, y, qRgba(255, 0, 0, 255));
    for (int y = 0; y < 6; ++y)
        for (int x = 12; x < 40; ++x)
            sheet.setPixel(x, y, qRgba(0, 0, 255, 255));
    return sheet;
}

TEST_F(SplitControllerTest, spritesOfAPolygonSheetKeepOnlyTheirPolygonsPixels)
{
    // Both data files describe the same two frames with vertices in sheet pixels: the triangle
    // 0,0, 20,20, 0,20, and the bar's four corners split into two triangles.
    const struct
    {
        const char *file;
        QByteArray data;
    } cases[] = {
        {"poly.json", R"({"frames":{
            "tri":{"frame":{"x":0,"y":0,"w":20,"h":20},"verticesUV":[[0,0],[20,20],[0,20]],"triangles":[[0,1,2]]},
            "bar":{"frame":{"x":12,"y":0,"w":28,"h":6},"verticesUV":[[12,0],[40,0],[40,6],[12,6]],
                   "triangles":[[0,1,2],[0,2,3]]}}})"},
        {"poly.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>tri</key><dict><key>spriteOffset</key><string>{0,0}</string><key>spriteSourceSize</key><string>{20,20}</string>
<key>textureRect</key><string>{{0,0},{20,20}}</string><key>textureRotated</key><false/>
<key>triangles</key><string>0 1 2</string><key>verticesUV</key><string>0 0 20 20 0 20</string></dict>
<key>bar</key><dict><key>spriteOffset</key><string>{0,0}</string><key>spriteSourceSize</key><string>{28,6}</string>
<key>textureRect</key><string>{{12,0},{28,6}}</string><key>textureRotated</key><false/>
<key>triangles</key><string>0 1 2 0 2 3</string><key>verticesUV</key><string>12 0 40 0 40 6 12 6</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>3</integer></dict></dict></plist>)"},
    };
    for (const auto &c : cases) {
        // Each format gets its own folder, so only one data file sits beside the sheet.
        QTemporaryDir dir;
        ASSERT_TRUE(polygonSheet().save(dir.filePath("poly.png")));
        testutils::writeFile(dir.filePath(c.file), c.data);
        ASSERT_TRUE(mController.openTexture(dir.filePath("poly.png"))) << c.file;
        ASSERT_EQ(mController.algorithm(), SplitController::DataFile) << qPrintable(mController.fileInfo());
        // The rectangles overlap, but the polygons keep the frames apart, so no overlap is
        // reported.
        EXPECT_FALSE(mController.fileInfo().contains("overlap")) << c.file;
        ASSERT_TRUE(mController.saveSprites(dir.filePath("out"), QString())) << c.file;

        const QImage tri(dir.filePath("out/tri.png"));
        ASSERT_EQ(tri.size(), QSize(20, 20)) << c.file;
        // Pixel 2,18 is inside the triangle and stays red. Pixel 17,3 lies in the bar, inside the
        // triangle's rectangle but outside its polygon, so it is transparent. The bar keeps its
        // pixels at both ends.
        EXPECT_EQ(tri.pixel(2, 18), qRgba(255, 0, 0, 255)) << c.file;
        EXPECT_EQ(qAlpha(tri.pixel(17, 3)), 0) << c.file << ": the neighbour's pixels stay out";
        const QImage bar(dir.filePath("out/bar.png"));
        ASSERT_EQ(bar.size(), QSize(28, 6)) << c.file;
        EXPECT_EQ(bar.pixel(0, 0), qRgba(0, 0, 255, 255)) << c.file;
        EXPECT_EQ(bar.pixel(27, 5), qRgba(0, 0, 255, 255)) << c.file;
    }
}

// Without polygons, the rectangles spanning columns 0 to 19 and 12 to 39 share columns 12 to 19 in
// rows 0 to 5, and this is reported once. Narrowing the triangle to 12 wide makes it end at column
// 11, just before the bar starts.
TEST_F(SplitControllerTest, overlappingRectanglesWithoutPolygonsAreReportedOnce)
{
    ASSERT_TRUE(polygonSheet().save(path("rects.png")));
    testutils::writeFile(path("rects.json"), R"({"frames":{"tri":{"frame":{"x":0,"y":0,"w":20,"h":20}},
        "bar":{"frame":{"x":12,"y":0,"w":28,"h":6}}}})");
    ASSERT_TRUE(mController.openTexture(path("rects.png")));
    EXPECT_EQ(mController.fileInfo().count("overlap"), 1) << qPrintable(mController.fileInfo());

    testutils::writeFile(path("rects.json"), R"({"frames":{"tri":{"frame":{"x":0,"y":0,"w":12,"h":20}},
        "bar":{"frame":{"x":12,"y":0,"w":28,"h":6}}}})");
    ASSERT_TRUE(mController.openTexture(path("rects.png")));
    EXPECT_FALSE(mController.fileInfo().contains("overlap")) << "frames that only touch do not overlap";
}

// Each unusable data file still lets the pixels supply the frames, and fileInfo names the problem.
// Non-XML is unsupported, cut-off XML fails to load, and a valid file with no frames reports 0
// sprites and is not chosen. Forcing DataFile then gives no frames, and the save fails with the
// generic status.
TEST_F(SplitControllerTest, unusableDataFilesLeaveThePixelsInCharge)
{
    ASSERT_TRUE(fourSprites(Qt::transparent).save(path("s.png")));
    testutils::writeFile(path("s.plist"), "not xml");
    ASSERT_TRUE(mController.openTexture(path("s.png")));
    EXPECT_EQ(mController.fileInfo(), "<i>s.plist</i><br><br>Unsupported format.");
    EXPECT_EQ(mController.frames().size(), 4);

    testutils::writeFile(path("s.plist"), "<?xml version=\"1.0\"?><plist><dict><key>x</key>");
    ASSERT_TRUE(mController.openTexture(path("s.png")));
    EXPECT_EQ(mController.fileInfo(), "<i>s.plist</i><br><br>Failed to load data file.");

    testutils::writeFile(path("s.plist"), "<?xml version=\"1.0\"?><plist><dict><key>metadata</key><dict><key>format"
                                          "</key><integer>3</integer></dict></dict></plist>");
    ASSERT_TRUE(mController.openTexture(path("s.png")));
    EXPECT_EQ(mController.fileInfo(), "<i>s.plist</i><br><br>File defines 0 sprites.");
    EXPECT_NE(mController.algorithm(), SplitController::DataFile);
    mController.setAlgorithm(SplitController::DataFile);
    EXPECT_TRUE(mController.frames().isEmpty());
    QSignalSpy status(&mController, &SplitController::savedSpritesStatus);
    EXPECT_FALSE(mController.saveSprites(path("out"), "{n}.png"));
    EXPECT_EQ(status.last().value(0).toString(), "Saving sprites failed!");
}

// One name stays inside and one escapes. The save fails and neither file is written, not even
// "ok.png" inside the target.
TEST_F(SplitControllerTest, hostileDataFileNamesFailTheSave)
{
    ASSERT_TRUE(fourSprites(Qt::transparent).save(path("s.png")));
    testutils::writeFile(path("s.json"), R"({"frames":{"ok.png":{"frame":{"x":0,"y":0,"w":4,"h":4}},
        "../evil.png":{"frame":{"x":0,"y":0,"w":4,"h":4}}}})");
    ASSERT_TRUE(mController.openTexture(path("s.png")));
    QSignalSpy status(&mController, &SplitController::savedSpritesStatus);
    EXPECT_FALSE(mController.saveSprites(path("out/inner"), "{n}.png"));
    EXPECT_EQ(status.last().value(0).toString(), "Saving sprites failed!");
    EXPECT_FALSE(QFile::exists(path("out/evil.png")));
    EXPECT_FALSE(QFile::exists(path("out/inner/ok.png")));
}

// A frame far off the sheet is saved as an 8 x 8 fully transparent image. A sourceSize of 100000 x
// 100000 makes the save fail, with no file left behind.
TEST_F(SplitControllerTest, hostileRectanglesAndSizesFromADataFile)
{
    ASSERT_TRUE(fourSprites(Qt::transparent).save(path("s.png")));
    testutils::writeFile(path("s.json"), R"({"frames":{"far.png":{"frame":{"x":100000,"y":-50000,"w":8,"h":8}}}})");
    ASSERT_TRUE(mController.openTexture(path("s.png")));
    ASSERT_TRUE(mController.saveSprites(path("far"), QString()));
    const QImage far = QImage(path("far/far.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(far.size(), QSize(8, 8));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(qAlpha(far.pixel(x, y)), 0);

    testutils::writeFile(path("s.json"), R"({"frames":{"huge.png":{"frame":{"x":0,"y":0,"w":8,"h":8},
        "sourceSize":{"w":100000,"h":100000},"spriteSourceSize":{"x":0,"y":0}}}})");
    ASSERT_TRUE(mController.openTexture(path("s.png")));
    EXPECT_FALSE(mController.saveSprites(path("huge"), QString()));
    EXPECT_FALSE(QFile::exists(path("huge/huge.png")));
}

TEST_F(SplitControllerTest, regionsAreChosenWhenNoGridFits)
{
    // Three areas of unrelated sizes and places, so no grid fits and the region detector is
    // chosen, giving one frame per area.
    QImage sheet(50, 40, QImage::Format_ARGB32);
    sheet.fill(0);
    QPainter painter(&sheet);
    painter.fillRect(2, 3, 10, 7, Qt::red);
    painter.fillRect(20, 5, 13, 20, Qt::blue);
    painter.fillRect(5, 30, 30, 6, Qt::green);
    painter.end();
    ASSERT_TRUE(mController.setTexture(sheet, QString()));
    EXPECT_EQ(mController.algorithm(), SplitController::Rectangular);
    EXPECT_EQ(mController.frames().size(), 3);
    QSignalSpy frames(&mController, &SplitController::newSpriteFrames);
    // A setting of 20 merges all three areas into one frame. By the end the spy has seen two
    // frame-list emissions. Grid settings of 25 x 20, which would cut four cells here, leave the
    // single region frame in place.
    mController.setRectSettings(20);
    EXPECT_EQ(mController.frames().size(), 1);
    mController.setGridSettings(25, 20, 0, 0);
    EXPECT_EQ(frames.size(), 2);
    EXPECT_EQ(mController.frames().size(), 1);
}

} // namespace
