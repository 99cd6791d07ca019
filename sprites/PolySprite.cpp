// Anchors the vtable of the polygon view of a sprite.

#include "sprites/PolySprite.h"

PolySprite::~PolySprite() = default;
