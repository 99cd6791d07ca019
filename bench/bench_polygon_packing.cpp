// The pixel-grid polygon packer against MaxRects on the same few hundred real sprites, traced
// as the job traces them (alpha threshold 0, grow 1, default tracer tolerance) and trimmed to
// their outlines. Sprites come from the game-sprite corpus (MOSAICRY_CORPUS, or
// mosaicry-dev-corpus in the temporary folder). Counters: sheetArea = sum of the sheets'
// pixels (MaxRects alone keeps the whole sheet), usedArea = the rectangle the placed
// sprites span, placed = sprites on the sheets; shape padding 2, no rotation, any sheet size.
#include "packer/AlgorithmMaxRects.h"
#include "packer/AlgorithmParameter.h"
#include "packer/AlgorithmPolygon.h"
#include "polygon/OutlineTracer.h"
#include "polygon/SpritePolygons.h"
#include "polygon/TracerError.h"
#include "settings/AlgorithmSettings.h"
#include "sprites/FileData.h"
#include "sprites/PackedResult.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteImageNode.h"
#include "sprites/SpriteSource.h"
#include "sprites/VariationParameters.h"

#include <QDir>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPolygonBenchSprites = 300;

QSharedPointer<VariationParameters> polygonBenchVariation()
{
    VariationSettings settings;
    settings.variants.append(ScalingVariant());
    return QSharedPointer<VariationParameters>::create(settings, 0);
}

const QList<QSharedPointer<Sprite>> &tracedSprites()
{
    static const QList<QSharedPointer<Sprite>> list = [] {
        QString corpus = qEnvironmentVariable("MOSAICRY_CORPUS");
        if (corpus.isEmpty())
            corpus = QDir::temp().filePath(QStringLiteral("mosaicry-dev-corpus"));
        const QStringList names = QDir(corpus).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        const qsizetype step = std::max<qsizetype>(1, names.size() / kPolygonBenchSprites);
        const auto variation = polygonBenchVariation();
        QList<QSharedPointer<Sprite>> sprites;
        for (qsizetype i = 0; i < names.size() && sprites.size() < kPolygonBenchSprites; i += step) {
            const QImage image = QImage(QDir(corpus).filePath(names.at(i))).convertToFormat(QImage::Format_ARGB32);
            if (image.isNull())
                continue;
            QList<PolygonWithHoles> shapes;
            try {
                OutlineTracer tracer;
                SpritePolygons set(tracer.trace(image, 0, 1));
                set.optimize(200);
                shapes = set.polygons();
            } catch (const TracerError &) {
                continue;
            }
            QRect trim;
            for (const PolygonWithHoles &shape : shapes)
                trim |= shape.outline().boundingRect().adjusted(0, 0, -1, -1);
            trim &= image.rect();
            if (shapes.isEmpty() || trim.isEmpty())
                continue;
            SpriteImageNode node(names.at(i), names.at(i), FileData(), true);
            node.setVariantFilterMatches({QStringLiteral("")});
            node.setImage(QImage(1, 1, QImage::Format_ARGB32));
            auto source = QSharedPointer<SpriteSource>::create(node, SpriteSource::Individual(), false, QStringLiteral("s"));
            auto sprite = QSharedPointer<Sprite>::create(source, 0, false, variation);
            sprite->setImage(image.copy(trim), image.size(), trim);
            sprite->setShapes(shapes, {});
            sprites.append(sprite);
        }
        return sprites;
    }();
    return list;
}

AlgorithmParameter polygonBenchParameter(AlgorithmSettingsEnums::AlgorithmId algorithm)
{
    auto settings = QSharedPointer<AlgorithmSettings>::create();
    settings->setAlgorithm(algorithm);
    AlgorithmParameter p;
    p.setAlgoSettings(settings);
    p.setSprites(tracedSprites());
    p.setTextureSize(QSize(4096, 4096));
    p.setMaxTextureSize(QSize(4096, 4096));
    p.setAllowRotation(false);
    p.setShapePadding(2);
    p.setSizeConstraints(AlgorithmSettingsEnums::AnySize);
    p.setCompressionBlockSize(QSize(1, 1));
    return p;
}

void reportSheets(benchmark::State &state, const PackedResult &result)
{
    double area = 0;
    double bounds = 0;
    double placed = 0;
    for (const PackedTexture &texture : result.textures()) {
        area += double(texture.size().width()) * texture.size().height();
        placed += double(texture.sprites().size());
        int right = 0;
        int bottom = 0;
        for (const PackedSprite &p : texture.sprites()) {
            const QSize size = p.sprite()->image().size();
            right = qMax(right, p.x() + (p.rotation() ? size.height() : size.width()));
            bottom = qMax(bottom, p.y() + (p.rotation() ? size.width() : size.height()));
        }
        bounds += double(right) * bottom;
    }
    state.counters["sheetArea"] = area;
    // The rectangle the placed sprites span: what the sheet size search would shrink to.
    state.counters["usedArea"] = bounds;
    state.counters["placed"] = placed;
    state.counters["sprites"] = double(tracedSprites().size());
}

void BM_PolygonPixelPacker(benchmark::State &state)
{
    const AlgorithmParameter parameter = polygonBenchParameter(AlgorithmSettingsEnums::Polygon);
    PackedResult result;
    for (auto _ : state)
        result = AlgorithmPolygon().pack(nullptr, parameter, nullptr);
    reportSheets(state, result);
}

void BM_PolygonSetMaxRects(benchmark::State &state)
{
    const AlgorithmParameter parameter = polygonBenchParameter(AlgorithmSettingsEnums::MaxRects);
    PackedResult result;
    for (auto _ : state)
        result = AlgorithmMaxRects().pack(nullptr, parameter, nullptr);
    reportSheets(state, result);
}

} // namespace

BENCHMARK(BM_PolygonPixelPacker)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PolygonSetMaxRects)->Unit(benchmark::kMillisecond)->Iterations(2);
