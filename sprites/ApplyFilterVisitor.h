#pragma once
// Decides per image node to which scaling variants the sprite belongs: per variant the
// longest matching part of its filter wins, and across variants only those whose best part
// is the longest overall keep the sprite.

#include "sprites/SpriteTreeVisitor.h"

#include <QList>
#include <QStringList>

class ApplyFilterVisitor : public SpriteTreeVisitor
{
public:
    // One comma-separated filter text per variant, in variant order.
    explicit ApplyFilterVisitor(const QStringList &filters);
    void visitImage(SpriteImageNode *node) override;

private:
    QStringList mFilters;
    // The trimmed parts of each filter, split once rather than per sprite.
    QList<QStringList> mParts;
};
