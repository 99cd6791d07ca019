#pragma once
// Mix-ins of the editing widgets: GPropertyWidget binds a widget to one Qt property of an object
// (shows its value, follows its notify signal, writes edits back); GPluggableValidator<T> holds
// the validation callbacks other code plugs into a widget. Both are Qt interfaces, found on a
// plain QWidget pointer with qobject_cast.

#include "qrv_tools/widgets/GValidationState.h"

#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QVariant>

class QWidget;

// Logs one CRIT line when the property has no notify signal or the slot does not fit.
void connectPropertyToSlot(QObject *object, const char *propertyName, QObject *receiver, const char *slotSignature);

class GPropertyWidget
{
public:
    virtual ~GPropertyWidget() = default;
    // storeOnly: the widget writes the property but neither reads nor follows it.
    virtual void bindProperty(QObject *object, const char *propertyName, bool storeOnly = false) = 0;

    QObject *boundObject() const { return mObject; }
    const char *boundPropertyName() const { return mPropertyName; }

protected:
    template <class T>
    void bindValue(QObject *object, const char *propertyName, QObject *receiver, const char *slotSignature,
                   bool storeOnly)
    {
        mObject = object;
        mPropertyName = propertyName;
        if (storeOnly)
            return;
        const QVariant raw = object ? object->property(propertyName) : QVariant();
        T value{};
        if (raw.metaType() == QMetaType::fromType<T>())
            value = raw.value<T>();
        else if (raw.canConvert<T>())
            value = raw.value<T>();
        const int index = receiver->metaObject()->indexOfSlot(slotSignature);
        if (index >= 0)
            receiver->metaObject()->method(index).invoke(receiver, Qt::AutoConnection, Q_ARG(T, value));
        connectPropertyToSlot(object, propertyName, receiver, slotSignature);
    }
    void bindTextProperty(QObject *object, const char *propertyName, QObject *receiver, const char *slotSignature,
                          bool storeOnly)
    {
        bindValue<QString>(object, propertyName, receiver, slotSignature, storeOnly);
    }
    // Skipped once the bound object is gone.
    void writeBack(const QVariant &value)
    {
        if (mObject && mPropertyName)
            mObject->setProperty(mPropertyName, value);
    }

    QPointer<QObject> mObject;
    const char *mPropertyName = nullptr;
};

template <class T>
class GPluggableValidatorCallbackBase
{
public:
    virtual ~GPluggableValidatorCallbackBase() = default;
    virtual QList<GValidationState> validate(QWidget *sender, T value) = 0;
};

template <class T, class C>
class GPluggableValidatorCallback : public GPluggableValidatorCallbackBase<T>
{
public:
    using Method = QList<GValidationState> (C::*)(QWidget *, T);
    GPluggableValidatorCallback(Method method, C *target) : mMethod(method), mTarget(target) {}
    QList<GValidationState> validate(QWidget *sender, T value) override { return (mTarget->*mMethod)(sender, value); }

private:
    Method mMethod;
    C *mTarget;
};

template <class T>
class GPluggableValidator
{
public:
    GPluggableValidator() = default;
    GPluggableValidator(const GPluggableValidator &) = delete;
    GPluggableValidator &operator=(const GPluggableValidator &) = delete;
    virtual ~GPluggableValidator() { qDeleteAll(mCallbacks); }

    template <class C>
    void addValidator(C *target, QList<GValidationState> (C::*method)(QWidget *, T))
    {
        mCallbacks.append(new GPluggableValidatorCallback<T, C>(method, target));
    }

protected:
    QList<GValidationState> runValidators(QWidget *sender, const T &value) const
    {
        QList<GValidationState> result;
        for (GPluggableValidatorCallbackBase<T> *callback : mCallbacks)
            result += callback->validate(sender, value);
        return result;
    }

    QList<GPluggableValidatorCallbackBase<T> *> mCallbacks;
};

using GPluggableStringValidator = GPluggableValidator<QString>;
using GPluggableIntValidator = GPluggableValidator<int>;
using GPluggableUIntValidator = GPluggableValidator<uint>;
using GPluggableDoubleValidator = GPluggableValidator<double>;
using GPluggableSizeValidator = GPluggableValidator<QSize>;

Q_DECLARE_INTERFACE(GPropertyWidget, "GPropertyWidget")
Q_DECLARE_INTERFACE(GPluggableStringValidator, "GPluggableValidator<QString>")
Q_DECLARE_INTERFACE(GPluggableIntValidator, "GPluggableValidator<int>")
Q_DECLARE_INTERFACE(GPluggableUIntValidator, "GPluggableValidator<uint>")
Q_DECLARE_INTERFACE(GPluggableDoubleValidator, "GPluggableValidator<double>")
Q_DECLARE_INTERFACE(GPluggableSizeValidator, "GPluggableValidator<QSize>")
