#pragma once
// The project settings as the exporters see them. Descriptions and writers read and change
// only stored values of the settings record, so they take the record; the few derived
// queries they need (sheet names, variant extensions, ...) are the functions below.

#include <QSharedPointer>
#include <QString>
#include <QStringList>

class SettingsBase;
class DataExporterInfo;

using ExportSettingsPtr = QSharedPointer<SettingsBase>;

// Queries derived from the stored settings. The project settings object will answer these
// itself; until then the exporters compute them here, from the record and the registry.
namespace exportSettings {

// The description of the project's data format; null for an unknown format.
DataExporterInfo *dataExporterInfo(const SettingsBase &settings);
int variantCount(const SettingsBase &settings);
// "extension" of a scaling variant; empty for -1.
QString variantExtension(const SettingsBase &settings, int variantIndex);
// The stored name of a data-file kind, placeholders included; empty without an entry.
QString dataFileNameOfType(const SettingsBase &settings, const QString &fileTypeName);
bool hasMainDataFile(const SettingsBase &settings);
QString mainDataFile(const SettingsBase &settings);
QString defaultTextureFileName(const SettingsBase &settings);
QString defaultNormalMapFileName(const SettingsBase &settings);
// Every input path of every manual sheet, in sheet-name order.
QStringList inputFiles(const SettingsBase &settings);
// Names of the manual multipack sheets, in ascending order.
QStringList manualSheetNames(const SettingsBase &settings);
// Inserts text before the first "{n}", "{n1}" or "{v}" (with a "-" or "_" before it) of the file
// part, else before the extension (".pvr.ccz" and ".pvr.gz" count as one), else at the end.
QString insertIntoFileName(const QString &name, const QString &text);

} // namespace exportSettings
