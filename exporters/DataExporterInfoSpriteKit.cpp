// Shared description of the SpriteKit atlas bundle formats.

#include "exporters/DataExporterInfoSpriteKit.h"

#include "exporters/FileTypeInfo.h"
#include "settings/Settings.h"

namespace {
// Asset-catalogue suffixes, each both the variant's name extension and its sprite filter.
const char *const kDeviceSuffixes[] = {"", "@2x", "@3x", "~iphone", "~ipad", "@2x~iphone", "@2x~ipad", "@3x~iphone"};
} // namespace

DataExporterInfoSpriteKit::DataExporterInfoSpriteKit() : DataExporterInfo(QString(), QString(), QString())
{
    addFileType((new FileTypeInfo(QStringLiteral("bundle"), tr("Atlas bundle"), QStringLiteral("atlasc"),
                                  tr("atlasc directory containing all data and image files")))
                    ->setSeparateAutoSDFiles(FileTypeInfo::FirstVariant)
                    ->setHasSeparateMultiPackFiles(false));
    setSupportsRotation(true);
    setSupportsTrimming(true);
    setSupportsTextureSubPath(true);
    setSupportsAnimations(true);
    setSupportsNPOT(true);
    setHasImplicitTextureFileName(true);
    setSupportsTrimSpriteNames(false);
}

DataExporterInfoSpriteKit::~DataExporterInfoSpriteKit() = default;

void DataExporterInfoSpriteKit::applyDefaultSettings(const ExportSettingsPtr &settings, bool withProject) const
{
    settings->beginChangeBatch();
    try {
        DataExporterInfo::applyDefaultSettings(settings, withProject);
        settings->setTextureFileName(GFileName());
        settings->setBorderPadding(0);
        settings->setShapePadding(0);
        settings->globalSpriteSettings()->setExtrude(1);
        settings->setFlipPVR(true);
        settings->setPackNormalMaps(false);
        const auto variants = settings->autoSDSettings();
        if (variants->size() == 1 && variants->at(0)->scale() == 1.0) {
            variants->clear();
            for (const char *suffix : kDeviceSuffixes) {
                auto variant = AutoSDSettingsPtr::create();
                variant->setExtension(QLatin1String(suffix));
                variant->setSpriteFilter(QLatin1String(suffix));
                variants->append(variant);
            }
        }
    } catch (...) {
        settings->endChangeBatch(QStringLiteral("bulk: DataExporterInfoSpriteKit::applyDefaultSettings"));
        throw;
    }
    settings->endChangeBatch(QStringLiteral("bulk: DataExporterInfoSpriteKit::applyDefaultSettings"));
}

void DataExporterInfoSpriteKit::restrictSettings(const ExportSettingsPtr &settings) const
{
    DataExporterInfo::restrictSettings(settings);
    settings->setTextureFileName(GFileName());
    settings->setFlipPVR(true);
    settings->setPackNormalMaps(false);
}

QList<VariantPreset> DataExporterInfoSpriteKit::variantPresets() const
{
    auto variant = [](const QString &extension, const QString &filter, double scale) {
        VariantPreset::Variant v;
        v.extension = extension;
        v.spriteFilter = filter;
        v.scale = scale;
        return v;
    };
    VariantPreset filtered{QStringLiteral("SpriteKit (filter input sprites)"), {}, false};
    for (const char *suffix : kDeviceSuffixes)
        filtered.variants.append(variant(QLatin1String(suffix), QLatin1String(suffix), 1.0));
    const VariantPreset twoScales{QStringLiteral("SpriteKit @2x/@1x"),
                                  {variant(QStringLiteral("@2x"), QString(), 1.0), variant(QString(), QString(), 0.5)},
                                  false};
    // Two thirds and one third as single-precision values: stored projects carry these exact numbers.
    const VariantPreset threeScales{QStringLiteral("SpriteKit @3x/@2x/@1x"),
                                    {variant(QStringLiteral("@3x"), QString(), 1.0),
                                     variant(QStringLiteral("@2x"), QString(), double(2.0f / 3.0f)),
                                     variant(QString(), QString(), double(1.0f / 3.0f))},
                                    false};
    return {filtered, twoScales, threeScales};
}
