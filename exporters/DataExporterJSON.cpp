// JSON family writer.

#include "exporters/DataExporterJSON.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterInfoJSON.h"
#include "exporters/DataFileWriteContext.h"
#include "exporters/JsonText.h"
#include "exporters/ProductWebAddress.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/core/ILogListener.h"
#include "settings/GEnumInfo.h"
#include "settings/Settings.h"
#include "settings/SpriteSettings.h"
#include "sprites/Animation.h"
#include "sprites/ImageFileSuffix.h"
#include "sprites/PackedResult.h"
#include "sprites/PackedSprite.h"
#include "sprites/PackedTexture.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"
#include "sprites/VariationParameters.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTextStream>

namespace {

QString quoted(const QString &text) { return QLatin1Char('"') + jsonEscape(text) + QLatin1Char('"'); }

QString spriteName(const PackedSprite &sprite)
{
    const QString fullName = sprite.source()->fullName();
    return sprite.sprite()->trimSpriteNames() ? removeImageFileSuffix(fullName) : fullName;
}

bool isTrimmed(const Sprite &sprite)
{
    const int mode = sprite.trimMode();
    return (mode == SpriteSettingsEnums::Trim || mode == SpriteSettingsEnums::Polygon)
           && sprite.untrimmedSize() != sprite.trimRect().size();
}

} // namespace

DataExporterJSON::DataExporterJSON(const DataExporterInfo *info, int variant) : DataExporter(info), mVariant(variant)
{
}

DataExporterJSON::~DataExporterJSON() = default;

void DataExporterJSON::formatHints(const ExportSettingsPtr &settings)
{
    if (mVariant == DataExporterInfoJSON::VariantMelonJS && !settings->trimSpriteNames() && logListener())
        //: "Data / Trim sprite names" names a setting (the Data section, then the check box): use their translations
        logListener()->info(DataExporter::tr("Use \"Data / Trim sprite names\" to remove trailing .png extensions from the sprite names"));
}

QString DataExporterJSON::jsonRect(const QRect &rect)
{
    return QStringLiteral("{\"x\":%1,\"y\":%2,\"w\":%3,\"h\":%4}")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

QString DataExporterJSON::jsonSize(const QSize &size)
{
    return QStringLiteral("{\"w\":%1,\"h\":%2}").arg(size.width()).arg(size.height());
}

QString DataExporterJSON::jsonPoint(const QPointF &point)
{
    return QStringLiteral("{\"x\":%1,\"y\":%2}").arg(jsonNumber(point.x()), jsonNumber(point.y()));
}

QString DataExporterJSON::jsonPointList(const QList<QPoint> &points)
{
    QString text = QStringLiteral("[ ");
    for (const QPoint &p : points)
        text += QStringLiteral("[%1,%2], ").arg(p.x()).arg(p.y());
    text.chop(2);
    return text + QStringLiteral(" ]");
}

QString DataExporterJSON::jsonTriangleList(const QList<int> &indices)
{
    QString text = QStringLiteral("[ ");
    for (qsizetype i = 0; i + 2 < indices.size(); i += 3)
        text += QStringLiteral("[%1,%2,%3], ").arg(indices[i]).arg(indices[i + 1]).arg(indices[i + 2]);
    text.chop(2);
    return text + QStringLiteral(" ]");
}

QString DataExporterJSON::jsonBorders(const QRect &b, const QSize &s)
{
    return QStringLiteral("{\"left\":%1,\"top\":%2,\"right\":%3,\"bottom\":%4}")
        .arg(b.x())
        .arg(b.y())
        .arg(s.width() - b.x() - b.width())
        .arg(s.height() - b.y() - b.height());
}

void DataExporterJSON::writeData(const DataFileWriteContext &context)
{
    const QString fileName = context.fileName();
    // Rendered whole, then written aside and renamed into place (staged inside a publish), so a
    // failed write never leaves half a file.
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly | QIODevice::Text);

    mHash = DataExporterInfoJSON::writesHash(mVariant);
    QTextStream out(&file);
    out << (mHash ? "{\"frames\": {" : "{\"frames\": [") << "\n\n";
    bool first = true;
    const QList<PackedSprite> sprites = context.allSprites();
    for (const PackedSprite &sprite : sprites) {
        if (!first)
            out << ",\n";
        first = false;
        writeFrame(out, context, sprite);
    }
    out << (mHash ? "}," : "],") << "\n";
    if (context.textureIndex() < 1)
        writeAnimations(out, context);
    writeMeta(out, context);
    out << "}\n";
    out.flush();
    if (out.status() != QTextStream::Ok)
        throw Error(DataExporter::tr("Failed to write json file %1").arg(fileName));
    try {
        FileTools::writeFileAtomically(fileName, bytes);
    } catch (const Error &e) {
        throw Error(DataExporter::tr("Failed to write json file %1").arg(fileName) + QStringLiteral(" (")
                    + e.message() + QLatin1Char(')'));
    }
}

void DataExporterJSON::writeFrame(QTextStream &out, const DataFileWriteContext &context,
                                  const PackedSprite &sprite) const
{
    const QString name = jsonEscape(spriteName(sprite));
    if (mHash)
        out << '"' << name << "\":\n{\n";
    else
        out << "{\n\t\"filename\": \"" << name << "\",\n";
    writeFrameData(out, context, sprite);
    out << "}";
}

