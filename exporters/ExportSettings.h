#pragma once
// The project settings as the exporters hold them.

#include <QSharedPointer>

class Settings;

using ExportSettingsPtr = QSharedPointer<Settings>;
