#include "packer/SpriteOptimizerFunctions.h"

#include "exporters/DataExporterInfo.h"
#include "packer/JobSettings.h"
#include "packer/PreparedSpriteCache.h"
#include "packer/SpritePolygonCache.h"
#include "polygon/OutlineTracer.h"
#include "polygon/SpritePolygons.h"
#include "polygon/TracerError.h"
#include "polygon/Triangulator.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/GLogStream.h"
#include "qrv_tools/core/MakeShared.h"
#include "qrv_tools/lib_imageio/AlphaOperations.h"
#include "qrv_tools/lib_imageio/ArgbPixels.h"
#include "qrv_tools/lib_imageio/BackgroundMask.h"
#include "qrv_tools/lib_imageio/ImageCopy.h"
#include "qrv_tools/lib_imageio/ImageCreation.h"
#include "qrv_tools/lib_imageio/ImageExtrude.h"
#include "qrv_tools/lib_imageio/ImageTrim.h"
#include "qrv_tools/lib_imageio/PixelFormatConversion.h"
#include "qrv_tools/lib_imageio/SpriteScaling.h"
#include "settings/SettingsBase.h"
#include "settings/SpriteSettings.h"
#include "settings/TextureFormatQueries.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"
#include "sprites/VariationParameters.h"

#include <QColor>
#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

int roundHalfUp(double v)
{
    return int(std::floor(v + 0.5));
}

QImage transparentBlock(int extrude)
{
    return newTransparentImage(2 * extrude + 1, 2 * extrude + 1);
}

} // namespace

SpriteOptimizerFunctions::SpriteOptimizerFunctions(const QSharedPointer<SettingsBase> &settings,
                                                   const QSharedPointer<VariationParameters> &variant,
                                                   bool normalMapsHaveAlpha, SpritePolygonCache *spriteCache)
    : mSettings(settings)
    , mVariant(variant)
    , mNormalMapsHaveAlpha(normalMapsHaveAlpha)
    , mSpriteCache(spriteCache)
{
    if (const DataExporterInfo *info = JobSettings::dataExporterInfo(*settings))
        mKeepCenter = info->ensureIntegerCenterOffset();
}

void SpriteOptimizerFunctions::updateSprite(const QSharedPointer<Sprite> &sprite) const
{
    if (!mPrepared) {
        prepareSprite(sprite);
        return;
    }
    const QByteArray key = preparationKey(*sprite);
    if (mPrepared->restore(key, *sprite))
        return;
    prepareSprite(sprite);
    mPrepared->store(key, sprite);
}

QByteArray SpriteOptimizerFunctions::preparationKey(const Sprite &sprite) const
{
    const SpriteSettings &g = *mSettings->globalSpriteSettings();
    const QSharedPointer<SpriteSource> src = sprite.source();
    const QSharedPointer<SpriteSource> normal = sprite.normalMapSource();
    const double factor = mVariant->scale() * src->scale();
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << src->nodeId() << src->image().cacheKey() << (normal ? normal->image().cacheKey() : qint64(0))
        << src->scale9Enabled() << sprite.trimMode() << int(g.trimMode()) << factor << int(g.scaleMode())
        << g.heuristicMask() << g.trimThreshold() << g.trimMargin() << g.tracerTolerance() << mVariant->extrude()
        << mVariant->trimMargin() << mVariant->commonDivisorX() << mVariant->commonDivisorY() << mKeepCenter
        << int(mSettings->alphaHandling()) << int(mSettings->outputFormat()) << int(mSettings->ditherType())
        << mSettings->backgroundColor() << mSettings->shapeDebug() << JobSettings::isPvrTextureFormat(*mSettings)
        << mNormalMapsHaveAlpha;
    // The maximum size only decides whether a scaled sprite is refused; it shapes no pixels
    // while the scaled sprite clearly fits.
    const QSize maxSize = mVariant->maxTextureSize();
    const bool clearlyFits = !maxSize.isValid()
                             || (std::ceil(src->size().width() * factor) + 1 <= maxSize.width()
                                 && std::ceil(src->size().height() * factor) + 1 <= maxSize.height());
    if (!clearlyFits)
        out << maxSize;
    // Tracing looks at the sheet size and the border of a sprite that nearly fills a sheet.
    if (sprite.trimMode() == SpriteSettingsEnums::Polygon)
        out << mSettings->maxTextureSize() << mVariant->borderPadding();
    return key;
}

