#pragma once
// Hashes of sprite shapes for the layout cache: they cover each shape's size and every point
// in order, not its stored area and not which points form the outline and which a hole.
// Values are the same in every run, so they may be compared across jobs.

#include "polygon/PolygonWithHoles.h"

#include <QList>
#include <QtGlobal>

// Qt's integer hash with seed 0, fixed here so the key never depends on the Qt build.
quint64 integerHash(qint64 value);

quint32 hashPolygonWithHoles(const PolygonWithHoles &polygon, quint32 seed = 0);
// 0 for an empty list; depends on the order of the shapes.
quint32 hashSpritePolygons(const QList<PolygonWithHoles> &polygons);
