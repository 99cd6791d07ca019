#pragma once
// Proposes a free path for a new output file of a project: beside the project file, else
// beside the input folders, else in a fallback folder; named after the project, the single
// input folder or "spritesheet", whichever is not taken yet.

#include <QString>
#include <QStringList>

class OutputFileNameSuggester
{
public:
    OutputFileNameSuggester(const QString &projectFile, const QStringList &inputPaths, const QString &fallbackFolder);

    QStringList candidateBaseNames() const;
    // Empty when nothing gives a folder.
    QString baseFolder() const;
    // First candidate "<base>.<extension>" that does not exist in folder; empty when all exist.
    QString freeFileName(const QString &folder, const QString &extension) const;
    // The base folder itself when every candidate exists there; empty without base folder.
    QString suggestedPath(const QString &extension) const;

private:
    QString mProjectFile;
    QStringList mInputPaths;
    QString mFallbackFolder;
    QString mSingleInputFolderName;
    QString mCommonParentFolder;
};
