#include "packer/JobSettings.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "settings/AutoSDSettings.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/SettingsBase.h"
#include "settings/SpriteSettings.h"
#include "sprites/VariationParameters.h"
#include "sprites/VariationSettings.h"

#include <QFileInfo>
#include <QVariant>

namespace {
const char *const ProjectFileNameProperty = "projectFileName";
}

QString JobSettings::projectFileName(const SettingsBase &settings)
{
    const QVariant value = settings.property(ProjectFileNameProperty);
    if (value.canConvert<QString>())
        return value.toString();
    return QString();
}

void JobSettings::setProjectFileName(SettingsBase &settings, const QString &fileName)
{
    settings.setProperty(ProjectFileNameProperty, fileName);
}

VariationSettings JobSettings::variationSettings(const SettingsBase &settings)
{
    VariationSettings v;
    v.forceIdenticalLayout = settings.forceIdenticalLayout();
    v.shapePadding = int(settings.shapePadding());
    v.borderPadding = int(settings.borderPadding());
    v.commonDivisorX = int(settings.commonDivisorX());
    v.commonDivisorY = int(settings.commonDivisorY());
    v.maxTextureSize = settings.maxTextureSize();
    v.fixedTextureSize = settings.fixedTextureSize();
    const auto &sprite = settings.globalSpriteSettings();
    if (sprite) {
        v.spriteScale = sprite->scale();
        v.extrude = int(sprite->extrude());
        v.trimMargin = int(sprite->trimMargin());
    }
    const auto &variants = settings.autoSDSettings();
    if (variants) {
        for (const auto &variant : *variants)
            v.variants.append(ScalingVariant(variant->scale(), variant->acceptFractionalValues(),
                                             variant->maxTextureSize()));
    }
    return v;
}

QSharedPointer<VariationParameters> JobSettings::variationParameters(const SettingsBase &settings, int variantIndex)
{
    return QSharedPointer<VariationParameters>::create(variationSettings(settings), variantIndex);
}

QSharedPointer<VariationParameters> JobSettings::unscaledParameters(const SettingsBase &settings)
{
    return VariationParameters::create(variationSettings(settings));
}

bool JobSettings::hasScalingVariants(const SettingsBase &settings)
{
    return settings.autoSDSettings() && settings.autoSDSettings()->size() > 1;
}

bool JobSettings::isPvrTextureFormat(const SettingsBase &settings)
{
    switch (settings.textureFormat()) {
    case SettingsBaseEnums::pvr3:
    case SettingsBaseEnums::pvr3gz:
    case SettingsBaseEnums::pvr3ccz:
        return true;
    default:
        return false;
    }
}

DataExporterInfo *JobSettings::dataExporterInfo(const SettingsBase &settings)
{
    return DataExporterRegistry::instance()->find(settings.dataFormat());
}

QString JobSettings::textureFileNameTemplate(const SettingsBase &settings)
{
    const QString name = settings.textureFileName();
    if (!name.isEmpty())
        return name;
    const QString data = settings.dataFileName();
    if (data.isEmpty())
        return QString();
    const QFileInfo info(data);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".png");
}
