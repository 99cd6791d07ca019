#pragma once
// The sheet sizes the size search tries: every pair of widths and heights that double from
// the minimum to the maximum, shrunk to the size rules, that offers at least the area the
// sprites need. Keyed by area so the search can take the smallest areas first.

#include <QList>
#include <QSize>

#include <map>

class AlgorithmParameter;

// Sizes by area (width times height, capped at the largest int; 0 for an invalid size),
// smallest area first; the sizes of one area in the order they were found. A standard map:
// the size search runs on worker threads, and Qt's hash grows inside functions that may not
// throw.
using CandidateSheetSizes = std::map<int, QList<QSize>>;

// Never empty: when no size offers enough area, the maximum shrunk to the rules. Throws what
// validateFixedTextureSize throws.
CandidateSheetSizes candidateSheetSizes(const AlgorithmParameter &parameter);

// The largest padded sprite area among the sprites whose padded sides are both below limit's.
quint64 largestFittingSpriteArea(const AlgorithmParameter &parameter, const QSize &limit);
qint64 totalSpriteArea(const AlgorithmParameter &parameter);
// minimum, twice that, ... while below maximum, then maximum.
QList<int> dimensionSteps(int minimum, int maximum);
// The area a sheet offers to padded sprites: each padded sprite carries its padding on the
// right and bottom, which may lie in the border of the last column and row.
qint64 usableArea(const QSize &size, const AlgorithmParameter &parameter);
