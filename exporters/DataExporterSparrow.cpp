// Sparrow/Starling XML writer.

#include "exporters/DataExporterSparrow.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataFileWriteContext.h"
#include "exporters/ExportWriterHelpers.h"
#include "exporters/ProductWebAddress.h"
#include "qrv_tools/core/Error.h"
#include "settings/Settings.h"
#include "settings/SpriteSettings.h"
#include "sprites/ImageFileSuffix.h"
#include "sprites/PackedSprite.h"
#include "sprites/PackedTexture.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"

#include <QXmlStreamWriter>

DataExporterSparrow::DataExporterSparrow(const DataExporterInfo *info) : DataExporter(info) {}

DataExporterSparrow::~DataExporterSparrow() = default;

void DataExporterSparrow::writeData(const DataFileWriteContext &context)
{
    const QString fileName = context.fileName();
    const QString imagePath = context.textureFileName();
    requireXmlSheetName(imagePath, fileName);
    const QSize size = context.texture().size();
    const bool writePivot = context.settings()->globalSpriteSettings()->writePivotPoints();

    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeComment(QStringLiteral(" Created with Mosaicry %1 ").arg(productWebAddress()));
    xml.writeComment(QStringLiteral(" %1 ").arg(smartUpdateKey()));
    xml.writeStartElement(QStringLiteral("TextureAtlas"));
    xml.writeAttribute(QStringLiteral("imagePath"), imagePath);
    xml.writeAttribute(QStringLiteral("width"), QString::number(size.width()));
    xml.writeAttribute(QStringLiteral("height"), QString::number(size.height()));
    const QList<PackedSprite> sprites = context.allSprites();
    for (const PackedSprite &sprite : sprites) {
        const QString name = removeImageFileSuffix(sprite.source()->fullName());
        requireXmlSpriteName(name, fileName);
        writeSubTexture(xml, sprite, writePivot);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    writeExportFile(fileName, textFileBytes(bytes), xmlWriteFailedMessage(fileName));
}

void DataExporterSparrow::writeSubTexture(QXmlStreamWriter &xml, const PackedSprite &sprite, bool writePivot) const
{
    const QRect frame = sprite.frameRectWithoutRotation();
    xml.writeEmptyElement(QStringLiteral("SubTexture"));
    xml.writeAttribute(QStringLiteral("name"), removeImageFileSuffix(sprite.source()->fullName()));
    xml.writeAttribute(QStringLiteral("x"), QString::number(frame.x()));
    xml.writeAttribute(QStringLiteral("y"), QString::number(frame.y()));
    if (sprite.rotation() != 0) {
        xml.writeAttribute(QStringLiteral("rotated"), QStringLiteral("true"));
        xml.writeAttribute(QStringLiteral("width"), QString::number(frame.height()));
        xml.writeAttribute(QStringLiteral("height"), QString::number(frame.width()));
    } else {
        xml.writeAttribute(QStringLiteral("width"), QString::number(frame.width()));
        xml.writeAttribute(QStringLiteral("height"), QString::number(frame.height()));
    }
    if (isTrimmedSprite(*sprite.sprite())) {
        const QRect source = sprite.sourceRect();
        const QSize untrimmed = sprite.untrimmedSize();
        xml.writeAttribute(QStringLiteral("frameX"), QString::number(-source.x()));
        xml.writeAttribute(QStringLiteral("frameY"), QString::number(-source.y()));
        xml.writeAttribute(QStringLiteral("frameWidth"), QString::number(untrimmed.width()));
        xml.writeAttribute(QStringLiteral("frameHeight"), QString::number(untrimmed.height()));
    }
    if (writePivot) {
        const QPointF pivot = sprite.pivotPoint(info()->spriteOrigin());
        xml.writeAttribute(QStringLiteral("pivotX"), QString::number(pivot.x(), 'g', 6));
        xml.writeAttribute(QStringLiteral("pivotY"), QString::number(pivot.y(), 'g', 6));
    }
}
