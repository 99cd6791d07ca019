#pragma once
// The image format that a file's first bytes name, as Qt's image reader calls it. Told the format,
// Qt's reader asks only that format's decoder; without it, it asks every image plug-in in turn to
// look at the bytes, text-reading ones included, for each image it reads.

#include <QByteArrayView>

namespace QtUniversalImageLoader {

// Qt's name of the format whose signature data starts with ("png", "jpeg", "tiff", ...), a static
// text; null when the bytes name none (the text formats among them: SVG, XPM, XBM).
const char *formatOfSignature(QByteArrayView data);

} // namespace QtUniversalImageLoader
