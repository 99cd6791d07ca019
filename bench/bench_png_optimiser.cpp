// Size and speed of the PNG writer's optimisation levels 2 and 3 on sheets of real sprites
// (MOSAICRY_CORPUS), beside Debian's optipng -o2 on the same level-1 file. Counters: kib is the
// written file, vsLevel1 its size relative to level 1.
#include "BenchSheets.h"

#include "qrv_tools/lib_imageio/ImageLoader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Corpus sprites (every `stride`-th file) on a side x side sheet with a resolution, so pHYs is written.
QImage pngOptimiserBenchSheet(int side, int stride)
{
    QImage sheet = shelfPackedCorpusSheet(qEnvironmentVariable("MOSAICRY_CORPUS"), side, stride);
    sheet.setDotsPerMeterX(3780);
    sheet.setDotsPerMeterY(3780);
    return sheet;
}

const QImage &pngOptimiserBenchImage(int which)
{
    static const QImage large = pngOptimiserBenchSheet(1024, 1);
    static const QImage small = pngOptimiserBenchSheet(512, 3);
    return which == 0 ? small : large;
}

qint64 pngOptimiserBenchWrite(const QString &path, const QImage &image, int level)
{
    QtUniversalImageLoader::WriteOptions options;
    options.pngOptimizationLevel = level;
    QtUniversalImageLoader::ImageLoader::instance()->write(path, QStringLiteral("png"), image, options);
    return QFileInfo(path).size();
}

void BM_PngWriterLevel(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("MOSAICRY_CORPUS")) {
        state.SkipWithError("MOSAICRY_CORPUS is not set");
        return;
    }
    const QImage &image = pngOptimiserBenchImage(int(state.range(0)));
    const int level = int(state.range(1));
    QTemporaryDir dir;
    const qint64 level1 = pngOptimiserBenchWrite(dir.filePath(QStringLiteral("l1.png")), image, 1);
    qint64 size = 0;
    for (auto _ : state)
        size = pngOptimiserBenchWrite(dir.filePath(QStringLiteral("out.png")), image, level);
    state.counters["kib"] = double(size) / 1024.0;
    state.counters["vsLevel1"] = double(size) / double(level1);
    state.SetLabel(QStringLiteral("%1x%1 level %2").arg(image.width()).arg(level).toStdString());
}

void BM_OptipngO2(benchmark::State &state)
{
    const QString optipng = QStandardPaths::findExecutable(QStringLiteral("optipng"));
    if (qEnvironmentVariableIsEmpty("MOSAICRY_CORPUS") || optipng.isEmpty()) {
        state.SkipWithError("needs MOSAICRY_CORPUS and optipng");
        return;
    }
    const QImage &image = pngOptimiserBenchImage(int(state.range(0)));
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("l1.png"));
    const qint64 level1 = pngOptimiserBenchWrite(source, image, 1);
    qint64 size = 0;
    for (auto _ : state) {
        const QString out = dir.filePath(QStringLiteral("opt.png"));
        QFile::remove(out);
        QElapsedTimer timer;
        timer.start();
        QProcess::execute(optipng, {QStringLiteral("-quiet"), QStringLiteral("-o2"),
                                    QStringLiteral("-out"), out, source});
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        size = QFileInfo(out).size();
    }
    state.counters["kib"] = double(size) / 1024.0;
    state.counters["vsLevel1"] = double(size) / double(level1);
    state.SetLabel(QStringLiteral("%1x%1 optipng -o2").arg(image.width()).toStdString());
}

BENCHMARK(BM_PngWriterLevel)
    ->ArgsProduct({{0, 1}, {1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_OptipngO2)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
