#pragma once
// Growing a sheet size to the smallest one that obeys the size rules of a packing run:
// fixed sides, maximum size, size constraint, force squared, base factor and the data
// format's size multiple. A fixed side never moves: a rule that would move it is a conflict.

#include <QSize>
#include <QString>

class AlgorithmParameter;

// Throws Error when the size exceeds the maximum in a free direction or a rule conflicts
// with a fixed side.
QSize validateTextureSizeConstraints(const QSize &size, const AlgorithmParameter &parameter);

// Throw Error(message) when the fixed width (height) is set and differs from value.
void checkFixedWidth(int value, const AlgorithmParameter &parameter, const QString &message);
void checkFixedHeight(int value, const AlgorithmParameter &parameter, const QString &message);