void SpriteOptimizerFunctions::prepareSprite(const QSharedPointer<Sprite> &sprite) const
{
    const SpriteSettings &g = *mSettings->globalSpriteSettings();
    const QSharedPointer<SpriteSource> src = sprite->source();
    QImage image = src->image();
    QSize untrimmedSize;
    QRect trimRect;
    if (!image.isNull()) {
        const auto alpha = mSettings->alphaHandling();
        if (alpha == SettingsBaseEnums::ClearTransparentPixels || alpha == SettingsBaseEnums::ReduceBorderArtifacts)
            image = fillTransparentPixels(image, 0);
        if (g.heuristicMask())
            image = applyHeuristicMaskFromBorder(image);
        image = scaleSprite(image, mVariant->scale() * src->scale(), int(g.scaleMode()), mVariant->maxTextureSize());
        untrimmedSize = image.size();
        if (sprite->trimMode() == SpriteSettingsEnums::Polygon) {
            image = tracePolygon(image, mKeepCenter, sprite, trimRect);
        } else {
            image = extrudeAndTrim(image, mKeepCenter, sprite, trimRect);
            sprite->setRectangleShape(trimRect);
        }
        image = finishPixels(image, sprite->trimMode());
    }
    sprite->setImage(image, untrimmedSize, trimRect);
    updateNormalMap(sprite);
}

QImage SpriteOptimizerFunctions::finishPixels(QImage image, int trimMode) const
{
    if (mSettings->shapeDebug())
        image = blendBorderOverRed(image);
    const QRgb bg = mSettings->backgroundColor();
    image = convertToOutputPixelFormat(image, mSettings->outputFormat(), QColor(qRed(bg), qGreen(bg), qBlue(bg)),
                                       mSettings->ditherType(), mSettings->alphaHandling(),
                                       JobSettings::isPvrTextureFormat(*mSettings));
    if (mSettings->alphaHandling() == SettingsBaseEnums::DiscardAlpha) {
        if (trimMode == SpriteSettingsEnums::Polygon)
            setAlphaOpaqueWhereVisible(image);
        else
            setAlphaOpaque(image);
    }
    return image;
}

QImage SpriteOptimizerFunctions::extrudeAndTrim(QImage image, bool keepCenter, const QSharedPointer<Sprite> &sprite,
                                                QRect &trimRect) const
{
    const SpriteSettings &g = *mSettings->globalSpriteSettings();
    const int e = mVariant->extrude();
    image = extrudeImage(image, e, QRect());
    QPoint offset(0, 0);
    if (sprite->trimMode() != SpriteSettingsEnums::None) {
        image = trimImage(image, int(g.trimThreshold()), e + mVariant->trimMargin(), mVariant->commonDivisorX(),
                          mVariant->commonDivisorY(), offset, keepCenter);
    } else {
        const auto anchor = sprite->source()->scale9Enabled() ? SpriteAnchor::TopLeft : SpriteAnchor::Centered;
        image = padToDivisors(image, mVariant->commonDivisorX(), mVariant->commonDivisorY(), int(anchor));
    }
    trimRect = QRect(offset.x(), offset.y(), image.width() - 2 * e, image.height() - 2 * e);
    if (image.isNull()) {
        trimRect = QRect(0, 0, 1, 1);
        image = transparentBlock(e);
    }
    return image;
}

QImage SpriteOptimizerFunctions::tracePolygon(const QImage &image, bool keepCenter,
                                              const QSharedPointer<Sprite> &sprite, QRect &trimRect) const
{
    const SpriteSettings &g = *mSettings->globalSpriteSettings();
    const int e = mVariant->extrude();
    const double scale = mVariant->scale() * sprite->source()->scale();
    const int id = sprite->sourceId();
    QList<PolygonWithHoles> polygons;
    QList<int> indices;
    if (!mSpriteCache
        || !mSpriteCache->find(id, g.heuristicMask(), scale, g.trimMargin(), g.tracerTolerance(), polygons, indices)) {
        try {
            QImage work = image;
            QPoint offset(0, 0);
            const QSize maxSize = mSettings->maxTextureSize();
            const int reach = mVariant->borderPadding() + e;
            // Only the visible part of a sprite larger than a sheet is traced.
            if (work.width() + reach > maxSize.width() || work.height() + reach > maxSize.height())
                work = trimImage(work, 1, std::min(mVariant->trimMargin(), 1), 1, 1, offset, false);
            OutlineTracer tracer;
            SpritePolygons shapes(tracer.trace(work, 0, mVariant->trimMargin()));
            shapes.optimize(g.tracerTolerance());
            if (offset != QPoint(0, 0))
                shapes.translate(offset.x(), offset.y());
            polygons = shapes.polygons();
            indices.reserve(shapes.vertexCount());
            const std::unique_ptr<Triangulator> triangulator(createTriangulator());
            int base = 0;
            QList<QPoint> corners;
            for (const PolygonWithHoles &polygon : std::as_const(polygons)) {
                const Triangulation triangles = triangulator->triangulate(polygon);
                const QList<QPoint> unique = polygon.uniqueVertices();
                for (int index : vertexIndices(unique, triangles.vertexList(corners)))
                    indices.append(index + base);
                base += int(unique.size());
            }
            if (mSpriteCache)
                mSpriteCache->insert(id, g.heuristicMask(), scale, g.trimMargin(), g.tracerTolerance(), polygons,
                                     indices);
        } catch (const TracerError &error) {
            GLogStream("SpriteOptimizerFunctions::tracePolygon", GLogServer::WARN) << error.fullMessage();
            QImage trimmed = extrudeAndTrim(image, keepCenter, sprite, trimRect);
            sprite->setRectangleShape(trimRect);
            return trimmed;
        }
    }
    if (polygons.isEmpty()) {
        trimRect = QRect(0, 0, 1, 1);
        sprite->setRectangleShape(trimRect);
        return transparentBlock(e);
    }
    trimRect = SpritePolygons(polygons).boundingRect();
    sprite->setShapes(polygons, indices);
    return copyImageArea(extrudeImage(image, e, QRect()),
                         QRect(trimRect.x(), trimRect.y(), trimRect.width() + 2 * e, trimRect.height() + 2 * e));
}

