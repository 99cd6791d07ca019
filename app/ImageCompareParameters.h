#pragma once
// What the image-comparison run mode compares and how tolerant it is.

#include <QString>
#include <QStringList>

struct ImageCompareParameters
{
    qint32 maxDistance = 1; // largest tolerated difference per colour channel
    QString diffFile;       // picture of the differences; empty for none
    bool premultiply = false;
    bool ignoreTransparentPixels = false;
    QStringList files;
};
