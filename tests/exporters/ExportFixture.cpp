/*
 * Builds the inputs the writer tests give to exporters. ResultBuilder turns SheetSpec and
 * SpriteSpec lists into a PackedResult whose textures hold packed sprites with red placeholder
 * images, and it owns the image nodes it creates until the builder is destroyed. makeSettings and
 * addVariant give export settings a main data file and scaling variants. WriterTest swaps the
 * sheet image writer for one that writes a few bytes, and clears it after each test. runPython and
 * installNpmConsumer run outside tools and return an unavailable or empty result when a tool
 * cannot be found.
 */
#include "ExportFixture.h"

#include "common/TestUtils.h"
#include "exporters/DataExporter.h"
#include "packer/AbortJob.h"
#include "qrv_tools/core/ILogListener.h"
#include "settings/AutoSDSettings.h"
#include "settings/DataFile.h"
#include "settings/Settings.h"
#include "sprites/PackedSprite.h"
#include "sprites/PackedTexture.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteImageNode.h"
#include "sprites/SpriteSource.h"
#include "sprites/VariationParameters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace exporttest {

ResultBuilder::ResultBuilder() = default;
ResultBuilder::~ResultBuilder() = default;

PackedResult ResultBuilder::build(const QList<SheetSpec> &sheets, bool trimSpriteNames, double scale,
                                  int variantIndex)
{
    VariationSettings variation;
    for (int v = 0; v <= variantIndex; ++v) {
        ScalingVariant variant;
        variant.scale = v == variantIndex ? scale : 1.0;
        variation.variants.append(variant);
    }
    const auto parameters = QSharedPointer<VariationParameters>::create(variation, variantIndex);

    PackedResult result;
    result.setVariationParameters(parameters);
    for (const SheetSpec &sheetSpec : sheets) {
        PackedTexture sheet = PackedTexture::create();
        sheet.setSize(sheetSpec.size);
        sheet.setName(sheetSpec.name);
        for (const SpriteSpec &item : sheetSpec.sprites) {
            // Each name, the sprite's own and every alias, gets its own node, source and sprite
            // built from the same spec, so an alias matches its sprite in size, trim, pivot and
            // scale-9 data.
            auto makeSprite = [&](const QString &name) {
                // The node is owned by mNodes, not by the sprite made from it, so it stays alive
                // until the builder is destroyed.
                mNodes.push_back(std::make_unique<SpriteImageNode>(name, name, FileData(), true));
                SpriteImageNode *node = mNodes.back().get();
                QImage image(item.untrimmed, QImage::Format_ARGB32);
                image.fill(Qt::red);
                node->setImage(image);
                // Holds one filter-match text per variant, variantIndex + 1 entries, all equal to
                // the spec's text.
                node->setVariantFilterMatches(QStringList(variantIndex + 1, item.variantMatch));
                SpriteSource::Individual individual;
                individual.pivotPoint = item.pivot;
                individual.scale9Enabled = item.scale9;
                individual.scale9Borders = item.scale9Borders;
                individual.scale9Paddings = item.scale9Paddings;
                individual.scale9FromFile = item.scale9FromFile;
                auto source = QSharedPointer<SpriteSource>::create(*node, individual, item.scale9, sheetSpec.name);
                auto sprite = QSharedPointer<Sprite>::create(source, item.trimMode, trimSpriteNames, parameters);
                // A null trim keeps the whole image: a 10x10 sprite gets the rectangle at 0,0 with
                // size 10x10.
                const QRect trim = item.trim.isNull() ? QRect(QPoint(0, 0), item.untrimmed) : item.trim;
                // The prepared image is the trimmed size widened by the extrusion on every side. A
                // trim of 8x6 with extrude 1 gives 10x8.
                QImage prepared(trim.size() + QSize(2 * item.extrude, 2 * item.extrude), QImage::Format_ARGB32);
                prepared.fill(Qt::red);
                sprite->setImage(prepared, item.untrimmed, trim);
                return sprite;
            };
            auto sprite = makeSprite(item.name);
            for (const QString &alias : item.aliases)
                sprite->addAlias(makeSprite(alias));
            // Texture size, rotation and position are all set before updateVerticesUV and
            // syncAliases run, in that order.
            PackedSprite packed(sprite);
            packed.setTextureSize(sheetSpec.size);
            packed.setRotation(item.rotation);
            packed.setPosition(item.position.x(), item.position.y());
            packed.updateVerticesUV();
            packed.syncAliases();
            sheet.addSprite(packed);
        }
        result.addTexture(sheet);
    }
    return result;
}

