// cocos2d property-list writer.

#include "exporters/DataExporterCocos2d.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterInfoCocos2d.h"
#include "exporters/DataFileWriteContext.h"
#include "exporters/ExportWriterHelpers.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/PlistWriter.h"
#include "settings/Settings.h"
#include "settings/SpriteSettings.h"
#include "sprites/ImageFileSuffix.h"
#include "sprites/PackedSprite.h"
#include "sprites/PackedTexture.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"


namespace {

// Key of a sprite in the property list: the full name, or that name after removeImageFileSuffix
// when the sprite trims names. The Cocos Creator variant also turns every '/' into '-', so a
// trimmed name such as ui/btn becomes ui-btn.
QString frameName(const PackedSprite &sprite, int variant)
{
    const QString fullName = sprite.source()->fullName();
    QString name = sprite.sprite()->trimSpriteNames() ? removeImageFileSuffix(fullName) : fullName;
    if (variant == DataExporterInfoCocos2d::VariantCocosCreator)
        name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name;
}

// Each point adds "x y " and chop(1) drops the final space, so (1,2),(3,4) gives "1 2 3 4". An
// empty list gives an empty string, since chop on an empty string does nothing.
QString pointListText(const QList<QPoint> &points)
{
    QString text;
    for (const QPoint &p : points)
        text += QStringLiteral("%1 %2 ").arg(p.x()).arg(p.y());
    text.chop(1);
    return text;
}

// Indices are written in groups of three, and the i + 2 < size test drops a last incomplete group.
// With 7 indices only the first six are written; with none the result is empty.
QString triangleText(const QList<int> &indices)
{
    QString text;
    for (qsizetype i = 0; i + 2 < indices.size(); i += 3)
        text += QStringLiteral("%1 %2 %3 ").arg(indices[i]).arg(indices[i + 1]).arg(indices[i + 2]);
    text.chop(1);
    return text;
}

} // namespace

DataExporterCocos2d::DataExporterCocos2d(const DataExporterInfo *info, int variant)
    : DataExporter(info), mVariant(variant)
{
}

DataExporterCocos2d::~DataExporterCocos2d() = default;

void DataExporterCocos2d::writeData(const DataFileWriteContext &context)
{
    // "header" and "source" produce the cocos2d-x code written in DataExporterCocos2dCode.cpp.
    // Every other file type name produces the property list.
    if (context.fileTypeName() == QLatin1String("header"))
        writeHeader(context);
    else if (context.fileTypeName() == QLatin1String("source"))
        writeSource(context);
    else
        writePlist(context);
}

void DataExporterCocos2d::writePlist(const DataFileWriteContext &context)
{
    const QString fileName = context.fileName();
    requireXmlSheetName(context.textureFileName(), fileName);
    QVariantMap frames;
    const QList<PackedSprite> sprites = context.allSprites();
    for (const PackedSprite &sprite : sprites) {
        const QString name = frameName(sprite, mVariant);
        requireXmlSpriteName(name, fileName);
        // frames is a QVariantMap, so entries come out sorted by frame name. A second sprite with
        // the same frame name replaces the first one's dictionary.
        frames.insert(name, frameDictionary(context, sprite));
    }
    QVariantMap root;
    root.insert(QStringLiteral("frames"), frames);
    root.insert(QStringLiteral("metadata"), metadata(context));
    // A false return from the writer becomes an Error that names the file.
    if (!PlistWriter(fileName).writePlistFile(root))
        throw Error(DataExporter::tr("Failed to write plist file %1").arg(fileName));
}

