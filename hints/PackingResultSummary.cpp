#include "hints/PackingResultSummary.h"

#include "sprites/PackedResult.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

QMap<QString, QString> packingResultSummary(const PackedResult &result)
{
    QMap<QString, QString> summary;
    const QList<PackedTexture> sheets = result.textures();
    summary.insert(QStringLiteral("sheets"), QString::number(sheets.size()));
    if (!sheets.isEmpty()) {
        QStringList sizes;
        for (const PackedTexture &sheet : sheets)
            sizes.append(QStringLiteral("%1x%2").arg(sheet.size().width()).arg(sheet.size().height()));
        summary.insert(QStringLiteral("size"), sizes.join(QLatin1Char(';')));
        const float percent = result.freeAreaRatio() * 100.0f;
        const long rounded = std::lround(percent);
        summary.insert(QStringLiteral("waste"), QString::number(std::clamp(rounded, 0L, 100L)));
    }
    summary.insert(QStringLiteral("fit"), result.allSpritesFit() ? QStringLiteral("true") : QStringLiteral("false"));
    const qsizetype nonFits = result.nonFittingSprites().size();
    if (nonFits > 0)
        summary.insert(QStringLiteral("nonFits"), QString::number(nonFits));
    QString multipack = QStringLiteral("off");
    if (result.multiPackMode() == 1)
        multipack = QStringLiteral("auto");
    else if (result.multiPackMode() == 2)
        multipack = QStringLiteral("manual");
    summary.insert(QStringLiteral("multipack"), multipack);
    const int rotated = result.rotatedSpriteCount();
    if (rotated > 0)
        summary.insert(QStringLiteral("rotated"), QString::number(rotated));
    return summary;
}
