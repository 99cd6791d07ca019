// Answers about the one data file being written, always through the writer's own naming
// so a format sees exactly the names the writer base used.

#include "exporters/DataFileWriteContext.h"

#include "exporters/DataExporter.h"
#include "exporters/DataExporterInfo.h"
#include "sprites/PackedSprite.h"
#include "sprites/PackedTexture.h"

#include <QCryptographicHash>

DataFileWriteContext::DataFileWriteContext(const DataExporter *exporter, const ExportSettingsPtr &settings,
                                           const QList<PackedResult> &results, int variantIndex, int textureIndex,
                                           const QString &fileTypeName)
    : mExporter(exporter), mResults(results), mSettings(settings), mVariantIndex(variantIndex),
      mTextureIndex(textureIndex), mMaxTextureCount(DataExporter::maxTextureCount(results)),
      mFileTypeName(fileTypeName)
{
    if (textureIndex != -1)
        mTextureName = texture().name();
}

PackedResult DataFileWriteContext::result() const { return mResults.at(mVariantIndex); }

QList<PackedTexture> DataFileWriteContext::textures() const { return result().textures(); }

PackedTexture DataFileWriteContext::texture() const { return textures().at(mTextureIndex); }

QSharedPointer<VariationParameters> DataFileWriteContext::variationParameters() const
{
    return result().variationParameters();
}

QString DataFileWriteContext::fileName() const
{
    return mExporter->dataFileName(mSettings, mFileTypeName, mTextureIndex, mMaxTextureCount, mVariantIndex,
                                   mTextureName);
}

QList<PackedSprite> DataFileWriteContext::allSprites() const
{
    return mTextureIndex == -1 ? result().allSprites() : texture().allSprites();
}

QList<PackedSprite> DataFileWriteContext::sprites() const
{
    return mTextureIndex == -1 ? result().sprites() : texture().sprites();
}

QString DataFileWriteContext::textureFileName() const
{
    if (mExporter->info()->referencesTextureRelativeToDataFile())
        return mExporter->textureReference(mSettings, mTextureIndex, mMaxTextureCount, mVariantIndex, mTextureName);
    return mExporter->textureRelativePath(mSettings, mTextureIndex, mMaxTextureCount, mVariantIndex, mTextureName);
}

QString DataFileWriteContext::smartUpdateKeyShort() const
{
    const QByteArray digest = QCryptographicHash::hash(mExporter->smartUpdateKey().toUtf8(), QCryptographicHash::Md5);
    return QString::fromLatin1(digest.left(6).toHex());
}
