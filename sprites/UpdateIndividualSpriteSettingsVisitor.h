#pragma once
// Keeps the per-sprite settings map in step with the tree: every image node gets a record,
// nine-patch files pass their frame borders on, new records get default borders, and records
// of files that left the tree are dropped. Records of files inside a smart folder that could
// not be opened are kept: the files may be back once the folder is. What it derives is no edit:
// it marks nothing changed, and records holding only derived values are not written.

#include "qrv_tools/core/StdHash.h"
#include "sprites/SpriteTreeVisitor.h"

#include <QPointF>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <unordered_set>

class IndividualSpriteSettings;
class IndividualSpriteSettingsMap;

class UpdateIndividualSpriteSettingsVisitor : public SpriteTreeVisitor
{
public:
    // defaultPivotPoint: the project's pivot point of new sprites.
    static void update(const QSharedPointer<IndividualSpriteSettingsMap> &map, const QPointF &defaultPivotPoint,
                       SpriteTreeNode *root);

    void visitImage(SpriteImageNode *node) override;
    void visitFolder(SpriteFolderNode *node) override;
    void updateSpriteSettings(SpriteImageNode *node);

private:
    UpdateIndividualSpriteSettingsVisitor(const QSharedPointer<IndividualSpriteSettingsMap> &map,
                                          const QPointF &defaultPivotPoint);
    bool isInUnreadableFolder(const QString &file) const;
    bool holdsDerivedValuesOnly(const IndividualSpriteSettings &record, SpriteImageNode *node) const;

    QSharedPointer<IndividualSpriteSettingsMap> mSpriteSettings;
    QPointF mDefaultPivotPoint;
    // A standard set: Qt's grows inside functions that may not throw, and a failed allocation
    // there would end the program instead of the run.
    std::unordered_set<QString, QtKeyHash> mVisitedFiles;
    QStringList mUnreadableFolders;
};
