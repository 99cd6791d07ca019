#pragma once
// Nine-patch images: a ".9" before the image suffix and a one-pixel frame whose black marks
// give the stretchable centre (top row, left column) and the content area (bottom row,
// right column).

#include <QImage>
#include <QRect>
#include <QString>

struct NinePatch
{
    QImage image;       // without the frame
    QRect stretchRect;  // in frameless coordinates
    QRect paddingRect;
};

// A null or too small image is never a nine-patch.
bool isNinePatch(const QString &spriteName, const QImage &image);
NinePatch decodeNinePatch(const QImage &image);
// Drops the last ".9" wherever it stands: button.9.png becomes button.png.
QString nameWithoutNinePatchSuffix(const QString &name);
