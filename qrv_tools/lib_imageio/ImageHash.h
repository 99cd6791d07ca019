#pragma once
// Cheap fingerprint for the alias pre-check: only 100 pixels along a diagonal walk are read,
// so equal hashes say nothing on their own; the alias search compares sizes and pixels after.

#include <QImage>

// 0 for an image without pixels, never 0 otherwise.
quint32 quickImageHash(const QImage &image);
