#pragma once
// What a sheet image is painted from: its size, background and placed sprite images. Filled
// from a packed sheet (each placed sprite's position and rotated prepared image).

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>

class PackedTexture;

struct PlacedSpriteImage
{
    // Top-left corner of the trimmed, extruded and rotated image in the sheet.
    QPoint position;
    QImage image;
};

struct SheetContent
{
    QSize size;
    QRgb backgroundColor = 0;
    // Placed sprites without aliases, in placement order.
    QList<PlacedSpriteImage> sprites;
};

// The placed sprites of a packed sheet (without aliases) with their rotated images.
SheetContent sheetContentOf(const PackedTexture &texture);
