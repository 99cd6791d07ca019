/*
 * Builds, hashes and compares the layout cache keys. createLayoutCacheKey copies the trial's size
 * rules from the AlgorithmParameter and records one field set per sprite and per alias. It also
 * names the algorithm, with its options, in algorithmKey. hash mixes every field into 32 bits once
 * and caches the result in the key. operator== compares the same fields, and the pointer-level
 * qHash and operator== let shared pointers be looked up by content.
 */
#include "packer/LayoutCacheKey.h"

#include "packer/AlgorithmParameter.h"
#include "packer/AlgorithmSkyline.h"
#include "polygon/PolygonHash.h"
#include "qrv_tools/core/MakeShared.h"
#include "settings/AlgorithmSettings.h"
#include "sprites/Sprite.h"

#include <QHash>

namespace {

quint32 rotl1(quint32 h)
{
    // Rotating by one bit before each xor makes the hash depend on the order of the mixed values,
    // so swapping a width and a height changes it.
    return (h << 1) | (h >> 31);
}

quint32 h32(qint64 v)
{
    return quint32(integerHash(v));
}

bool sameFieldLists(const QList<SpriteDataFields> &a, const QList<SpriteDataFields> &b)
{
    if (a.size() != b.size())
        return false;
    // Two lists that share one buffer are equal without comparing elements; otherwise they are
    // compared element by element.
    return a.constData() == b.constData() || std::equal(a.cbegin(), a.cend(), b.cbegin());
}

} // namespace

quint32 LayoutCacheKey::hash() const
{
    // 0 marks a hash not computed yet. When the mix itself comes out 0 the stored value is 1, so a
    // cached hash is never taken for a missing one.
    if (hashValue != 0)
        return hashValue;
    quint32 h = h32(allowRotation);
    const auto mix = [&h](quint32 x) { h = rotl1(h) ^ x; };
    mix(h32(textureSize.width()));
    mix(h32(textureSize.height()));
    mix(h32(fixedTextureSize.width()));
    mix(h32(fixedTextureSize.height()));
    mix(h32(qint64(borderPadding)));
    mix(h32(qint64(shapePadding)));
    mix(h32(baseFactor));
    mix(quint32(qHash(QStringView(algorithmKey), 0)));
    mix(h32(forceSquared));
    mix(h32(sizeConstraints));
    mix(h32(compressionBlockSize.width()));
    mix(h32(compressionBlockSize.height()));
    mix(h32(multiPack));
    mix(h32(qint64(polygonGridSize)));
    mix(h32(rotationDirection));
    mix(h32(maxTextureSize.width()));
    mix(h32(maxTextureSize.height()));
    mix(h32(takeFirstFit));
    mix(h32(completeOnly));
    mix(h32(textureSizeFactor));
    // Sprites are mixed in list order, so the same sprites in another order give another hash, and
    // operator== tells them apart too.
    for (const SpriteDataFields &fields : spriteFields)
        mix(quint32(qHash(fields, 0)));
    for (const QSize &size : untrimmedSizes) {
        mix(h32(size.width()));
        mix(h32(size.height()));
    }
    hashValue = h == 0 ? 1 : h;
    return hashValue;
}

bool LayoutCacheKey::operator==(const LayoutCacheKey &other) const
{
    // Compares every field the hash mixes, in another order; the cached hashValue is left out.
    return allowRotation == other.allowRotation && borderPadding == other.borderPadding
           && shapePadding == other.shapePadding && baseFactor == other.baseFactor && textureSize == other.textureSize
           && fixedTextureSize == other.fixedTextureSize && maxTextureSize == other.maxTextureSize
           && takeFirstFit == other.takeFirstFit && completeOnly == other.completeOnly && textureSizeFactor == other.textureSizeFactor
           && algorithmKey == other.algorithmKey && sameFieldLists(spriteFields, other.spriteFields)
           && untrimmedSizes == other.untrimmedSizes && forceSquared == other.forceSquared
           && sizeConstraints == other.sizeConstraints && compressionBlockSize == other.compressionBlockSize
           && multiPack == other.multiPack && polygonGridSize == other.polygonGridSize
           && rotationDirection == other.rotationDirection;
}

