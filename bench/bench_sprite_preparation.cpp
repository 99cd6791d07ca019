// Sprite preparation of a packing job: loading a few thousand sprite files, trimming,
// extruding and hashing them on the worker pool, and finding aliases, with one thread and
// with all cores. A row's work runs on a thread of that pool, capped at the row's number, so
// the caller that works beside the pool's helpers counts among them; threads is the most
// threads seen running at once. Sprites come from the game-sprite corpus (MOSAICRY_CORPUS, or
// mosaicry-dev-corpus in the temporary folder, as scripts/make-corpus.sh builds it), cycled through
// links in a temporary folder; without a corpus, seeded synthetic sprites stand in. Items are
// sprites.

#include "ThreadCensus.h"

#include "packer/AliasDetection.h"
#include "packer/JobSettings.h"
#include "packer/PackerJobSprites.h"
#include "packer/SpritePolygonCache.h"
#include "qrv_tools/core/ILogListener.h"
#include "qrv_tools/core/WorkerPool.h"
#include "settings/AutoSDSettings.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/SettingsBase.h"
#include "sprites/SpriteFileTreeModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kSprites = 3000;

struct SilentLog : ILogListener
{
    void activity(int, const QString &) override {}
    void info(const QString &) override {}
    void warning(const QString &) override {}
    void error(const QString &) override {}
};

// A folder of kSprites image files: links cycling through the corpus, or synthetic files.
const QString &spriteFolder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        QString corpus = qEnvironmentVariable("MOSAICRY_CORPUS");
        if (corpus.isEmpty())
            corpus = QDir::temp().filePath(QStringLiteral("mosaicry-dev-corpus"));
        QStringList files;
        for (const QString &name : QDir(corpus).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
            files.append(QDir(corpus).filePath(name));
        const QString out = dir.filePath(QStringLiteral("sprites"));
        QDir().mkpath(out);
        if (files.isEmpty()) {
            std::mt19937 rng(11);
            std::uniform_int_distribution<int> side(16, 128);
            for (int i = 0; i < 500; ++i) {
                QImage image(side(rng), side(rng), QImage::Format_ARGB32);
                image.fill(0);
                for (int y = 2; y < image.height() - 2; ++y)
                    for (int x = 2; x < image.width() - 2; ++x)
                        image.setPixel(x, y, qRgba(int(rng() % 256), i % 256, 80, 255));
                const QString path = dir.filePath(QStringLiteral("synthetic%1.png").arg(i));
                image.save(path);
                files.append(path);
            }
        }
        for (int i = 0; i < kSprites; ++i)
            QFile::link(files.at(i % files.size()), QStringLiteral("%1/s%2.png").arg(out).arg(i, 5, 10, QLatin1Char('0')));
        return out;
    }();
    return folder;
}

// Runs work on a thread of the worker pool, capped at `threads` while it runs: the maps
// inside find the other threads - 1 places for their helpers.
template<typename Work>
void onWorkerPool(int threads, Work &&work)
{
    WorkerPool *pool = WorkerPool::global();
    const int before = pool->maxThreadCount();
    pool->setMaxThreadCount(threads);
    {
        AsideTask task(pool, std::forward<Work>(work));
        task.get();
    }
    pool->setMaxThreadCount(before);
}

// Reads the sprite folder into the model as the job does before preparing sprites.
void loadSpriteModel(SpriteFileTreeModel &model, ILogListener *log)
{
    model.setSheetNames({QStringLiteral("sheet")});
    model.update(log, nullptr, true, {spriteFolder()}, QStringLiteral("sheet"));
    model.loadImages(nullptr, log);
    model.applyFilters({QString()});
}

void BM_PrepareSprites(benchmark::State &state)
{
    const int threads = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
    auto settings = QSharedPointer<SettingsBase>::create();
    settings->autoSDSettings()->append(QSharedPointer<AutoSDSettings>::create());
    const auto variant = JobSettings::variationParameters(*settings, 0);
    SilentLog log;
    qint64 masters = 0;
    spriteFolder();
    ThreadCensus census;
    for (auto _ : state) {
        onWorkerPool(threads, [&] {
            SpriteFileTreeModel model;
            SpritePolygonCache cache;
            loadSpriteModel(model, &log);
            PackerJobSprites jobSprites;
            jobSprites.createSprites(&model, settings, &cache);
            const auto sprites = jobSprites.updateSprites(variant, nullptr, &log);
            masters = collectAliases(sprites, settings, &log).size();
        });
        benchmark::DoNotOptimize(masters);
    }
    state.counters["threads"] = census.threadsSeen();
    state.counters["masters"] = double(masters);
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_PrepareSprites)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same without loading: the images are read once, so the figure shows the parallel part.
void BM_PrepareLoadedSprites(benchmark::State &state)
{
    const int threads = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
    auto settings = QSharedPointer<SettingsBase>::create();
    settings->autoSDSettings()->append(QSharedPointer<AutoSDSettings>::create());
    const auto variant = JobSettings::variationParameters(*settings, 0);
    SilentLog log;
    static SpriteFileTreeModel model;
    static const bool loaded = [&] {
        loadSpriteModel(model, &log);
        return true;
    }();
    benchmark::DoNotOptimize(loaded);
    SpritePolygonCache cache;
    PackerJobSprites jobSprites;
    jobSprites.createSprites(&model, settings, &cache);
    qint64 masters = 0;
    ThreadCensus census;
    for (auto _ : state) {
        onWorkerPool(threads, [&] {
            const auto sprites = jobSprites.updateSprites(variant, nullptr, &log);
            masters = collectAliases(sprites, settings, &log).size();
        });
        benchmark::DoNotOptimize(masters);
    }
    state.counters["threads"] = census.threadsSeen();
    state.counters["masters"] = double(masters);
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_PrepareLoadedSprites)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

