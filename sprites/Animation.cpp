// Frame order of animations.

#include "sprites/Animation.h"

#include "qrv_tools/core/OutOfMemorySafe.h"

#include <algorithm>

void Animation::sortFrames()
{
    OutOfMemorySafe::sortList(mFrames,
                              [](const AnimationFrame &a, const AnimationFrame &b) { return a.index() < b.index(); });
}
