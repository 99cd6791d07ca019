#pragma once
// Hands every error or warning text of the tree to a log listener; severity 1 is a warning,
// every other severity an error.

#include "sprites/SpriteTreeVisitor.h"

class ILogListener;

class LogErrorVisitor : public SpriteTreeVisitor
{
public:
    explicit LogErrorVisitor(ILogListener *listener) : mListener(listener) {}
    void visitNode(SpriteTreeNode *node) override;
    bool hasErrors() const { return mHasErrors; }

private:
    bool mHasErrors = false;
    ILogListener *mListener;
};
