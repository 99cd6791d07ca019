#pragma once
// Builds the property that matches each description it visits and adds it to one struct
// under the description's name.

#include "PropertyVisitor.h"

class GProject;
class PropertyStructDynamic;

class PropertyStructFactory : public PropertyDescriptionVisitor
{
public:
    PropertyStructFactory(GProject *project, PropertyStructDynamic *target) : mProject(project), mTarget(target) {}
    void visit(PropertyDescriptionInt *description) override;
    void visit(PropertyDescriptionUnsignedInt *description) override;
    void visit(PropertyDescriptionDouble *description) override;
    void visit(PropertyDescriptionBool *description) override;
    void visit(PropertyDescriptionString *description) override;
    void visit(PropertyDescriptionEnum *description) override;
    void visit(PropertyDescriptionReference *description) override;
    void visit(PropertyDescriptionPreset *description) override;

private:
    template<class P, class D>
    void addSimple(D *description);

    GProject *mProject;
    PropertyStructDynamic *mTarget;
};
