// Outline tracing, simplification at the default tracer tolerance and triangulation of a few
// hundred real sprites, the work sprite preparation does for every sprite in trim mode
// Polygon. Sprites come from the game-sprite corpus (MOSAICRY_CORPUS, or mosaicry-dev-corpus
// in the temporary folder); without a corpus, seeded synthetic blobs stand in. Items are
// sprites; the counters give the vertices and triangles per sprite.

#include "polygon/OutlineTracer.h"
#include "polygon/SpritePolygons.h"
#include "polygon/TracerError.h"
#include "polygon/Triangulator.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

constexpr int kSprites = 300;
constexpr int kDefaultTolerance = 200;

const QList<QImage> &sprites()
{
    static const QList<QImage> images = [] {
        QString corpus = qEnvironmentVariable("MOSAICRY_CORPUS");
        if (corpus.isEmpty())
            corpus = QDir::temp().filePath(QStringLiteral("mosaicry-dev-corpus"));
        QList<QImage> list;
        const QStringList names = QDir(corpus).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        // Spread the picks over the whole (name-sorted) corpus rather than its first folder.
        const qsizetype step = std::max<qsizetype>(1, names.size() / kSprites);
        for (qsizetype i = 0; i < names.size() && list.size() < kSprites; i += step) {
            const QImage image(QDir(corpus).filePath(names.at(i)));
            if (!image.isNull())
                list.append(image.convertToFormat(QImage::Format_ARGB32));
        }
        if (list.isEmpty()) {
            std::mt19937 rng(7);
            std::uniform_int_distribution<int> side(24, 160);
            for (int i = 0; i < kSprites; ++i) {
                QImage image(side(rng), side(rng), QImage::Format_ARGB32);
                image.fill(0);
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setBrush(Qt::red);
                painter.setPen(Qt::NoPen);
                painter.drawEllipse(image.rect().adjusted(2, 2, -2, -2));
                painter.setBrush(Qt::transparent);
                painter.setCompositionMode(QPainter::CompositionMode_Clear);
                painter.drawEllipse(QRect(image.width() / 3, image.height() / 3, image.width() / 4, image.height() / 4));
                painter.end();
                list.append(image);
            }
        }
        return list;
    }();
    return images;
}

void BM_TraceAndTriangulate(benchmark::State &state)
{
    const QList<QImage> &images = sprites();
    const int tolerance = int(state.range(0));
    qint64 vertices = 0;
    qint64 triangles = 0;
    qint64 failures = 0;
    for (auto _ : state) {
        vertices = 0;
        triangles = 0;
        failures = 0;
        const std::unique_ptr<Triangulator> triangulator(createTriangulator());
        for (const QImage &image : images) {
            try {
                OutlineTracer tracer;
                SpritePolygons set(tracer.trace(image, 0, 1));
                set.optimize(tolerance);
                vertices += set.vertexCount();
                for (const PolygonWithHoles &polygon : set.polygons())
                    triangles += triangulator->triangulate(polygon).size();
            } catch (const TracerError &) {
                ++failures;
            }
        }
        benchmark::DoNotOptimize(vertices);
    }
    const double n = double(images.size());
    state.SetItemsProcessed(state.iterations() * images.size());
    state.counters["sprites/s"] = benchmark::Counter(double(state.iterations()) * n, benchmark::Counter::kIsRate);
    state.counters["vertices/sprite"] = double(vertices) / n;
    state.counters["triangles/sprite"] = double(triangles) / n;
    state.counters["failures"] = double(failures);
}

void BM_TraceOnly(benchmark::State &state)
{
    const QList<QImage> &images = sprites();
    qint64 vertices = 0;
    for (auto _ : state) {
        vertices = 0;
        for (const QImage &image : images) {
            OutlineTracer tracer;
            vertices += SpritePolygons::vertexCount(tracer.trace(image, 0, 1));
        }
        benchmark::DoNotOptimize(vertices);
    }
    state.SetItemsProcessed(state.iterations() * images.size());
    state.counters["sprites/s"] = benchmark::Counter(double(state.iterations()) * double(images.size()),
                                                     benchmark::Counter::kIsRate);
    state.counters["traced vertices/sprite"] = double(vertices) / double(images.size());
}

} // namespace

BENCHMARK(BM_TraceOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TraceAndTriangulate)->Arg(kDefaultTolerance)->Arg(50)->Unit(benchmark::kMillisecond);
