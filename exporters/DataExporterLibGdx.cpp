// libGDX, Spine and Flame atlas writer.

#include "exporters/DataExporterLibGdx.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataFileWriteContext.h"
#include "exporters/ExportWriterHelpers.h"
#include "qrv_tools/core/Error.h"
#include "settings/IndividualSpriteSettings.h"
#include "settings/LibGDX.h"
#include "settings/Settings.h"
#include "sprites/Animation.h"
#include "sprites/ImageFileSuffix.h"
#include "sprites/NinePatch.h"
#include "sprites/PackedResult.h"
#include "sprites/PackedSprite.h"
#include "sprites/PackedTexture.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"

#include <QTextStream>

namespace atlaswriter {

// Atlas readers take a line holding ":" for a field and a blank line for the end of a page, so
// such a name would silently turn into something else when read back.
bool isAtlasName(const QString &name)
{
    if (name.trimmed().isEmpty() || name.contains(QLatin1Char(':')))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

void checkAtlasName(const QString &name, const QString &fileName)
{
    if (!isAtlasName(name))
        throw Error(DataExporter::tr("Failed to write data file %1").arg(fileName) + QLatin1Char('\n')
                    + DataExporter::tr("The name \"%1\" cannot be written to an atlas file: atlas readers take a "
                                       "name that is blank or holds \":\" or a line break for something else.")
                          .arg(name));
}

} // namespace atlaswriter

DataExporterLibGdx::DataExporterLibGdx(const DataExporterInfo *info) : DataExporter(info) {}

DataExporterLibGdx::~DataExporterLibGdx() = default;
DataExporterSpine::~DataExporterSpine() = default;
DataExporterFlame::~DataExporterFlame() = default;

QString DataExporterLibGdx::atlasFormatName(int outputFormat)
{
    switch (outputFormat) {
    case SettingsBaseEnums::RGBA8888: return QStringLiteral("RGBA8888");
    case SettingsBaseEnums::RGBA4444: return QStringLiteral("RGBA4444");
    case SettingsBaseEnums::RGB888: return QStringLiteral("RGB888");
    case SettingsBaseEnums::RGB565: return QStringLiteral("RGB565");
    case SettingsBaseEnums::ETC1_A:
    case SettingsBaseEnums::ALPHA: return QStringLiteral("Alpha");
    default: return QString();
    }
}

void DataExporterLibGdx::collectAnimationFrames(const PackedResult &result)
{
    const QList<Animation> animations = result.animations();
    for (const Animation &animation : animations) {
        const QList<AnimationFrame> frames = animation.frames();
        for (const AnimationFrame &frame : frames)
            mAnimationFrames.insert_or_assign(frame.fullName(), frame);
    }
}

void DataExporterLibGdx::writeData(const DataFileWriteContext &context)
{
    const QString fileName = context.fileName();
    const ExportSettingsPtr settings = context.settings();
    const QString format = atlasFormatName(settings->outputFormat());
    // A writer may serve several variants and runs: frames of an earlier result must not rename
    // the sprites of this one.
    mAnimationFrames.clear();
    collectAnimationFrames(context.result());
    const bool legacy = info()->findProperty(QStringLiteral("legacy-output"))
                        && exporterPropertyValue(settings, QStringLiteral("legacy-output")) == QLatin1String("true");
    const auto filtering = settings->libGdx()->filtering();
    const QString filter = filtering->xName() + QStringLiteral(", ") + filtering->yName();
    const bool premultiplied = settings->alphaHandling() == SettingsBaseEnums::PremultiplyAlpha;

    QString text;
    QTextStream out(&text);
    const QList<PackedTexture> sheets = context.result().textures();
    for (int i = 0; i < sheets.size(); ++i) {
        const PackedTexture &sheet = sheets.at(i);
        if (i > 0)
            out << "\n";
        const QString page = textureRelativePath(settings, i, context.maxTextureCount(), context.variantIndex(),
                                                 sheet.name());
        atlaswriter::checkAtlasName(page, fileName);
        out << page << "\n";
        out << "size: " << sheet.size().width() << ", " << sheet.size().height() << "\n";
        if (!format.isEmpty())
            out << "format: " << format << "\n";
        out << "filter: " << filter << "\n";
        out << "repeat: none\n";
        if (!legacy)
            out << "pma: " << (premultiplied ? "true" : "false") << "\n";
        const QList<PackedSprite> sprites = sheet.allSprites();
        for (const PackedSprite &sprite : sprites) {
            const AtlasRegion region = makeRegion(sprite);
            atlaswriter::checkAtlasName(region.name, fileName);
            writeRegion(out, region, legacy);
        }
    }
    out.flush();
    writeExportFile(fileName, textFileBytes(text), DataExporter::tr("Failed to write data file %1").arg(fileName));
}

AtlasRegion DataExporterLibGdx::makeRegion(const PackedSprite &sprite) const
{
    AtlasRegion region;
    region.sprite = &sprite;
    region.name = sprite.fullName();
    const auto frame = mAnimationFrames.find(region.name);
    if (frame != mAnimationFrames.end()) {
        region.name = frame->second.animationName();
        region.index = frame->second.index();
    }
    if (info()->supportsScale9() && sprite.source()->scale9FromFile())
        region.name = nameWithoutNinePatchSuffix(region.name);
    region.name = removeImageFileSuffix(region.name);
    return region;
}

void DataExporterLibGdx::writeRegion(QTextStream &out, const AtlasRegion &region, bool legacy) const
{
    const PackedSprite &packed = *region.sprite;
    const Sprite &sprite = *packed.sprite();
    const QRect frame = packed.frameRectWithoutRotation();
    const QSize original = packed.untrimmedSize();
    const int offsetX = packed.sourceRect().x();
    const int offsetY = original.height() - packed.sourceRect().y() - frame.height();
    const bool rotated = packed.rotation() != 0;

    out << region.name << "\n";
    if (legacy) {
        out << "  rotate: " << (rotated ? "true" : "false") << "\n";
        out << "  xy: " << frame.x() << ", " << frame.y() << "\n";
        out << "  size: " << frame.width() << ", " << frame.height() << "\n";
        out << "  orig: " << original.width() << ", " << original.height() << "\n";
        out << "  offset: " << offsetX << ", " << offsetY << "\n";
        out << "  index: " << region.index << "\n";
    } else {
        out << "  bounds: " << frame.x() << ", " << frame.y() << ", " << frame.width() << ", " << frame.height()
            << "\n";
        if (isTrimmedSprite(sprite))
            out << "  offsets: " << offsetX << ", " << offsetY << ", " << original.width() << ", "
                << original.height() << "\n";
        if (rotated)
            out << "  rotate: 90\n";
        if (region.index != -1)
            out << "  index: " << region.index << "\n";
    }
    if (packed.source()->scale9Enabled()) {
        const QRect b = sprite.scale9Borders();
        const QRect p = sprite.scale9Paddings();
        out << "  split: " << b.x() << ", " << original.width() - b.x() - b.width() << ", " << b.y() << ", "
            << original.height() - b.y() - b.height() << "\n";
        // Paddings never set stand for "same as the borders", which the atlas says by leaving
        // the line out.
        const bool paddingsSet = packed.source()->scale9Paddings() != IndividualSpriteSettings::unsetScale9Rect();
        if (paddingsSet && p != b) {
            const bool hasWidth = p.width() != 0;
            const bool hasHeight = p.height() != 0;
            out << "  pad: " << (hasWidth ? p.x() : -1) << ", "
                << (hasWidth ? original.width() - p.x() - p.width() : -1) << ", " << (hasHeight ? p.y() : -1)
                << ", " << (hasHeight ? original.height() - p.y() - p.height() : -1) << "\n";
        }
    }
}
