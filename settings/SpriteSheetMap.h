#pragma once
// The input files of each sheet, by sheet name ("default" when the project has no manually
// made sheets).

#include "settings/SpriteSheet.h"
#include "settings/SettingsMap.h"

class SpriteSheetMap : public SettingsMap<QString, SpriteSheet>
{
    Q_OBJECT
public:
    explicit SpriteSheetMap(QObject *owner = nullptr);
};

using SpriteSheetMapPtr = QSharedPointer<SpriteSheetMap>;
Q_DECLARE_METATYPE(SpriteSheetMapPtr)

const XmlDataReader &operator>>(const XmlDataReader &reader, const SpriteSheetMapPtr &map);
GLogStream operator<<(GLogStream stream, const SpriteSheetMapPtr &map);
