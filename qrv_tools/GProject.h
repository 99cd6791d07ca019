#pragma once
// The document of the property model: the root struct, the owner every property names, the
// holder of the undo stack and of the preset collections ("preset_collections").

#include "GUndoStack.h"
#include "PropertyPreset.h"

class PresetCollectionList : public PropertyListT<PropertyPresetCollection>
{
public:
    using PropertyListT<PropertyPresetCollection>::PropertyListT;
    QString itemTag(Property *item) const override;
    using PropertyListT<PropertyPresetCollection>::itemTag;
    // An empty collection of the same type is replaced; one holding presets is not.
    void appendNoUndo(Property *item) override;
    using PropertyListT<PropertyPresetCollection>::appendNoUndo;
};

class GProject : public PropertyStructDynamic
{
public:
    explicit GProject(const QList<PropertyDescription *> &descriptions = {});
    ~GProject() override;
    void accept(PropertyVisitor &visitor) override;

    QUndoStack *undoStack() const { return mUndoStack; }
    PropertyListT<PropertyPresetCollection> *presetCollections() const;
    PropertyPresetCollection *presetCollection(const QString &type) const;

private:
    GUndoStack *mUndoStack = nullptr;
};
