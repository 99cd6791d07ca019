#pragma once
// Checks a packing result independently of the algorithm that made it: every sprite inside
// its sheet's borders, no two padded sprites overlapping, rotation only where allowed, and
// every input sprite reported exactly once (placed or not fitting).

#include "packer/AlgorithmParameter.h"
#include "sprites/PackedResult.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

inline QStringList validateResult(const PackedResult &result, const AlgorithmParameter &parameter)
{
    QStringList faults;
    const int b = parameter.borderPadding();
    const int s = parameter.shapePadding();
    QSet<const Sprite *> seen;
    auto count = [&](const PackedSprite &p) {
        if (seen.contains(p.sprite().data()))
            faults << QStringLiteral("%1 reported twice").arg(p.fullName());
        seen.insert(p.sprite().data());
    };
    for (const PackedTexture &texture : result.textures()) {
        const QSize sheet = texture.size();
        QList<QRect> padded;
        for (const PackedSprite &p : texture.sprites()) {
            count(p);
            const QSize image = p.sprite()->image().size();
            const bool turned = p.rotation() != 0;
            if (turned && !parameter.allowRotation())
                faults << QStringLiteral("%1 turned although rotation is off").arg(p.fullName());
            if (p.rotation() != 0 && p.rotation() != 90 && p.rotation() != 270)
                faults << QStringLiteral("%1 has rotation %2").arg(p.fullName()).arg(p.rotation());
            const QRect placed(p.x(), p.y(), turned ? image.height() : image.width(),
                               turned ? image.width() : image.height());
            if (placed.left() < b || placed.top() < b || placed.x() + placed.width() > sheet.width() - b
                || placed.y() + placed.height() > sheet.height() - b)
                faults << QStringLiteral("%1 at (%2,%3 %4x%5) leaves the borders of %6x%7")
                              .arg(p.fullName())
                              .arg(placed.x())
                              .arg(placed.y())
                              .arg(placed.width())
                              .arg(placed.height())
                              .arg(sheet.width())
                              .arg(sheet.height());
            padded.append(placed.adjusted(0, 0, s, s));
        }
        std::sort(padded.begin(), padded.end(), [](const QRect &a, const QRect &c) { return a.x() < c.x(); });
        for (qsizetype i = 0; i < padded.size(); ++i) {
            for (qsizetype j = i + 1; j < padded.size() && padded[j].x() <= padded[i].right(); ++j) {
                if (padded[i].intersects(padded[j]))
                    faults << QStringLiteral("padded sprites overlap: (%1,%2 %3x%4) and (%5,%6 %7x%8)")
                                  .arg(padded[i].x())
                                  .arg(padded[i].y())
                                  .arg(padded[i].width())
                                  .arg(padded[i].height())
                                  .arg(padded[j].x())
                                  .arg(padded[j].y())
                                  .arg(padded[j].width())
                                  .arg(padded[j].height());
            }
        }
    }
    for (const PackedSprite &p : result.nonFittingSprites()) {
        count(p);
        if (p.x() != -1 || p.y() != -1 || p.rotation() != 0)
            faults << QStringLiteral("non-fitting %1 is placed").arg(p.fullName());
    }
    for (const QSharedPointer<Sprite> &sprite : parameter.sprites()) {
        if (!seen.contains(sprite.data()))
            faults << QStringLiteral("sprite lost: %1").arg(sprite->source()->fullName());
    }
    return faults;
}
