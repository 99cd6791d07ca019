#include "packer/AlgorithmBinPackBase.h"

#include "packer/AlgorithmParameter.h"
#include "packer/SpriteSizeWithPadding.h"
#include "sprites/Sprite.h"

#include <unordered_map>
#include <vector>

namespace {

quint64 sizeKey(int w, int h)
{
    return (quint64(quint32(w)) << 32) | quint32(h);
}

// The packed sprites of one padded size in the parameter's order; placements consume them
// front to back, so a cursor finds the first unplaced one.
struct SizeQueue
{
    std::vector<int> indices;
    size_t next = 0;
};

} // namespace

PackedResult AlgorithmBinPackBase::pack(IAbortCheck *abortCheck, const AlgorithmParameter &parameter,
                                        ILogListener *listener) const
{
    Q_UNUSED(listener);
    const QSize t = parameter.textureSize();
    const int b = parameter.borderPadding();
    const int s = parameter.shapePadding();
    // Every padded rectangle carries its padding on the right and bottom, so the last
    // column's and row's padding may lie in the border.
    const QSize usable(t.width() + s - 2 * b, t.height() + s - 2 * b);
    const std::vector<BinRect> placed = packBins(abortCheck, parameter, usable);
    return buildResult(parameter, placed, usable.width());
}

PackedResult AlgorithmBinPackBase::buildResult(const AlgorithmParameter &parameter,
                                               const std::vector<BinRect> &placed, int usableWidth) const
{
    PackedResult result;
    const QList<QSharedPointer<Sprite>> sprites = parameter.sprites();
    const SpriteSizeWithPadding padded(parameter.shapePadding());
    const int b = parameter.borderPadding();
    const int s = parameter.shapePadding();
    const QSize textureSize = parameter.textureSize();

    QList<PackedSprite> packed;
    packed.reserve(sprites.size());
    // A standard map: QHash grows inside functions that may not throw, so running out of
    // memory here would end the process instead of the trial.
    std::unordered_map<quint64, SizeQueue> bySize;
    bySize.reserve(size_t(sprites.size()));
    for (const QSharedPointer<Sprite> &sprite : sprites) {
        const QSize size = padded(sprite);
        bySize[sizeKey(size.width(), size.height())].indices.push_back(int(packed.size()));
        packed.append(PackedSprite(sprite));
    }
    auto takeUnplaced = [&](int w, int h) -> PackedSprite * {
        auto it = bySize.find(sizeKey(w, h));
        if (it == bySize.end())
            return nullptr;
        SizeQueue &queue = it->second;
        while (queue.next < queue.indices.size()) {
            PackedSprite &candidate = packed[queue.indices[queue.next]];
            if (candidate.x() == -1 || candidate.y() == -1)
                return &candidate;
            ++queue.next;
        }
        return nullptr;
    };

    QList<PackedTexture> textures;
    for (const BinRect &r : placed) {
        if (usableWidth <= 0)
            break;
        const int page = r.x / usableWidth;
        // Pages arrive in order; the loop only guards against a subclass that skips one.
        while (textures.size() < page + 1) {
            PackedTexture texture = PackedTexture::create(b, s);
            result.addTexture(texture);
            texture.setSize(textureSize);
            textures.append(texture);
        }
        PackedTexture &texture = textures[page];
        const int x = r.x % usableWidth + b;
        const int y = r.y + b;
        int rotation = 0;
        PackedSprite *sprite = takeUnplaced(r.width, r.height);
        if (!sprite && parameter.allowRotation()) {
            sprite = takeUnplaced(r.height, r.width);
            if (sprite)
                rotation = sprite->counterClockwise() ? 270 : 90;
        }
        if (!sprite)
            continue;
        sprite->setPosition(x, y);
        sprite->syncAliases();
        sprite->setRotation(rotation);
        sprite->syncAliases();
        texture.addSprite(*sprite);
    }

    // Unplaced sprites in the parameter's order. A sprite without image is reported too:
    // dropping it silently would lose it from every data file without a word.
    QList<PackedSprite> nonFitting;
    for (const PackedSprite &sprite : std::as_const(packed)) {
        if (sprite.x() == -1 || sprite.y() == -1)
            nonFitting.append(sprite);
    }
    result.setNonFittingSprites(nonFitting);
    return result;
}
