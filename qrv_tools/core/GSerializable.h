#pragma once
// Base of every object stored in the XML data-file format. A change marks the object and every
// owner above it, then is announced through propertyChanged, at once or once per object at the
// end of the process-wide change batch. Objects are created by class name through a
// process-wide factory, which is also how clone() builds its copy.

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <functional>

class QDir;
class XmlDataReader;
class XmlDataWriter;

class GSerializable : public QObject
{
    Q_OBJECT
public:
    // owner: the GSerializable above this one (not a QObject parent; may be null).
    GSerializable(QObject *owner, const char *typeName);
    ~GSerializable() override;

    void setOwner(QObject *owner);
    QObject *owner() const { return mOwner.data(); }
    const char *typeName() const { return mTypeName; }
    bool isCloned() const { return mCloned; }

    virtual void setChanged(bool changed, const char *reason);
    virtual bool isChanged() const;
    // The batch belongs to the process, not to this object.
    virtual void beginChangeBatch();
    // Throws what a notified object throws; running out of memory only defers the rest (see
    // ChangeBatch::end).
    virtual void endChangeBatch(const QString &reason);
    // Writes exactly one element: struct, array or map.
    virtual void serialize(XmlDataWriter &writer) const = 0;
    // cursor stands on the first child element of the object's own element (null when empty).
    virtual void unserialize(const XmlDataReader &cursor) = 0;
    virtual QSharedPointer<GSerializable> clone() const = 0;

    // The object as a complete data document; equal content gives equal text.
    QString serializeToXmlString(const QDir &baseDirectory) const;

signals:
    void propertyChanged(const QString &origin);

protected:
    void setCloned(bool cloned) { mCloned = cloned; }

private:
    const char *mTypeName;
    bool mCloned = false;
    bool mChanged = false;
    QPointer<QObject> mOwner;
};

// While one is alive on a thread, changes made there are neither marked nor announced: for
// values the program derives again by itself, which are no edit of the user's document.
class UnrecordedChanges
{
public:
    UnrecordedChanges();
    ~UnrecordedChanges();
    UnrecordedChanges(const UnrecordedChanges &) = delete;
    UnrecordedChanges &operator=(const UnrecordedChanges &) = delete;
    static bool active();
};

using GSerializablePtr = QSharedPointer<GSerializable>;
using SerializableCreator = std::function<GSerializablePtr()>;

// Replaces an earlier creator of the same name; always returns true (for static initialisers).
bool registerSerializableType(const QString &name, const SerializableCreator &creator);
// Throws Error "Failed to construct object of type %1" for a name never registered.
GSerializablePtr createSerializable(const QString &name);

[[noreturn]] void throwWrongFactoryClass(const QString &name);

// Registers T under its Qt class name with a creator that builds it without owner.
template<class T>
bool registerSerializableClass()
{
    return registerSerializableType(QString::fromLatin1(T::staticMetaObject.className()),
                                    [] { return GSerializablePtr(new T(nullptr)); });
}

// A new object of obj's own class, ready to receive obj's fields.
// Throws Error like createSerializable when the class is not registered under its name.
template<class T>
QSharedPointer<T> createSameClass(const T &obj)
{
    const QString name = QString::fromLatin1(obj.metaObject()->className());
    QSharedPointer<T> copy = qSharedPointerDynamicCast<T>(createSerializable(name));
    if (!copy)
        throwWrongFactoryClass(name);
    return copy;
}
