#pragma once
// One kind of data file that a format writes ("data", "header", ...). Its name keys the
// project's stored output file name of that kind; the setters chain so a description's
// constructor can build a kind in one expression before handing it over.

#include <QString>
#include <QStringList>

class FileTypeInfo
{
public:
    // Which scaling variants get a file of this kind.
    enum SeparateAutoSD { AllVariants = 0, FirstVariant = 1, LastVariant = 2 };

    FileTypeInfo(const QString &name, const QString &displayName, const QString &extension,
                 const QString &description);
    FileTypeInfo(const QString &name, const QString &displayName, const QStringList &extensions,
                 const QString &description);

    const QString &name() const { return mName; }
    const QStringList &fileExtensions() const { return mFileExtensions; }
    const QString &templateName() const { return mTemplateName; }
    bool isOptional() const { return mOptional; }
    int separateAutoSDFiles() const { return mSeparateAutoSDFiles; }
    bool hasSeparateMultiPackFiles() const { return mHasSeparateMultiPackFiles; }

    const QString &plainDisplayName() const { return mDisplayName; }
    const QString &plainDescription() const { return mDescription; }
    QString displayName() const;
    QString description() const;

    FileTypeInfo *setTemplateName(const QString &name);
    FileTypeInfo *setOptional(bool optional);
    FileTypeInfo *setSeparateAutoSDFiles(int mode);
    FileTypeInfo *setHasSeparateMultiPackFiles(bool separate);

private:
    QString mName;
    QString mDisplayName;
    QStringList mFileExtensions;
    QString mDescription;
    QString mTemplateName;
    bool mOptional = false;
    int mSeparateAutoSDFiles = AllVariants;
    bool mHasSeparateMultiPackFiles = true;
};
