#pragma once
// Base of the input tree: every node knows its sprite name, its file, one error text with a
// severity, the seen and changed marks that rescans and reloads use, and a process-wide id
// that stays stable while the node lives (caches of traced outlines are keyed by it).

#include "sprites/FileData.h"

#include <QImage>
#include <QString>

class SpriteTreeVisitor;

class SpriteTreeNode
{
public:
    enum NodeType { PlainNode = 0, ImageNode = 1, SubfolderNode = 2, SmartFolderNode = 3, SheetNode = 4 };
    // Error severities: each check clears only its own; the highest kept text wins.
    enum Severity { NoError = 0, WarningSeverity = 1, NameConflict = 2, FileError = 3 };

    SpriteTreeNode(const QString &relativePath, const QString &fileName, const FileData &fileData,
                   bool keepFullName);
    virtual ~SpriteTreeNode();
    SpriteTreeNode(const SpriteTreeNode &) = delete;
    SpriteTreeNode &operator=(const SpriteTreeNode &) = delete;

    virtual void accept(SpriteTreeVisitor &visitor);
    virtual void setSeen(bool seen);
    virtual QString path() const;
    virtual QString filePath() const;
    virtual QImage thumbnail();
    virtual int nodeType() const;

    // The relative path without its first folder part, unless the full name is kept.
    QString name() const;
    QString nameWithoutImageSuffix() const;
    QString relativePath() const { return mRelativePath; }
    QString fileName() const { return mFileName; }
    FileData fileData() const { return mFileData; }

    QString errorText() const { return mErrorText; }
    int errorSeverity() const { return mErrorSeverity; }
    bool hasError() const { return !mErrorText.isNull(); }
    void setError(int severity, const QString &text);
    void clearError(int severity);

    bool isSeen() const { return mSeen; }
    bool isChanged() const { return mChanged; }
    void setChanged(bool changed) { mChanged = changed; }
    bool refreshFileData() { return mFileData.refresh(); }
    bool keepFullName() const { return mKeepFullName; }
    int id() const { return mId; }
    bool isInSmartFolder() const { return mInSmartFolder; }
    void setInSmartFolder() { mInSmartFolder = true; }

    // The sprite name that a relative path gives (also used for log texts of renames).
    static QString nameFor(const QString &relativePath, bool keepFullName);

private:
    bool mInSmartFolder = false;
    QString mRelativePath;
    FileData mFileData;
    QString mErrorText;
    int mErrorSeverity = NoError;
    QString mFileName;
    bool mSeen = true;
    bool mChanged = true;
    bool mKeepFullName;
    int mId;
};
