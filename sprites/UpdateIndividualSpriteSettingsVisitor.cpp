// Per-sprite settings update after a tree update.

#include "sprites/UpdateIndividualSpriteSettingsVisitor.h"

#include "qrv_tools/core/FaultInjection.h"
#include "qrv_tools/core/GSerializable.h"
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
        FaultInjection::reach("spritesettings");
        root->accept(visitor);
        const QList<GFileName> keys = map->keys();
        for (const GFileName &key : keys) {
            if (visitor.mVisitedFiles.count(key.path()) || visitor.isInUnreadableFolder(key.path()))
                continue;
            // Dropping a record that is not written changes nothing of the document.
            if (map->value(key)->isDerived()) {
                const UnrecordedChanges derivedOnly;
                map->remove(key);
            } else {
                map->remove(key);
            }
        }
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
    // New records and what files dictate are no edit of the user's: an untouched project
    // stays unmodified, however many sprites its folders gain.
    const UnrecordedChanges derivedOnly;
    if (!mSpriteSettings->contains(key)) {
        auto record = QSharedPointer<IndividualSpriteSettings>::create();
        record->setPivotPoint(mDefaultPivotPoint);
        mSpriteSettings->insert(key, record);
    }
    updateSpriteSettings(node);
    const QSharedPointer<IndividualSpriteSettings> record = mSpriteSettings->value(key);
    record->setDerived(holdsDerivedValuesOnly(*record, node));
}

namespace {

QRect defaultScale9Rect(const QImage &image)
{
    if (image.isNull())
        return IndividualSpriteSettings::unsetScale9Rect();
    const QSize size = image.size();
    return QRectF(0.25 * size.width(), 0.25 * size.height(), 0.5 * size.width(), 0.5 * size.height()).toRect();
}

} // namespace

bool UpdateIndividualSpriteSettingsVisitor::holdsDerivedValuesOnly(const IndividualSpriteSettings &record,
                                                                   SpriteImageNode *node) const
{
    if (record.pivotPoint() != mDefaultPivotPoint || record.spriteScale() != 1.0)
        return false;
    if (node->isNinePatch())
        return record.scale9FromFile() && record.scale9Enabled() && record.scale9Borders() == node->ninePatchBorders()
               && record.scale9Paddings() == node->ninePatchPaddings();
    const QRect derived = defaultScale9Rect(node->image());
    return !record.scale9FromFile() && !record.scale9Enabled() && record.scale9Borders() == derived
           && record.scale9Paddings() == derived;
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
    const QRect borders = defaultScale9Rect(node->image());
    record->setScale9Borders(borders);
    record->setScale9Paddings(borders);
}
