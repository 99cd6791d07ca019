#pragma once
// Area-averaging resampler of the Smooth scale mode. An axis that shrinks averages the source
// pixels each target pixel covers (box filter, fractional edge weights); an axis that grows
// interpolates linearly between two neighbours. Averaging runs on premultiplied pixels, so
// transparent pixels lend no colour to their neighbours; the arithmetic is integer fixed point,
// so one input always gives the same bits.

#include <QImage>

#include <memory>

// Tables for one source image and one target size; they point into that call's premultiplied
// source, so they are never reused for another image.
struct ScaleTables
{
    std::unique_ptr<int[]> columnSources;           // first contributing source column per target column
    std::unique_ptr<const quint32 *[]> rowSources;  // start of first contributing source row per target row
    std::unique_ptr<int[]> columnWeights;           // per target column, see weights form below
    std::unique_ptr<int[]> rowWeights;              // per target row
    // Bit 0: the width grows (or stays); bit 1: the height grows (or stays). A grown axis holds
    // in its weights the share (1/256) of the next pixel; a shrunk axis holds firstWeight in
    // the low and unitWeight in the high 16 bits, in units of 1/16384.
    int enlargeMask = 0;
    int sourceHeight = 0;
    int sourceWidth = 0;
};

class SmoothScaler
{
public:
    SmoothScaler();
    ~SmoothScaler();
    SmoothScaler(const SmoothScaler &) = delete;
    SmoothScaler &operator=(const SmoothScaler &) = delete;

    // Resamples to exactly width × height and returns Format_ARGB32. A null source or a size
    // below 1 gives a null image; the same size (or an empty source) returns the source as it
    // is. Throws Error when the working images cannot be allocated.
    QImage scaleImageSmooth(QImage source, int width, int height);

private:
    std::unique_ptr<ScaleTables> mTables;
};
