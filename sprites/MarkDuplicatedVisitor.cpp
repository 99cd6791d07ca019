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
    std::unordered_map<QString, SpriteTreeNode *, QtKeyHash> &table = mNames[normalMap ? 1 : 0];
    const QString text = normalMap
                             ? QCoreApplication::translate("QCoreApplication", "Normal map with this name already exists")
                             : QCoreApplication::translate("QCoreApplication", "Sprite name already in use");
    const QString name = node->name();
    const auto [it, added] = table.try_emplace(name, node);
    if (!added) {
        it->second->setError(SpriteTreeNode::NameConflict, text);
        node->setError(SpriteTreeNode::NameConflict, text);
        return;
    }
    node->clearError(SpriteTreeNode::NameConflict);
}
