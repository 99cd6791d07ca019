// Opening a sheet in the splitter: background check, region detection and the grid guess, on
// 4096 x 4096 sheets (one shelf-packed from the corpus sprites, MOSAICRY_CORPUS; one a single
// opaque area). Runs on one core, as the window does it on its own thread.
#include "BenchSheets.h"
#include "splitter/SplitController.h"

#include <QPainter>
#include <QThreadPool>

#include <benchmark/benchmark.h>

namespace {

const QImage &splitterPackedSheet()
{
    static const QImage sheet = shelfPackedCorpusSheet(qEnvironmentVariable("MOSAICRY_CORPUS"), 4096);
    return sheet;
}

const QImage &splitterOpaqueSheet()
{
    static const QImage sheet = [] {
        QImage image(4096, 4096, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.fillRect(QRect(16, 16, 4064, 4064), QColor(40, 120, 200));
        return image;
    }();
    return sheet;
}

void openSplitterSheet(benchmark::State &state, const QImage &sheet)
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    qsizetype frames = 0;
    for (auto _ : state) {
        SplitController controller;
        if (!controller.setTexture(sheet, QString()))
            state.SkipWithError("the sheet did not open");
        frames = controller.frames().size();
    }
    state.counters["frames"] = double(frames);
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
}

void BM_SplitterOpenPackedSheet(benchmark::State &state)
{
    if (qEnvironmentVariable("MOSAICRY_CORPUS").isEmpty()) {
        state.SkipWithError("MOSAICRY_CORPUS is not set");
        return;
    }
    openSplitterSheet(state, splitterPackedSheet());
}

void BM_SplitterOpenSingleOpaqueArea(benchmark::State &state)
{
    openSplitterSheet(state, splitterOpaqueSheet());
}

} // namespace

BENCHMARK(BM_SplitterOpenPackedSheet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SplitterOpenSingleOpaqueArea)->Unit(benchmark::kMillisecond)->Iterations(3);
