#pragma once
// .basis files, the native files of Basis Universal, encoded and transcoded by its own
// executable (BasisUniversalTool). Without it, both directions fail with an Error that names the
// missing encoder.

#include "qrv_tools/lib_imageio/ImageLoaderPlugin.h"

#include <QCoreApplication>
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
    Q_DECLARE_TR_FUNCTIONS(BasisFileReader)
public:
    QImage read(const QString &fileName, const QString &key, ReadInfo *info) const;
};

} // namespace QtUniversalImageLoader
