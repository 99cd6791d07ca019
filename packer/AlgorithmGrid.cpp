#include "packer/AlgorithmGrid.h"

#include "packer/AlgorithmBasic.h"
#include "packer/SpriteSizeWithPadding.h"
#include "packer/TextureSizeConstraints.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/Error.h"
#include "settings/SettingsEnums.h"
#include "sprites/Sprite.h"

AlgorithmGrid::AlgorithmGrid()
    : Algorithm(AlgorithmSettingsEnums::Grid, QStringLiteral("Grid"), QStringLiteral("Grid / Strip"),
                QCoreApplication::translate(
                    "QCoreApplication", "Places sprites on regular grid, the largest sprite determines the cell size"))
{
}

PackedResult AlgorithmGrid::pack(IAbortCheck *abortCheck, const AlgorithmParameter &parameter,
                                 ILogListener *listener) const
{
    Q_UNUSED(abortCheck);
    Q_UNUSED(listener);
    return maxSpriteCellSize(parameter).pack();
}

GridPacker maxSpriteCellSize(const AlgorithmParameter &parameter)
{
    const SpriteSizeWithPadding padded(parameter.shapePadding());
    QSize cell(1, 1);
    const QList<QSharedPointer<Sprite>> sprites = parameter.sprites();
    for (const QSharedPointer<Sprite> &sprite : sprites) {
        if (!sprite->image().isNull())
            cell = cell.expandedTo(padded(sprite));
    }
    return GridPacker(parameter, cell);
}

GridPacker::GridPacker(const AlgorithmParameter &parameter, const QSize &cellSize)
    : mParameter(parameter)
    , mCellSize(cellSize)
{
}

QSize GridPacker::sheetSizeFor(int columns, int rows) const
{
    const int b = mParameter.borderPadding();
    const int s = mParameter.shapePadding();
    return QSize(columns * mCellSize.width() + 2 * b - s, rows * mCellSize.height() + 2 * b - s);
}

PackedResult GridPacker::pack() const
{
    PackedResult result;
    const QSize t = mParameter.textureSize();
    const int b = mParameter.borderPadding();
    const int s = mParameter.shapePadding();
    // Sprites without image take no cell; they are reported as not fitting.
    QList<QSharedPointer<Sprite>> sprites;
    QList<QSharedPointer<Sprite>> withoutImage;
    const QList<QSharedPointer<Sprite>> allSprites = mParameter.sprites();
    for (const QSharedPointer<Sprite> &sprite : allSprites)
        (sprite->image().isNull() ? withoutImage : sprites).append(sprite);

    const int columns = qMax(0, (t.width() + s - 2 * b) / mCellSize.width());
    const int rows = qMax(0, (t.height() + s - 2 * b) / mCellSize.height());
    QList<PackedSprite> nonFitting;
    if (columns == 0 || rows == 0) {
        nonFitting = toPackedSprites(sprites);
    } else {
        const qsizetype perSheet = qsizetype(columns) * rows;
        if (mParameter.multiPack() == SettingsBaseEnums::MultiPackAuto) {
            while (sprites.size() >= perSheet) {
                PackedResult sub;
                AlgorithmBasic::packFixedCells(sub, mParameter, sheetSizeFor(columns, rows),
                                               OutOfMemorySafe::subList(sprites, 0, perSheet), mCellSize);
                const QList<PackedTexture> subSheets = sub.textures();
                for (const PackedTexture &texture : subSheets)
                    result.addTexture(texture);
                sprites = OutOfMemorySafe::subList(sprites, perSheet);
            }
        }
        if (!sprites.isEmpty()) {
            PackedResult sub;
            AlgorithmBasic::packFixedCells(sub, mParameter, bestSheetSize(int(sprites.size())), sprites, mCellSize);
            const QList<PackedTexture> subSheets = sub.textures();
            for (const PackedTexture &texture : subSheets)
                result.addTexture(texture);
            nonFitting = sub.nonFittingSprites();
        }
    }
    nonFitting.append(toPackedSprites(withoutImage));
    result.setNonFittingSprites(nonFitting);
    result.setGridCellSize(mCellSize - QSize(s, s));
    return result;
}

QSize GridPacker::bestSheetSize(int cellCount) const
{
    const QSize t = mParameter.textureSize();
    const int b = mParameter.borderPadding();
    const int s = mParameter.shapePadding();
    QSize best = t;
    const int maxColumns = (t.width() + s - 2 * b) / mCellSize.width();
    auto innerArea = [b](const QSize &size) {
        return qint64(size.width() - 2 * b) * (size.height() - 2 * b);
    };
    for (int c = qMin(cellCount, maxColumns); c >= 1; --c) {
        const int r = (cellCount + c - 1) / c;
        const QSize needed = sheetSizeFor(c, r);
        QSize candidate;
        try {
            candidate = validateTextureSizeConstraints(needed, mParameter);
        } catch (const Error &) {
            continue;
        }
        if (candidate.width() < needed.width() || candidate.height() < needed.height())
            continue;
        if (innerArea(candidate) < innerArea(best))
            best = candidate;
    }
    return best;
}
