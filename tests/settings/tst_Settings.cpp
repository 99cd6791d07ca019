// Project settings: sheets, data file names, data format, variant maths, format rules and
// default output names.

#include "TestFormats.h"

#include "qrv_tools/core/Error.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

class SettingsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("9.0.0"));
        testFormat(QStringLiteral("test-plist"));
        settings = QSharedPointer<Settings>::create();
    }

    QSharedPointer<Settings> settings;
};

TEST_F(SettingsTest, newProjectIsUnchangedWithOneVariant)
{
    EXPECT_FALSE(settings->isChanged());
    EXPECT_EQ(settings->autoSDSettings()->size(), 1);
    EXPECT_EQ(settings->mosaicryVersion(), QStringLiteral("9.0.0"));
    EXPECT_EQ(settings->projectDir(), QDir::current());
    EXPECT_TRUE(settings->projectFileName().isEmpty());
}

TEST_F(SettingsTest, cloneKeepsFileLocationAndIsIndependent)
{
    settings->setProjectDir(QDir(QStringLiteral("/projects/game")));
    settings->setProjectFileName(QStringLiteral("/projects/game/game.mws"));
    settings->setLoadedWithLegacyPacker(true);
    settings->setDpi(300);

    const QSharedPointer<Settings> copy = settings->cloneSettings();
    EXPECT_EQ(copy->projectFileName(), settings->projectFileName());
    EXPECT_TRUE(copy->loadedWithLegacyPacker());
    // Relative names of a copy must resolve like the original's, not against the working folder.
    EXPECT_EQ(copy->projectDir(), QDir(QStringLiteral("/projects/game")));
    EXPECT_EQ(copy->dpi(), 300u);
    EXPECT_FALSE(copy->isChanged());

    copy->globalSpriteSettings()->setScale(0.5);
    EXPECT_EQ(settings->globalSpriteSettings()->scale(), 1.0);
    EXPECT_TRUE(qSharedPointerDynamicCast<Settings>(settings->clone()));
}

TEST_F(SettingsTest, addFilesComparesNormalisedAbsolutePaths)
{
    QTemporaryDir dir;
    const QString absolute = QDir(dir.path()).filePath(QStringLiteral("a.png"));
    const QString relative = QDir::current().relativeFilePath(absolute);

    settings->addFiles(QStringLiteral("default"), {absolute, absolute});
    settings->addFiles(QStringLiteral("default"), {relative, dir.path() + QStringLiteral("/./sub/../a.png")});
    EXPECT_EQ(settings->inputFiles(), QStringList{absolute});
    EXPECT_TRUE(settings->hasInputFiles());
    EXPECT_TRUE(settings->isChanged());

    settings->removeFiles(QStringLiteral("default"), {relative});
    EXPECT_TRUE(settings->inputFiles().isEmpty());
    EXPECT_FALSE(settings->hasInputFiles());
    EXPECT_TRUE(settings->fileLists()->contains(QStringLiteral("default")));
}

// A box that shows the settings and fails to refresh at the end of a bulk change: its Error
// reaches the caller, where it is reported, and the change stands.
TEST_F(SettingsTest, aBoxErrorAtTheEndOfABulkChangeReachesTheCaller)
{
    QObject::connect(settings.data(), &GSerializable::propertyChanged,
                     [] { throw Error(QStringLiteral("the box cannot show it")); });
    EXPECT_THROW(settings->addFiles(QStringLiteral("default"), {QStringLiteral("/s/a.png")}), Error);
    EXPECT_EQ(settings->inputFiles(), QStringList{"/s/a.png"});
}

TEST_F(SettingsTest, sheetsAreListedInNameOrder)
{
    settings->addFiles(QStringLiteral("b"), {QStringLiteral("/s/z.png"), QStringLiteral("/s/a.png")});
    settings->addFiles(QStringLiteral("a"), {QStringLiteral("/s/m.png")});
    EXPECT_EQ(settings->inputFiles(), (QStringList{"/s/m.png", "/s/z.png", "/s/a.png"}));
    EXPECT_EQ(settings->sheetFileLists().value(QStringLiteral("b")), (QStringList{"/s/a.png", "/s/z.png"}));
}

TEST_F(SettingsTest, removingFromUnknownSheetThrowsBeforeChanging)
{
    try {
        settings->removeFiles(QStringLiteral("nope"), {QStringLiteral("/x.png")});
        FAIL();
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Value for 'nope' does not exist."));
    }
    EXPECT_FALSE(settings->isChanged());
}

