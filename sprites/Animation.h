#pragma once
// A named, ordered list of sprites that a game plays in turn.

#include "sprites/AnimationFrame.h"

#include <QList>

class Animation
{
public:
    Animation() = default;
    explicit Animation(const QString &name) : mName(name) {}

    QString name() const { return mName; }
    QList<AnimationFrame> frames() const { return mFrames; }
    void addFrame(int index, const QString &fullName) { mFrames.append(AnimationFrame(mName, fullName, index)); }
    void sortFrames();

private:
    QString mName;
    QList<AnimationFrame> mFrames;
};