void DataExporterJSON::writeFrameData(QTextStream &out, const DataFileWriteContext &context,
                                      const PackedSprite &packed) const
{
    const Sprite &sprite = *packed.sprite();
    const ExportSettingsPtr settings = context.settings();
    const auto spriteSettings = settings->globalSpriteSettings();
    QStringList keys;

    keys << QStringLiteral("\"frame\": ") + jsonRect(packed.frameRectWithoutRotation());
    keys << QStringLiteral("\"rotated\": ") + QLatin1String(packed.rotation() != 0 ? "true" : "false");
    bool trimmed = isTrimmed(sprite);
    if ((mVariant == DataExporterInfoJSON::VariantPhaserArray || mVariant == DataExporterInfoJSON::VariantPhaserHash)
        && spriteSettings->trimMode() == SpriteSettingsEnums::CropKeepPos)
        trimmed = true;
    keys << QStringLiteral("\"trimmed\": ") + QLatin1String(trimmed ? "true" : "false");
    keys << QStringLiteral("\"spriteSourceSize\": ") + jsonRect(packed.sourceRect());
    keys << QStringLiteral("\"sourceSize\": ") + jsonSize(packed.untrimmedSize());

    if (info()->supportsPivotPoint() && spriteSettings->writePivotPoints()) {
        QPointF pivot = packed.pivotPointNorm(info()->spriteOrigin());
        if (mVariant == DataExporterInfoJSON::VariantUnrealPaper2d && packed.rotation() != 0)
            pivot = QPointF(1 - pivot.y(), pivot.x());
        const char *key = mVariant == DataExporterInfoJSON::VariantPixiJS ? "anchor" : "pivot";
        keys << QStringLiteral("\"%1\": ").arg(QLatin1String(key)) + jsonPoint(pivot);
    }
    if (sprite.trimMode() == SpriteSettingsEnums::Polygon && !packed.triangleIndices().isEmpty()) {
        keys << QStringLiteral("\"vertices\": ") + jsonPointList(packed.vertices());
        keys << QStringLiteral("\"verticesUV\": ") + jsonPointList(packed.verticesUV());
        keys << QStringLiteral("\"triangles\": ") + jsonTriangleList(packed.triangleIndices());
    }
    if (packed.source()->scale9Enabled())
        keys << QStringLiteral("\"borders\": ") + jsonBorders(sprite.scale9Borders(), packed.untrimmedSize());

    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (i > 0)
            out << ",\n";
        out << '\t' << keys[i];
    }
    out << "\n";
}

void DataExporterJSON::writeAnimations(QTextStream &out, const DataFileWriteContext &context) const
{
    const ExportSettingsPtr settings = context.settings();
    const QList<Animation> animations = context.result().animations();
    if (!info()->supportsAnimations() || !settings->autodetectAnimations() || animations.isEmpty())
        return;
    QString block = QStringLiteral("\"animations\": {");
    bool firstAnimation = true;
    for (const Animation &animation : animations) {
        if (!firstAnimation)
            block += QLatin1Char(',');
        firstAnimation = false;
        block += QStringLiteral("\n\t") + quoted(animation.name()) + QStringLiteral(": [");
        QStringList frames;
        const QList<AnimationFrame> animationFrames = animation.frames();
        for (const AnimationFrame &frame : animationFrames) {
            const QString name =
                settings->trimSpriteNames() ? removeImageFileSuffix(frame.fullName()) : frame.fullName();
            frames << quoted(name);
        }
        block += frames.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    block += QStringLiteral("\n},\n");
    out << block;
}

QString DataExporterJSON::imageReference(const DataFileWriteContext &context) const
{
    QString image = context.textureFileName();
    if (info()->supportsCacheBusting() && context.settings()->enableCacheBusting())
        image += QStringLiteral("?v=") + context.smartUpdateKeyShort();
    return image;
}

void DataExporterJSON::writeMeta(QTextStream &out, const DataFileWriteContext &context) const
{
    const ExportSettingsPtr settings = context.settings();
    const PackedTexture sheet = context.texture();
    const bool paper2d = mVariant == DataExporterInfoJSON::VariantUnrealPaper2d;
    const QString app = paper2d ? productWebAddressPlain() : productWebAddress();

    out << "\"meta\": {\n";
    out << "\t\"app\": " << quoted(app) << ",\n";
    out << "\t\"version\": \"" << (info()->supportsScale9() ? "1.1" : "1.0") << "\",\n";
    if (paper2d)
        out << "\t\"target\": \"paper2d\", \n";
    out << "\t\"image\": " << quoted(imageReference(context)) << ",\n";
    out << "\t\"format\": " << quoted(GEnumInfo<SettingsBaseEnums::OutputFormat>::toString(settings->outputFormat()))
        << ",\n";
    out << "\t\"size\": " << jsonSize(sheet.size()) << ",\n";
    out << "\t\"scale\": \"" << QString::number(context.variationParameters()->scale(), 'g', 6) << "\",\n";
    if (settings->packNormalMaps())
        out << "\t\"normal_map\": " << quoted(sheet.normalMapFileName()) << ",\n";
    const QList<PackedTexture> sheets = context.textures();
    if (sheets.size() > 1) {
        QStringList related;
        for (int i = 0; i < sheets.size(); ++i) {
            if (i == context.textureIndex())
                continue;
            const QString name = dataFileName(settings, context.fileTypeName(), i, context.maxTextureCount(),
                                              context.variantIndex(), sheets.at(i).name());
            related << quoted(QFileInfo(name).fileName());
        }
        out << "\t\"related_multi_packs\": [ " << related.join(QStringLiteral(", ")) << " ],\n";
    }
    out << "\t\"smartupdate\": " << quoted(smartUpdateKey()) << "\n";
    out << "}\n";
}
