#pragma once
// Loads the image of every file node. Only a cancel (abort state 2) stops the walk: an abort
// request lets loading finish and the job notices it at its next step.

#include "sprites/SpriteTreeVisitor.h"

class IAbortCheck;

class LoadSpriteVisitor : public SpriteTreeVisitor
{
public:
    explicit LoadSpriteVisitor(const IAbortCheck *abortCheck) : mAbortCheck(abortCheck) {}
    void visitFile(SpriteFileNode *node) override;

private:
    const IAbortCheck *mAbortCheck;
};