QVariantMap DataExporterCocos2d::frameDictionary(const DataFileWriteContext &context,
                                                 const PackedSprite &sprite) const
{
    const QRect frame = sprite.frameRectWithoutRotation();
    const QRect source = sprite.sourceRect();
    // With an untrimmed 100x80 image whose kept pixels are the 60x50 rect at (10,5), the offset
    // below is (-10, 10). The kept centre at x 40 lies 10 left of 50. The kept centre at y 30 lies
    // 10 above 40, and negating for y-up turns that into +10.
    const QSize untrimmed = sprite.untrimmedSize();
    // Centre of the kept pixels relative to the centre of the untrimmed image, y pointing up.
    const QPointF offset((source.width() - untrimmed.width()) * 0.5 + source.x(),
                         -((source.height() - untrimmed.height()) * 0.5 + source.y()));
    // Any nonzero rotation is written as true; the plist keeps only whether the sprite is rotated.
    const bool rotated = sprite.rotation() != 0;
    QVariantMap dict;

    // The version 2 variant writes only these five keys and returns before the range check below.
    if (mVariant == DataExporterInfoCocos2d::VariantCocos2dV2) {
        dict.insert(QStringLiteral("frame"), frame);
        dict.insert(QStringLiteral("offset"), offset);
        dict.insert(QStringLiteral("rotated"), rotated);
        dict.insert(QStringLiteral("sourceColorRect"), source);
        dict.insert(QStringLiteral("sourceSize"), untrimmed);
        return dict;
    }
    // Every other variant must lie between 0 and VariantCocosCreator; anything outside that range
    // throws.
    if (mVariant < 0 || mVariant > DataExporterInfoCocos2d::VariantCocosCreator)
        throw Error(DataExporter::tr("Cocos2d format version not supported."));

    const auto spriteSettings = context.settings()->globalSpriteSettings();
    dict.insert(QStringLiteral("aliases"), QVariantList());
    // The anchor depends on the global sprite settings: it is written only when trimming is not
    // Crop and pivot points are enabled. The polygon test below uses each sprite's own trim mode
    // instead.
    if (spriteSettings->trimMode() != SpriteSettingsEnums::Crop && spriteSettings->writePivotPoints())
        dict.insert(QStringLiteral("anchor"), sprite.pivotPointNorm(info()->spriteOrigin()));
    dict.insert(QStringLiteral("spriteOffset"), offset);
    dict.insert(QStringLiteral("spriteSize"), frame.size());
    dict.insert(QStringLiteral("spriteSourceSize"), untrimmed);
    dict.insert(QStringLiteral("textureRect"), frame);
    dict.insert(QStringLiteral("textureRotated"), rotated);
    // Polygon data is written only for sprites set to Polygon that actually have triangle indices,
    // each list as space-separated text.
    if (sprite.sprite()->trimMode() == SpriteSettingsEnums::Polygon && !sprite.triangleIndices().isEmpty()) {
        dict.insert(QStringLiteral("triangles"), triangleText(sprite.triangleIndices()));
        dict.insert(QStringLiteral("vertices"), pointListText(sprite.vertices()));
        dict.insert(QStringLiteral("verticesUV"), pointListText(sprite.verticesUV()));
    }
    return dict;
}

// Formats with no case here give an empty string, and metadata then leaves out pixelFormat.
QString DataExporterCocos2d::pixelFormatName(int outputFormat)
{
    switch (outputFormat) {
    case SettingsBaseEnums::RGBA8888: return QStringLiteral("RGBA8888");
    case SettingsBaseEnums::RGBA4444: return QStringLiteral("RGBA4444");
    case SettingsBaseEnums::RGBA5551: return QStringLiteral("RGBA5551");
    case SettingsBaseEnums::BGRA8888: return QStringLiteral("BGRA8888");
    case SettingsBaseEnums::RGB888: return QStringLiteral("RGB888");
    case SettingsBaseEnums::RGB565: return QStringLiteral("RGB565");
    case SettingsBaseEnums::ALPHA: return QStringLiteral("ALPHA");
    case SettingsBaseEnums::ALPHA_INTENSITY: return QStringLiteral("ALPHA_INTENSITY");
    default: return QString();
    }
}

// Only the texture formats listed here return true; all others make metadata omit pixelFormat.
bool DataExporterCocos2d::writesPixelFormat(int textureFormat)
{
    switch (textureFormat) {
    case SettingsBaseEnums::png:
    case SettingsBaseEnums::png8:
    case SettingsBaseEnums::pvr3:
    case SettingsBaseEnums::pvr3gz:
    case SettingsBaseEnums::pvr3ccz:
    case SettingsBaseEnums::jpg:
    case SettingsBaseEnums::tga:
    case SettingsBaseEnums::tiff:
    case SettingsBaseEnums::webp:
        return true;
    default:
        return false;
    }
}

QVariantMap DataExporterCocos2d::metadata(const DataFileWriteContext &context) const
{
    const ExportSettingsPtr settings = context.settings();
    const QString texture = context.textureFileName();
    QVariantMap meta;
    // The variant decides the format number: 2 for the version 2 variant, 3 for all others.
    meta.insert(QStringLiteral("format"), mVariant == DataExporterInfoCocos2d::VariantCocos2dV2 ? 2 : 3);
    const QString pixelFormat = pixelFormatName(settings->outputFormat());
    // pixelFormat is written only when the output format has a cocos2d name and the texture format
    // is one that writesPixelFormat accepts.
    if (!pixelFormat.isEmpty() && writesPixelFormat(settings->textureFormat()))
        meta.insert(QStringLiteral("pixelFormat"), pixelFormat);
    meta.insert(QStringLiteral("premultiplyAlpha"),
                settings->alphaHandling() == SettingsBaseEnums::PremultiplyAlpha);
    // realTextureFileName and textureFileName both receive the same texture file name.
    meta.insert(QStringLiteral("realTextureFileName"), texture);
    meta.insert(QStringLiteral("size"), context.texture().size());
    meta.insert(QStringLiteral("smartupdate"), smartUpdateKey());
    meta.insert(QStringLiteral("textureFileName"), texture);
    return meta;
}
