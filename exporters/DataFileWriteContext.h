#pragma once
// What the writer base hands a format for one data file: which writer, settings, results,
// scaling variant, sheet (-1: every sheet of the variant) and file kind, and the answers a
// format needs about that file. Built for one writeData call and dropped after it.

#include "exporters/ExportSettings.h"
#include "sprites/PackedResult.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class DataExporter;
class PackedSprite;
class PackedTexture;
class VariationParameters;

class DataFileWriteContext
{
public:
    DataFileWriteContext(const DataExporter *exporter, const ExportSettingsPtr &settings,
                         const QList<PackedResult> &results, int variantIndex, int textureIndex,
                         const QString &fileTypeName);

    QList<PackedResult> allResults() const { return mResults; }
    PackedResult result() const;
    QList<PackedTexture> textures() const;
    // Only for a texture index other than -1.
    PackedTexture texture() const;
    ExportSettingsPtr settings() const { return mSettings; }
    QSharedPointer<VariationParameters> variationParameters() const;
    const DataExporter *exporter() const { return mExporter; }

    int variantIndex() const { return mVariantIndex; }
    int textureIndex() const { return mTextureIndex; }
    int maxTextureCount() const { return mMaxTextureCount; }
    int textureCount() const { return mMaxTextureCount; }
    const QString &fileTypeName() const { return mFileTypeName; }
    const QString &textureName() const { return mTextureName; }

    QString fileName() const;
    // The sprites the file lists, aliases included (each alias is an entry of its own).
    QList<PackedSprite> allSprites() const;
    QList<PackedSprite> sprites() const;
    QString textureFileName() const;
    // 12 lower-case hex digits of the MD5 of the smart-update marker.
    QString smartUpdateKeyShort() const;

private:
    const DataExporter *mExporter;
    QList<PackedResult> mResults;
    ExportSettingsPtr mSettings;
    int mVariantIndex;
    int mTextureIndex;
    int mMaxTextureCount;
    QString mFileTypeName;
    QString mTextureName;
};