TEST_F(SettingsTest, removingAMissingPathStillMarksTheList)
{
    settings->addFiles(QStringLiteral("default"), {QStringLiteral("/s/a.png")});
    settings->setChanged(false, "test");
    settings->removeFiles(QStringLiteral("default"), {QStringLiteral("/s/b.png")});
    EXPECT_EQ(settings->inputFiles(), QStringList{"/s/a.png"});
    EXPECT_TRUE(settings->isChanged());
}

TEST_F(SettingsTest, dataFileNamesPerKind)
{
    settings->setDataFormat(QStringLiteral("test-plist"));
    EXPECT_FALSE(settings->hasMainDataFile());
    EXPECT_THROW(settings->mainDataFile(), Error);
    EXPECT_TRUE(settings->dataFileNameOfType(QStringLiteral("data")).isEmpty());
    settings->setDataFileNameOfType(QStringLiteral("data"), QStringLiteral("/out/sheet.plist"));
    EXPECT_TRUE(settings->hasMainDataFile());
    EXPECT_EQ(settings->mainDataFile()->name().path(), QStringLiteral("/out/sheet.plist"));
}

TEST_F(SettingsTest, setDataFormatRestrictsAndSignalsOnlyOnChangeOrForce)
{
    TestFormat *format = testFormat(QStringLiteral("test-plist"));
    QSignalSpy spy(settings.data(), &Settings::onExporterChanged);
    settings->setDataFormat(QStringLiteral("test-plist"));
    const int restricted = format->restrictCalls;
    EXPECT_EQ(spy.count(), 1);
    settings->setDataFormat(QStringLiteral("test-plist"));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(format->restrictCalls, restricted);
    settings->setDataFormat(QStringLiteral("test-plist"), true);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(format->restrictCalls, restricted + 1);
}

TEST_F(SettingsTest, aliasIsStoredAsPassed)
{
    testFormat(QStringLiteral("test-json"));
    settings->setDataFormat(QStringLiteral("test-json-alias"));
    EXPECT_EQ(settings->dataFormat(), QStringLiteral("test-json-alias"));
    EXPECT_EQ(settings->dataExporterInfo()->id(), QStringLiteral("test-json"));
}

TEST_F(SettingsTest, unknownDataFormatListsRegisteredIds)
{
    try {
        settings->setDataFormat(QStringLiteral("no-such-format"));
        FAIL();
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Unknown format: no-such-format\nAvailable formats: ")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("spritesheet-only, test-plist")));
    }
    EXPECT_EQ(settings->dataFormat(), QStringLiteral("spritesheet-only"));
    EXPECT_FALSE(settings->isChanged());
}

TEST_F(SettingsTest, exporterPropertiesNeedDeclarationAndEntry)
{
    settings->setDataFormat(QStringLiteral("test-plist"));
    EXPECT_THROW(settings->exporterPropertyValue(QStringLiteral("opt")), ErrorDoesNotExist);
    EXPECT_THROW(settings->exporterPropertyValue(QStringLiteral("undeclared")), ErrorDoesNotExist);
    settings->exporterProperties()->insert(QStringLiteral("test-plist::opt"), ExporterPropertyPtr::create(nullptr));
    settings->setExporterPropertyValue(QStringLiteral("opt"), QStringLiteral("yes"));
    EXPECT_EQ(settings->exporterPropertyValue(QStringLiteral("opt")), QStringLiteral("yes"));
}

TEST_F(SettingsTest, applyExporterDefaultsUsesTheFormatsDescription)
{
    settings->setDataFormat(QStringLiteral("test-plist"));
    settings->applyExporterDefaults(true);
    EXPECT_EQ(settings->dpi(), 96u);
}

TEST_F(SettingsTest, pivotPointsNeedFormatSupportAndNoCrop)
{
    testFormat(QStringLiteral("test-json"));
    settings->globalSpriteSettings()->setTrimMode(SpriteSettings::Trim);
    settings->setDataFormat(QStringLiteral("test-plist"));
    EXPECT_FALSE(settings->pivotPointsEnabled());
    settings->setDataFormat(QStringLiteral("test-json"));
    EXPECT_TRUE(settings->pivotPointsEnabled());
    settings->globalSpriteSettings()->setTrimMode(SpriteSettings::Crop);
    EXPECT_FALSE(settings->pivotPointsEnabled());
    settings->globalSpriteSettings()->setTrimMode(SpriteSettings::CropKeepPos);
    EXPECT_TRUE(settings->pivotPointsEnabled());
}

