// Project files: loading every file version, saving, refusing bad files without losing the
// open project, and new projects from stored defaults.

#include "TestFormats.h"

#include "common/TestUtils.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/GSettingsBase.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/core/XmlDataWriter.h"
#include "settings/Settings.h"
#include "settings/SettingsReaderWriter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>


namespace {

const QString dataDir = testutils::sourcePath(QStringLiteral("tests/settings/data"));

QString fixture(const char *name)
{
    return dataDir + QLatin1Char('/') + QLatin1String(name);
}

QString inData(const char *relative)
{
    return QDir(dataDir).filePath(QLatin1String(relative));
}

class ProjectFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mTemp.isValid());
        QCoreApplication::setApplicationVersion(QStringLiteral("9.0.0"));
        GSettingsBase::setIniFilePath(mTemp.filePath(QStringLiteral("store.ini")));
        testFormat(QStringLiteral("test-plist"));
        settings = QSharedPointer<Settings>::create();
    }
    void TearDown() override
    {
        GSettingsBase::setIniFilePath(QString());
        SettingsReaderWriter::setWarningHandler({});
    }

    QString load(const QString &file)
    {
        QString warnings;
        SettingsReaderWriter::staticLoad(settings, file, warnings);
        return warnings;
    }
    QString temp(const QString &relative) const { return mTemp.filePath(relative); }

    QTemporaryDir mTemp;
    QSharedPointer<Settings> settings;
};

TEST_F(ProjectFileTest, version0)
{
    load(fixture("project-v0.mws"));
    EXPECT_EQ(settings->fileFormatVersion(), 6);
    EXPECT_EQ(settings->algorithmSettings()->sizeConstraints(), AlgorithmSettings::AnySize);
    EXPECT_EQ(settings->globalSpriteSettings()->trimMode(), SpriteSettings::CropKeepPos);
    EXPECT_EQ(settings->dataFileNameOfType(QStringLiteral("data")), inData("out/sheet.plist"));
    EXPECT_EQ(settings->textureFileName().path(), inData("out/sheet.png"));
    ASSERT_EQ(settings->autoSDSettings()->size(), 1);
    EXPECT_TRUE(settings->autoSDSettings()->at(0)->extension().isEmpty());
    EXPECT_EQ(settings->globalSpriteSettings()->defaultPivotPoint(), QPointF(0.5, 1));
    EXPECT_EQ(settings->alphaHandling(), SettingsBase::ClearTransparentPixels);
    EXPECT_EQ(settings->pvrQualityLevel(), 4u);
    EXPECT_EQ(settings->etc1QualityLevel(), 40u);
    EXPECT_EQ(settings->etc2QualityLevel(), 40u);
    EXPECT_EQ(settings->sheetFileLists().value(QStringLiteral("default")),
              (QStringList{inData("sprites/hero"), inData("sprites/items/coin.png")}));
    EXPECT_EQ(settings->multiPackMode(), SettingsBase::MultiPackAuto);
    EXPECT_EQ(settings->projectFileName(), fixture("project-v0.mws"));
    EXPECT_EQ(settings->projectDir(), QDir(dataDir));
    EXPECT_FALSE(settings->isChanged());
}

TEST_F(ProjectFileTest, version1)
{
    testFormat(QStringLiteral("test-json"));
    load(fixture("project-v1.mws"));
    EXPECT_EQ(settings->dataFileNameOfType(QStringLiteral("data")), inData("out/anim.json"));
    EXPECT_EQ(settings->mainExtension(), QStringLiteral("-hd"));
    ASSERT_EQ(settings->autoSDSettings()->size(), 1);
    EXPECT_TRUE(settings->autoSDSettings()->at(0)->extension().isEmpty());
    EXPECT_EQ(settings->alphaHandling(), SettingsBase::ReduceBorderArtifacts);
    EXPECT_EQ(settings->algorithmSettings()->sizeConstraints(), AlgorithmSettings::AnySize);
    EXPECT_EQ(settings->globalSpriteSettings()->trimMode(), SpriteSettings::Trim);
    EXPECT_EQ(settings->multiPackMode(), SettingsBase::MultiPackOff);
}

