// MonoGame.Extended JSON atlas writer.

#include "exporters/DataExporterJSONOptimized.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataFileOutput.h"
#include "exporters/DataFileWriteContext.h"
#include "exporters/JsonText.h"
#include "exporters/ProductWebAddress.h"
#include "settings/GEnumInfo.h"
#include "settings/Settings.h"
#include "settings/SpriteSettings.h"
#include "sprites/ImageFileSuffix.h"
#include "sprites/PackedSprite.h"
#include "sprites/PackedTexture.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"
#include "sprites/VariationParameters.h"

#include <QTextStream>

namespace monogamejson {

bool isTrimmedSprite(const Sprite &sprite)
{
    const int mode = sprite.trimMode();
    return (mode == SpriteSettingsEnums::Trim || mode == SpriteSettingsEnums::Polygon)
           && sprite.untrimmedSize() != sprite.trimRect().size();
}

// Whole numbers without a decimal point.
QString number(double value) { return jsonNumber(value); }

} // namespace monogamejson

DataExporterJSONOptimized::DataExporterJSONOptimized(const DataExporterInfo *info, int variant)
    : DataExporter(info), mVariant(variant)
{
}

DataExporterJSONOptimized::~DataExporterJSONOptimized() = default;

void DataExporterJSONOptimized::writeData(const DataFileWriteContext &context)
{
    QString text;
    QTextStream stream(&text);
    mContext = &context;
    mStream = &stream;
    try {
        stream << "{\n\t\"textures\": [\n";
        if (!context.textures().isEmpty() && context.textureIndex() >= 0) {
            writeTexture(context.texture(), QStringLiteral("\t\t"));
            stream << "\n";
        }
        stream << "\t],\n\n";
        stream << "\t\"meta\": {\n";
        stream << "\t\t\"app\": \"" << productWebAddress() << "\",\n";
        stream << "\t\t\"dataformat\": \"" << jsonEscape(context.settings()->dataFormat()) << "\",\n";
        stream << "\t\t\"version\": \"1.2\",\n";
        stream << "\t\t\"smartupdate\": \"" << jsonEscape(smartUpdateKey()) << "\"\n";
        stream << "\t}\n}\n";
        stream.flush();
    } catch (...) {
        mStream = nullptr;
        mContext = nullptr;
        throw;
    }
    mStream = nullptr;
    mContext = nullptr;
    const QString fileName = context.fileName();
    writeDataFileText(fileName, text, DataExporter::tr("Failed to write json file %1").arg(fileName));
}

void DataExporterJSONOptimized::writeTexture(const PackedTexture &texture, const QString &indent)
{
    QTextStream &out = *mStream;
    const ExportSettingsPtr settings = mContext->settings();
    out << indent << "{\n";
    out << indent << "\t\"filename\": \"" << jsonEscape(mContext->textureFileName()) << "\",\n";
    out << indent << "\t\"format\": \""
        << GEnumInfo<SettingsBaseEnums::OutputFormat>::toString(settings->outputFormat()) << "\",\n";
    const QSize size = texture.size();
    out << indent << "\t\"size\": " << QStringLiteral("{\"w\":%1,\"h\":%2}").arg(size.width()).arg(size.height())
        << ",\n";
    const double scale = mContext->variationParameters()->scale();
    if (scale != 1.0)
        out << indent << "\t\"scale\": \"" << QString::number(scale, 'g', 6) << "\",\n";
    if (settings->alphaHandling() == SettingsBaseEnums::PremultiplyAlpha)
        out << indent << "\t\"premultiply\": true,\n";
    out << indent << "\t\"frames\": {\n";
    const QList<PackedSprite> sprites = mContext->allSprites();
    for (qsizetype i = 0; i < sprites.size(); ++i) {
        writeFrame(sprites.at(i), indent + QStringLiteral("\t\t"));
        if (i + 1 < sprites.size())
            out << ",";
        out << "\n";
    }
    out << indent << "\t}\n";
    out << indent << "}";
}

void DataExporterJSONOptimized::writeFrame(const PackedSprite &packed, const QString &indent)
{
    using monogamejson::number;
    const Sprite &sprite = *packed.sprite();
    QRect frame = packed.frameRectWithoutRotation();
    if (packed.rotation() != 0)
        frame.setSize(frame.size().transposed());
    QStringList entries;
    entries << QStringLiteral("\"frame\": {\"x\":%1,\"y\":%2,\"w\":%3,\"h\":%4}")
                   .arg(frame.x())
                   .arg(frame.y())
                   .arg(frame.width())
                   .arg(frame.height());
    if (packed.rotation() != 0)
        entries << QStringLiteral("\"rotated\": 90");
    if (monogamejson::isTrimmedSprite(sprite)) {
        const QSize untrimmed = packed.untrimmedSize();
        const QRect source = packed.sourceRect();
        entries << QStringLiteral("\"size\": {\"w\":%1,\"h\":%2}").arg(untrimmed.width()).arg(untrimmed.height());
        entries << QStringLiteral("\"offset\": {\"x\":%1,\"y\":%2}").arg(number(source.x()), number(source.y()));
    }
    if (info()->supportsPivotPoint() && mContext->settings()->globalSpriteSettings()->writePivotPoints()) {
        const QPointF pivot = packed.pivotPointNorm(info()->spriteOrigin());
        entries << QStringLiteral("\"pivot\": {\"x\":%1,\"y\":%2}").arg(number(pivot.x()), number(pivot.y()));
    }
    if (packed.source()->scale9Enabled()) {
        const QRect borders = sprite.scale9Borders();
        entries << QStringLiteral("\"scale9\": {\"x\":%1,\"y\":%2,\"w\":%3,\"h\":%4}")
                       .arg(borders.x())
                       .arg(borders.y())
                       .arg(borders.width())
                       .arg(borders.height());
    }
    const QString fullName = packed.source()->fullName();
    const QString name = sprite.trimSpriteNames() ? removeImageFileSuffix(fullName) : fullName;
    QTextStream &out = *mStream;
    out << indent << "\"" << jsonEscape(name) << "\":{\n";
    out << indent << "\t" << entries.join(QStringLiteral(",\n\t") + indent) << "\n";
    out << indent << "}";
}
