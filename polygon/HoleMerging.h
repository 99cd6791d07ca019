#pragma once
// Merges the holes of a polygon into its outline one at a time, so that ear clipping sees one
// point list: a hole that touches the outline is joined at the touching point, any other by a
// bridge that the merged ring runs along twice. Only the rings' own points are used.

#include <QList>
#include <QPolygon>

// Throws TracerError when some holes can be merged neither by touching nor by any bridge.
QPolygon mergeHoles(QPolygon outline, QList<QPolygon> holes);
// Empty when the hole cannot be merged yet (every bridge blocked by a waiting hole).
QPolygon mergeHole(const QPolygon &outline, const QPolygon &hole, const QList<QPolygon> &waiting);
QPolygon joinAtTouchingPoint(const QPolygon &a, const QPolygon &b);
QPolygon bridgeHole(const QPolygon &a, const QPolygon &b, const QList<QPolygon> &waiting);
QPolygon removeRepeatedPoints(const QPolygon &polygon);