TEST_F(ProjectFileTest, version2TurnsTheMainExtensionIntoAVariant)
{
    load(fixture("project-v2.mws"));
    ASSERT_EQ(settings->autoSDSettings()->size(), 2);
    EXPECT_EQ(settings->autoSDSettings()->at(0)->extension(), QStringLiteral("-hd"));
    EXPECT_EQ(settings->autoSDSettings()->at(0)->scale(), 1.0);
    EXPECT_EQ(settings->autoSDSettings()->at(1)->extension(), QStringLiteral("-sd"));
    EXPECT_EQ(settings->autoSDSettings()->at(1)->scale(), 0.5);
    // The folder "art-hd." is no variant suffix and keeps its name.
    EXPECT_EQ(settings->textureFileName().path(), inData("art-hd./out/sheet{v}.png"));
    EXPECT_EQ(settings->dataFileNameOfType(QStringLiteral("data")), inData("art-hd./out/sheet{v}.plist"));
    EXPECT_EQ(settings->alphaHandling(), SettingsBase::ClearTransparentPixels);
    EXPECT_EQ(settings->inputFiles(), QStringList{inData("sprites")});
}

TEST_F(ProjectFileTest, version2FolderVariantsLoadAndOnlyMigratedNamesStay)
{
    QByteArray v2 = testutils::readFile(fixture("project-v2.mws"));
    v2.replace("<string>-hd.</string>", "<string>/hd/</string>").replace("<string>-sd.</string>", "<string>/sd/</string>");
    v2.replace("art-hd./out/sheet-hd", "art/hd/sheet");
    testutils::writeFile(temp("old.mws"), v2);
    load(temp("old.mws"));
    ASSERT_EQ(settings->autoSDSettings()->size(), 2);
    EXPECT_EQ(settings->autoSDSettings()->at(0)->extension(), QStringLiteral("hd"));
    EXPECT_EQ(settings->autoSDSettings()->at(1)->extension(), QStringLiteral("sd"));
    EXPECT_EQ(settings->textureFileName().path(), temp("art/{v}/sheet.png"));

    // A current project may not carry a folder-form name: it would leave the output folder.
    QByteArray v6 = v2;
    v6.replace("<int>2</int>", "<int>6</int>");
    testutils::writeFile(temp("new.mws"), v6);
    settings = QSharedPointer<Settings>::create();
    try {
        load(temp("new.mws"));
        FAIL() << "folder-form variant name accepted";
    } catch (const Error &e) {
        EXPECT_TRUE(e.fullMessage().startsWith(temp("new.mws"))) << e.fullMessage().toStdString();
    }
}

TEST_F(ProjectFileTest, version3)
{
    load(fixture("project-v3.mws"));
    EXPECT_EQ(settings->dataFormat(), QStringLiteral("pixijs4"));
    EXPECT_EQ(settings->textureFormat(), SettingsBase::png8);
    EXPECT_EQ(settings->alphaHandling(), SettingsBase::PremultiplyAlpha);
    EXPECT_EQ(settings->algorithmSettings()->sizeConstraints(), AlgorithmSettings::WordAligned);
    // Written before pivot points were taken over from the framework: all reset.
    EXPECT_EQ(settings->globalSpriteSettings()->defaultPivotPoint(), QPointF(0, 0));
    const auto sprites = settings->individualSpriteSettings();
    ASSERT_TRUE(sprites->contains(GFileName(inData("sprites/hero.png"))));
    EXPECT_EQ(sprites->value(GFileName(inData("sprites/hero.png")))->pivotPoint(), QPointF(0, 0));
}

TEST_F(ProjectFileTest, version4)
{
    const QString warnings = load(fixture("project-v4.mws"));
    EXPECT_EQ(settings->pvrQualityLevel(), 2u);
    EXPECT_EQ(settings->etc1QualityLevel(), 70u);
    EXPECT_EQ(settings->etc2QualityLevel(), 40u);
    EXPECT_EQ(settings->exporterPropertyValue(QStringLiteral("legacy-output")), QStringLiteral("true"));
    EXPECT_TRUE(settings->algorithmSettings()->polygon()->legacyPacker());
    EXPECT_TRUE(settings->loadedWithLegacyPacker());
    EXPECT_EQ(settings->globalSpriteSettings()->innerPadding(), 0u);
    EXPECT_EQ(warnings, QStringLiteral("Inner padding no longer supported, please use shape padding and trim margin "
                                       "instead!<br/>"));
    EXPECT_FALSE(settings->isChanged());
}

