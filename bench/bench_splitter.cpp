// Opening a sheet in the splitter: background check, region detection and the grid guess, on
// 4096 x 4096 sheets (one shelf-packed from the corpus sprites, MOSAICRY_CORPUS; one a single
// opaque area). Runs on one core, as the window does it on its own thread (threads: the most
// seen running at once). Also the view's
// replacement of its frame rectangles with about 4,000 frames, as after every new detection.
#include "BenchSheets.h"
#include "ThreadCensus.h"
#include "splitter/SplitController.h"
#include "splitter/TextureSplitterView.h"

#include <QApplication>
#include <QPainter>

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
    qsizetype frames = 0;
    ThreadCensus census;
    for (auto _ : state) {
        SplitController controller;
        if (!controller.setTexture(sheet, QString()))
            state.SkipWithError("the sheet did not open");
        frames = controller.frames().size();
    }
    state.counters["frames"] = double(frames);
    state.counters["threads"] = census.threadsSeen();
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

// 63 x 63 cells of 64 x 64 and 31 aliases on the first cells: 4,000 frames, 3,969 items.
FrameList splitterViewFrames()
{
    FrameList frames;
    for (int row = 0; row < 63; ++row)
        for (int column = 0; column < 63; ++column) {
            DetectedFrame frame(QRect(column * 64, row * 64, 64, 64));
            frame.name = QStringLiteral("cell-%1.png").arg(frames.size());
            frames.append(frame);
        }
    for (int i = 0; i < 31; ++i) {
        DetectedFrame alias = frames[i];
        alias.name = QStringLiteral("alias-%1.png").arg(i);
        frames.append(alias);
    }
    return frames;
}

void BM_SplitterViewSetSpriteRects(benchmark::State &state)
{
    TextureSplitterView view(nullptr);
    view.setImage(splitterOpaqueSheet());
    const FrameList frames = splitterViewFrames();
    for (auto _ : state)
        view.setSpriteRects(frames);
    state.counters["frames"] = double(frames.size());
    state.counters["items"] = double(view.frameItems().size());
}

} // namespace

BENCHMARK(BM_SplitterViewSetSpriteRects)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SplitterOpenPackedSheet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SplitterOpenSingleOpaqueArea)->Unit(benchmark::kMillisecond)->Iterations(3);

// The view is a widget: this program needs a widget application, on the offscreen platform.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
