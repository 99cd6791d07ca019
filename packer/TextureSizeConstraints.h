#pragma once
// The size rules of a packing run applied to one sheet size: fixed sides, maximum size, size
// constraint, force squared, base factor and the data format's size multiple. Growing gives
// the smallest size that obeys them, shrinking the largest. A fixed side never moves: a rule
// that would move it is a conflict, reported with the rule's own text.

#include <QSize>
#include <QString>

class AlgorithmParameter;

// Throws Error when the size exceeds the maximum in a free direction or a rule conflicts
// with a fixed side.
QSize validateTextureSizeConstraints(const QSize &size, const AlgorithmParameter &parameter);

// QSize(0, 0) when a side falls to 0 or below. Ignores the maximum size. Throws Error when a
// rule conflicts with a fixed side.
QSize validateFixedTextureSize(const QSize &size, const AlgorithmParameter &parameter);

// Throw Error(message) when the fixed width (height) is set and differs from value.
void checkFixedWidth(int value, const AlgorithmParameter &parameter, const QString &message);
void checkFixedHeight(int value, const AlgorithmParameter &parameter, const QString &message);
