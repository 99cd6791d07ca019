#include "sprites/ImageLoadError.h"

#include <QCoreApplication>

ImageLoadError ImageLoadError::of(const QString &file, const QString &message)
{
    // The readers that have nothing more specific to say, each with its own translation.
    static const char *const contexts[] = {"QCoreApplication", "QtFallbackLoaderPlugin", "PSDLoaderPlugin"};
    bool plain = false;
    for (const char *context : contexts)
        plain = plain || message == QCoreApplication::translate(context, "Failed to load image: %1").arg(file);
    return {file, message, plain};
}
