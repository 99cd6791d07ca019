#pragma once
// The current sprite of every source node id: how a layout packed or cached for other sprite
// objects is bound to the sprites of this job. A standard map, as the packer's threads build
// it and Qt's hash grows inside functions that may not throw.

#include <QList>
#include <QSharedPointer>

#include <unordered_map>

class Sprite;

using SpritesById = std::unordered_map<int, QSharedPointer<Sprite>>;

// A later sprite of an id replaces an earlier one.
SpritesById indexSpritesById(const QList<QSharedPointer<Sprite>> &sprites);
// The sprite of id, or null.
QSharedPointer<Sprite> spriteWithId(const SpritesById &sprites, int id);
