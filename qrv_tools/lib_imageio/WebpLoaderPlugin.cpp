#include "qrv_tools/lib_imageio/WebpLoaderPlugin.h"

#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/lib_imageio/WebpCodec.h"

namespace QtUniversalImageLoader {

WebpLoaderPlugin::WebpLoaderPlugin(ImageLoader *registry)
    : ImageLoaderPlugin(registry, OutOfMemorySafe::listOf({QStringLiteral("webp")}), QStringLiteral("WEBP"))
{
}

void WebpLoaderPlugin::write(const QString &fileName, const QImage &image, const QString &,
                             const WriteOptions &options) const
{
    writeWebp(fileName, image, options.quality);
}

QImage WebpLoaderPlugin::read(const QString &fileName, const QString &, ReadInfo *info) const
{
    if (info)
        info->format = QStringLiteral("webp");
    return readWebp(fileName);
}

QMap<QString, QString> WebpLoaderPlugin::formats() const
{
    return {{QStringLiteral("webp"), QStringLiteral("WebP format")}};
}

} // namespace QtUniversalImageLoader
