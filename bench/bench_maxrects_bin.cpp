// One MaxRects bin run per heuristic on one sheet, the unit of work a free-space trial repeats.
// Sizes come from MOSAICRY_BIN_SIZES (the JSON that bench_packer_core writes to
// MOSAICRY_PEER_SIZES; set MOSAICRY_BIN_SET to pick a set, default "many-small") or, without
// it, from a seeded set of 4000 sprites up to 180 px. Sprites get 2 px padding, no rotation,
// and the sheet is square at 1.12 times the padded area, so almost all of them fit.
// Steady instruction counts: valgrind --tool=callgrind --toggle-collect='*insertSizes*'.
#include "packer/MaxRectsBin.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

std::vector<QSize> binBenchSizes()
{
    std::vector<QSize> sizes;
    const QString path = qEnvironmentVariable("MOSAICRY_BIN_SIZES");
    QString setName = qEnvironmentVariable("MOSAICRY_BIN_SET");
    if (setName.isEmpty())
        setName = QStringLiteral("many-small");
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QJsonArray sets = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("sets")).toArray();
        for (const QJsonValue &set : sets) {
            if (set.toObject().value(QStringLiteral("name")).toString() != setName)
                continue;
            for (const QJsonValue &size : set.toObject().value(QStringLiteral("sizes")).toArray())
                sizes.emplace_back(size.toArray().at(0).toInt() + 2, size.toArray().at(1).toInt() + 2);
        }
    }
    if (sizes.empty()) {
        std::mt19937 gen(4000);
        std::uniform_int_distribution<int> side(8, 180);
        for (int i = 0; i < 4000; ++i) {
            const int w = side(gen);
            sizes.emplace_back(w + 2, side(gen) + 2);
        }
    }
    return sizes;
}

void runBinSheet(benchmark::State &state, double areaFactor, bool stopAtFirstMiss)
{
    static const std::vector<QSize> sizes = binBenchSizes();
    const int heuristic = int(state.range(0));
    qint64 area = 0;
    for (const QSize &s : sizes)
        area += qint64(s.width()) * s.height();
    const int side = int(std::ceil(std::sqrt(double(area) * areaFactor)));
    std::vector<BinRect> placed;
    for (auto _ : state) {
        MaxRectsBin bin(side, side, 1, false);
        bin.setStopAtFirstMiss(stopAtFirstMiss);
        bin.insertSizes(nullptr, sizes, placed, heuristic);
        benchmark::DoNotOptimize(placed.data());
    }
    state.counters["cores"] = double(QThread::idealThreadCount());
    state.counters["placed"] = double(placed.size()) / double(sizes.size());
    state.counters["side"] = side;
    // Equal sums before and after a change to the bin: same placements.
    quint64 sum = 0;
    for (const BinRect &r : placed)
        sum = (sum * 1000003u + quint64(r.x) * 65536u + quint64(r.y) + (r.rotated ? 7u : 0u)) % (quint64(1) << 40);
    state.counters["placementSum"] = double(sum);
}

void BM_MaxRectsBinSheet(benchmark::State &state)
{
    runBinSheet(state, 1.12, false);
}

// A trial that fails: the sheet holds the padded area and no more, and the run ends at the
// first size that fits nowhere, as a search trial that only counts complete results does.
void BM_MaxRectsBinTooSmall(benchmark::State &state)
{
    runBinSheet(state, 1.0, true);
}

} // namespace

BENCHMARK(BM_MaxRectsBinTooSmall)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
BENCHMARK(BM_MaxRectsBinSheet)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
