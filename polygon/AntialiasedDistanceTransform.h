#pragma once
// Anti-aliased Euclidean distance transform: for every pixel of a coverage image (0 empty,
// 1 covered, fractions on anti-aliased edges) the distance from its centre to the nearest edge
// of the covered area and the offset to the pixel that holds that edge. Distances spread by
// neighbour offsets in whole-image sweeps, refined by the edge pixel's coverage and gradient,
// which is far cheaper than a search per pixel and sub-pixel exact on smooth edges.
//
// All buffers are width × height values in rows (index y · width + x), owned by the caller.

#include <QList>
#include <QtGlobal>

// Distance given for pixels that no covered pixel reaches.
inline constexpr double kNoEdgeDistance = 1000000.0;

// Writes the normalised coverage gradient into gx and gy for every inner pixel whose coverage
// lies strictly between 0 and 1; border pixels and pixels of coverage 0 or 1 keep what the
// caller put there (normally zero).
void computeGradient(const double *coverage, int width, int height, double *gx, double *gy);

// Distance from a pixel centre to the edge inside a pixel of coverage a whose edge direction
// is (gx, gy); negative inside the covered part.
double edgeDistance(double gx, double gy, double a);

// Candidate distance of the pixel at offset (dx, dy) from the edge pixel that the neighbour at
// index c points to with its own offset (cdx, cdy).
double neighbourDistance(const double *coverage, const double *gx, const double *gy, int width,
                         int c, int cdx, int cdy, int dx, int dy);

// Fills dist (0 inside, kNoEdgeDistance where nothing is covered) and the offsets (distX,
// distY): the nearest edge pixel of (x, y) lies at (x − distX, y − distY). Offsets are 32-bit:
// 16-bit ones would wrap on images wider or taller than 32767 pixels and point elsewhere.
void antialiasedDistanceTransform(const double *coverage, const double *gx, const double *gy,
                                  int width, int height, qint32 *distX, qint32 *distY,
                                  double *dist);

// The distance of every pixel to the covered area (0 inside it), for growing and shrinking a
// mask. Allocates its own work buffers; throws OutOfMemoryError when they cannot be had.
QList<double> distanceField(const QList<double> &coverage, int width, int height);
