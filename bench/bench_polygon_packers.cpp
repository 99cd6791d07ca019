// Polygon sheet packers on the same few hundred traced sprites: time per pack and the area of
// the sheet each packer needs. Sprites come from the game-sprite corpus (MOSAICRY_CORPUS, or
// mosaicry-dev-corpus in the temporary folder); without a corpus, seeded synthetic blobs stand
// in. Counters: sheet width, height and area, sprites placed and left over, and the fill ratio
// (opaque shape area over sheet area).

#include "packer/AlgorithmParameter.h"
#include "polygon/LegacyPolygonSheetPacker.h"
#include "polygon/OutlineTracer.h"
#include "polygon/SpritePolygons.h"
#include "polygon/TracerError.h"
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

void reportSheet(benchmark::State &state, const QList<const PolySprite *> &sprites, QSize sheet, qsizetype placed,
                 qsizetype unplaced)
{
    double shapeArea = 0;
    for (const PolySprite *s : sprites)
        for (const PolygonWithHoles &p : s->shapes())
            shapeArea += p.area();
    const double area = double(sheet.width()) * double(sheet.height());
    state.counters["sprites"] = double(sprites.size());
    state.counters["sheet width"] = sheet.width();
    state.counters["sheet height"] = sheet.height();
    state.counters["sheet area"] = area;
    state.counters["placed"] = double(placed);
    state.counters["unplaced"] = double(unplaced);
    state.counters["fill"] = area > 0 ? shapeArea / area : 0.0;
}

void BM_LegacyPolygonPacker(benchmark::State &state)
{
    const QList<const PolySprite *> sprites = firstSprites(int(state.range(0)));
    AlgorithmParameter parameter;
    parameter.setBorderPadding(2);
    parameter.setShapePadding(2);
    QSize sheet;
    qsizetype placed = 0;
    qsizetype unplaced = 0;
    for (auto _ : state) {
        LegacyPolygonSheetPacker packer(nullptr, parameter, nullptr);
        packer.pack(sprites, kSheet);
        sheet = packer.sheetSize();
        placed = packer.packedSprites().size();
        unplaced = packer.unpackedSprites().size();
        benchmark::DoNotOptimize(sheet);
    }
    reportSheet(state, sprites, sheet, placed, unplaced);
}

// Pixel-grid polygon packer row: add BM_PixelPolygonPacker here with the same sprites
// (firstSprites), sheet (kSheet), paddings and counters (reportSheet), driving
// PixelPolygonSheetPacker through the same pack / sheetSize / packedSprites calls, and register
// it below with the same arguments so both rows print side by side.

} // namespace

BENCHMARK(BM_LegacyPolygonPacker)->Arg(100)->Arg(kSprites)->Iterations(1)->Unit(benchmark::kMillisecond);
