#pragma once
// One sheet of the project: its listed files and smart folders below it.

#include "sprites/SpriteBranchNode.h"

#include <QStringList>

class SpriteSheetNode : public SpriteBranchNode
{
public:
    explicit SpriteSheetNode(const QString &sheetName);
    ~SpriteSheetNode() override;

    void accept(SpriteTreeVisitor &visitor) override;
    int nodeType() const override { return SheetNode; }

    QStringList fileList() const { return mFileList; }
    void setFileList(const QStringList &files) { mFileList = files; }
    bool needsRescan() const { return mNeedsRescan; }
    void setNeedsRescan(bool needsRescan) { mNeedsRescan = needsRescan; }

private:
    QStringList mFileList;
    bool mNeedsRescan = true;
};
