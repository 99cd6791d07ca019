#pragma once
// Collects the path and the sprite name of every leaf of the sprite tree, in visiting order.

#include "sprites/SpriteTreeVisitor.h"

#include <QStringList>

class FileDataVisitor : public SpriteTreeVisitor
{
public:
    void visitNode(SpriteTreeNode *node) override;

    QStringList filePaths;
    QStringList names;
};
