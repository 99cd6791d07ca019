// The two polygon sheet packers side by side on the same traced sprites: the legacy free-list
// packer and the pixel-grid packer, each asked for one sheet of at most 4096x4096 (any size,
// no rotation, border and shape padding 2). Sprites are evenly spaced picks from the
// game-sprite corpus (MOSAICRY_CORPUS, or mosaicry-dev-corpus in the temporary folder);
// without a corpus, seeded synthetic blobs stand in. The argument is the number of sprites.
// Counters: sheet width, height and area, sprites placed and left over, and the fill ratio
// (opaque shape area of the placed sprites over sheet area).

#include "packer/AlgorithmParameter.h"
#include "polygon/LegacyPolygonSheetPacker.h"
#include "polygon/OutlineTracer.h"
#include "polygon/PixelPolygonSheetPacker.h"
#include "polygon/SpritePolygons.h"
#include "polygon/TracerError.h"
#include "settings/AlgorithmSettings.h"
#include "sprites/PolySprite.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kSprites = 300;
constexpr int kTolerance = 200;
const QSize kSheet(4096, 4096);

class BenchPolySprite : public PolySprite
{
public:
    BenchPolySprite(const QList<PolygonWithHoles> &shapes, const QRect &trim, const QSize &size)
        : mShapes(shapes), mTrim(trim), mSize(size)
    {
    }
    QList<PolygonWithHoles> shapes() const override { return mShapes; }
    int extrude() const override { return 0; }
    QRect trimRect() const override { return mTrim; }
    QSize untrimmedSize() const override { return mSize; }

private:
    QList<PolygonWithHoles> mShapes;
    QRect mTrim;
    QSize mSize;
};

QList<QImage> loadImages()
{
    QString corpus = qEnvironmentVariable("MOSAICRY_CORPUS");
    if (corpus.isEmpty())
        corpus = QDir::temp().filePath(QStringLiteral("mosaicry-dev-corpus"));
    QList<QImage> list;
    const QStringList names = QDir(corpus).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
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
            painter.setBrush(Qt::red);
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(image.rect().adjusted(2, 2, -2, -2));
            painter.end();
            list.append(image);
        }
    }
    return list;
}

// Traced once for all benchmarks, as sprite preparation would have done before packing.
const std::vector<std::unique_ptr<BenchPolySprite>> &tracedSprites()
{
    static const std::vector<std::unique_ptr<BenchPolySprite>> sprites = [] {
        std::vector<std::unique_ptr<BenchPolySprite>> list;
        for (const QImage &image : loadImages()) {
            try {
                OutlineTracer tracer;
                SpritePolygons set(tracer.trace(image, 0, 0));
                set.optimize(kTolerance);
                if (set.polygons().isEmpty())
                    continue;
                list.push_back(std::make_unique<BenchPolySprite>(set.polygons(), set.boundingRect(), image.size()));
            } catch (const TracerError &) {
            }
        }
        return list;
    }();
    return sprites;
}

QList<const PolySprite *> firstSprites(int count)
{
    QList<const PolySprite *> list;
    for (const auto &s : tracedSprites()) {
        if (list.size() >= count)
            break;
        list.append(s.get());
    }
    return list;
}

void reportSheet(benchmark::State &state, qsizetype spriteCount, const QList<PlacedPolySprite> &placed,
                 QSize sheet, qsizetype unplaced)
{
    double shapeArea = 0;
    for (const PlacedPolySprite &p : placed)
        for (const PolygonWithHoles &shape : p.sprite->shapes())
            shapeArea += shape.area();
    const double area = double(sheet.width()) * double(sheet.height());
    state.counters["sprites"] = double(spriteCount);
    state.counters["sheet width"] = sheet.width();
    state.counters["sheet height"] = sheet.height();
    state.counters["sheet area"] = area;
    state.counters["placed"] = double(placed.size());
    state.counters["unplaced"] = double(unplaced);
    state.counters["fill"] = area > 0 ? shapeArea / area : 0.0;
}

AlgorithmParameter benchParameter()
{
    AlgorithmParameter parameter;
    parameter.setBorderPadding(2);
    parameter.setShapePadding(2);
    parameter.setAllowRotation(false);
    parameter.setSizeConstraints(AlgorithmSettingsEnums::AnySize);
    parameter.setCompressionBlockSize(QSize(1, 1));
    parameter.setMaxTextureSize(kSheet);
    return parameter;
}

// Both packers run through the interface the polygon packing run uses.
template<typename Packer>
void packOneSheet(benchmark::State &state)
{
    const QList<const PolySprite *> sprites = firstSprites(int(state.range(0)));
    const AlgorithmParameter parameter = benchParameter();
    QSize sheet;
    QList<PlacedPolySprite> placed;
    qsizetype unplaced = 0;
    for (auto _ : state) {
        Packer packer(nullptr, parameter, nullptr);
        packer.pack(sprites, kSheet);
        sheet = packer.sheetSize();
        placed = packer.packedSprites();
        unplaced = packer.unpackedSprites().size();
        benchmark::DoNotOptimize(sheet);
    }
    reportSheet(state, sprites.size(), placed, sheet, unplaced);
}

void BM_LegacyPolygonPacker(benchmark::State &state)
{
    packOneSheet<LegacyPolygonSheetPacker>(state);
}

void BM_PixelPolygonPacker(benchmark::State &state)
{
    packOneSheet<PixelPolygonSheetPacker>(state);
}

// Registered size by size, so that each legacy row prints right above its pixel-grid row. Wall
// time: the pixel-grid packer runs its trials on its own pool.
[[maybe_unused]] const bool polygonPackersRegistered = [] {
    for (const int count : {50, 100, 200, kSprites}) {
        benchmark::RegisterBenchmark("BM_LegacyPolygonPacker", BM_LegacyPolygonPacker)
            ->Arg(count)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_PixelPolygonPacker", BM_PixelPolygonPacker)
            ->Arg(count)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
