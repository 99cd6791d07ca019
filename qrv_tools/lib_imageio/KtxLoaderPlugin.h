#pragma once
// Plug-in for the Khronos texture containers: KTX (version 1), KTX2 and zipped KTX (a gzip file
// around a length prefix and a KTX version 1 file). Formats that the KTX wrapper builds go
// through GKtxTexture, the others through the PowerVR layer; reading falls back the same way.

#include "qrv_tools/lib_imageio/ImageLoaderPlugin.h"

#include <QByteArray>
#include <QCoreApplication>

namespace QtUniversalImageLoader {

class KtxWriter
{
public:
    void write(const QString &fileName, const QImage &image, const QString &format,
               const WriteOptions &options) const;
    // The whole container file in memory.
    QByteArray encode(const QImage &image, const QString &format, const WriteOptions &options) const;
};

class KtxReader
{
    Q_DECLARE_TR_FUNCTIONS(KtxReader)
public:
    QImage read(const QString &fileName, const QString &key, ReadInfo *info) const;
    QImage readKtx(const QString &fileName) const;
    QImage readZktx(const QString &fileName) const;
    QByteArray readGzip(const QString &fileName) const;
};

class KtxLoaderPlugin : public ImageLoaderPlugin
{
public:
    explicit KtxLoaderPlugin(ImageLoader *registry);

    void write(const QString &fileName, const QImage &image, const QString &format,
               const WriteOptions &options) const override;
    QImage read(const QString &fileName, const QString &key, ReadInfo *info) const override;
    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }
    QMap<QString, QString> formats() const override;

    void writeZktx(const QString &fileName, const QImage &image, const WriteOptions &options) const;
};

} // namespace QtUniversalImageLoader
