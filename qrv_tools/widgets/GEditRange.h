#pragma once
// Step tables of the number editors' sliders: the slider runs over a fixed number of steps and
// the table maps each step to a value, linear, centred (finer below the centre), segmented (a
// fine first part, a coarser second, the rest up to the maximum) or one step per doubling.
// Tables are computed in 64 bits, so any int span gives a non-decreasing table from the minimum
// to the maximum.

#include <QList>

class GIntEditRange
{
public:
    // 1 to 100, linear.
    GIntEditRange();
    GIntEditRange(int minimum, int maximum);
    GIntEditRange(int minimum, int centre, int maximum);
    // A rate is the rise of the value per percent of slider travel (at ratePercent 100); the
    // percents give the first two segments' share of the travel.
    GIntEditRange(int minimum, int maximum, int firstRate, int secondRate, int firstPercent, int secondPercent,
                  int ratePercent);
    // One step per doubling of the minimum up to the maximum. A minimum below 1, or above the
    // maximum, is refused: the range has no steps and the editors keep their previous range.
    static GIntEditRange powerOfTwo(int minimum, int maximum);

    int minimum() const { return mMinimum; }
    int maximum() const { return mMaximum; }
    int count() const { return mCount; }
    bool isEmpty() const { return mCount <= 0; }
    // step: 0 to count() - 1.
    int valueAt(int step) const { return mValues.at(step); }
    // The first step whose value is at least value; count() - 1 when none is.
    int stepForValue(int value) const;
    int clamp(int value) const;

private:
    int mMinimum = 1;
    int mMaximum = 100;
    int mCount = 10000;
    QList<int> mValues;
};

class GDoubleEditRange
{
public:
    GDoubleEditRange();
    GDoubleEditRange(double minimum, double maximum);
    GDoubleEditRange(double minimum, double centre, double maximum);
    GDoubleEditRange(double minimum, double maximum, double firstRate, double secondRate, int firstPercent,
                     int secondPercent, int ratePercent);

    double minimum() const { return mMinimum; }
    double maximum() const { return mMaximum; }
    int count() const { return mCount; }
    double valueAt(int step) const { return mValues.at(step); }
    int stepForValue(double value) const;
    double clamp(double value) const;

private:
    double mMinimum = 1.0;
    double mMaximum = 100.0;
    int mCount = 10000;
    QList<double> mValues;
};
