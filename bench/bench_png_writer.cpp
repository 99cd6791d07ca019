// Speed of PNG sheet writing: a 4096x4096 RGBA sheet through the band encoder with the PNG
// writer's deflate level (one band in flight versus all cores) and through the PNG plug-in at
// optimisation level 1. Bytes processed are the sheet's raw RGBA bytes; threads is the most
// threads seen running at once.
#include "ThreadCensus.h"

#include "qrv_tools/core/WorkerPool.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"
#include "qrv_tools/lib_imageio/PngEncoder.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace QtUniversalImageLoader;

namespace {

// Sprite-like content: shaded discs with soft edges on a transparent sheet.
const QImage &sheet()
{
    static const QImage image = [] {
        QImage img(4096, 4096, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        quint32 s = 12345;
        auto next = [&s] { s = s * 1664525u + 1013904223u; return s >> 8; };
        for (int i = 0; i < 3000; ++i) {
            const int r = 8 + int(next() % 60);
            const QPointF c(next() % 4096, next() % 4096);
            QRadialGradient g(c, r);
            g.setColorAt(0, QColor::fromRgb(next() % 256, next() % 256, next() % 256));
            g.setColorAt(1, QColor::fromRgb(next() % 256, next() % 256, next() % 256, 40));
            p.setBrush(g);
            p.setPen(Qt::NoPen);
            p.drawEllipse(c, r, r);
        }
        return img;
    }();
    return image;
}

void encodeSheet(benchmark::State &state, int threads)
{
    const QImage &image = sheet();
    qint64 size = 0;
    ThreadCensus census;
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        PngEncoder(PngEncoderOptions{9, threads, 0}, image, &buffer);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * image.sizeInBytes());
    state.counters["pngMiB"] = double(size) / 1048576.0;
    state.counters["threads"] = census.threadsSeen();
    state.counters["poolThreads"] = pngThreadPool()->maxThreadCount();
}

void BM_PngEncoderOneThread(benchmark::State &state) { encodeSheet(state, 1); }
void BM_PngEncoderAllCores(benchmark::State &state) { encodeSheet(state, 0); }

void BM_PngPluginLevel1(benchmark::State &state)
{
    const QImage &image = sheet();
    QTemporaryDir dir;
    WriteOptions options;
    options.pngOptimizationLevel = 1;
    ThreadCensus census;
    for (auto _ : state)
        ImageLoader::instance()->write(dir.filePath("sheet.png"), "png", image, options);
    state.counters["threads"] = census.threadsSeen();
    state.SetBytesProcessed(state.iterations() * image.sizeInBytes());
}

BENCHMARK(BM_PngEncoderOneThread)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_PngEncoderAllCores)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_PngPluginLevel1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace

