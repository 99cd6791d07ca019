/*
 * Builds the step tables behind the number editors' sliders and finds a value's step in them. Each
 * constructor fills mValues in order, computing int entries in 64 bits and clamping them through
 * editRangeEntry. stepForValue then binary-searches the table, so the table must be sorted
 * ascending. The segmented constructors and powerOfTwo reset mCount to the table's real length, so
 * count() and valueAt() match it.
 */
#include "qrv_tools/widgets/GEditRange.h"

#include <cmath>

#include <algorithm>
#include <limits>

namespace {

// Keeps a 64-bit table entry inside the range, so rates that overshoot cannot make the table fall.
int editRangeEntry(qint64 value, int minimum, int maximum)
{
    // std::clamp needs a low bound no higher than the high one, so with maximum below minimum
    // every entry becomes the minimum.
    return int(std::clamp<qint64>(value, minimum, std::max(minimum, maximum)));
}

// Needs values sorted ascending for lower_bound. Example: for {3, 6, 12}, 5 gives step 1 and 2
// gives step 0; 20 gives step 2 through the early return, and an empty table gives -1.
template <class T>
int editRangeStepFor(const QList<T> &values, T value)
{
    if (values.isEmpty())
        return -1;
    if (value >= values.last())
        return int(values.size() - 1);
    const auto it = std::lower_bound(values.cbegin(), values.cend(), value);
    return it == values.cend() ? int(values.size() - 1) : int(it - values.cbegin());
}

} // namespace

GIntEditRange::GIntEditRange() : GIntEditRange(1, 100) {}

GIntEditRange::GIntEditRange(int minimum, int maximum) : mMinimum(minimum), mMaximum(maximum)
{
    // With the 10000 default steps, entry i is minimum + span * i / 9999, truncated. So 1 to 100
    // gives 1 at step 0, 50 at step 5000 and exactly 100 at step 9999.
    const qint64 span = qint64(maximum) - minimum;
    mValues.reserve(mCount);
    for (int i = 0; i < mCount; ++i)
        mValues.append(editRangeEntry(minimum + span * i / (mCount - 1), minimum, maximum));
}

GIntEditRange::GIntEditRange(int minimum, int centre, int maximum) : mMinimum(minimum), mMaximum(maximum)
{
    // The first half ends exactly at centre (i = half - 1) and the second half starts there again
    // (j = 0), so centre appears twice in the table.
    const int half = mCount / 2;
    mValues.reserve(mCount);
    for (int i = 0; i < half; ++i)
        mValues.append(editRangeEntry(minimum + qint64(i) * (qint64(centre) - minimum) / (half - 1), minimum, maximum));
    for (int j = 0; j < mCount - half; ++j)
        mValues.append(editRangeEntry(centre + (qint64(maximum) - centre) * j / (half - 1), minimum, maximum));
}

GIntEditRange::GIntEditRange(int minimum, int maximum, int firstRate, int secondRate, int firstPercent,
                             int secondPercent, int ratePercent)
    : mMinimum(minimum), mMaximum(maximum)
{
    // Example: firstPercent 50, secondPercent 40, ratePercent 100, firstRate 1 and minimum 0 give
    // size1 5000, size2 4000, size3 1000 and rise1 50. The first segment then climbs by 1 every
    // 100 steps, from 0 to 49.
    const int size1 = mCount * firstPercent / 100;
    const int size2 = mCount * secondPercent / 100;
    const int size3 = mCount - size2 - size1;
    const qint64 rise1 = qint64(firstRate) * firstPercent * ratePercent / 100;
    const qint64 rise2 = qint64(secondRate) * secondPercent * ratePercent / 100;
    mValues.reserve(mCount);
    for (int i = 0; i < size1; ++i)
        mValues.append(editRangeEntry(minimum + i * rise1 / size1, minimum, maximum));
    // An empty first segment starts the second at the minimum.
    const qint64 start2 = size1 > 0 ? qint64(secondRate) + mValues.constLast() : qint64(minimum);
    // In that example, secondRate 5 starts the second segment at 54, which climbs by rise2 = 200
    // over 4000 steps to 253.
    for (int j = 0; j < size2; ++j)
        mValues.append(editRangeEntry(start2 + j * rise2 / size2, minimum, maximum));
    const qint64 last = mValues.isEmpty() ? qint64(minimum) : qint64(mValues.constLast());
    const qint64 span = qint64(maximum) - last;
    // With more than one step left, the first sits one gap above the previous end and the last
    // lands exactly on maximum. In the example, 253 and maximum 1000 give gap 0 and steps from 253
    // to 1000. Percents summing above 100 make size3 negative and add nothing.
    if (size3 == 1) {
        mValues.append(maximum);
    } else if (size3 > 1) {
        const qint64 gap = span / size3;
        const qint64 start3 = last + gap;
        const qint64 rise3 = span - gap;
        for (int k = 0; k < size3; ++k)
            mValues.append(editRangeEntry(start3 + k * rise3 / (size3 - 1), minimum, maximum));
    }
    mCount = int(mValues.size());
}

