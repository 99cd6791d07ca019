#include "qrv_tools/lib_imageio/ImageExtrude.h"

#include "qrv_tools/lib_imageio/ImageCopy.h"
#include "qrv_tools/lib_imageio/ImageCreation.h"

#include <algorithm>
#include <cstring>

QImage extrudeImage(QImage image, int amount, QRect trimRect)
{
    if (amount <= 0)
        return image;
    const int w = image.width();
    const int h = image.height();
    const bool all = trimRect.isNull();
    const bool top = all || trimRect.y() == 0;
    const bool left = all || trimRect.x() == 0;
    const bool right = all || trimRect.x() + trimRect.width() == w;
    const bool bottom = all || trimRect.y() + trimRect.height() == h;

    const int a = amount;
    QImage result = newTransparentImage(w + 2 * a, h + 2 * a);
    copyImageRect(result, image, a, a, 0, 0);
    if (w == 0 || h == 0)
        return result;

    const qsizetype rowBytes = qsizetype(result.width()) * 4;
    for (int j = 0; j < a; ++j) {
        if (top)
            std::memcpy(result.scanLine(j), result.constScanLine(a), rowBytes);
        if (bottom)
            std::memcpy(result.scanLine(h + 2 * a - 1 - j), result.constScanLine(a + h - 1), rowBytes);
    }
    // Rows first, then columns: corner blocks so inherit the corner only when both sides repeat.
    if (left || right) {
        for (int i = 0; i < result.height(); ++i) {
            quint32 *line = reinterpret_cast<quint32 *>(result.scanLine(i));
            if (left)
                std::fill(line, line + a, line[a]);
            if (right)
                std::fill(line + a + w, line + w + 2 * a, line[a + w - 1]);
        }
    }
    return result;
}
