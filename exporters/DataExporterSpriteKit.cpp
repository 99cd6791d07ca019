// SpriteKit atlas bundle: sheet naming inside the bundle and the property list of all variants.

#include "exporters/DataExporterSpriteKit.h"

#include "exporters/DataFileOutput.h"
#include "exporters/DataFileWriteContext.h"
#include "exporters/ExportWriterHelpers.h"
#include "exporters/ProductWebAddress.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/PlistWriter.h"
#include "settings/Settings.h"
#include "settings/TextureFormatQueries.h"
#include "sprites/ImageFileSuffix.h"
#include "sprites/PackedResult.h"
#include "sprites/PackedSprite.h"
#include "sprites/PackedTexture.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace spritekitbundle {

// The configured file name of the "bundle" data file type; the atlas name, each sheet's path and
// the property list's path are all derived from it.
QString bundleName(const ExportSettingsPtr &settings)
{
    return settings->dataFileNameOfType(QStringLiteral("bundle"));
}

} // namespace spritekitbundle

DataExporterSpriteKit::DataExporterSpriteKit(const DataExporterInfo *info) : DataExporter(info) {}

DataExporterSpriteKit::~DataExporterSpriteKit() = default;

QString DataExporterSpriteKit::atlasName(const ExportSettingsPtr &settings)
{
    // completeBaseName drops the folder and only the last suffix, so a bundle "out/hero.v1.atlasc"
    // gives the atlas name "hero.v1".
    return QFileInfo(spritekitbundle::bundleName(settings)).completeBaseName();
}

QString DataExporterSpriteKit::sheetImageName(const ExportSettingsPtr &settings, int textureIndex, int variantIndex,
                                              const QString &textureName)
{
    // In manual multipack mode the sheet keeps its own name; otherwise sheets are numbered from 1.
    // For example, atlas "hero", textureIndex 1 and variant extension "@2x" give "hero.2@2x."
    // followed by the texture format's extension.
    const QString sheet = settings->multiPackMode() == SettingsBaseEnums::MultiPackManual
                              ? textureName
                              : QString::number(textureIndex + 1);
    return QStringLiteral("%1.%2%3.%4")
        .arg(atlasName(settings), sheet, settings->variantExtension(variantIndex),
             textureFormatExtensions(settings->textureFormat()));
}

QString DataExporterSpriteKit::textureFileName(const ExportSettingsPtr &settings, int textureIndex, int,
                                               int variantIndex, const QString &textureName) const
{
    // Without a bundle name every output would land in the file system's root folder.
    if (atlasName(settings).isEmpty())
        return QString();
    // Every sheet of every variant goes into the one bundle folder. Sheet names differ by sheet
    // name or number and by variant extension.
    return QStringLiteral("%1/%2").arg(spritekitbundle::bundleName(settings),
                                       sheetImageName(settings, textureIndex, variantIndex, textureName));
}

QString DataExporterSpriteKit::dataFileName(const ExportSettingsPtr &settings, const QString &fileTypeName,
                                            int textureIndex, int textureCount, int variantIndex,
                                            const QString &textureName) const
{
    const QString name = settings->dataFileNameOfType(fileTypeName);
    // Only the "bundle" type is redirected. Other types, such as the derived writers' code files,
    // keep their configured names.
    if (fileTypeName != QLatin1String("bundle"))
        return name;
    if (atlasName(settings).isEmpty())
        return QString();
    // The property list sits inside the bundle and is named after the atlas. For example, bundle
    // "a/hero.atlasc" gives "a/hero.atlasc/hero.plist".
    return QStringLiteral("%1/%2.plist").arg(name, atlasName(settings));
}

void DataExporterSpriteKit::writeData(const DataFileWriteContext &context)
{
    // The normal-map check runs for every file type, including those handled by derived writers.
    // Only a "bundle" file then gets the property list.
    if (context.settings()->packNormalMaps())
        throw Error(DataExporter::tr("Packing normal maps is not supported for SpriteKit"));
    if (context.fileTypeName() == QLatin1String("bundle"))
        writeBundlePlist(context);
}

QString DataExporterSpriteKit::plistSpriteName(const PackedSprite &sprite, const ExportSettingsPtr &settings,
                                               int variantIndex)
{
    // Names equal to the source file name without its suffix get ".png" appended, so the listed
    // name ends with a suffix.
    QString name = sprite.fullName();
    if (name == removeImageFileSuffix(sprite.source()->fullName()))
        name += QLatin1String(".png");
    const QString match = sprite.sprite()->variantFilterMatch();
    const QString extension = settings->variantExtension(variantIndex);
    if (match != extension) {
        const qsizetype at = match.isEmpty() ? name.lastIndexOf(QLatin1Char('.')) : name.lastIndexOf(match);
        if (at >= 0)
            name.replace(at, match.size(), extension);
        else
            name += extension;
    }
    return name;
}

