// Description of the cocos2d property-list formats.

#include "exporters/DataExporterInfoCocos2d.h"

#include "exporters/DataExporterCocos2d.h"
#include "exporters/FileTypeInfo.h"
#include "settings/Settings.h"

DataExporterInfoCocos2d::DataExporterInfoCocos2d(int variant)
    : DataExporterInfo(QString(), QString(), QString()), mVariant(variant)
{
    switch (variant) {
    case VariantCocos2dX:
        setId(QStringLiteral("cocos2d-x"));
        setDisplayName(QStringLiteral("cocos2d-x / Axmol"));
        setDescription(tr("plist format version 3 for cocos2d-x and Axmol"));
        break;
    case VariantCocos2dV2:
        setId(QStringLiteral("cocos2d-v2"));
        setDisplayName(QStringLiteral("cocos2d v2 (old, CocoStudio)"));
        setDescription(QStringLiteral("old plist format version 2 for cocos2d (deprecated)"));
        break;
    case VariantCocosCreator:
        setId(QStringLiteral("cocos-creator"));
        setDisplayName(QStringLiteral("CocosCreator"));
        setDescription(tr("plist format for CocosCreator"));
        break;
    default:
        setId(QStringLiteral("cocos2d"));
        setDisplayName(QStringLiteral("cocos2d"));
        setDescription(tr("plist format version 3 for cocos2d"));
        break;
    }

    addFileType(new FileTypeInfo(QStringLiteral("data"), tr("Data file"), QStringLiteral("plist"),
                                 tr("plist file for cocos2d/cocos2d-x")));
    if (variant == VariantCocos2dX) {
        addFileType((new FileTypeInfo(QStringLiteral("header"), tr("Header file"), QStringLiteral("hpp"),
                                      tr("Header file containing definitions for cocos2d-x")))
                        ->setHasSeparateMultiPackFiles(false)
                        ->setSeparateAutoSDFiles(FileTypeInfo::FirstVariant)
                        ->setOptional(true));
        addFileType((new FileTypeInfo(QStringLiteral("source"), tr("Source file"), QStringLiteral("cpp"),
                                      tr("Source file containing definitions for cocos2d-x")))
                        ->setHasSeparateMultiPackFiles(false)
                        ->setSeparateAutoSDFiles(FileTypeInfo::FirstVariant)
                        ->setOptional(true));
    }

    setSupportsRotation(true);
    setSupportsTrimming(true);
    setSupportsTextureSubPath(true);
    setSupportsTrimSpriteNames(true);
    setEnsureIntegerCenterOffset(true);
    setSpriteOrigin(BottomLeft);
    if (variant == VariantCocos2dX) {
        setSupportsPivotPoint(true);
        setSupportsPolygonPacking(true);
        setSupportsAnimations(true);
        setInfoMessage(PivotPointInfo, tr("You need cocos2d-x V3.11 or newer to load pivot points from a plist file."));
    } else if (variant == VariantCocosCreator) {
        setSupportsPivotPoint(true);
    }
}

DataExporterInfoCocos2d::~DataExporterInfoCocos2d() = default;

QSharedPointer<DataExporter> DataExporterInfoCocos2d::createExporter() const
{
    return QSharedPointer<DataExporterCocos2d>::create(this, mVariant);
}

void DataExporterInfoCocos2d::applyDefaultSettings(const ExportSettingsPtr &settings, bool withProject) const
{
    DataExporterInfo::applyDefaultSettings(settings, withProject);
    settings->globalSpriteSettings()->setWritePivotPoints(false);
}

void DataExporterInfoCocos2d::restrictSettings(const ExportSettingsPtr &settings) const
{
    DataExporterInfo::restrictSettings(settings);
    // The engine's texture loader needs rows aligned to words.
    if (settings->algorithmSettings()->sizeConstraints() == AlgorithmSettingsEnums::AnySize)
        settings->algorithmSettings()->setSizeConstraints(AlgorithmSettingsEnums::WordAligned);
}

QList<VariantPreset> DataExporterInfoCocos2d::variantPresets() const
{
    auto preset = [](const QString &name, const QList<QPair<QString, double>> &variants) {
        VariantPreset p{name, {}, false};
        for (const auto &[extension, scale] : variants) {
            VariantPreset::Variant v;
            v.extension = extension;
            v.scale = scale;
            p.variants.append(v);
        }
        return p;
    };
    if (mVariant == VariantCocos2dX || mVariant == VariantCocosCreator) {
        return {preset(QStringLiteral("cocos2d-x HD/SD"), {{QStringLiteral("/HD/"), 1.0}, {QStringLiteral("/SD/"), 0.5}}),
                preset(QStringLiteral("cocos2d-x HDR/HD/SD"),
                       {{QStringLiteral("/HDR/"), 1.0}, {QStringLiteral("/HD/"), 0.5}, {QStringLiteral("/SD/"), 0.25}})};
    }
    return {preset(QStringLiteral("cocos2d hd/sd"), {{QStringLiteral("-hd"), 1.0}, {QString(), 0.5}}),
            preset(QStringLiteral("cocos2d ipad/hd/sd"),
                   {{QStringLiteral("-ipadhd"), 1.0}, {QStringLiteral("-hd"), 0.5}, {QString(), 0.25}})};
}
