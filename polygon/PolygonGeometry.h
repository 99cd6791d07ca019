#pragma once
// Exact predicates on integer points, segments and rings, shared by the optimiser, the ring
// splitter, hole merging and ear clipping. Nothing here rounds: products are formed in 64 or
// 128 bits, so the decisions of those loops never depend on floating-point noise.
// Rings are implicitly closed (the last point connects back to the first).

#include <QLine>
#include <QList>
#include <QPoint>
#include <QPolygon>

bool lessPointXThenY(const QPoint &a, const QPoint &b);
qint64 dotProduct(const QPoint &u, const QPoint &v);
// Sign of the cross product of (l.p2 − l.p1) and (q − l.p1); with y down, positive is clockwise.
bool pointIsRightOfOrOnLine(const QLine &l, const QPoint &q);
bool pointIsLeftOfOrOnLine(const QLine &l, const QPoint &q);
// q lies on the closed segment s; a degenerate segment holds only its own end point.
bool pointOnSegment(const QLine &s, const QPoint &q);
// inclusive: touching, T-junctions and collinear overlap count; exclusive: proper crossings only.
bool segmentsIntersect(const QLine &a, const QLine &b, bool inclusive);
// Whether s meets an edge of the closed ring. Without testAdjacentEdges, edges that share an
// end point with s are passed over, which asks whether a diagonal touches the ring elsewhere.
bool segmentCrossesPolygon(const QLine &s, const QPolygon &polygon, bool testAdjacentEdges);
// Drops the vertices that continue the previous edge straight on; spikes and repeated points
// stay. The result starts with the former last vertex; fewer than 3 points give an empty ring.
QPolygon removeCollinearPoints(const QPolygon &polygon);

// Cuts a ring along the first diagonal (i ascending, then j) that touches it nowhere else and
// leaves two positive pieces; a list holding the ring alone when there is none.
QList<QPolygon> slicePolygon(const QPolygon &ring);
// The two rings on either side of the diagonal between indices a and b, or the ring alone when
// the diagonal is an edge or a piece would have fewer than 3 points.
QList<QPolygon> splitAtDiagonal(const QPolygon &ring, int a, int b);
