/*
 * Registers the PowerVR-family containers and routes each call to a format-specific reader or
 * writer. Writes pick ASTC or Basis by the format string and send every other format, including
 * the zipped PVR variants and DDS, to PvrTexLibWriter. Reads choose by the file name's ending
 * instead.
 */
#include "qrv_tools/lib_imageio/PVRLoaderPlugin.h"

#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/lib_imageio/AstcFile.h"
#include "qrv_tools/lib_imageio/BasisFile.h"
#include "qrv_tools/lib_imageio/PvrTexLibContainers.h"

namespace QtUniversalImageLoader {

PVRLoaderPlugin::PVRLoaderPlugin(ImageLoader *registry)
    : ImageLoaderPlugin(registry,
                        OutOfMemorySafe::listOf({QStringLiteral("pvr"), QStringLiteral("pvr.ccz"), QStringLiteral("pvr.gz"),
                                                 QStringLiteral("pvrtc"), QStringLiteral("dds"), QStringLiteral("basis"),
                                                 QStringLiteral("astc")}),
                        QStringLiteral("PVR"))
{
}

void PVRLoaderPlugin::write(const QString &fileName, const QImage &image, const QString &format,
                            const WriteOptions &options) const
{
    // Both comparisons ignore case, so "ASTC" and "Basis" reach their own writers.
    if (format.compare(QLatin1String("astc"), Qt::CaseInsensitive) == 0)
        AstcFileWriter().write(fileName, image, format, options);
    else if (format.compare(QLatin1String("basis"), Qt::CaseInsensitive) == 0)
        BasisFileWriter().write(fileName, image, format, options);
    else
        PvrTexLibWriter().write(fileName, image, format, options);
}

QImage PVRLoaderPlugin::read(const QString &fileName, const QString &key, ReadInfo *info) const
{
    // Reading ignores key and looks only at the file name, case-insensitively; everything else,
    // pvrtc and dds included, goes to PvrTexLibReader.
    if (fileName.endsWith(QLatin1String(".astc"), Qt::CaseInsensitive))
        return AstcFileReader().read(fileName, key, info);
    if (fileName.endsWith(QLatin1String(".basis"), Qt::CaseInsensitive))
        return BasisFileReader().read(fileName, key, info);
    return PvrTexLibReader().read(fileName, key, info);
}

bool PVRLoaderPlugin::canWriteSuffix(const QString &suffix) const
{
    // pvrtc is listed as a suffix but refused for writing; this comparison is case-sensitive.
    return suffix != QLatin1String("pvrtc");
}

QMap<QString, QString> PVRLoaderPlugin::formats() const
{
    // pvr and pvrtc share one description; each zipped variant has its own.
    return {{QStringLiteral("pvr"), QStringLiteral("PowerVR image format")},
            {QStringLiteral("pvrtc"), QStringLiteral("PowerVR image format")},
            {QStringLiteral("pvr.ccz"), QStringLiteral("PowerVR image format (zlib)")},
            {QStringLiteral("pvr.gz"), QStringLiteral("PowerVR image format (gz)")},
            {QStringLiteral("dds"), QStringLiteral("DirectDraw Surface")},
            {QStringLiteral("astc"), QStringLiteral("Adaptive Scalable Texture Compression")},
            {QStringLiteral("basis"), QStringLiteral("Basis Universal Texture")}};
}

} // namespace QtUniversalImageLoader
