// BHive JSON writer.

#include "exporters/DataExporterBHive.h"

#include "exporters/DataFileOutput.h"
#include "exporters/DataFileWriteContext.h"
#include "exporters/JsonText.h"
#include "exporters/ProductWebAddress.h"
#include "settings/GEnumInfo.h"
#include "settings/Settings.h"
#include "settings/SpriteSettings.h"
#include "sprites/PackedSprite.h"
#include "sprites/PackedTexture.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"
#include "sprites/VariationParameters.h"

#include <QTextStream>

DataExporterBHive::DataExporterBHive(const DataExporterInfo *info) : DataExporter(info) {}

DataExporterBHive::~DataExporterBHive() = default;

// The whole document is built in memory and handed to writeDataFileText in one call, which
// receives the error text to report if the file cannot be written. The sprites are the ones
// context.allSprites() returns, and they are written in that order.
void DataExporterBHive::writeData(const DataFileWriteContext &context)
{
    const ExportSettingsPtr settings = context.settings();
    const QSize sheet = context.texture().size();
    QString text;
    QTextStream out(&text);
    out << "{\"frames\": {\n\n";
    // The flag puts the ",\n" separator before every member except the first, so no comma follows
    // the last member of "frames".
    bool first = true;
    const QList<PackedSprite> sprites = context.allSprites();
    for (const PackedSprite &packed : sprites) {
        if (!first)
            out << ",\n";
        first = false;
        const Sprite &sprite = *packed.sprite();
        QRect frame = packed.frameRectWithoutRotation();
        // When the sprite is rotated, its width and height are swapped before writing, so a 40×20
        // rectangle is written with w 20 and h 40.
        if (packed.rotation() != 0)
            frame.setSize(frame.size().transposed());
        const int mode = sprite.trimMode();
        // A sprite counts as trimmed only in Trim or Polygon mode, and only when trimming actually
        // shrank it: a Trim sprite whose trim rectangle equals its untrimmed size gets no
        // "trimmed" member.
        const bool trimmed = (mode == SpriteSettingsEnums::Trim || mode == SpriteSettingsEnums::Polygon)
                             && sprite.untrimmedSize() != sprite.trimRect().size();
        const QRect source = packed.sourceRect();
        const QSize untrimmed = packed.untrimmedSize();
        out << "\"" << jsonEscape(packed.source()->fullName()) << "\":\n";
        out << "{\n";
        out << "\t\"frame\": "
            << QStringLiteral("{\"x\":%1,\"y\":%2,\"w\":%3,\"h\":%4}")
                   .arg(frame.x())
                   .arg(frame.y())
                   .arg(frame.width())
                   .arg(frame.height())
            << ",\n";
        // The "trimmed" and "rotated" members appear only when true; readers must treat their
        // absence as false.
        if (trimmed)
            out << "\t\"trimmed\": true,\n";
        if (packed.rotation() != 0)
            out << "\t\"rotated\": true,\n";
        out << "\t\"offset\": " << QStringLiteral("{\"x\":%1,\"y\":%2}").arg(source.x()).arg(source.y()) << ",\n";
        out << "\t\"sourceSize\": "
            << QStringLiteral("{\"w\":%1,\"h\":%2}").arg(untrimmed.width()).arg(untrimmed.height()) << "\n";
        out << "}";
    }
    out << "},\n";
    out << "\"meta\": {\n";
    out << "\t\"app\": \"" << productWebAddressPlain() << " \",\n";
    out << "\t\"version\": \"1.0\",\n";
    out << "\t\"image\": \"" << jsonEscape(context.textureFileName()) << "\",\n";
    out << "\t\"format\": \"" << GEnumInfo<SettingsBaseEnums::OutputFormat>::toString(settings->outputFormat())
        << "\",\n";
    out << "\t\"size\": " << QStringLiteral("{\"w\":%1,\"h\":%2}").arg(sheet.width()).arg(sheet.height()) << ",\n";
    // The scale is printed with at most six significant digits and quoted as a JSON string, so 0.5
    // becomes "0.5" and 1 becomes "1".
    out << "\t\"scale\": \"" << QString::number(context.variationParameters()->scale(), 'g', 6) << "\"\n";
    out << "}\n";
    out << "}\n";
    // QTextStream buffers its output, so without the flush the string could still lack the end of
    // the document when it is written.
    out.flush();
    const QString fileName = context.fileName();
    writeDataFileText(fileName, text, DataExporter::tr("Failed to write json file %1").arg(fileName));
}
