#pragma once
// Prepared sprites of given sizes and names for packing tests, without image files: the
// prepared image is a blank of the wanted size (one byte per pixel keeps big sets small).

#include "packer/AlgorithmParameter.h"
#include "settings/AlgorithmSettings.h"
#include "sprites/FileData.h"
#include "sprites/PackedSprite.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteImageNode.h"
#include "sprites/SpriteSource.h"
#include "sprites/VariationParameters.h"

#include <QImage>
#include <QList>
#include <QSharedPointer>
#include <QStringList>

#include <random>

namespace testsprites {

inline QSharedPointer<VariationParameters> variation(int extrude = 0)
{
    VariationSettings settings;
    settings.extrude = extrude;
    settings.variants.append(ScalingVariant());
    return QSharedPointer<VariationParameters>::create(settings, 0);
}

struct SourceOptions
{
    QString sheet = QStringLiteral("sheet");
    bool solid = true;
};

inline QSharedPointer<SpriteSource> source(const QString &name, const SourceOptions &options = {})
{
    SpriteImageNode node(name, name, FileData(), true);
    node.setVariantFilterMatches({QString(QStringLiteral(""))});
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(options.solid ? 0xff102030u : 0x00000000u);
    node.setImage(pixel);
    return QSharedPointer<SpriteSource>::create(node, SpriteSource::Individual(), false, options.sheet);
}

// A null size gives a sprite without image.
inline QSharedPointer<Sprite> sprite(const QString &name, const QSize &size, const SourceOptions &options = {},
                                     int extrude = 0)
{
    auto s = QSharedPointer<Sprite>::create(source(name, options), 0, false, variation(extrude));
    if (size.isEmpty()) {
        s->setImage(QImage(), QSize(-1, -1), QRect());
    } else {
        QImage image(size, QImage::Format_Grayscale8);
        image.fill(0);
        s->setImage(image, size, QRect(QPoint(0, 0), size));
    }
    return s;
}

inline QList<QSharedPointer<Sprite>> randomSprites(unsigned seed, int count, int minSide, int maxSide)
{
    std::mt19937 gen(seed);
    QList<QSharedPointer<Sprite>> list;
    for (int i = 0; i < count; ++i) {
        const int w = minSide + int(gen() % unsigned(maxSide - minSide + 1));
        const int h = minSide + int(gen() % unsigned(maxSide - minSide + 1));
        list.append(sprite(QStringLiteral("s%1").arg(i), QSize(w, h)));
    }
    return list;
}

// Full names in list order.
inline QStringList names(const QList<PackedSprite> &list)
{
    QStringList out;
    for (const PackedSprite &p : list)
        out << p.fullName();
    return out;
}

struct ParameterOptions
{
    QSize textureSize = QSize(512, 512);
    int algorithm = AlgorithmSettingsEnums::MaxRects;
    int heuristic = AlgorithmMaxRectsSettingsEnums::Best;
    int sortBy = AlgorithmBasicSettingsEnums::Name;
    int order = AlgorithmBasicSettingsEnums::Ascending;
    bool allowRotation = true;
    int multiPack = SettingsBaseEnums::MultiPackOff;
    int shapePadding = 0;
    int borderPadding = 0;
    int sizeConstraints = AlgorithmSettingsEnums::AnySize;
    QSize maxTextureSize = QSize(4096, 4096);
    bool takeFirstFit = false;
};

inline AlgorithmParameter parameter(const QList<QSharedPointer<Sprite>> &sprites, const ParameterOptions &o = {})
{
    auto settings = QSharedPointer<AlgorithmSettings>::create();
    settings->setAlgorithm(AlgorithmSettingsEnums::AlgorithmId(o.algorithm));
    settings->maxRects()->setHeuristic(AlgorithmMaxRectsSettingsEnums::Heuristic(o.heuristic));
    settings->basic()->setSortBy(AlgorithmBasicSettingsEnums::SortBy(o.sortBy));
    settings->basic()->setOrder(AlgorithmBasicSettingsEnums::Order(o.order));
    AlgorithmParameter p;
    p.setAlgoSettings(settings);
    p.setSprites(sprites);
    p.setTextureSize(o.textureSize);
    p.setAllowRotation(o.allowRotation);
    p.setMultiPack(o.multiPack);
    p.setShapePadding(o.shapePadding);
    p.setBorderPadding(o.borderPadding);
    p.setSizeConstraints(o.sizeConstraints);
    p.setMaxTextureSize(o.maxTextureSize);
    p.setCompressionBlockSize(QSize(1, 1));
    p.setTakeFirstFit(o.takeFirstFit);
    return p;
}

} // namespace testsprites
