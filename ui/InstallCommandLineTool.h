#pragma once
// Tells the user how to reach the console program from a terminal. Installs nothing.

#include <QDialog>
#include <QString>

class QTextEdit;

class InstallCommandLineTool : public QDialog
{
    Q_OBJECT
public:
    InstallCommandLineTool();
    ~InstallCommandLineTool() override;

    // The shell line that puts `folder` first on the search path, quoted so that blanks,
    // quotes, "$" and the like in the folder name stay literal.
    static QString pathCommand(const QString &folder);
    static QString richText(const QString &folder);
    QTextEdit *textEdit() const { return mTextEdit; }

private:
    QTextEdit *mTextEdit = nullptr;
};