void SpriteOptimizerFunctions::updateNormalMap(const QSharedPointer<Sprite> &sprite) const
{
    const QSharedPointer<SpriteSource> normalSource = sprite->normalMapSource();
    if (!normalSource || normalSource->image().isNull())
        return;
    const SpriteSettings &g = *mSettings->globalSpriteSettings();
    const bool polygonMode = g.trimMode() == SpriteSettingsEnums::Polygon;
    const QSharedPointer<SpriteSource> src = sprite->source();
    QImage normal = normalSource->image();
    if (mNormalMapsHaveAlpha || polygonMode) {
        QImage colour = src->image();
        if (g.heuristicMask())
            colour = applyHeuristicMaskFromBorder(colour);
        normal = convertedOrThrow(normal);
        transferTransparency(colour, normal);
    }
    if (mNormalMapsHaveAlpha && !outputFormatHasAlpha(mSettings->outputFormat()))
        setAlphaOpaqueWhereVisible(normal);
    if (mSettings->alphaHandling() != SettingsBaseEnums::KeepTransparentPixels) {
        const QRgb bg = mSettings->backgroundColor();
        normal = fillTransparentPixels(normal, bg == 0 ? QRgb(0x7F7FFF) : QRgb(bg & 0xFFFFFF));
    }
    normal = scaleSprite(normal, mVariant->scale() * src->scale(), int(g.scaleMode()), mVariant->maxTextureSize());
    normal = extrudeImage(normal, mVariant->extrude(), QRect());
    normal = copyImageArea(normal, QRect(sprite->trimRect().topLeft(), sprite->image().size()));
    if (mSettings->alphaHandling() == SettingsBaseEnums::DiscardAlpha) {
        if (polygonMode)
            setAlphaOpaqueWhereVisible(normal);
        else
            setAlphaOpaque(normal);
    }
    sprite->setNormalMapImage(normal);
}

QSharedPointer<Sprite> SpriteOptimizerFunctions::updateScaledSprite(const QSharedPointer<Sprite> &sprite1x,
                                                                    double factor) const
{
    const SpriteSettings &g = *mSettings->globalSpriteSettings();
    const QSharedPointer<SpriteSource> src = sprite1x->source();
    auto sprite = makeShared<Sprite>(src, int(g.trimMode()), mSettings->trimSpriteNames(), mVariant);
    sprite->setNormalMapSource(src->normalMap());
    QImage image = src->image();
    if (mSettings->alphaHandling() == SettingsBaseEnums::ClearTransparentPixels)
        image = fillTransparentPixels(image, 0);
    if (g.heuristicMask())
        image = applyHeuristicMaskFromBorder(image);
    image = scaleSprite(image, mVariant->scale() * src->scale(), int(g.scaleMode()), mVariant->maxTextureSize());
    const QSize untrimmedSize = image.size();
    image = extrudeImage(image, mVariant->extrude(), QRect());
    const QRect r1 = sprite1x->trimRect();
    const QRect trimRect(roundHalfUp(r1.x() * factor), roundHalfUp(r1.y() * factor), roundHalfUp(r1.width() * factor),
                         roundHalfUp(r1.height() * factor));
    const QSize cut(roundHalfUp(sprite1x->image().width() * factor), roundHalfUp(sprite1x->image().height() * factor));
    image = copyImageArea(image, QRect(trimRect.topLeft(), cut));
    image = finishPixels(image, sprite->trimMode());
    sprite->setImage(image, untrimmedSize, trimRect);
    sprite->setRectangleShape(trimRect);
    updateNormalMap(sprite);
    return sprite;
}
