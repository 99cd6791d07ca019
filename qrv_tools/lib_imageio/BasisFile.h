#pragma once
// .basis files, the native files of Basis Universal. Its encoder and transcoder are not part of
// this build yet: both directions fail with an Error that says so.

#include "qrv_tools/lib_imageio/ImageLoaderPlugin.h"

#include <QImage>
#include <QString>

namespace QtUniversalImageLoader {

class BasisFileWriter
{
public:
    void write(const QString &fileName, const QImage &image, const QString &format,
               const WriteOptions &options) const;
};

class BasisFileReader
{
public:
    QImage read(const QString &fileName, const QString &key, ReadInfo *info) const;
};

} // namespace QtUniversalImageLoader
