#include "PropertyStructFactory.h"

#include "PropertyDescription.h"
#include "PropertyPreset.h"
#include "PropertyStruct.h"

#include <memory>

template<class P, class D>
void PropertyStructFactory::addSimple(D *description)
{
    std::unique_ptr<P> made(new P(mProject, description->defaultValue()));
    mTarget->addProperty(description->name(), made.get());
    made.release();
}

void PropertyStructFactory::visit(PropertyDescriptionInt *d) { addSimple<PropertyInt>(d); }
void PropertyStructFactory::visit(PropertyDescriptionUnsignedInt *d) { addSimple<PropertyUnsignedInt>(d); }
void PropertyStructFactory::visit(PropertyDescriptionDouble *d) { addSimple<PropertyDouble>(d); }
void PropertyStructFactory::visit(PropertyDescriptionBool *d) { addSimple<PropertyBool>(d); }
void PropertyStructFactory::visit(PropertyDescriptionString *d) { addSimple<PropertyString>(d); }

void PropertyStructFactory::visit(PropertyDescriptionEnum *d)
{
    std::unique_ptr<PropertyEnum> made(new PropertyEnum(mProject, d));
    mTarget->addProperty(d->name(), made.get());
    made.release();
}

void PropertyStructFactory::visit(PropertyDescriptionReference *d)
{
    std::unique_ptr<PropertyReference> made(new PropertyReference(mProject, d));
    mTarget->addProperty(d->name(), made.get());
    made.release();
}

void PropertyStructFactory::visit(PropertyDescriptionPreset *d)
{
    std::unique_ptr<PropertyPreset> made(new PropertyPreset(mProject, d));
    mTarget->addProperty(d->name(), made.get());
    made.release();
}
