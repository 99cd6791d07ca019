#pragma once
// Plug-in for the GPU texture files that are not KTX: PVR (plain, gzip, zlib with optional
// content protection), DDS, ASTC and Basis. It only dispatches to the container readers and
// writers.

#include "qrv_tools/lib_imageio/ImageLoaderPlugin.h"

namespace QtUniversalImageLoader {

class PVRLoaderPlugin : public ImageLoaderPlugin
{
public:
    explicit PVRLoaderPlugin(ImageLoader *registry);

    void write(const QString &fileName, const QImage &image, const QString &format,
               const WriteOptions &options) const override;
    QImage read(const QString &fileName, const QString &key, ReadInfo *info) const override;
    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }
    // "pvrtc" names files that we read but have no writer for.
    bool canWriteSuffix(const QString &suffix) const override;
    QMap<QString, QString> formats() const override;
};

} // namespace QtUniversalImageLoader
