#pragma once
// The project values the packing job derives from its settings: the project file, the
// scaling-variant parameters, the data format's description and the sheet-name template. A
// whole project (Settings) answers them itself; a bare settings record, as tests and the
// writers use it, gets the same answers computed here.

#include <QSharedPointer>
#include <QString>
#include <QStringList>

class DataExporterInfo;
class SettingsBase;
class VariationParameters;
struct VariationSettings;

namespace JobSettings {

// The project file the settings were loaded from or saved to; empty for an unsaved project.
QString projectFileName(const SettingsBase &settings);
void setProjectFileName(SettingsBase &settings, const QString &fileName);

VariationSettings variationSettings(const SettingsBase &settings);
QSharedPointer<VariationParameters> variationParameters(const SettingsBase &settings, int variantIndex);
// The unscaled parameters that the common layout of identical-layout projects is packed with.
QSharedPointer<VariationParameters> unscaledParameters(const SettingsBase &settings);

bool hasScalingVariants(const SettingsBase &settings);
bool isPvrTextureFormat(const SettingsBase &settings);
// Null for a data format the registry does not know.
DataExporterInfo *dataExporterInfo(const SettingsBase &settings);
// The project's data file of its format's main kind, else the settings' data file name.
QString mainDataFileName(const SettingsBase &settings);
// The sheet name template: the texture file name, else the data file name with ".png"; a name
// without a folder lies beside the main data file, as the writers place it.
QString textureFileNameTemplate(const SettingsBase &settings);
// Every output name template, in the order a publish looks for a file to keep its journal
// beside: the sheet, the main data file, the normal-map sheet when normal maps are packed,
// then the other data files. A name may be empty.
QStringList outputFileNameTemplates(const SettingsBase &settings);

} // namespace JobSettings
