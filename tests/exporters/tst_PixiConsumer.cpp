#include "ExportFixture.h"
#include "common/TestUtils.h"

#include "exporters/DataExporter.h"
#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "settings/Settings.h"
#include "sprites/Animation.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace exporttest;

namespace {

// Installs the pinned PixiJS parser (lock file beside this test) into the build tree once.
// Empty when node or npm is missing or the packages cannot be fetched.
QString pixiConsumerFolder()
{
    static const QString folder =
        installNpmConsumer("consumer", {"package.json", "package-lock.json", "pixi-sheet.mjs"}, "@pixi/spritesheet/package.json");
    return folder;
}

TEST(PixiConsumer, parsesFramesRotationTrimAndAnimations)
{
    const QString consumer = pixiConsumerFolder();
    if (consumer.isEmpty())
        GTEST_SKIP() << "node, npm or the pinned PixiJS packages are not available";

    QTemporaryDir dir;
    DataExporter::setSheetImageWriter([](const QString &name, const ExportSettingsPtr &, const PackedTexture &,
                                         ILogListener *, const IAbortCheck *) { testutils::writeFile(name, "png"); });
    auto settings = makeSettings("pixijs4", dir.filePath("sheet.json"), dir.filePath("sheet.png"));
    settings->setTrimSpriteNames(true);
    settings->globalSpriteSettings()->setWritePivotPoints(true);
    SheetSpec sheet{"", {128, 64}, {}};
    sheet.sprites.append(SpriteSpec("walk_01.png", {10, 20}, {}, {1, 2}));
    SpriteSpec turned("walk_02.png", {30, 10}, {}, {20, 0});
    turned.rotation = 90;
    turned.pivot = QPointF(0.25, 0.5);
    sheet.sprites.append(turned);
    sheet.sprites.append(SpriteSpec(QString::fromUtf8("cut \"\u00e4\".png"), {20, 20}, QRect(4, 0, 16, 20), {40, 0}));
    ResultBuilder builder;
    QList<PackedResult> results{builder.build({sheet}, true)};
    Animation walk("walk");
    walk.addFrame(1, "walk_01.png");
    walk.addFrame(2, "walk_02.png");
    results[0].setAnimations({walk});
    DataExporterRegistry::instance()->find("pixijs4")->createExporter()->exportResult(settings, results, nullptr);
    DataExporter::setSheetImageWriter({});

    QProcess node;
    node.setWorkingDirectory(consumer);
    node.start(QStandardPaths::findExecutable("node"), {"pixi-sheet.mjs", dir.filePath("sheet.json")});
    ASSERT_TRUE(node.waitForFinished(60000));
    ASSERT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
    const QJsonObject parsed = QJsonDocument::fromJson(node.readAllStandardOutput()).object();
    const QJsonObject frames = parsed["frames"].toObject();
    ASSERT_EQ(frames.size(), 3);
    const QJsonObject first = frames["walk_01"].toObject();
    EXPECT_EQ(first["x"].toInt(), 1);
    EXPECT_EQ(first["h"].toInt(), 20);
    // PixiJS turns the frame of a rotated sprite itself: its sheet area is 10 wide, 30 high.
    const QJsonObject second = frames["walk_02"].toObject();
    EXPECT_NE(second["rotate"].toInt(), 0);
    EXPECT_EQ(second["w"].toInt(), 10);
    EXPECT_EQ(second["h"].toInt(), 30);
    EXPECT_EQ(second["origW"].toInt(), 30);
    EXPECT_EQ(second["anchorX"].toDouble(), 0.25);
    EXPECT_EQ(frames[QString::fromUtf8("cut \"\u00e4\"")].toObject()["origW"].toInt(), 20);
    EXPECT_EQ(parsed["animations"].toObject()["walk"].toInt(), 2);
}

} // namespace
