#pragma once
// The packable form of every sprite a pixel polygon packer has seen, built once (in
// parallel, on a private pool) and kept for the packer's life, so later sheets of a run
// only rasterise sprites they have not met before. Keyed by sprite address.

#include "polygon/PackableSprite.h"
#include "polygon/PackerOptions.h"
#include "qrv_tools/core/WorkerPool.h"

#include <QList>

#include <map>
#include <memory>
#include <vector>

class PolySprite;

namespace PolygonPro {

class PackableSpriteCache
{
public:
    explicit PackableSpriteCache(const PackerOptions &options);
    PackableSpriteCache(const PackableSpriteCache &) = delete;
    PackableSpriteCache &operator=(const PackableSpriteCache &) = delete;

    // One pointer per listed sprite, in list order; valid as long as the cache.
    std::vector<const PackableSprite *> packables(const QList<const PolySprite *> &sprites);
    // Out of memory leaves the cache as it was and throws Error.
    void buildMissing(const QList<const PolySprite *> &sprites);
    size_t size() const { return mEntries.size(); }

private:
    PackerOptions mOptions;
    std::map<const PolySprite *, std::unique_ptr<PackableSprite>> mEntries;
    WorkerPool mThreadPool;
};

} // namespace PolygonPro
