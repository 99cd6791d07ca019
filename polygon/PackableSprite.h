#pragma once
// A sprite in the form the pixel polygon packer places: its polygon shapes rasterised to one
// cell per pixel (extrusion included), dilated by the shape padding, plus the tables the
// placement search reads for every test: spans longest first, per-row longest spans, spans
// of 8- and 64-row bands and the contact halo. Built once per sprite and run, read by every
// trial at once. Only plain rectangles get a turned orientation.

#include "polygon/SheetGrid.h"

#include <QList>
#include <QPoint>
#include <QRect>

#include <vector>

class PolySprite;
class PolygonWithHoles;

namespace PolygonPro {

// The cells that touch a padded raster along an edge, in a frame one cell wider on each side.
struct ShapeSpanTables
{
    BitGrid halo;
    BitGrid haloFromColumnZero;
    std::vector<int> haloCellsPerRow;
    std::vector<int> haloLeftColumn;
};

class OrientedShape
{
public:
    OrientedShape(const BitGrid &raster, int padding, int rotation);

    int rotation = 0;
    int padding = 0;
    BitGrid shape;
    BitGrid paddedShape;
    ShapeSpanTables halo;
    quint64 hash = 0;
    std::vector<Span> spans;
    std::vector<int> longestSpanPerRow;
    std::vector<int> rowOrder;
    // [0]: bands of 8 rows, [1]: bands of 64 rows; one span list per phase.
    std::vector<std::vector<Span>> blockSpans[2];
};

// A raster with the absolute position of its cell (0, 0).
struct PlacedRaster
{
    BitGrid raster;
    QPoint origin;
};

// Even-odd fill on pixel centres plus every pixel an oblique edge passes through.
PlacedRaster rasterizeShapes(const QList<PolygonWithHoles> &shapes);
PlacedRaster extrudeRaster(const PlacedRaster &raster, int extrude, const QRect &frame);
// Grows the set cells by r in every direction, diagonals included.
BitGrid dilateSquare(const BitGrid &raster, int r);
BitGrid rotateQuarter(const BitGrid &raster);

class PackableSprite
{
public:
    // shapePadding >= 0; counterClockwise turns by 270 degrees instead of 90.
    PackableSprite(const PolySprite *sprite, int shapePadding, bool allowRotation, bool counterClockwise);

    const PolySprite *sprite = nullptr;
    std::vector<OrientedShape> orientations;
    std::vector<QPoint> frameOffsets;
    std::vector<QPoint> originOffsets;
    int pixelCount = 0;

    bool isEmpty() const { return orientations.empty(); }
    // Of orientation 0; only for a sprite with orientations.
    int width() const { return orientations.front().shape.width(); }
    int height() const { return orientations.front().shape.height(); }
    int tallestPaddedHeight() const;
    int widestPaddedWidth() const;
    int longestSpan() const;
};

// The widest of the sprites' narrowest orientations: no sheet narrower holds them all.
int minimumSheetWidth(const std::vector<const PackableSprite *> &sprites);
int tallestPaddedShape(const std::vector<const PackableSprite *> &sprites);

} // namespace PolygonPro