QVariantMap DataExporterSpriteKit::spriteDictionary(const PackedSprite &sprite, const ExportSettingsPtr &settings,
                                                    int variantIndex)
{
    // sourceRect is the kept area inside the untrimmed image. For example, untrimmed height 100
    // with source y 10 and height 60 gives a spriteOffset y of 100 − 10 − 60 = 30.
    const QRect source = sprite.sourceRect();
    const QSize untrimmed = sprite.untrimmedSize();
    QRect frame = sprite.frameRectWithoutRotation();
    // For rotated sprites the width and height of the rectangle are swapped, just as the generic
    // XML writer swaps w and h.
    if (sprite.rotation() != 0)
        frame.setSize(frame.size().transposed());
    QVariantMap dict;
    // Written as an empty list for every sprite.
    dict.insert(QStringLiteral("aliases"), QVariantList());
    dict.insert(QStringLiteral("isFullyOpaque"), sprite.source()->isSolid());
    dict.insert(QStringLiteral("name"), plistSpriteName(sprite, settings, variantIndex));
    // Distance of the kept pixels from the bottom edge: SpriteKit counts y upwards.
    dict.insert(QStringLiteral("spriteOffset"),
                QPoint(source.x(), untrimmed.height() - source.y() - source.height()));
    dict.insert(QStringLiteral("spriteSourceSize"), untrimmed);
    dict.insert(QStringLiteral("textureRect"), frame);
    dict.insert(QStringLiteral("textureRotated"), sprite.rotation() != 0);
    return dict;
}

void DataExporterSpriteKit::writeBundlePlist(const DataFileWriteContext &context) const
{
    const ExportSettingsPtr settings = context.settings();
    const QString fileName = context.fileName();
    const QList<PackedResult> results = context.allResults();
    QVariantList images;
    // v is both the index into allResults and the variant index. The results must therefore be in
    // variant order, or names and paths would get the wrong variant extension.
    for (int v = 0; v < results.size(); ++v) {
        const QList<PackedTexture> sheets = results.at(v).textures();
        for (int i = 0; i < sheets.size(); ++i) {
            QVariantList subimages;
            const QList<PackedSprite> sprites = sheets.at(i).allSprites();
            for (const PackedSprite &sprite : sprites) {
                const QVariantMap dict = spriteDictionary(sprite, settings, v);
                // Each sprite's listed name is checked against the plist's file name before it is
                // added.
                requireXmlSpriteName(dict.value(QStringLiteral("name")).toString(), fileName);
                subimages.append(dict);
            }
            // This is the same name textureFileName builds without the bundle folder, because the
            // plist lies in that folder.
            const QString path = sheetImageName(settings, i, v, sheets.at(i).name());
            requireXmlSheetName(path, fileName);
            QVariantMap image;
            image.insert(QStringLiteral("path"), path);
            image.insert(QStringLiteral("size"), sheets.at(i).size());
            image.insert(QStringLiteral("subimages"), subimages);
            images.append(image);
        }
    }
    // The generator block holds the product text and the smart-update key. The root also names the
    // format and version 1.
    const QString version = QCoreApplication::applicationVersion();
    QVariantMap generator;
    generator.insert(QStringLiteral("generator"), QStringLiteral("Mosaicry %1 - %2").arg(version, productWebAddress()));
    generator.insert(QStringLiteral("smartupdate"), smartUpdateKey());
    QVariantMap root;
    root.insert(QStringLiteral("format"), QStringLiteral("APPL"));
    root.insert(QStringLiteral("images"), images);
    root.insert(QStringLiteral("quorvel"), generator);
    root.insert(QStringLiteral("version"), 1);

    // The whole map is serialized once, after every sheet and sprite has been collected. The
    // message is used if writing fails.
    writeDataFileBytes(fileName, PlistWriter::toBytes(root, fileName),
                       DataExporter::tr("Failed to write plist file %1").arg(fileName));
}

QString DataExporterSpriteKit::codeAtlasName(const ExportSettingsPtr &settings)
{
    // The "{v}" placeholder is removed in any letter case, so "hero{v}" becomes "hero".
    return atlasName(settings).remove(QStringLiteral("{v}"), Qt::CaseInsensitive);
}

QStringList DataExporterSpriteKit::codeSpriteNames(const DataFileWriteContext &context)
{
    QStringList names;
    // This yields one entry per sprite per variant, so the same name repeats across variants; the
    // code writers collapse these duplicates themselves.
    const QList<PackedResult> results = context.allResults();
    for (const PackedResult &result : results) {
        const QList<PackedSprite> sprites = result.allSprites();
        for (const PackedSprite &sprite : sprites) {
            // The name is built from the source file name, not the packed sprite name, so it
            // carries no variant extension.
            QString name = removeImageFileSuffix(sprite.source()->fullName());
            const QString match = sprite.sprite()->variantFilterMatch();
            // QString::remove drops every occurrence of the match, ignoring case, so "hero@2x"
            // with match "@2x" becomes "hero".
            if (!match.isEmpty())
                name.remove(match, Qt::CaseInsensitive);
            names.append(name);
        }
    }
    return names;
}
