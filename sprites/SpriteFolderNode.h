#pragma once
// A smart folder listed in a sheet, or a subfolder found inside one.

#include "sprites/SpriteBranchNode.h"

class SpriteFolderNode : public SpriteBranchNode
{
public:
    SpriteFolderNode(const QString &relativePath, const QString &fileName, const QString &folderPath,
                     bool isSubfolder, bool keepFullName);
    ~SpriteFolderNode() override;

    void accept(SpriteTreeVisitor &visitor) override;
    QString path() const override { return mFolderPath; }
    int nodeType() const override { return mIsSubfolder ? SubfolderNode : SmartFolderNode; }
    bool isSubfolder() const { return mIsSubfolder; }

private:
    QString mFolderPath;
    bool mIsSubfolder;
};
