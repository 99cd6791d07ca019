#pragma once
// Compares two image files for the console's "--image-fuzzy-compare": byte-identical,
// identical pixels, differences within a per-channel tolerance, or too different. Prints a
// report, can write a picture of the differences and returns the process exit code.

#include <QRgb>
#include <QString>

class IConsoleOutput;

struct PixelDifference
{
    qint32 x;
    qint32 y;
    QRgb pixelA; // as read, not premultiplied
    QRgb pixelB;
    qint32 distance;
};

class ImageDiff
{
public:
    explicit ImageDiff(IConsoleOutput *console) : mConsole(console) {}
    virtual ~ImageDiff() = default;

    // diffFile: null for no picture. maxDistance: largest channel distance still accepted.
    // Returns 0 (equal or acceptable) or 10; throws Error when a file cannot be read.
    int compare(const QString &fileA, const QString &fileB, const QString &diffFile, qint32 maxDistance,
                bool premultiply, bool ignoreTransparentPixels);

private:
    IConsoleOutput *mConsole; // borrowed
};
