// Frame order of animations.

#include "sprites/Animation.h"

#include <algorithm>

void Animation::sortFrames()
{
    std::sort(mFrames.begin(), mFrames.end(),
              [](const AnimationFrame &a, const AnimationFrame &b) { return a.index() < b.index(); });
}
