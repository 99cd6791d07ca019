// Duplicate-name check.

#include "sprites/MarkDuplicatedVisitor.h"

#include "sprites/SpriteImageNode.h"

#include <QCoreApplication>

void MarkDuplicatedVisitor::visitImage(SpriteImageNode *node)
{
    if (mSpritesheetOnly) {
        node->clearError(SpriteTreeNode::NameConflict);
        return;
    }
    const bool normalMap = node->isNormalMap();
    QHash<QString, SpriteTreeNode *> &table = mNames[normalMap ? 1 : 0];
    const QString text = normalMap
                             ? QCoreApplication::translate("QCoreApplication", "Normal map with this name already exists")
                             : QCoreApplication::translate("QCoreApplication", "Sprite name already in use");
    const QString name = node->name();
    const auto it = table.constFind(name);
    if (it != table.cend()) {
        it.value()->setError(SpriteTreeNode::NameConflict, text);
        node->setError(SpriteTreeNode::NameConflict, text);
        return;
    }
    table.insert(name, node);
    node->clearError(SpriteTreeNode::NameConflict);
}
