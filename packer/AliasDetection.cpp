#include "packer/AliasDetection.h"

#include "qrv_tools/core/ILogListener.h"
#include "settings/AlgorithmPolygonSettings.h"
#include "settings/AlgorithmSettings.h"
#include "settings/SettingsBase.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"

#include "packer/SpritesById.h"

#include <QObject>

#include <unordered_map>
#include <vector>

SpriteList collectAliases(const SpriteList &sprites, const QSharedPointer<SettingsBase> &settings, ILogListener *log)
{
    if (!settings->autoAliasEnabled())
        return sprites;
    if (log)
        //: Progress step: finding sprites with identical images (aliases)
        log->activity(2, QObject::tr("Collecting aliases"));
    return findAliases(sprites, settings);
}

SpriteList findAliases(const SpriteList &sprites, const QSharedPointer<SettingsBase> &settings)
{
    SpriteList result;
    // Masters by image hash. A standard map, as Qt's hash grows inside functions that may not
    // throw. Each hash's masters are tried newest first.
    std::unordered_map<quint32, std::vector<QSharedPointer<Sprite>>> index;
    for (const QSharedPointer<Sprite> &s : sprites) {
        std::vector<QSharedPointer<Sprite>> &masters = index[s->aliasHash()];
        bool aliased = false;
        for (auto it = masters.rbegin(); it != masters.rend() && !aliased; ++it) {
            const QSharedPointer<Sprite> &m = *it;
            if (!aliasPositionsCompatible(s, m, settings))
                continue;
            if (m->source()->sheetName() != s->source()->sheetName())
                continue;
            if (m->image() != s->image())
                continue;
            if (m->normalMapImage() != s->normalMapImage())
                continue;
            m->addAlias(s);
            aliased = true;
        }
        if (!aliased) {
            masters.push_back(s);
            result.append(s);
        }
    }
    return result;
}

bool aliasPositionsCompatible(const QSharedPointer<Sprite> &sprite, const QSharedPointer<Sprite> &master,
                              const QSharedPointer<SettingsBase> &settings)
{
    const auto &algorithm = settings->algorithmSettings();
    if (!algorithm || algorithm->algorithm() != AlgorithmSettingsEnums::Polygon || !algorithm->polygon())
        return true;
    const unsigned grid = algorithm->polygon()->alignToGrid();
    if (grid <= 1)
        return true;
    const int g = int(grid);
    const QRect a = sprite->trimRect();
    const QRect b = master->trimRect();
    return a.x() % g == b.x() % g && a.y() % g == b.y() % g;
}

SpriteList collectAliasesFrom1x(const SpriteList &masters1x, const SpriteList &scaled,
                                const QSharedPointer<SettingsBase> &settings)
{
    if (!settings->autoAliasEnabled())
        return scaled;
    return transferAliases(masters1x, scaled);
}

SpriteList transferAliases(const SpriteList &masters1x, const SpriteList &scaled)
{
    const SpritesById byId = indexSpritesById(scaled);
    SpriteList result;
    result.reserve(masters1x.size());
    for (const QSharedPointer<Sprite> &m : masters1x) {
        const QSharedPointer<Sprite> sm = spriteWithId(byId, m->sourceId());
        const QList<QSharedPointer<Sprite>> aliases = m->aliases();
        for (const QSharedPointer<Sprite> &a : aliases)
            sm->addAlias(spriteWithId(byId, a->sourceId()));
        result.append(sm);
    }
    return result;
}
