// Gideros, AppGameKit and Slick2D writers.

#include "exporters/DataExporterPlainText.h"

#include "exporters/DataFileOutput.h"
#include "exporters/DataFileWriteContext.h"
#include "qrv_tools/core/ILogListener.h"
#include "settings/SpriteSettings.h"
#include "sprites/ImageFileSuffix.h"
#include "sprites/PackedSprite.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"

#include <QTextStream>

namespace plaintextformats {

QString spriteName(const PackedSprite &sprite)
{
    const QString fullName = sprite.source()->fullName();
    return sprite.sprite()->trimSpriteNames() ? removeImageFileSuffix(fullName) : fullName;
}

QRect placedFrame(const PackedSprite &sprite)
{
    QRect frame = sprite.frameRectWithoutRotation();
    if (sprite.rotation() != 0)
        frame.setSize(frame.size().transposed());
    return frame;
}

bool isTrimmedSprite(const Sprite &sprite)
{
    const int mode = sprite.trimMode();
    return (mode == SpriteSettingsEnums::Trim || mode == SpriteSettingsEnums::Polygon)
           && sprite.untrimmedSize() != sprite.trimRect().size();
}

// The name is written as it is; a reader of the format would split it, so say so.
void warnAboutSeparator(const DataExporter &writer, const QString &name, const QString &separators,
                        const QString &fileName)
{
    if (!writer.logListener())
        return;
    const QString breaking = separators + QStringLiteral("\n\r");
    for (const QChar c : breaking) {
        if (name.contains(c)) {
            writer.logListener()->warning(
                //: %1 is a sprite name, %2 the data file name
                DataExporter::tr("Sprite name \"%1\" contains a character that separates fields or lines in %2; "
                                 "readers of the file may not find this sprite.")
                    .arg(name, fileName));
            return;
        }
    }
}

} // namespace plaintextformats

DataExporterGideros::DataExporterGideros(const DataExporterInfo *info) : DataExporter(info) {}
DataExporterGideros::~DataExporterGideros() = default;

void DataExporterGideros::writeData(const DataFileWriteContext &context)
{
    const QString fileName = context.fileName();
    QString text;
    QTextStream out(&text);
    const QList<PackedSprite> sprites = context.allSprites();
    for (const PackedSprite &sprite : sprites) {
        QString name = plaintextformats::spriteName(sprite);
        name.replace(QLatin1Char('/'), QLatin1Char('_'));
        name.replace(QLatin1Char('\\'), QLatin1Char('_'));
        plaintextformats::warnAboutSeparator(*this, name, QStringLiteral(","), fileName);
        const QRect frame = plaintextformats::placedFrame(sprite);
        int left = 0, top = 0, right = 0, bottom = 0;
        if (plaintextformats::isTrimmedSprite(*sprite.sprite())) {
            const QRect source = sprite.sourceRect();
            const QSize untrimmed = sprite.untrimmedSize();
            const QRect unrotated = sprite.frameRectWithoutRotation();
            left = source.x();
            top = source.y();
            right = untrimmed.width() - left - unrotated.width();
            bottom = untrimmed.height() - top - unrotated.height();
        }
        out << name << ", " << frame.x() << ", " << frame.y() << ", " << frame.width() << ", " << frame.height()
            << ", " << left << ", " << top << ", " << right << ", " << bottom << "\n";
    }
    out.flush();
    writeDataFileText(fileName, text, DataExporter::tr("Failed to write gideros output file %1").arg(fileName));
}

DataExporterAGK::DataExporterAGK(const DataExporterInfo *info) : DataExporter(info) {}
DataExporterAGK::~DataExporterAGK() = default;

void DataExporterAGK::writeData(const DataFileWriteContext &context)
{
    const QString fileName = context.fileName();
    QString text;
    QTextStream out(&text);
    const QList<PackedSprite> sprites = context.allSprites();
    for (const PackedSprite &sprite : sprites) {
        const QString name = plaintextformats::spriteName(sprite);
        plaintextformats::warnAboutSeparator(*this, name, QStringLiteral(":"), fileName);
        const QRect frame = plaintextformats::placedFrame(sprite);
        out << name << ":" << frame.x() << ":" << frame.y() << ":" << frame.width() << ":" << frame.height()
            << "\n";
    }
    out.flush();
    writeDataFileText(fileName, text, DataExporter::tr("Failed to write agk file %1").arg(fileName));
}

DataExporterSlick2D::DataExporterSlick2D(const DataExporterInfo *info) : DataExporter(info) {}
DataExporterSlick2D::~DataExporterSlick2D() = default;

void DataExporterSlick2D::writeData(const DataFileWriteContext &context)
{
    const QString fileName = context.fileName();
    QString text;
    QTextStream out(&text);
    out << context.textureFileName() << "\n";
    const QList<PackedSprite> sprites = context.allSprites();
    for (const PackedSprite &sprite : sprites) {
        const QString name = plaintextformats::spriteName(sprite);
        plaintextformats::warnAboutSeparator(*this, name, QString(), fileName);
        const QRect frame = sprite.frameRectWithoutRotation();
        out << "{\n\t" << name << "\n\t" << frame.x() << "\n\t" << frame.y() << "\n\t" << frame.width() << "\n\t"
            << frame.height() << "\n\t0\n\t0\n\t0\n\t0\n}\n";
    }
    out.flush();
    writeDataFileText(fileName, text, DataExporter::tr("Failed to write Slick2D definitions file %1").arg(fileName));
}
