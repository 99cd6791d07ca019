#pragma once
// Descriptions name a property and give its default; they are built once, outlive every
// property made from them and are only read.

#include "Property.h"
#include "PropertyVisitor.h"

#include <QHash>
#include <QList>
#include <QString>

class PropertyDescription
{
public:
    PropertyDescription(const QString &name, const QString &displayName, const QString &toolTip = QString())
        : mName(name), mDisplayName(displayName), mToolTip(toolTip) {}
    virtual ~PropertyDescription() = default;
    virtual void accept(PropertyDescriptionVisitor &visitor) = 0;

    QString name() const { return mName; }
    QString displayName() const { return mDisplayName; }
    QString toolTip() const { return mToolTip; }

private:
    QString mName;
    QString mDisplayName;
    QString mToolTip;
};

template<class T>
class PropertyDescriptionT : public PropertyDescription
{
public:
    PropertyDescriptionT(const QString &name, const QString &displayName, const T &defaultValue,
                         const QString &toolTip = QString())
        : PropertyDescription(name, displayName, toolTip), mDefaultValue(defaultValue) {}
    T defaultValue() const { return mDefaultValue; }
    virtual void setDefaultValue(const T &value) { mDefaultValue = value; }

private:
    T mDefaultValue;
};

#define QRV_SIMPLE_DESCRIPTION(Class, Type)                                                        \
    class Class : public PropertyDescriptionT<Type>                                                \
    {                                                                                              \
    public:                                                                                        \
        using PropertyDescriptionT<Type>::PropertyDescriptionT;                                    \
        void accept(PropertyDescriptionVisitor &visitor) override { visitor.visit(this); }         \
    };

QRV_SIMPLE_DESCRIPTION(PropertyDescriptionInt, int)
QRV_SIMPLE_DESCRIPTION(PropertyDescriptionUnsignedInt, uint)
QRV_SIMPLE_DESCRIPTION(PropertyDescriptionDouble, double)
QRV_SIMPLE_DESCRIPTION(PropertyDescriptionBool, bool)
QRV_SIMPLE_DESCRIPTION(PropertyDescriptionString, QString)

class PropertyDescriptionEnum : public PropertyDescriptionT<PropertyEnumElement>
{
public:
    PropertyDescriptionEnum(const QString &name, const QString &displayName, const QString &toolTip = QString())
        : PropertyDescriptionT<PropertyEnumElement>(name, displayName, PropertyEnumElement(), toolTip) {}
    void accept(PropertyDescriptionVisitor &visitor) override { visitor.visit(this); }

    void addElement(const PropertyEnumElement &element) { mElements.append(element); }
    void addElement(const QString &text, const QString &name) { mElements.append(PropertyEnumElement(text, name)); }
    QList<PropertyEnumElement> elements() const { return mElements; }
    // Throws ErrorDoesNotExist when no element has that name.
    PropertyEnumElement element(const QString &name) const;
    using PropertyDescriptionT<PropertyEnumElement>::setDefaultValue;
    void setDefaultValue(const QString &name) { setDefaultValue(element(name)); }

private:
    QList<PropertyEnumElement> mElements;
};

class PropertyDescriptionPreset : public PropertyDescription
{
public:
    // Owns its member descriptions.
    explicit PropertyDescriptionPreset(const QString &type, const QString &toolTip = QString())
        : PropertyDescription(QString(), QString(), toolTip), mType(type) {}
    ~PropertyDescriptionPreset() override;
    void accept(PropertyDescriptionVisitor &visitor) override { visitor.visit(this); }

    QString type() const { return mType; }
    // Takes ownership; a name already present throws and the caller keeps the description.
    void addDescription(PropertyDescription *description);
    bool contains(const QString &name) const { return mDescriptionsByName.contains(name); }
    PropertyDescription *description(const QString &name) const;
    PropertyDescription *find(const QString &name) const { return mDescriptionsByName.value(name); }
    QList<PropertyDescription *> descriptions() const { return mDescriptions; }

private:
    QString mType;
    QList<PropertyDescription *> mDescriptions;
    QHash<QString, PropertyDescription *> mDescriptionsByName;
};

class PropertyDescriptionReference : public PropertyDescription
{
public:
    PropertyDescriptionReference(const QString &name, const QString &displayName,
                                 PropertyDescriptionPreset *presetDescription, const QString &toolTip = QString())
        : PropertyDescription(name, displayName, toolTip), mPresetDescription(presetDescription) {}
    void accept(PropertyDescriptionVisitor &visitor) override { visitor.visit(this); }
    PropertyDescriptionPreset *presetDescription() const { return mPresetDescription; }

private:
    PropertyDescriptionPreset *mPresetDescription;
};
