#pragma once
// Finds animations from sprite names alone: names that end in a number and share the text
// before it form one animation, ordered by that number (walk_01, walk_02 form "walk").

#include "sprites/Animation.h"
#include "sprites/SpriteTreeVisitor.h"

#include <QHash>
#include <QRegularExpression>

class DetectAnimationsVisitor : public SpriteTreeVisitor
{
public:
    // dataFormatId: the libGDX format ("libgdx") needs an underscore and keeps single frames.
    explicit DetectAnimationsVisitor(const QString &dataFormatId);
    ~DetectAnimationsVisitor() override;

    void visitImage(SpriteImageNode *node) override;
    QList<Animation> animations() const;

private:
    QHash<QString, Animation> mAnimationsByName;
    QRegularExpression mNamePattern;
    bool mLibGdxFormat;
};
