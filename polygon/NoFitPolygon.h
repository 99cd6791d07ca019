#pragma once
// No-fit polygons of the legacy polygon packer: the Minkowski difference of a fixed path and a
// moving path, built from the quadrilaterals between their consecutive points, merged chunk by
// chunk (edge cancellation, then a union) and united at the end. Large inputs merge their
// chunks on the global thread pool.

#include "polygon/ClipperInterop.h"

#include <QList>
#include <QPolygon>

namespace NoFitPolygon {

inline constexpr int kChunkSize = 128;
// Fewer chunks are always merged in the calling thread.
inline constexpr int kParallelChunks = 4;

// Consecutive runs of chunkSize paths, the last holding the remainder.
QList<Paths64> splitIntoChunks(const Paths64 &paths, int chunkSize);
// Replaces the chunk by the union of its quadrilaterals.
void mergeChunk(Paths64 &chunk);
// One positively wound polygon per path of non-zero area, coordinates cut to 32 bits.
QList<QPolygon> pathsToPolygons(const Paths64 &paths);

} // namespace NoFitPolygon

// path − pattern, united with fill rule NonZero: outer boundaries positive, holes negative.
// The result does not depend on parallel.
Paths64 parallelMinkowskiDiff(const Path64 &pattern, const Path64 &path, bool parallel);
