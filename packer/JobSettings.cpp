/*
 * Answers the packing job's project-level questions for any settings record. Each function first
 * tries qobject_cast to the full project class Settings and lets it answer. For any other
 * SettingsBase it works the answer out from the record's own fields, or, for the project file
 * name, from a property set on the object. The output-name functions build on each other:
 * outputFileNameTemplates starts from textureFileNameTemplate, which places its name relative to
 * mainDataFileName.
 */
#include "packer/JobSettings.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/MakeShared.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/DataFile.h"
#include "settings/GFileNameMap.h"
#include "settings/OutputFileNames.h"
#include "settings/Settings.h"
#include "settings/SettingsBase.h"
#include "sprites/VariationParameters.h"
#include "sprites/VariationSettings.h"

#include <QFileInfo>
#include <QVariant>

namespace {
// The property that holds the project file name of a record that is not a Settings.
// setProjectFileName writes it and projectFileName reads it back, so both go through this one
// name.
const char *const ProjectFileNameProperty = "projectFileName";
}

QString JobSettings::projectFileName(const SettingsBase &settings)
{
    if (const auto *project = qobject_cast<const Settings *>(&settings))
        return project->projectFileName();
    // A property that was never set reads as an invalid QVariant, which ends up as an empty name.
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
    // Setting a name the class does not declare does not fail: Qt stores it on the object itself,
    // so a bare record needs no field for it.
    settings.setProperty(ProjectFileNameProperty, fileName);
}

VariationSettings JobSettings::variationSettings(const SettingsBase &settings)
{
    return VariationSettings::fromSettings(settings);
}

QSharedPointer<VariationParameters> JobSettings::variationParameters(const SettingsBase &settings, int variantIndex)
{
    // Every call builds a new parameters object for the given variant index from the returned
    // variation settings.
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
    // A bare record has scaling variants only when its auto-SD list exists and holds at least two
    // entries; a missing list or a single entry counts as none.
    return settings.autoSDSettings() && settings.autoSDSettings()->size() > 1;
}

bool JobSettings::isPvrTextureFormat(const SettingsBase &settings)
{
    if (const auto *project = qobject_cast<const Settings *>(&settings))
        return project->isPvrTextureFormat();
    // Only the three PVR3 texture formats count; every other format falls to false.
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

QString JobSettings::mainDataFileName(const SettingsBase &settings)
{
    // The project's main data file is used only when the project reports one; a Settings without
    // one falls back to dataFileName like a bare record.
    if (const auto *project = qobject_cast<const Settings *>(&settings); project && project->hasMainDataFile())
        return project->mainDataFile()->name().path();
    return settings.dataFileName();
}

QString JobSettings::textureFileNameTemplate(const SettingsBase &settings)
{
    QString name = settings.textureFileName();
    // An empty texture name is filled from a default: the project's own for a Settings, otherwise
    // the data file name up to fileNamePartStart, followed by QFileInfo's complete base name and
    // ".png". A data file named sheet.v2.json gives sheet.v2.png; an empty result from
    // outsideDeviceFolder leaves the name empty.
    if (name.isEmpty()) {
        if (const auto *project = qobject_cast<const Settings *>(&settings)) {
            name = project->defaultTextureFileName();
        } else if (const QString data = outsideDeviceFolder(settings.dataFileName()); !data.isEmpty()) {
            name = data.left(fileNamePartStart(data)) + QFileInfo(data).completeBaseName() + QStringLiteral(".png");
        }
    }
    // Applied on every branch, an empty name included.
    return sheetNameBesideDataFile(name, mainDataFileName(settings));
}

QStringList JobSettings::outputFileNameTemplates(const SettingsBase &settings)
{
    const QString mainData = mainDataFileName(settings);
    QStringList names = OutOfMemorySafe::listOf({textureFileNameTemplate(settings), mainData});
    if (settings.packNormalMaps()) {
        QString normalMaps = settings.normalMapSheetFileName();
        // Only a Settings supplies a default normal-map name; a bare record with an empty name
        // adds an empty entry, placed by sheetNameBesideDataFile like the sheet.
        if (const auto *project = qobject_cast<const Settings *>(&settings); project && normalMaps.isEmpty())
            normalMaps = project->defaultNormalMapFileName();
        names.append(sheetNameBesideDataFile(normalMaps, mainData));
    }
    const auto &dataFiles = settings.dataFileNames()->entries();
    // The other data files follow in the map's iteration order. Null entries are skipped, and so
    // is the entry whose path equals the main data name, so the main file is not listed twice.
    for (auto it = dataFiles.constBegin(); it != dataFiles.constEnd(); ++it)
        if (it.value() && it.value()->name().path() != mainData)
            names.append(it.value()->name().path());
    return names;
}
