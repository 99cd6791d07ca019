// The result of one layout and the statistics the packer core judges trials by.

#include "sprites/PackedResult.h"

#include "packer/SpriteSorting.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/GLogStream.h"
#include "settings/AlgorithmSettings.h"
#include "settings/SettingsBase.h"
#include "sprites/Animation.h"
#include "sprites/LogListPrinter.h"
#include "sprites/VariationParameters.h"

struct PackedResultData : QSharedData
{
    QList<PackedTexture> textures;
    QList<PackedTexture> normalMapTextures;
    QList<PackedSprite> nonFittingSprites;
    ImageLoadErrors loadErrors;
    QList<Animation> animations;
    QSharedPointer<VariationParameters> variationParameters;
    QRgb backgroundColor = 0;
    int outputFormat = SettingsBaseEnums::RGBA8888;
    bool normalMapsOpaque = true;
    QSize gridCellSize = QSize(-1, -1);
    QSize requiredSize = QSize(0, 0);
    int multiPackMode = SettingsBaseEnums::MultiPackOff;
    int spriteSortKey = AlgorithmBasicSettingsEnums::Name;
    int spriteSortOrder = AlgorithmBasicSettingsEnums::Ascending;
};

namespace {

const int packedResultMetaType = qRegisterMetaType<PackedResult>("PackedResult");

} // namespace

PackedResult::PackedResult()
    : d(new PackedResultData)
{
    Q_UNUSED(packedResultMetaType);
}

PackedResult::PackedResult(const PackedResult &other) = default;
PackedResult &PackedResult::operator=(const PackedResult &other) = default;
PackedResult::~PackedResult() = default;

PackedResult PackedResult::clone() const
{
    PackedResult copy;
    PackedResultData &c = *copy.d;
    c.animations = d->animations;
    c.loadErrors = d->loadErrors;
    c.variationParameters = d->variationParameters;
    c.backgroundColor = d->backgroundColor;
    c.outputFormat = d->outputFormat;
    c.normalMapsOpaque = d->normalMapsOpaque;
    c.gridCellSize = d->gridCellSize;
    c.requiredSize = d->requiredSize;
    c.multiPackMode = d->multiPackMode;
    c.spriteSortKey = d->spriteSortKey;
    c.spriteSortOrder = d->spriteSortOrder;
    for (const PackedTexture &texture : std::as_const(d->textures))
        c.textures.append(texture.clone());
    for (const PackedTexture &texture : std::as_const(d->normalMapTextures))
        c.normalMapTextures.append(texture.clone());
    for (const PackedSprite &sprite : std::as_const(d->nonFittingSprites))
        c.nonFittingSprites.append(sprite.clone());
    return copy;
}

QList<PackedTexture> PackedResult::textures() const { return d->textures; }
QList<PackedTexture> PackedResult::normalMapTextures() const { return d->normalMapTextures; }
QList<PackedSprite> PackedResult::nonFittingSprites() const { return d->nonFittingSprites; }
void PackedResult::setNonFittingSprites(const QList<PackedSprite> &sprites) { d->nonFittingSprites = sprites; }
ImageLoadErrors PackedResult::loadErrors() const { return d->loadErrors; }
void PackedResult::setLoadErrors(const ImageLoadErrors &errors) { d->loadErrors = errors; }
QList<Animation> PackedResult::animations() const { return d->animations; }
void PackedResult::setAnimations(const QList<Animation> &animations) { d->animations = animations; }
QSharedPointer<VariationParameters> PackedResult::variationParameters() const { return d->variationParameters; }
void PackedResult::setVariationParameters(const QSharedPointer<VariationParameters> &parameters)
{
    d->variationParameters = parameters;
}
QSize PackedResult::gridCellSize() const { return d->gridCellSize; }
void PackedResult::setGridCellSize(const QSize &size) { d->gridCellSize = size; }
QSize PackedResult::requiredSize() const { return d->requiredSize; }
void PackedResult::setRequiredSize(const QSize &size) { d->requiredSize = size; }
int PackedResult::multiPackMode() const { return d->multiPackMode; }
void PackedResult::setMultiPackMode(int mode) { d->multiPackMode = mode; }
QRgb PackedResult::backgroundColor() const { return d->backgroundColor; }
int PackedResult::outputFormat() const { return d->outputFormat; }
bool PackedResult::normalMapsOpaque() const { return d->normalMapsOpaque; }
int PackedResult::spriteSortKey() const { return d->spriteSortKey; }
int PackedResult::spriteSortOrder() const { return d->spriteSortOrder; }

bool PackedResult::isEmpty() const { return d->textures.isEmpty() && d->nonFittingSprites.isEmpty(); }
bool PackedResult::hasNoTextures() const { return d->textures.isEmpty(); }
bool PackedResult::allSpritesFit() const { return d->nonFittingSprites.isEmpty(); }

bool PackedResult::addTexture(const PackedTexture &texture)
{
    d->textures.append(texture);
    PackedTexture added = texture;
    return added.setBackgroundColor(d->outputFormat, d->backgroundColor, true);
}

void PackedResult::addNormalMapTexture(const PackedTexture &texture)
{
    d->normalMapTextures.append(texture);
    PackedTexture added = texture;
    if (!d->normalMapsOpaque || added.allSpritesSolid()) {
        added.setBackgroundColor(d->outputFormat, d->backgroundColor, d->normalMapsOpaque);
        return;
    }
    // From now on every normal-map sheet shows through where no sprite lies.
    d->normalMapsOpaque = false;
    OutOfMemorySafe::detachList(d->normalMapTextures);
    for (PackedTexture &t : d->normalMapTextures)
        t.setBackgroundColor(d->outputFormat, d->backgroundColor, false);
}

