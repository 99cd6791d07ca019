// CEGUI imageset writer.

#include "exporters/DataExporterCEGUI.h"

#include "exporters/DataFileOutput.h"
#include "exporters/DataFileWriteContext.h"
#include "exporters/ExportWriterHelpers.h"
#include "exporters/ProductWebAddress.h"
#include "sprites/ImageFileSuffix.h"
#include "sprites/PackedSprite.h"
#include "sprites/PackedTexture.h"
#include "sprites/SpriteSource.h"

#include <QBuffer>
#include <QFileInfo>
#include <QXmlStreamWriter>

DataExporterCEGUI::DataExporterCEGUI(const DataExporterInfo *info) : DataExporter(info) {}

DataExporterCEGUI::~DataExporterCEGUI() = default;

// The XML is built in an in-memory buffer and written in one call to writeDataFileBytes, so a
// failure is reported with the given message.
void DataExporterCEGUI::writeData(const DataFileWriteContext &context)
{
    const QString fileName = context.fileName();
    const QString texture = context.textureFileName();
    // The sheet name is checked against the data file before any XML is produced.
    requireXmlSheetName(texture, fileName);
    const QSize sheetSize = context.texture().size();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    // Auto-formatting puts every element on its own line, indented by four spaces per level.
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeComment(QStringLiteral(" Created with Mosaicry %1 ").arg(productWebAddress()));
    // The smart update key is stored as an XML comment, the second one after the product comment.
    xml.writeComment(QStringLiteral(" %1 ").arg(smartUpdateKey()));
    xml.writeStartElement(QStringLiteral("Imageset"));
    // Everything from the first dot goes: sheets/hud.pvr.ccz is the imageset "hud".
    xml.writeAttribute(QStringLiteral("Name"), QFileInfo(texture).baseName());
    xml.writeAttribute(QStringLiteral("Imagefile"), texture);
    xml.writeAttribute(QStringLiteral("NativeHorzRes"), QString::number(sheetSize.width()));
    xml.writeAttribute(QStringLiteral("NativeVertRes"), QString::number(sheetSize.height()));
    xml.writeAttribute(QStringLiteral("AutoScaled"), QStringLiteral("false"));
    // Each returned sprite becomes one Image element; the sprites are written in the order
    // allSprites() returns them.
    const QList<PackedSprite> sprites = context.allSprites();
    for (const PackedSprite &sprite : sprites) {
        QRect frame = sprite.frameRectWithoutRotation();
        if (sprite.rotation() != 0)
            frame.setSize(frame.size().transposed());
        // The image suffix is removed from the name, so a sprite named hero.png is written as
        // "hero". Each name is checked before its element is written.
        const QString name = removeImageFileSuffix(sprite.source()->fullName());
        requireXmlSpriteName(name, fileName);
        // The attributes written next attach to this empty Image element until the next element
        // starts.
        xml.writeEmptyElement(QStringLiteral("Image"));
        xml.writeAttribute(QStringLiteral("Name"), name);
        xml.writeAttribute(QStringLiteral("XPos"), QString::number(frame.x()));
        xml.writeAttribute(QStringLiteral("YPos"), QString::number(frame.y()));
        xml.writeAttribute(QStringLiteral("Width"), QString::number(frame.width()));
        xml.writeAttribute(QStringLiteral("Height"), QString::number(frame.height()));
    }
    // This closes the Imageset element; writeEndDocument then closes anything still open and ends
    // the document.
    xml.writeEndElement();
    xml.writeEndDocument();
    writeDataFileBytes(fileName, bytes, DataExporter::tr("Failed to write XML file %1").arg(fileName));
}