TEST_F(ProjectFileTest, version5)
{
    load(fixture("project-v5.mws"));
    EXPECT_EQ(settings->sheetFileLists().value(QStringLiteral("default")),
              (QStringList{inData("sprites/a.png"), inData("sprites/b.png"), inData("sprites/c")}));
    EXPECT_EQ(settings->multiPackMode(), SettingsBase::MultiPackAuto);
    EXPECT_EQ(settings->pvrQualityLevel(), 6u);
    EXPECT_EQ(settings->alphaHandling(), SettingsBase::PremultiplyAlpha);
    EXPECT_EQ(settings->exporterPropertyValue(QStringLiteral("opt")), QStringLiteral("kept"));
    EXPECT_EQ(settings->fileFormatVersion(), 6);
}

TEST_F(ProjectFileTest, byteOrderMarkIsAcceptedAndEmptyEntriesMeanTheProjectFolder)
{
    load(fixture("project-bom.mws"));
    EXPECT_EQ(settings->dpi(), 144u);
    EXPECT_EQ(settings->inputFiles(), (QStringList{QDir(dataDir).absolutePath(), inData("sprites")}));
}

TEST_F(ProjectFileTest, removedTextureFormatIsReportedInPlaceOfInnerPadding)
{
    const QString warnings = load(fixture("project-atf.mws"));
    EXPECT_EQ(warnings, QStringLiteral("ATF texture format no longer supported!"));
    EXPECT_EQ(settings->textureFormat(), SettingsBase::png);
    EXPECT_EQ(settings->globalSpriteSettings()->innerPadding(), 0u);

    // The same name without the format element in the file is no reason for a warning.
    const QString copy = temp(QStringLiteral("plain.mws"));
    testutils::writeFile(copy, testutils::readFile(fixture("project-atf.mws"))
                                   .replace("<enum type=\"SettingsBase::TextureFormat\">atf</enum>",
                                            "<enum type=\"SettingsBase::TextureFormat\">png</enum>")
                                   .replace("<uint>3</uint>", "<uint>0</uint>"));
    EXPECT_TRUE(load(copy).isEmpty());
}

struct BadFileCase
{
    const char *name;
    const char *file;
    const char *messagePart;
};

void PrintTo(const BadFileCase &c, std::ostream *os) { *os << c.name; }

class BadProjectFile : public ProjectFileTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadProjectFile, isRefusedNamingTheFileAndLeavesTheOpenProjectAlone)
{
    load(fixture("project-bom.mws"));
    settings->setDpi(200);
    const QString before = settings->serializeToXmlString(QDir(dataDir));
    QSignalSpy changes(settings.data(), &GSerializable::propertyChanged);

