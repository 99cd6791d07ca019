// Per-sprite settings update after a tree update.

#include "sprites/UpdateIndividualSpriteSettingsVisitor.h"

#include "settings/IndividualSpriteSettingsMap.h"
#include "sprites/SpriteFolderNode.h"
#include "sprites/SpriteImageNode.h"

#include <QDir>

UpdateIndividualSpriteSettingsVisitor::UpdateIndividualSpriteSettingsVisitor(
    const QSharedPointer<IndividualSpriteSettingsMap> &map, const QPointF &defaultPivotPoint)
    : mSpriteSettings(map)
    , mDefaultPivotPoint(defaultPivotPoint)
{
}

void UpdateIndividualSpriteSettingsVisitor::update(const QSharedPointer<IndividualSpriteSettingsMap> &map,
                                                   const QPointF &defaultPivotPoint, SpriteTreeNode *root)
{
    if (!map || !root)
        return;
    UpdateIndividualSpriteSettingsVisitor visitor(map, defaultPivotPoint);
    map->beginChangeBatch();
    try {
        root->accept(visitor);
        const QList<GFileName> keys = map->keys();
        for (const GFileName &key : keys)
            if (!visitor.mVisitedFiles.contains(key.path()) && !visitor.isInUnreadableFolder(key.path()))
                map->remove(key);
    } catch (...) {
        map->endChangeBatch(QStringLiteral("bulk: UpdateIndividualSpriteSettingsVisitor::update"));
        throw;
    }
    map->endChangeBatch(QStringLiteral("bulk: UpdateIndividualSpriteSettingsVisitor::update"));
}

void UpdateIndividualSpriteSettingsVisitor::visitFolder(SpriteFolderNode *node)
{
    if (node->errorSeverity() == SpriteTreeNode::FileError)
        mUnreadableFolders.append(QDir::cleanPath(node->path()) + QLatin1Char('/'));
    SpriteTreeVisitor::visitFolder(node);
}

bool UpdateIndividualSpriteSettingsVisitor::isInUnreadableFolder(const QString &file) const
{
    for (const QString &folder : mUnreadableFolders)
        if (file.startsWith(folder))
            return true;
    return false;
}

void UpdateIndividualSpriteSettingsVisitor::visitImage(SpriteImageNode *node)
{
    const QString key = node->filePath();
    mVisitedFiles.insert(key);
    if (!mSpriteSettings->contains(key)) {
        auto record = QSharedPointer<IndividualSpriteSettings>::create();
        record->setPivotPoint(mDefaultPivotPoint);
        mSpriteSettings->insert(key, record);
    }
    updateSpriteSettings(node);
}

void UpdateIndividualSpriteSettingsVisitor::updateSpriteSettings(SpriteImageNode *node)
{
    const QSharedPointer<IndividualSpriteSettings> record = mSpriteSettings->value(node->filePath());
    record->setScale9FromFile(node->isNinePatch());
    if (node->isNinePatch()) {
        if (record->scale9Borders() == IndividualSpriteSettings::unsetScale9Rect())
            record->setScale9Enabled(true);
        record->setScale9Borders(node->ninePatchBorders());
        record->setScale9Paddings(node->ninePatchPaddings());
        return;
    }
    // An image that failed to load has no size to derive borders from: leave them unset, or
    // the 0 x 0 borders would stick once the file loads again.
    if (record->scale9Borders() != IndividualSpriteSettings::unsetScale9Rect() || node->image().isNull())
        return;
    const QSize size = node->image().size();
    const QRect borders = QRectF(0.25 * size.width(), 0.25 * size.height(), 0.5 * size.width(), 0.5 * size.height())
                              .toRect();
    record->setScale9Borders(borders);
    record->setScale9Paddings(borders);
}