TEST_F(SettingsTest, clampedScale)
{
    const double minScale = 0.009999999776482582;
    for (const auto &[scale, expected] : {std::pair{20.0, 10.0}, {0.001, minScale}, {1.0, 1.0}, {qQNaN(), minScale}}) {
        settings->globalSpriteSettings()->setScale(scale);
        EXPECT_EQ(settings->clampedScale(), expected) << scale;
    }
}

struct FactorCase
{
    const char *name;
    unsigned divisorX, divisorY;
    QList<double> scales;
    double globalScale;
    unsigned expected;
};

void PrintTo(const FactorCase &c, std::ostream *os) { *os << c.name; }

class VariantBaseFactor : public SettingsTest, public testing::WithParamInterface<FactorCase> {};

TEST_P(VariantBaseFactor, isSmallestFactorGivingWholeSizes)
{
    const FactorCase &c = GetParam();
    settings->setCommonDivisorX(c.divisorX);
    settings->setCommonDivisorY(c.divisorY);
    settings->globalSpriteSettings()->setScale(c.globalScale);
    settings->autoSDSettings()->setDefaults();
    for (double scale : c.scales) {
        auto variant = AutoSDSettingsPtr::create(nullptr);
        variant->setScale(scale);
        settings->autoSDSettings()->append(variant);
    }
    EXPECT_EQ(settings->variantBaseFactor(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, VariantBaseFactor,
                         testing::Values(FactorCase{"oneFullVariant", 1, 1, {1.0}, 1.0, 1},
                                         FactorCase{"halfVariant", 1, 1, {1.0, 0.5}, 1.0, 2},
                                         FactorCase{"divisorsAndHalf", 4, 2, {0.5}, 1.0, 4},
                                         FactorCase{"oddDivisorQuarter", 3, 1, {0.25}, 1.0, 12},
                                         FactorCase{"thirtyPercent", 1, 1, {0.3}, 1.0, 10},
                                         FactorCase{"tooSmall", 1, 1, {0.01}, 1.0, 0}),
                         [](const testing::TestParamInfo<FactorCase> &info) { return std::string(info.param.name); });

TEST_F(SettingsTest, variantScalesUseTheClampedGlobalScale)
{
    settings->globalSpriteSettings()->setScale(2);
    settings->autoSDSettings()->at(0)->setScale(0.5);
    EXPECT_TRUE(settings->hasVariantAtFullScale());
    EXPECT_FALSE(settings->hasScalingVariants());
    auto second = AutoSDSettingsPtr::create(nullptr);
    second->setScale(0.25);
    second->setExtension(QStringLiteral("-sd"));
    settings->autoSDSettings()->append(second);
    EXPECT_TRUE(settings->hasScalingVariants());
    EXPECT_DOUBLE_EQ(settings->maxVariantScale(), 1.0);
    EXPECT_DOUBLE_EQ(settings->minVariantScale(), 0.5);
    EXPECT_EQ(settings->variantExtension(1), QStringLiteral("-sd"));
    EXPECT_TRUE(settings->variantExtension(-1).isEmpty());

    settings->autoSDSettings()->setDefaults();
    EXPECT_EQ(settings->maxVariantScale(), 0.0);
    EXPECT_EQ(settings->minVariantScale(), 100000.0);
    EXPECT_FALSE(settings->hasVariantAtFullScale());
}

TEST_F(SettingsTest, sizeAndPaddingShortcuts)
{
    settings->setMaxTextureWidth(4096);
    EXPECT_EQ(settings->maxTextureSize(), QSize(4096, 2048));
    settings->setFixedTextureHeight(512);
    EXPECT_EQ(settings->fixedTextureSize(), QSize(-1, 512));
    settings->setPadding(3);
    EXPECT_EQ(settings->shapePadding(), 3u);
    EXPECT_EQ(settings->borderPadding(), 3u);
    settings->globalSpriteSettings()->setDefaultPivotPoint(QPointF(0.5, 1));
    EXPECT_EQ(settings->newIndividualSpriteSettings()->pivotPoint(), QPointF(0.5, 1));
}

} // namespace
