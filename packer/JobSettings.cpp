#include "packer/JobSettings.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/core/MakeShared.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/Settings.h"
#include "settings/SettingsBase.h"
#include "sprites/VariationParameters.h"
#include "sprites/VariationSettings.h"

#include <QFileInfo>
#include <QVariant>

namespace {
const char *const ProjectFileNameProperty = "projectFileName";
}

QString JobSettings::projectFileName(const SettingsBase &settings)
{
    if (const auto *project = qobject_cast<const Settings *>(&settings))
        return project->projectFileName();
    const QVariant value = settings.property(ProjectFileNameProperty);
    if (value.canConvert<QString>())
        return value.toString();
    return QString();
}

void JobSettings::setProjectFileName(SettingsBase &settings, const QString &fileName)
{
    if (auto *project = qobject_cast<Settings *>(&settings)) {
        project->setProjectFileName(fileName);
        return;
    }
    settings.setProperty(ProjectFileNameProperty, fileName);
}

VariationSettings JobSettings::variationSettings(const SettingsBase &settings)
{
    return VariationSettings::fromSettings(settings);
}

QSharedPointer<VariationParameters> JobSettings::variationParameters(const SettingsBase &settings, int variantIndex)
{
    return makeShared<VariationParameters>(variationSettings(settings), variantIndex);
}

QSharedPointer<VariationParameters> JobSettings::unscaledParameters(const SettingsBase &settings)
{
    return VariationParameters::create(variationSettings(settings));
}

bool JobSettings::hasScalingVariants(const SettingsBase &settings)
{
    if (const auto *project = qobject_cast<const Settings *>(&settings))
        return project->hasScalingVariants();
    return settings.autoSDSettings() && settings.autoSDSettings()->size() > 1;
}

bool JobSettings::isPvrTextureFormat(const SettingsBase &settings)
{
    if (const auto *project = qobject_cast<const Settings *>(&settings))
        return project->isPvrTextureFormat();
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
    if (const auto *project = qobject_cast<const Settings *>(&settings))
        return project->defaultTextureFileName();
    const QString data = settings.dataFileName();
    if (data.isEmpty())
        return QString();
    const QFileInfo info(data);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".png");
}
