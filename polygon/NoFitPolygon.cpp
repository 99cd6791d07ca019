#include "polygon/NoFitPolygon.h"

#include "polygon/PolygonMerge.h"
#include "polygon/PolygonWithHoles.h"
#include "qrv_tools/core/OrderedBlockingMap.h"
#include "qrv_tools/core/WorkerPool.h"

#include <QThread>

#include <algorithm>

namespace NoFitPolygon {

QList<Paths64> splitIntoChunks(const Paths64 &paths, int chunkSize)
{
    QList<Paths64> chunks;
    if (paths.empty() || chunkSize < 1)
        return chunks;
    const size_t size = size_t(chunkSize);
    chunks.reserve(qsizetype((paths.size() + size - 1) / size));
    for (size_t start = 0; start < paths.size(); start += size) {
        const size_t end = std::min(paths.size(), start + size);
        chunks.append(Paths64(paths.begin() + qsizetype(start), paths.begin() + qsizetype(end)));
    }
    return chunks;
}

QList<QPolygon> pathsToPolygons(const Paths64 &paths)
{
    QList<QPolygon> polygons;
    polygons.reserve(qsizetype(paths.size()));
    for (const Path64 &path : paths) {
        QPolygon polygon;
        polygon.reserve(qsizetype(path.size()));
        for (const Point64 &p : path)
            polygon.append(QPoint(qint32(p.X), qint32(p.Y)));
        const qint64 d = polygonDoubledArea(polygon);
        if (d == 0)
            continue;
        polygons.append(d < 0 ? withPositiveArea(polygon) : polygon);
    }
    return polygons;
}

void mergeChunk(Paths64 &chunk)
{
    const QList<QPolygon> merged = mergeAdjacentPolygons(pathsToPolygons(chunk));
    Paths64 paths;
    polygonsToPaths(merged, paths, 1);
    unionInPlace(paths, FillRule::NonZero);
    chunk.swap(paths);
}

} // namespace NoFitPolygon

Paths64 parallelMinkowskiDiff(const Path64 &pattern, const Path64 &path, bool parallel)
{
    Paths64 result;
    if (pattern.empty() || path.empty())
        return result;
    const size_t m = path.size();
    const size_t n = pattern.size();
    Paths64 quads;
    quads.reserve(m * n);
    for (size_t i = 0; i < m; ++i) {
        const size_t ip = i == 0 ? m - 1 : i - 1;
        for (size_t j = 0; j < n; ++j) {
            const size_t jp = j == 0 ? n - 1 : j - 1;
            const auto t = [&](size_t a, size_t b) {
                return Point64(path[a].X - pattern[b].X, path[a].Y - pattern[b].Y);
            };
            Path64 quad{t(ip, jp), t(i, jp), t(i, j), t(ip, j)};
            if (ClipperLib::Area(quad) < 0)
                std::reverse(quad.begin(), quad.end());
            quads.push_back(std::move(quad));
        }
    }
    QList<Paths64> chunks = NoFitPolygon::splitIntoChunks(quads, NoFitPolygon::kChunkSize);
    WorkerPool *pool = WorkerPool::global();
    // A caller running on the pool itself merges inline: if every pool thread waited here for
    // merges queued behind it, none would ever start.
    const bool onPool = pool->isWorkerThread();
    if (parallel && !onPool && chunks.size() >= NoFitPolygon::kParallelChunks)
        orderedBlockingMap(pool, chunks, NoFitPolygon::mergeChunk);
    else
        for (Paths64 &chunk : chunks)
            NoFitPolygon::mergeChunk(chunk);
    size_t total = 0;
    for (const Paths64 &chunk : std::as_const(chunks))
        total += chunk.size();
    result.reserve(total);
    for (const Paths64 &chunk : std::as_const(chunks))
        result.insert(result.end(), chunk.begin(), chunk.end());
    unionInPlace(result, FillRule::NonZero);
    return result;
}