void PackedResult::applySettings(const QSharedPointer<SettingsBase> &settings)
{
    d->outputFormat = int(settings->outputFormat());
    d->backgroundColor = QRgb(settings->backgroundColor());
    d->multiPackMode = int(settings->multiPackMode());
    const QSharedPointer<AlgorithmSettings> algorithm = settings->algorithmSettings();
    if (algorithm->algorithm() != AlgorithmSettings::Basic) {
        d->spriteSortKey = AlgorithmBasicSettingsEnums::Name;
        d->spriteSortOrder = AlgorithmBasicSettingsEnums::Ascending;
    } else {
        d->spriteSortKey = int(algorithm->basic()->sortBy());
        d->spriteSortOrder = int(algorithm->basic()->order());
    }
    OutOfMemorySafe::detachList(d->textures);
    for (PackedTexture &t : d->textures)
        t.setBackgroundColor(d->outputFormat, d->backgroundColor, true);
    OutOfMemorySafe::detachList(d->normalMapTextures);
    for (PackedTexture &t : d->normalMapTextures)
        t.setBackgroundColor(d->outputFormat, d->backgroundColor, d->normalMapsOpaque);
}

void PackedResult::sortSprites()
{
    OutOfMemorySafe::detachList(d->textures);
    for (PackedTexture &t : d->textures)
        t.sortSprites(d->spriteSortKey, d->spriteSortOrder);
    ::sortSprites(d->nonFittingSprites, d->spriteSortKey, d->spriteSortOrder);
}

QList<PackedSprite> PackedResult::allSprites() const
{
    QList<PackedSprite> list;
    for (const PackedTexture &t : std::as_const(d->textures))
        list.append(t.allSprites());
    for (const PackedSprite &sprite : std::as_const(d->nonFittingSprites)) {
        list.append(sprite);
        list.append(sprite.aliases());
    }
    ::sortSprites(list, d->spriteSortKey, d->spriteSortOrder);
    return list;
}

QList<PackedSprite> PackedResult::sprites() const
{
    QList<PackedSprite> list;
    for (const PackedTexture &t : std::as_const(d->textures))
        list.append(t.sprites());
    for (const PackedSprite &sprite : std::as_const(d->nonFittingSprites)) {
        if (!sprite.isNormalMap())
            list.append(sprite);
    }
    ::sortSprites(list, d->spriteSortKey, d->spriteSortOrder);
    return list;
}

// Sums a per-sheet value over the colour sheets; normal-map sheets never count.
template<typename T, typename F>
static T sumOverTextures(const QList<PackedTexture> &textures, F &&value)
{
    T sum = 0;
    for (const PackedTexture &t : textures)
        sum += T(value(t));
    return sum;
}

quint64 PackedResult::totalTextureArea() const
{
    return sumOverTextures<quint64>(d->textures, [](const PackedTexture &t) { return t.area(); });
}

quint64 PackedResult::totalFreeArea() const
{
    return sumOverTextures<quint64>(d->textures, [](const PackedTexture &t) { return t.freeArea(); });
}

quint64 PackedResult::totalUsedArea() const
{
    return sumOverTextures<quint64>(d->textures, [](const PackedTexture &t) { return t.usedArea(); });
}

quint64 PackedResult::totalBoundingArea() const
{
    return sumOverTextures<quint64>(d->textures, [](const PackedTexture &t) {
        const QRect r = t.usedRect();
        return qint64(r.width()) * r.height();
    });
}

quint64 PackedResult::totalSpritePixelArea() const
{
    return sumOverTextures<quint64>(d->textures, [](const PackedTexture &t) { return t.spritePixelArea(); });
}

int PackedResult::rotatedSpriteCount() const
{
    return sumOverTextures<int>(d->textures, [](const PackedTexture &t) { return t.rotatedSpriteCount(); });
}

float PackedResult::freeAreaRatio() const
{
    const quint64 total = totalTextureArea();
    if (total == 0)
        return 0.0f;
    return float(totalFreeArea()) / float(total);
}

bool PackedResult::isBetterThan(const PackedResult &other) const
{
    return rank().isBetterThan(other.rank());
}

PackedResult::Rank PackedResult::rank() const
{
    Rank r;
    r.empty = isEmpty();
    if (r.empty)
        return r;
    r.spritePixels = totalSpritePixelArea();
    r.freeArea = totalFreeArea();
    r.textureArea = totalTextureArea();
    r.rotatedSprites = rotatedSpriteCount();
    return r;
}

bool PackedResult::Rank::isBetterThan(const Rank &other) const
{
    if (other.empty)
        return !empty;
    if (empty)
        return false;
    if (spritePixels != other.spritePixels)
        return spritePixels > other.spritePixels;
    if (freeArea != other.freeArea)
        return freeArea < other.freeArea;
    if (textureArea != other.textureArea)
        return textureArea < other.textureArea;
    return rotatedSprites < other.rotatedSprites;
}

GLogStream operator<<(GLogStream stream, const PackedResult &result)
{
    stream << "PackedResult {";
    stream.setMultiLine(true);
    stream.addIndent(QStringLiteral("    "));
    stream.newLine();
    stream << "textures =";
    stream = printLogList(stream, result.textures());
    stream << " ";
    stream.newLine();
    stream << "nonfits=";
    stream = printLogList(stream, result.nonFittingSprites());
    stream << " ";
    stream.newLine();
    stream.removeIndent(4);
    stream << "}";
    stream.newLine();
    return stream;
}
