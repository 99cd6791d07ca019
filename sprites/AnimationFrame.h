#pragma once
// One frame of a detected animation: the sprite's full name and its number.

#include <QString>

class AnimationFrame
{
public:
    AnimationFrame() = default;
    AnimationFrame(const QString &animationName, const QString &fullName, int index)
        : mAnimationName(animationName), mFullName(fullName), mIndex(index)
    {
    }

    QString animationName() const { return mAnimationName; }
    QString fullName() const { return mFullName; }
    int index() const { return mIndex; }

private:
    QString mAnimationName;
    QString mFullName;
    int mIndex = 0;
};
