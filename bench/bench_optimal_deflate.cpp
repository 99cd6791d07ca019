// Size and wall time of the PNG writer's optimal-deflate levels 4 to 7 (and level 3) on a sheet of real
// sprites (MOSAICRY_CORPUS), beside Debian's zopflipng (default settings) and optipng -o7 on the
// same level-1 file. MOSAICRY_BENCH_SIDE sets the sheet's side (default 2048). Counters: bytes
// of the written file, threads (for ours the most seen running at once during the write; the
// row's second number caps the PNG pool, whose bands and deflate then run no wider; both
// tools are single-threaded), cpuSeconds (all threads of the write, or
// of the tool's process: on a shared machine it tells how much work was done, where the wall
// time also tells how much of the machine was free), and for ours sameAs1Thread (1 when the
// bytes equal those written with one thread; only measured where the level runs with 1 thread).
#include "BenchSheets.h"
#include "ThreadCensus.h"

#include "qrv_tools/core/WorkerPool.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"
#include "qrv_tools/lib_imageio/PngEncoder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <map>

#include <sys/resource.h>

namespace {

double optimalBenchCpu(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int optimalBenchSide()
{
    bool ok = false;
    const int side = qEnvironmentVariableIntValue("MOSAICRY_BENCH_SIDE", &ok);
    return ok && side >= 64 ? side : 2048;
}

// Every corpus sprite on one side x side sheet.
const QImage &optimalBenchSheet()
{
    static const QImage sheet = shelfPackedCorpusSheet(qEnvironmentVariable("MOSAICRY_CORPUS"), optimalBenchSide());
    return sheet;
}

QTemporaryDir &optimalBenchDir()
{
    static QTemporaryDir dir;
    return dir;
}

QString optimalBenchLevel1()
{
    static const QString path = [] {
        const QString p = optimalBenchDir().filePath(QStringLiteral("level1.png"));
        QtUniversalImageLoader::WriteOptions options;
        options.pngOptimizationLevel = 1;
        QtUniversalImageLoader::ImageLoader::instance()->write(p, QStringLiteral("png"), optimalBenchSheet(), options);
        return p;
    }();
    return path;
}

QByteArray optimalBenchWrite(int level, int threads)
{
    WorkerPool *pool = QtUniversalImageLoader::pngThreadPool();
    const int before = pool->maxThreadCount();
    pool->setMaxThreadCount(threads);
    const QString path = optimalBenchDir().filePath(QStringLiteral("level%1-%2.png").arg(level).arg(threads));
    QtUniversalImageLoader::WriteOptions options;
    options.pngOptimizationLevel = level;
    QtUniversalImageLoader::ImageLoader::instance()->write(path, QStringLiteral("png"), optimalBenchSheet(), options);
    pool->setMaxThreadCount(before);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::map<int, QByteArray> &optimalBenchOneThread()
{
    static std::map<int, QByteArray> bytes;
    return bytes;
}

bool optimalBenchReady(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("MOSAICRY_CORPUS")) {
        state.SkipWithError("MOSAICRY_CORPUS is not set");
        return false;
    }
    return true;
}

void optimalBenchLabel(benchmark::State &state, const QString &what)
{
    const QImage &sheet = optimalBenchSheet();
    state.SetLabel(QStringLiteral("%1x%2 %3").arg(sheet.width()).arg(sheet.height()).arg(what).toStdString());
}

void BM_OptimalLevel(benchmark::State &state)
{
    if (!optimalBenchReady(state))
        return;
    const int level = int(state.range(0));
    const int threads = int(state.range(1));
    optimalBenchLevel1();
    QByteArray bytes;
    const double cpu = optimalBenchCpu(RUSAGE_SELF);
    ThreadCensus census;
    for (auto _ : state)
        bytes = optimalBenchWrite(level, threads);
    const int seen = census.threadsSeen();
    state.counters["cpuSeconds"] = optimalBenchCpu(RUSAGE_SELF) - cpu;
    if (threads == 1)
        optimalBenchOneThread()[level] = bytes;
    state.counters["bytes"] = double(bytes.size());
    state.counters["threads"] = seen;
    const auto one = optimalBenchOneThread().find(level);
    if (one != optimalBenchOneThread().end())
        state.counters["sameAs1Thread"] = one->second == bytes ? 1 : 0;
    optimalBenchLabel(state, QStringLiteral("level %1").arg(level));
}

// An external optimiser on the level-1 file; arguments before the input and output paths.
void optimalBenchTool(benchmark::State &state, const QString &program, const QStringList &arguments,
                      bool outputFirst)
{
    const QString tool = QStandardPaths::findExecutable(program);
    if (!optimalBenchReady(state))
        return;
    if (tool.isEmpty()) {
        state.SkipWithError(qPrintable(program + QStringLiteral(" is not installed")));
        return;
    }
    const QString source = optimalBenchLevel1();
    const QString out = optimalBenchDir().filePath(program + QStringLiteral(".png"));
    qint64 size = 0;
    const double cpu = optimalBenchCpu(RUSAGE_CHILDREN);
    for (auto _ : state) {
        QFile::remove(out);
        QStringList args = arguments;
        if (outputFirst)
            args << QStringLiteral("-out") << out << source;
        else
            args << source << out;
        QElapsedTimer timer;
        timer.start();
        QProcess::execute(tool, args);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        size = QFileInfo(out).size();
    }
    state.counters["cpuSeconds"] = optimalBenchCpu(RUSAGE_CHILDREN) - cpu;
    state.counters["bytes"] = double(size);
    state.counters["threads"] = 1;
    optimalBenchLabel(state, program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
}

void BM_Level1(benchmark::State &state)
{
    if (!optimalBenchReady(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(optimalBenchLevel1());
    state.counters["bytes"] = double(QFileInfo(optimalBenchLevel1()).size());
    optimalBenchLabel(state, QStringLiteral("level 1"));
}

void BM_Zopflipng(benchmark::State &state)
{
    optimalBenchTool(state, QStringLiteral("zopflipng"), {QStringLiteral("-y")}, false);
}

void BM_OptipngO7(benchmark::State &state)
{
    optimalBenchTool(state, QStringLiteral("optipng"), {QStringLiteral("-quiet"), QStringLiteral("-o7")}, true);
}

BENCHMARK(BM_Level1)->Iterations(1)->Unit(benchmark::kSecond);
// One thread first, so the 8-thread runs can be compared with its bytes. Level 3 (the same
// filter search, the codec's own deflate) shows what the optimal deflate adds.
BENCHMARK(BM_OptimalLevel)
    ->Args({3, 8})
    ->Args({7, 1})
    ->ArgsProduct({{4, 5, 6, 7}, {8}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(BM_Zopflipng)->Iterations(1)->Unit(benchmark::kSecond)->UseManualTime();
BENCHMARK(BM_OptipngO7)->Iterations(1)->Unit(benchmark::kSecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int cores = QThread::idealThreadCount();
    printf("cores: %d (the 4x aim holds for 8 cores; with fewer it is cores/2)\n", cores);
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        printf("load average: %s", load.readAll().constData());
    benchmark::AddCustomContext("cores", std::to_string(cores));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
