#pragma once
// Marks sprite names (and, separately, normal-map names) used more than once within a sheet;
// the first node met and every later one carry the name-conflict error.

#include "sprites/SpriteTreeVisitor.h"

#include <QHash>
#include <QString>

class SpriteTreeNode;

class MarkDuplicatedVisitor : public SpriteTreeVisitor
{
public:
    // spritesheetOnly: the format writes no data file, so names need not be unique.
    explicit MarkDuplicatedVisitor(bool spritesheetOnly) : mSpritesheetOnly(spritesheetOnly) {}
    void visitImage(SpriteImageNode *node) override;

private:
    bool mSpritesheetOnly;
    QHash<QString, SpriteTreeNode *> mNames[2];
};