GIntEditRange GIntEditRange::powerOfTwo(int minimum, int maximum)
{
    GIntEditRange range;
    range.mMinimum = minimum;
    range.mMaximum = maximum;
    range.mValues.clear();
    if (minimum >= 1) {
        // Holding v in 64 bits lets doubling past the int limit end the loop instead of
        // overflowing. Minimum 3 and maximum 20 give 3, 6, 12.
        for (qint64 v = minimum; v <= maximum; v *= 2)
            range.mValues.append(int(v));
    }
    range.mCount = int(range.mValues.size());
    return range;
}

int GIntEditRange::stepForValue(int value) const
{
    return editRangeStepFor(mValues, value);
}

int GIntEditRange::clamp(int value) const
{
    if (value < mMinimum)
        return mMinimum;
    if (value > mMaximum)
        return mMaximum;
    return value;
}

GDoubleEditRange::GDoubleEditRange() : GDoubleEditRange(1.0, 100.0) {}

GDoubleEditRange::GDoubleEditRange(double minimum, double maximum) : mMinimum(minimum), mMaximum(maximum)
{
    mValues.reserve(mCount);
    // The whole double range overflows the span: blend the ends instead.
    const bool finiteSpan = std::isfinite(maximum - minimum);
    for (int i = 0; i < mCount; ++i) {
        // t runs from 0 at the first step to 1 at the last, so both forms run from minimum to
        // maximum.
        const double t = double(i) / (mCount - 1);
        mValues.append(finiteSpan ? (maximum - minimum) * i / (mCount - 1) + minimum
                                  : minimum * (1.0 - t) + maximum * t);
    }
}

GDoubleEditRange::GDoubleEditRange(double minimum, double centre, double maximum)
    : mMinimum(minimum), mMaximum(maximum)
{
    const int half = mCount / 2;
    mValues.reserve(mCount);
    for (int i = 0; i < half; ++i)
        mValues.append(minimum + i * (centre - minimum) / (half - 1));
    for (int j = 0; j < mCount - half; ++j)
        mValues.append(centre + (maximum - centre) * j / (half - 1));
}

GDoubleEditRange::GDoubleEditRange(double minimum, double maximum, double firstRate, double secondRate,
                                   int firstPercent, int secondPercent, int ratePercent)
    : mMinimum(minimum), mMaximum(maximum)
{
    const int size1 = mCount * firstPercent / 100;
    const int size2 = mCount * secondPercent / 100;
    const int size3 = mCount - size2 - size1;
    const double rise1 = firstRate * firstPercent * ratePercent / 100.0;
    const double rise2 = secondRate * secondPercent * ratePercent / 100.0;
    mValues.reserve(mCount);
    for (int i = 0; i < size1; ++i)
        mValues.append(minimum + i * rise1 / size1);
    // Unlike the int table, nothing is truncated: firstRate 1 over 50 percent rises evenly by 0.01
    // per step.
    const double start2 = size1 > 0 ? secondRate + mValues.constLast() : minimum;
    for (int j = 0; j < size2; ++j)
        mValues.append(start2 + j * rise2 / size2);
    const double last = mValues.isEmpty() ? minimum : mValues.constLast();
    const double span = maximum - last;
    if (size3 == 1) {
        mValues.append(maximum);
    } else if (size3 > 1) {
        const double gap = span / size3;
        const double start3 = last + gap;
        const double rise3 = span - gap;
        for (int k = 0; k < size3; ++k)
            mValues.append(start3 + k * rise3 / (size3 - 1));
    }
    mCount = int(mValues.size());
}

int GDoubleEditRange::stepForValue(double value) const
{
    return editRangeStepFor(mValues, value);
}

double GDoubleEditRange::clamp(double value) const
{
    if (value < mMinimum)
        return mMinimum;
    if (value > mMaximum)
        return mMaximum;
    return value;
}
