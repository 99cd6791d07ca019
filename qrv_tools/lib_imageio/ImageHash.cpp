#include "qrv_tools/lib_imageio/ImageHash.h"

quint32 quickImageHash(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    if (w == 0 || h == 0)
        return 0;
    quint32 hash = 0;
    for (int i = 0; i < 100; ++i)
        hash = quint32(image.pixel(i % w, i % h)) ^ ((hash << 4) | (hash >> 28));
    return hash ? hash : 1;
}
