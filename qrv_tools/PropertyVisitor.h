#pragma once
// Visitors over properties and over property descriptions. Every operation does nothing by
// default, so a visitor overrides only the classes it handles.

class Property;
class PropertyInt;
class PropertyUnsignedInt;
class PropertyUnsignedLongLong;
class PropertyDouble;
class PropertyBool;
class PropertyString;
class PropertyFilename;
class PropertyPointF;
class PropertySizeF;
class PropertyVector3D;
class PropertyColor;
class PropertyStringList;
class PropertyIntList;
class PropertyEnum;
class PropertyReference;
class PropertyStruct;
class PropertyPreset;
class PropertyPresetCollection;
class PropertyList;
class GProject;

class PropertyVisitor
{
public:
    virtual ~PropertyVisitor() = default;
    virtual void visit(PropertyInt *) {}
    virtual void visit(PropertyUnsignedInt *) {}
    virtual void visit(PropertyUnsignedLongLong *) {}
    virtual void visit(PropertyDouble *) {}
    virtual void visit(PropertyBool *) {}
    virtual void visit(PropertyString *) {}
    virtual void visit(PropertyFilename *) {}
    virtual void visit(PropertyPointF *) {}
    virtual void visit(PropertySizeF *) {}
    virtual void visit(PropertyVector3D *) {}
    virtual void visit(PropertyColor *) {}
    virtual void visit(PropertyStringList *) {}
    virtual void visit(PropertyIntList *) {}
    virtual void visit(PropertyEnum *) {}
    virtual void visit(PropertyReference *) {}
    virtual void visit(PropertyStruct *) {}
    virtual void visit(PropertyPreset *) {}
    virtual void visit(PropertyPresetCollection *) {}
    virtual void visit(PropertyList *) {}
    virtual void visit(GProject *) {}
};

class PropertyDescriptionInt;
class PropertyDescriptionUnsignedInt;
class PropertyDescriptionDouble;
class PropertyDescriptionBool;
class PropertyDescriptionString;
class PropertyDescriptionEnum;
class PropertyDescriptionReference;
class PropertyDescriptionPreset;

class PropertyDescriptionVisitor
{
public:
    virtual ~PropertyDescriptionVisitor() = default;
    virtual void visit(PropertyDescriptionInt *) {}
    virtual void visit(PropertyDescriptionUnsignedInt *) {}
    virtual void visit(PropertyDescriptionDouble *) {}
    virtual void visit(PropertyDescriptionBool *) {}
    virtual void visit(PropertyDescriptionString *) {}
    virtual void visit(PropertyDescriptionEnum *) {}
    virtual void visit(PropertyDescriptionReference *) {}
    virtual void visit(PropertyDescriptionPreset *) {}
};
