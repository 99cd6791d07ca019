#pragma once
// What the pixel polygon packer is told by the sheet packer that owns it: a plain options
// record and the sheet size rules, which must be safe to ask from many trial threads at once.

#include <QSize>

namespace PolygonPro {

struct PackerOptions
{
    int shapePadding = 0;
    int borderPadding = 0;
    int gridSize = 1;
    bool allowRotation = false;
    int counterClockwise = 0;
    bool allQuarterTurns = false;
    bool stopAtFirstMiss = false;
    QSize fixedSize;
    qint64 memoryBudget = 0;
};

class ISheetSizeConstraints
{
public:
    virtual ~ISheetSizeConstraints() = default;
    // The smallest allowed sheet for a used size (border padding included); throws Error
    // when no sheet satisfies the rules.
    virtual QSize adjustSize(QSize size, QSize requestedSheetSize) const = 0;
};

} // namespace PolygonPro
