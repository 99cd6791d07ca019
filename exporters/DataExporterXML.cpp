// Generic XML writer.

#include "exporters/DataExporterXML.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataFileWriteContext.h"
#include "exporters/ExportWriterHelpers.h"
#include "exporters/ProductWebAddress.h"
#include "qrv_tools/core/Error.h"
#include "settings/Settings.h"
#include "settings/SpriteSettings.h"
#include "sprites/PackedSprite.h"
#include "sprites/PackedTexture.h"
#include "sprites/Sprite.h"

#include <QXmlStreamWriter>

namespace genericxmlwriter {

// Written as a comment at the top of every file, explaining the attribute names that writeSprite
// emits.
const char *const kFormatHelp =
    "Format:\n"
    "n  => name of the sprite\n"
    "x  => sprite x pos in texture\n"
    "y  => sprite y pos in texture\n"
    "w  => sprite width (may be trimmed)\n"
    "h  => sprite height (may be trimmed)\n"
    "pX => x pos of the pivot point (relative to sprite width)\n"
    "pY => y pos of the pivot point (relative to sprite height)\n"
    "oX => sprite's x-corner offset (only available if trimmed)\n"
    "oY => sprite's y-corner offset (only available if trimmed)\n"
    "oW => sprite's original width (only available if trimmed)\n"
    "oH => sprite's original height (only available if trimmed)\n"
    "r => 'y' only set if sprite is rotated\n"
    "with polygon mode enabled:\n"
    "vertices   => points in sprite coordinate system (x0,y0,x1,y1,x2,y2, ...)\n"
    "verticesUV => points in sheet coordinate system (x0,y0,x1,y1,x2,y2, ...)\n"
    "triangles  => sprite triangulation, 3 vertex indices per triangle\n";

// The output is "x y" pairs separated by single spaces, so (1,2),(3,4) becomes "1 2 3 4". The
// trailing space is chopped, and an empty list gives an empty string.
QString pointsText(const QList<QPoint> &points)
{
    QString text;
    for (const QPoint &p : points)
        text += QStringLiteral("%1 %2 ").arg(p.x()).arg(p.y());
    text.chop(1);
    return text;
}

QString indicesText(const QList<int> &indices)
{
    QString text;
    // Indices are read in groups of three, and a leftover one or two that cannot form a triangle
    // are skipped. For example, 7 indices give two triangles.
    for (qsizetype i = 0; i + 2 < indices.size(); i += 3)
        text += QStringLiteral("%1 %2 %3 ").arg(indices[i]).arg(indices[i + 1]).arg(indices[i + 2]);
    text.chop(1);
    return text;
}

} // namespace genericxmlwriter

DataExporterXML::DataExporterXML(const DataExporterInfo *info) : DataExporter(info) {}

DataExporterXML::~DataExporterXML() = default;

void DataExporterXML::writeData(const DataFileWriteContext &context)
{
    const QString fileName = context.fileName();
    const QString imagePath = context.textureFileName();
    // One file is written per sheet. The image path is checked against the data file's name before
    // anything is written.
    requireXmlSheetName(imagePath, fileName);
    const QSize size = context.texture().size();
    // Pivots are written only when this format's info supports them and the global sprite settings
    // enable them.
    const bool writePivot =
        info()->supportsPivotPoint() && context.settings()->globalSpriteSettings()->writePivotPoints();

    // The document is built in memory and handed to writeExportFile in one call.
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeComment(QStringLiteral(" Created with Mosaicry %1 ").arg(productWebAddress()));
    xml.writeComment(QStringLiteral(" %1 ").arg(smartUpdateKey()));
    xml.writeComment(QLatin1String(genericxmlwriter::kFormatHelp));
    xml.writeStartElement(QStringLiteral("TextureAtlas"));
    xml.writeAttribute(QStringLiteral("imagePath"), imagePath);
    xml.writeAttribute(QStringLiteral("width"), QString::number(size.width()));
    xml.writeAttribute(QStringLiteral("height"), QString::number(size.height()));
    const QList<PackedSprite> sprites = context.allSprites();
    for (const PackedSprite &sprite : sprites) {
        const QString name = exportSpriteName(sprite);
        requireXmlSpriteName(name, fileName);
        writeSprite(xml, sprite, name, writePivot);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    writeExportFile(fileName, textFileBytes(bytes), xmlWriteFailedMessage(fileName));
}

void DataExporterXML::writeSprite(QXmlStreamWriter &xml, const PackedSprite &packed, const QString &name,
                                  bool writePivot) const
{
    const Sprite &sprite = *packed.sprite();
    // Only polygon-trimmed sprites that actually have triangles get child elements; all others
    // become empty elements.
    const bool polygon =
        sprite.trimMode() == SpriteSettingsEnums::Polygon && !packed.triangleIndices().isEmpty();
    if (polygon)
        xml.writeStartElement(QStringLiteral("sprite"));
    else
        xml.writeEmptyElement(QStringLiteral("sprite"));

    const QRect frame = packed.frameRectWithoutRotation();
    const bool rotated = packed.rotation() != 0;
    xml.writeAttribute(QStringLiteral("n"), name);
    xml.writeAttribute(QStringLiteral("x"), QString::number(frame.x()));
    xml.writeAttribute(QStringLiteral("y"), QString::number(frame.y()));
    // The rectangle is not rotated, so a rotated sprite's w and h come from the swapped sides. A
    // rotated frame 20 wide and 50 high is written as w=50, h=20.
    xml.writeAttribute(QStringLiteral("w"), QString::number(rotated ? frame.height() : frame.width()));
    xml.writeAttribute(QStringLiteral("h"), QString::number(rotated ? frame.width() : frame.height()));
    if (writePivot) {
        const QPointF pivot = packed.pivotPointNorm(info()->spriteOrigin());
        // Six significant digits are kept, so 0.5 is written as "0.5" and 1/3 as "0.333333".
        xml.writeAttribute(QStringLiteral("pX"), QString::number(pivot.x(), 'g', 6));
        xml.writeAttribute(QStringLiteral("pY"), QString::number(pivot.y(), 'g', 6));
    }
    // The offset and original-size attributes appear only for trimmed sprites, matching the help
    // text.
    if (isTrimmedSprite(sprite)) {
        const QRect source = packed.sourceRect();
        const QSize untrimmed = packed.untrimmedSize();
        xml.writeAttribute(QStringLiteral("oX"), QString::number(source.x()));
        xml.writeAttribute(QStringLiteral("oY"), QString::number(source.y()));
        xml.writeAttribute(QStringLiteral("oW"), QString::number(untrimmed.width()));
        xml.writeAttribute(QStringLiteral("oH"), QString::number(untrimmed.height()));
    }
    if (rotated)
        xml.writeAttribute(QStringLiteral("r"), QStringLiteral("y"));
    // The polygon data becomes text children of the start element opened above, which
    // writeEndElement then closes.
    if (polygon) {
        xml.writeTextElement(QStringLiteral("vertices"), genericxmlwriter::pointsText(packed.vertices()));
        xml.writeTextElement(QStringLiteral("verticesUV"), genericxmlwriter::pointsText(packed.verticesUV()));
        xml.writeTextElement(QStringLiteral("triangles"), genericxmlwriter::indicesText(packed.triangleIndices()));
        xml.writeEndElement();
    }
}
