#pragma once
// The one seam between the Qt polygon types and the clipping library: conversions at a given
// scale (10000 path units to a pixel for shapes), path measurements and transforms, the few
// Boolean and offset operations the system needs, and the Minkowski helpers of the legacy
// packer. Every call into the clipping library goes through here. Booleans keep collinear
// points. Paths are closed; the first point is not repeated at the end. Outer boundaries have
// positive area and holes negative, the same sign as polygonDoubledArea.

#include "polygon/PolygonWithHoles.h"
#include "polygon/SpritePolygons.h"

#include <polyclipping/clipper.hpp>

#include <QList>
#include <QPolygon>
#include <QRect>
#include <QSize>

using Point64 = ClipperLib::IntPoint;
using Path64 = ClipperLib::Path;
using Paths64 = ClipperLib::Paths;
using PolyTree64 = ClipperLib::PolyTree;
using PolyPath64 = ClipperLib::PolyNode;

enum class FillRule { EvenOdd, NonZero, Positive, Negative };
enum class JoinType { Square, Round, Miter };

inline constexpr int kPathUnitsPerPixel = 10000;

// Conversions. Scaling down rounds half away from zero.
void polygonToPath(const QPolygon &polygon, Path64 &out, int scale);
void polygonsToPaths(const QList<QPolygon> &polygons, Paths64 &out, int scale);
QPolygon pathToPolygon(const Path64 &path, int scale);
QList<QPolygon> pathsToPolygons(const Paths64 &paths, int scale);
void polygonWithHolesToPaths(const PolygonWithHoles &polygon, Paths64 &outlines, Paths64 &holes);
void spritePolygonsToPaths(const SpritePolygons &polygons, Paths64 &outlines, Paths64 &holes);
// Islands inside a hole come before the outer boundary that holds the hole.
QList<PolygonWithHoles> polyTreeToPolygonsWithHoles(const PolyPath64 &node, const QSize &size);
// The rectangle (x, y, width, height) in pixels, as a path in path units.
void rectanglePath(Path64 &out, int x, int y, int width, int height);

// Measurements in pixels.
double pathArea(const Path64 &path);
QRect pathBoundingRect(const Path64 &path);
QRect pathsBoundingRect(const Paths64 &paths);
double pathsArea(const Paths64 &paths);
double overlapArea(const Paths64 &a, const Paths64 &b);
bool pathsOverlap(const Paths64 &a, const Paths64 &b);

// Transforms.
void translatePaths(Paths64 &paths, const Point64 &offset);
void snapPathsToPixels(Paths64 &paths);
void rotatePaths(const Paths64 &in, int angle, Paths64 &out);
QRect rotateRect(const QRect &rect, int angle);
QRect rotateRectExact(const QRect &rect, int angle);

// Boolean operations and offsets; the result may be one of the inputs. Offsets take the
// delta in pixels. Errors of the clipping library (coordinates out of its range) pass on.
// The clipping library catches every exception inside a Boolean operation, a failed
// allocation included, and only leaves the result empty; the operations that tell return
// false then.
void differencePositive(const Paths64 &subjects, const Paths64 &clips, Paths64 &result);
void differencePositive(const Paths64 &subjects, const Paths64 &clips, PolyTree64 &result);
bool intersectPositive(const Paths64 &subjects, const Paths64 &clips, Paths64 &result);
void unionInPlace(Paths64 &paths, FillRule fillRule);
// Union of subjects only, into a tree of outlines, holes and islands.
bool unionToTree(const Paths64 &paths, FillRule fillRule, PolyTree64 &result);
bool intersectToPaths(const Paths64 &subjects, const Paths64 &clips, FillRule fillRule, Paths64 &result);
void offsetPaths(const Paths64 &in, Paths64 &out, int delta, JoinType joinType, double miterLimit);
void offsetPaths(const Paths64 &in, Paths64 &out, double delta, JoinType joinType, double miterLimit);
// Morphological closing: offset outward by distance pixels and back (square joins, miter
// limit 2), collinear points dropped. Unlike offsetPaths it runs for distance 0 as well,
// which unites the rings.
void closingOffset(const Paths64 &in, Paths64 &out, int distance);

// Minkowski helpers of the legacy packer.
// The closed Minkowski difference path − pattern, united with fill rule NonZero; mode 1 lets
// large inputs unite their pieces on the global thread pool.
Paths64 minkowskiDiffParallel(const Path64 &pattern, const Path64 &path, int mode);
void reversedNegativePaths(const Paths64 &in, Paths64 &out);
void appendMinkowskiDiffs(const Paths64 &pattern, const Path64 &path, Paths64 &out);
void intersectMinkowskiHoles(const Paths64 &pattern, const Path64 &path, Paths64 &out);
