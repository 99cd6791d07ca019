#pragma once
// Writer base of the SpriteKit formats: an atlas bundle folder ("*.atlasc") holding the sheet
// images of every scaling variant and one property list that describes all of them. The
// derived writers add their source file after the bundle.

#include "exporters/DataExporter.h"

#include <QVariantMap>

class PackedSprite;

class DataExporterSpriteKit : public DataExporter
{
    Q_OBJECT
public:
    explicit DataExporterSpriteKit(const DataExporterInfo *info);
    ~DataExporterSpriteKit() override;

    // Inside the bundle; empty (refused as "no file name") when the project names no bundle.
    QString textureFileName(const ExportSettingsPtr &settings, int textureIndex, int textureCount, int variantIndex,
                            const QString &textureName) const override;
    QString dataFileName(const ExportSettingsPtr &settings, const QString &fileTypeName, int textureIndex,
                         int textureCount, int variantIndex, const QString &textureName) const override;
    void writeData(const DataFileWriteContext &context) override;

    // The bundle's file name without folder and last suffix.
    static QString atlasName(const ExportSettingsPtr &settings);
    // "<atlas>.<sheet><variant extension>.<texture extension>", no folder.
    static QString sheetImageName(const ExportSettingsPtr &settings, int textureIndex, int variantIndex,
                                  const QString &textureName);
    // The name under which the property list of the given variant lists the sprite.
    static QString plistSpriteName(const PackedSprite &sprite, const ExportSettingsPtr &settings, int variantIndex);

    // The sprite names the generated code refers to: every sprite of every variant (aliases
    // and sprites that fit on no sheet included), without image suffix and variant filter match.
    static QStringList codeSpriteNames(const DataFileWriteContext &context);
    // The atlas name for generated code: "{v}" removed.
    static QString codeAtlasName(const ExportSettingsPtr &settings);

protected:
    void writeBundlePlist(const DataFileWriteContext &context) const;

private:
    static QVariantMap spriteDictionary(const PackedSprite &sprite, const ExportSettingsPtr &settings,
                                        int variantIndex);
};
