// Plain record of one data-file kind of a format.

#include "exporters/FileTypeInfo.h"

#include "qrv_tools/core/LogFormatting.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

FileTypeInfo::FileTypeInfo(const QString &name, const QString &displayName, const QString &extension,
                           const QString &description)
    : FileTypeInfo(name, displayName, OutOfMemorySafe::listOf({extension}), description)
{
}

FileTypeInfo::FileTypeInfo(const QString &name, const QString &displayName, const QStringList &extensions,
                           const QString &description)
    : mName(name), mDisplayName(displayName), mFileExtensions(extensions), mDescription(description)
{
}

QString FileTypeInfo::displayName() const { return toTrademarkSigns(mDisplayName); }

QString FileTypeInfo::description() const { return toTrademarkSigns(mDescription); }

FileTypeInfo *FileTypeInfo::setTemplateName(const QString &name)
{
    mTemplateName = name;
    return this;
}

FileTypeInfo *FileTypeInfo::setOptional(bool optional)
{
    mOptional = optional;
    return this;
}

FileTypeInfo *FileTypeInfo::setSeparateAutoSDFiles(int mode)
{
    mSeparateAutoSDFiles = mode;
    return this;
}

FileTypeInfo *FileTypeInfo::setHasSeparateMultiPackFiles(bool separate)
{
    mHasSeparateMultiPackFiles = separate;
    return this;
}
