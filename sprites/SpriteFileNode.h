#pragma once
// An image node backed by a file; loading re-reads the file only when it changed.

#include "sprites/SpriteImageNode.h"

class SpriteFileNode : public SpriteImageNode
{
public:
    SpriteFileNode(const QString &relativePath, const QString &fileName, const FileData &fileData,
                   bool keepFullName);
    ~SpriteFileNode() override;

    void accept(SpriteTreeVisitor &visitor) override;
    // A read failure becomes the node's file error and leaves a null image; running out of memory
    // or of threads is the run's failure and is thrown.
    virtual void load();
};