QList<QSize> collectUntrimmedSizes(const QList<QSharedPointer<Sprite>> &sprites)
{
    QList<QSize> sizes;
    sizes.reserve(sprites.size());
    for (const QSharedPointer<Sprite> &sprite : sprites) {
        // Each sprite's size comes before those of its aliases, matching the order of
        // spriteFields.
        sizes.append(sprite->untrimmedSize());
        const QList<QSharedPointer<Sprite>> aliases = sprite->aliases();
        for (const QSharedPointer<Sprite> &alias : aliases)
            sizes.append(alias->untrimmedSize());
    }
    return sizes;
}

LayoutCacheKeyPtr createLayoutCacheKey(int algorithmId, const AlgorithmParameter &parameter)
{
    auto key = makeShared<LayoutCacheKey>();
    key->allowRotation = parameter.allowRotation();
    key->textureSize = parameter.textureSize();
    key->fixedTextureSize = parameter.fixedTextureSize();
    key->sizeConstraints = parameter.sizeConstraints();
    key->compressionBlockSize = parameter.compressionBlockSize();
    key->forceSquared = parameter.forceSquared();
    key->multiPack = parameter.multiPack();
    key->borderPadding = quint32(parameter.borderPadding());
    key->shapePadding = quint32(parameter.shapePadding());
    key->baseFactor = parameter.baseFactor();
    key->polygonGridSize = quint32(parameter.polygonGridSize());
    key->maxTextureSize = parameter.maxTextureSize();
    key->takeFirstFit = parameter.takeFirstFit();
    key->completeOnly = parameter.completeOnly();
    key->textureSizeFactor = parameter.textureSizeFactor();

    const QList<QSharedPointer<Sprite>> sprites = parameter.sprites();
    key->spriteFields.reserve(sprites.size());
    for (const QSharedPointer<Sprite> &sprite : sprites) {
        const QSize size = sprite->image().size();
        const QList<PolygonWithHoles> shapes = sprite->shapes();
        // An alias gets its owner's image size and shapes with the alias flag set; only its source
        // id is its own. A sprite with two aliases adds three entries.
        key->spriteFields.append(SpriteDataFields{size, false, sprite->sourceId(), shapes});
        const QList<QSharedPointer<Sprite>> aliases = sprite->aliases();
        for (const QSharedPointer<Sprite> &alias : aliases)
            key->spriteFields.append(SpriteDataFields{size, true, alias->sourceId(), shapes});
    }

    const QSharedPointer<AlgorithmSettings> settings = parameter.algoSettings();
    switch (algorithmId) {
    case AlgorithmSettingsEnums::Basic:
        // Basic trials with different sort or order settings get different keys.
        key->algorithmKey = QStringLiteral("Basic,%1,%2").arg(settings->basic()->sortByName(), settings->basic()->orderName());
        break;
    case AlgorithmSettingsEnums::Grid:
        key->algorithmKey = QStringLiteral("Grid");
        break;
    case AlgorithmSettingsEnums::Polygon:
        // The legacy polygon packer is keyed by its name alone. The other one also takes the
        // rotation direction and every untrimmed size. The direction stays 0 when rotation is off,
        // so that setting cannot split otherwise equal trials.
        if (settings->polygon()->legacyPacker()) {
            key->algorithmKey = QStringLiteral("Polygon");
        } else {
            key->algorithmKey = QStringLiteral("PolygonPro");
            if (parameter.allowRotation())
                key->rotationDirection = parameter.rotationDirection();
            key->untrimmedSizes = collectUntrimmedSizes(sprites);
        }
        break;
    case AlgorithmSkyline::Id:
        key->algorithmKey = QStringLiteral("Skyline");
        break;
    // Any id not matched above is keyed as MaxRects with its heuristic name.
    default:
        key->algorithmKey = QStringLiteral("MaxRects,%1").arg(settings->maxRects()->heuristicName());
        break;
    }
    return key;
}

size_t qHash(const LayoutCacheKeyPtr &key, size_t seed)
{
    // The seed is xor-ed with the key's cached hash, so a key hashes by content.
    return seed ^ size_t(key->hash());
}

bool operator==(const LayoutCacheKeyPtr &a, const LayoutCacheKeyPtr &b)
{
    // The same pointer, two nulls included, is equal; a null and a non-null pointer are not; two
    // distinct keys are compared by content.
    return a.data() == b.data() || (a && b && *a == *b);
}
