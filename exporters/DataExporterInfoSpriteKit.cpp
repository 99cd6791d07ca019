// Shared description of the SpriteKit atlas bundle formats.

#include "exporters/DataExporterInfoSpriteKit.h"

#include "exporters/FileTypeInfo.h"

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
    for (const char *suffix : {"", "@2x", "@3x", "~iphone", "~ipad", "@2x~iphone", "@2x~ipad", "@3x~iphone"})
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
