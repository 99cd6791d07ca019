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
