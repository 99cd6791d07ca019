#pragma once
// Finds animations from sprite names alone: names that end in a number and share the text
// before it form one animation, ordered by that number (walk_01, walk_02 form "walk").

#include "sprites/Animation.h"
#include "sprites/SpriteTreeVisitor.h"

#include "qrv_tools/core/StdHash.h"

#include <unordered_map>

class DetectAnimationsVisitor : public SpriteTreeVisitor
{
public:
    // dataFormatId: the libGDX format ("libgdx") needs an underscore and keeps single frames.
    explicit DetectAnimationsVisitor(const QString &dataFormatId);
    ~DetectAnimationsVisitor() override;

    void visitImage(SpriteImageNode *node) override;
    QList<Animation> animations() const;

    // The animation name and frame number digits that a sprite name without its image suffix
    // splits into; false when it names no frame.
    static bool splitName(QStringView base, bool libGdxFormat, QStringView &name, QStringView &number);

private:
    // A standard map: the sprites are loaded on the editor's worker thread, and Qt's hash grows
    // inside functions that may not throw.
    std::unordered_map<QString, Animation, QtKeyHash> mAnimationsByName;
    bool mLibGdxFormat;
};
