#pragma once
// Marks sprite names (and, separately, normal-map names) used more than once within a sheet;
// the first node met and every later one carry the name-conflict error.

#include "sprites/SpriteTreeVisitor.h"

#include "qrv_tools/core/StdHash.h"

#include <QString>

#include <unordered_map>

class SpriteTreeNode;

class MarkDuplicatedVisitor : public SpriteTreeVisitor
{
public:
    // spritesheetOnly: the format writes no data file, so names need not be unique.
    explicit MarkDuplicatedVisitor(bool spritesheetOnly) : mSpritesheetOnly(spritesheetOnly) {}
    void visitImage(SpriteImageNode *node) override;

private:
    bool mSpritesheetOnly;
    // A standard map: the tree is scanned on the editor's worker thread, and Qt's hash grows
    // inside functions that may not throw.
    std::unordered_map<QString, SpriteTreeNode *, QtKeyHash> mNames[2];
};
