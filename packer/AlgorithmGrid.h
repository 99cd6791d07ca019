#pragma once
// Places every sprite into an equal cell of a regular grid; the largest sprite decides the
// cell size. A sheet's cells fill row by row in natural name order, so one row is a strip.
// The last sheet gets the smallest size that holds its cells.

#include "packer/Algorithm.h"
#include "packer/AlgorithmParameter.h"

#include <QCoreApplication>
#include <QSize>

class AlgorithmGrid : public Algorithm
{
    Q_DECLARE_TR_FUNCTIONS(AlgorithmGrid)
public:
    AlgorithmGrid();

    PackedResult pack(IAbortCheck *abortCheck, const AlgorithmParameter &parameter,
                      ILogListener *listener) const override;
};

// The state of one grid packing.
class GridPacker
{
public:
    GridPacker(const AlgorithmParameter &parameter, const QSize &cellSize);

    PackedResult pack() const;
    // The smallest valid sheet for n cells, or the trial size when none is smaller.
    QSize bestSheetSize(int cellCount) const;
    QSize cellSize() const { return mCellSize; }

private:
    QSize sheetSizeFor(int columns, int rows) const;

    AlgorithmParameter mParameter;
    QSize mCellSize;
};

// The largest padded sprite size, at least 1 x 1.
GridPacker maxSpriteCellSize(const AlgorithmParameter &parameter);
