// Suffix tests on sprite names against the readable image formats.

#include "sprites/ImageFileSuffix.h"

#include "qrv_tools/lib_imageio/ImageLoader.h"

QStringList supportedImageSuffixes()
{
    return QtUniversalImageLoader::ImageLoader::instance()->supportedFormats();
}

QString imageFileSuffix(const QString &fileName, const QStringList &suffixes)
{
    for (const QString &suffix : suffixes) {
        const qsizetype n = suffix.size();
        if (fileName.size() <= n || fileName.at(fileName.size() - n - 1) != QLatin1Char('.'))
            continue;
        const QStringView tail = QStringView(fileName).right(n);
        if (tail.compare(suffix, Qt::CaseInsensitive) == 0)
            return tail.toString();
    }
    return QString();
}

QString imageFileSuffix(const QString &fileName)
{
    return imageFileSuffix(fileName, supportedImageSuffixes());
}

QString removeImageFileSuffix(const QString &fileName, const QStringList &suffixes)
{
    const QString suffix = imageFileSuffix(fileName, suffixes);
    if (suffix.isEmpty())
        return fileName;
    return fileName.left(fileName.size() - suffix.size() - 1);
}

QString removeImageFileSuffix(const QString &fileName)
{
    return removeImageFileSuffix(fileName, supportedImageSuffixes());
}