    const QString file = GetParam().file[0] ? fixture(GetParam().file) : temp(QStringLiteral("missing.mws"));
    try {
        load(file);
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_TRUE(e.fullMessage().contains(QFileInfo(file).fileName())) << e.fullMessage().toStdString();
        EXPECT_TRUE(e.fullMessage().contains(QString::fromUtf8(GetParam().messagePart))) << e.fullMessage().toStdString();
    }
    EXPECT_EQ(settings->serializeToXmlString(QDir(dataDir)), before);
    EXPECT_EQ(settings->projectFileName(), fixture("project-bom.mws"));
    EXPECT_TRUE(settings->isChanged());
    EXPECT_EQ(changes.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadProjectFile,
    testing::Values(BadFileCase{"missing", "", "for reading"},
                    BadFileCase{"binary", "project-binary.mws", "is not a project file, or it is damaged"},
                    BadFileCase{"randomBytes", "project-random.mws", "is not a project file, or it is damaged"},
                    BadFileCase{"empty", "project-empty.mws", "is empty: it is not a project file"},
                    BadFileCase{"broken", "project-broken.mws", ":11"},
                    BadFileCase{"newer", "project-newer.mws", "newer version of Mosaicry (10.1.0)"},
                    BadFileCase{"unknownFormat", "project-unknown-format.mws", "\"no-such-format\" was not found"}),
    [](const testing::TestParamInfo<BadFileCase> &info) { return std::string(info.param.name); });

QSharedPointer<Settings> goldenProject(const QString &folder)
{
    auto settings = QSharedPointer<Settings>::create();
    settings->setProjectDir(QDir(folder));
    settings->setDataFormat(QStringLiteral("test-plist"));
    settings->addFiles(QStringLiteral("default"), {folder + QStringLiteral("/sprites"), folder + QStringLiteral("/extra/b.png")});
    settings->setDataFileNameOfType(QStringLiteral("data"), folder + QStringLiteral("/out/sheet.plist"));
    settings->setTextureFileName(GFileName(folder + QStringLiteral("/out/sheet.png")));
    settings->setTextureFormat(SettingsBase::pvr3ccz);
    settings->setOutputFormat(SettingsBase::PVRTCI_4BPP_RGBA);
    settings->setPadding(2);
    settings->setMultiPackMode(SettingsBase::MultiPackAuto);
    auto variant = AutoSDSettingsPtr::create(nullptr);
    variant->setScale(0.5);
    variant->setExtension(QStringLiteral("-sd"));
    settings->autoSDSettings()->append(variant);
    settings->autoSDSettings()->at(0)->setExtension(QStringLiteral("-hd"));
    settings->ignoreFileList()->append(QStringLiteral("*/backup/*"));
    return settings;
}

TEST_F(ProjectFileTest, savedProjectEqualsGoldenFileAndReloadsEqual)
{
    const auto saved = goldenProject(mTemp.path());
    const QString file = temp(QStringLiteral("game.mws"));
    SettingsReaderWriter::save(file, saved);
    EXPECT_FALSE(saved->isChanged());
    EXPECT_EQ(saved->projectFileName(), file);
    EXPECT_EQ(saved->fileFormatVersion(), 6);
    // MOSAICRY_UPDATE_GOLDEN=1 rewrites the golden file after an intended format change.
    if (qEnvironmentVariableIsSet("MOSAICRY_UPDATE_GOLDEN"))
        testutils::writeFile(fixture("golden.mws"), testutils::readFile(file));
    EXPECT_EQ(testutils::readFile(file), testutils::readFile(fixture("golden.mws")));

    load(file);
    EXPECT_EQ(settings->serializeToXmlString(QDir(mTemp.path())), saved->serializeToXmlString(QDir(mTemp.path())));
    EXPECT_EQ(settings->inputFiles(), saved->inputFiles());
}

TEST_F(ProjectFileTest, oldProjectIsSavedInTheCurrentVersion)
{
    load(fixture("project-v5.mws"));
    settings->setMosaicryVersion(QStringLiteral("8.0.0"));
    const QString file = temp(QStringLiteral("upgraded.mws"));
    SettingsReaderWriter::save(file, settings);
    const QByteArray text = testutils::readFile(file);
    EXPECT_TRUE(text.contains("<key>fileFormatVersion</key>\n        <int>6</int>"));
    EXPECT_TRUE(text.contains("<string>9.0.0</string>"));
    EXPECT_FALSE(settings->isChanged());
}

// Stops halfway through the document, as a full disk or a failing part would.
class FailingSettings : public Settings
{
public:
    void serialize(XmlDataWriter &writer) const override
    {
        writer.beginStruct(QStringLiteral("Settings"));
        writer.writeKey(QStringLiteral("dpi"));
        throw Error(QStringLiteral("No space left on device"));
    }
};

TEST_F(ProjectFileTest, failedSaveKeepsThePreviousFileAndTheChangedFlag)
{
    const QString file = temp(QStringLiteral("game.mws"));
    testutils::writeFile(file, "previous project");
    const auto failing = QSharedPointer<FailingSettings>::create();
    failing->setProjectFileName(QStringLiteral("/elsewhere/old.mws"));
    failing->setDpi(300);

    try {
        SettingsReaderWriter::save(file, failing);
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Can't save %1: No space left on device").arg(file));
    }
    EXPECT_EQ(testutils::readFile(file), QByteArray("previous project"));
    EXPECT_TRUE(failing->isChanged());
    EXPECT_EQ(failing->projectFileName(), QStringLiteral("/elsewhere/old.mws"));
    EXPECT_EQ(QDir(mTemp.path()).entryList({QStringLiteral("game*")}, QDir::Files | QDir::Hidden), QStringList{"game.mws"});
}

TEST_F(ProjectFileTest, saveIntoMissingFolderFails)
{
    const QString file = temp(QStringLiteral("no/such/folder/game.mws"));
    try {
        SettingsReaderWriter::save(file, settings);
        FAIL();
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Can't save %1").arg(file));
    }
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ProjectFileTest, newProjectFromBuiltInDefaults)
{
    settings->setProjectFileName(QStringLiteral("/old/project.mws"));
    settings->setDpi(300);
    SettingsReaderWriter::staticNew(settings, QStringLiteral("test-plist"));
    EXPECT_EQ(settings->dataFormat(), QStringLiteral("test-plist"));
    EXPECT_EQ(settings->dpi(), 96u); // the format's own defaults
    EXPECT_EQ(settings->multiPackMode(), SettingsBase::MultiPackAuto);
    EXPECT_TRUE(settings->projectFileName().isEmpty());
    EXPECT_FALSE(settings->loadedWithLegacyPacker());
    EXPECT_FALSE(settings->isChanged());
}

TEST_F(ProjectFileTest, newProjectReplacesAnotherFormatsProject)
{
    SettingsReaderWriter::staticNew(settings, QStringLiteral("test-plist"));
    testFormat(QStringLiteral("test-json"));
    SettingsReaderWriter::staticNew(settings, QStringLiteral("test-json"));
    EXPECT_EQ(settings->dataFormat(), QStringLiteral("test-json"));
    EXPECT_EQ(settings->multiPackMode(), SettingsBase::MultiPackOff);
}

TEST_F(ProjectFileTest, observersHearOfALoadOnce)
{
    QStringList origins;
    QObject::connect(settings.data(), &GSerializable::propertyChanged, [&](const QString &o) { origins << o; });
    QSignalSpy exporter(settings.data(), &Settings::onExporterChanged);
    load(fixture("project-bom.mws"));
    EXPECT_EQ(origins, QStringList{"bulk: SettingsReaderWriter::staticLoad"});
    EXPECT_EQ(exporter.count(), 1);
}

TEST_F(ProjectFileTest, newProjectFromStoredDefaults)
{
    const auto model = goldenProject(mTemp.path());
    model->setNormalMapSheetFileName(GFileName(temp(QStringLiteral("out/normals.png"))));
    SettingsReaderWriter::saveDefaultSettings(model);

    settings->setProjectDir(QDir(mTemp.path()));
    SettingsReaderWriter::staticNew(settings, QStringLiteral("spritesheet-only"));
    EXPECT_EQ(settings->dataFormat(), QStringLiteral("test-plist"));
    EXPECT_EQ(settings->textureFormat(), SettingsBase::pvr3ccz);
    EXPECT_EQ(settings->shapePadding(), 2u);
    EXPECT_EQ(settings->autoSDSettings()->size(), 2);
    EXPECT_EQ(settings->fileLists()->keys(), QStringList{"default"});
    EXPECT_FALSE(settings->hasInputFiles());
    EXPECT_TRUE(settings->textureFileName().isEmpty());
    EXPECT_EQ(settings->dataFileNames()->size(), 0);
    EXPECT_EQ(settings->normalMapSheetFileName().path(), temp(QStringLiteral("out/normals.png")));
    EXPECT_FALSE(settings->isChanged());
}

TEST_F(ProjectFileTest, unusableStoredDefaultsWarnOnceAndFallBack)
{
    GlobalSettings().setValue(QStringLiteral("defaultSettings"), QStringLiteral("not a data file"));
    QStringList shown;
    SettingsReaderWriter::setWarningHandler([&](const QString &text, const QString &info) {
        shown << text;
        EXPECT_TRUE(info.endsWith(QStringLiteral("<br><br>Use \"Save defaults\" to update your default settings!")));
    });
    SettingsReaderWriter::staticNew(settings, QStringLiteral("test-plist"));
    EXPECT_EQ(shown, QStringList{"Failed to load default settings"});
    EXPECT_EQ(settings->dataFormat(), QStringLiteral("test-plist"));
    EXPECT_EQ(settings->dpi(), 96u);
}

} // namespace