ExportSettingsPtr makeSettings(const QString &dataFormat, const QString &dataFileName,
                               const QString &textureFileName)
{
    auto settings = ExportSettingsPtr::create();
    settings->setDataFormat(dataFormat);
    auto dataFile = QSharedPointer<DataFile>::create();
    dataFile->setName(dataFileName);
    settings->dataFileNames()->insert(QStringLiteral("data"), dataFile);
    settings->setTextureFileName(textureFileName);
    // Every settings object starts with one scaling variant that has no extension. Tests add more
    // through addVariant.
    addVariant(settings, QString());
    return settings;
}

void addVariant(const ExportSettingsPtr &settings, const QString &extension)
{
    auto variant = QSharedPointer<AutoSDSettings>::create();
    variant->setExtension(extension);
    settings->autoSDSettings()->append(variant);
}

PythonResult runPython(const QString &script, const QStringList &args)
{
    PythonResult result;
    const QString python = testutils::python();
    // When no python is found, the result stays unavailable with exit code -1 and nothing is run.
    if (python.isEmpty())
        return result;
    result.available = true;
    QProcess process;
    // The script is passed as the -c argument, followed by the given arguments.
    process.start(python, QStringList{QStringLiteral("-c"), script} + args);
    // Waits up to 60 seconds. An exit that is not normal, such as a crash, is reported as -1.
    process.waitForFinished(60000);
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

void WriterTest::SetUp()
{
    ASSERT_TRUE(mDir.isValid());
    // Every sheet image becomes a file that holds the bytes png, so only the data files carry
    // content under test.
    DataExporter::setSheetImageWriter([](const QString &name, const ExportSettingsPtr &, const PackedTexture &,
                                         ILogListener *, const IAbortCheck *) { testutils::writeFile(name, "png"); });
}

void WriterTest::TearDown()
{
    // Clears the writer installed in SetUp by passing an empty one.
    DataExporter::setSheetImageWriter({});
}

QString installNpmConsumer(const QString &name, const QStringList &files, const QString &installedMarker)
{
    const QString node = QStandardPaths::findExecutable("node");
    const QString npm = QStandardPaths::findExecutable("npm");
    // A missing node or npm gives an empty path, as does a failed install below.
    if (node.isEmpty() || npm.isEmpty())
        return QString();
    const QString source = testutils::sourcePath(QStringLiteral("tests/exporters/")) + name;
    const QString target = testutils::buildPath(name);
    QDir().mkpath(target);
    // QFile::copy does not overwrite an existing file, so each file is removed first so that the
    // current source is copied.
    for (const QString &file : files) {
        QFile::remove(target + "/" + file);
        QFile::copy(source + "/" + file, target + "/" + file);
    }
    // The install runs only while the marker below node_modules is absent, so later runs reuse the
    // packages already installed.
    if (!QFile::exists(target + "/node_modules/" + installedMarker)) {
        QProcess install;
        install.setWorkingDirectory(target);
        install.start(npm, {"ci", "--no-audit", "--no-fund", "--ignore-scripts"});
        // A wait longer than three minutes or a nonzero exit code gives an empty path.
        if (!install.waitForFinished(180000) || install.exitCode() != 0)
            return QString();
    }
    return target;
}

} // namespace exporttest
