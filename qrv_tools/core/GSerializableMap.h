#pragma once
// A serialisable map from texts or file names to owned objects, written as a map element.
// Keys whose values render identically share one value element, which keeps project files
// short when many sprites carry the same settings; reading gives every key its own object.

#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/SerializableItemTraits.h"
#include "qrv_tools/core/StdHash.h"

#include <QDir>
#include <QList>
#include <QMap>

#include <unordered_map>

template<typename K, class V>
class GSerializableMap : public GSerializable
{
public:
    using KeyTraits = SerializableItemTraits<K>;
    using ValuePtr = QSharedPointer<V>;

    GSerializableMap(QObject *owner, const char *typeName) : GSerializable(owner, typeName) {}

    const QMap<K, ValuePtr> &entries() const { return mEntries; }
    QMap<K, ValuePtr> &entries() { return mEntries; }
    bool contains(const K &key) const { return mEntries.contains(key); }
    QList<K> keys() const { return mEntries.keys(); }
    qsizetype size() const { return mEntries.size(); }
    ValuePtr value(const K &key) const
    {
        const auto it = mEntries.constFind(key);
        if (it == mEntries.constEnd())
            throw Error(QStringLiteral("Value for '%1' does not exist.").arg(KeyTraits::text(key)));
        return *it;
    }
    // Takes the value over: the map becomes its owner and is marked changed.
    void insert(const K &key, const ValuePtr &value, const char *reason)
    {
        value->setOwner(this);
        mEntries.insert(key, value);
        setChanged(true, reason);
    }

    void setChanged(bool changed, const char *reason) override
    {
        GSerializable::setChanged(changed, reason);
        if (!changed) {
            for (const ValuePtr &v : std::as_const(mEntries))
                v->setChanged(false, reason);
        }
    }

    void serialize(XmlDataWriter &writer) const override
    {
        // Group keys by the rendered text of their values; QMap order makes the first key of
        // each group its smallest, so groups come out in order of their smallest key. A standard
        // map: a job hashes the settings on the editor's worker thread, and Qt's hash grows
        // inside functions that may not throw.
        std::unordered_map<QString, qsizetype, QtKeyHash> groupOfText;
        QList<QList<K>> groups;
        for (auto it = mEntries.constBegin(); it != mEntries.constEnd(); ++it) {
            if (!isWritten(*it.value()))
                continue;
            const QString text = it.value()->serializeToXmlString(writer.baseDirectory());
            const auto [found, added] = groupOfText.try_emplace(text, groups.size());
            if (added)
                groups.append(OutOfMemorySafe::listOf({it.key()}));
            else
                groups[found->second].append(it.key());
        }
        writer.beginMap(*this);
        for (const QList<K> &group : std::as_const(groups)) {
            for (const K &key : group)
                KeyTraits::writeKey(writer, key);
            mEntries.value(group.first())->serialize(writer);
        }
        writer.endElement();
    }

    // Entries a reader recreates by itself may be left out of the file.
    virtual bool isWritten(const V &) const { return true; }

    void unserialize(const XmlDataReader &cursor) override
    {
        QMap<K, ValuePtr> read;
        XmlDataReader c = cursor;
        while (!c.isNull()) {
            if (c.name() != QLatin1String("key"))
                c.raiseError(QObject::tr("<key> missing"));
            QList<K> keys;
            while (!c.isNull() && c.name() == QLatin1String("key")) {
                keys.append(KeyTraits::readKey(c));
                c.next();
            }
            for (const K &key : std::as_const(keys)) {
                ValuePtr v = mEntries.value(key);
                SerializableItemTraits<ValuePtr>::read(c, v, this);
                read.insert(key, v);
            }
            c.next();
        }
        mEntries = read;
        setChanged(true, (QByteArray(metaObject()->className()) + "::unserialize").constData());
    }

    QSharedPointer<GSerializable> clone() const override
    {
        auto copy = createSameClass(*this);
        copy->mEntries.clear();
        for (auto it = mEntries.constBegin(); it != mEntries.constEnd(); ++it)
            copy->mEntries.insert(it.key(), SerializableItemTraits<ValuePtr>::cloneItem(it.value(), copy.data()));
        copy->setCloned(true);
        return copy;
    }

private:
    QMap<K, ValuePtr> mEntries;
};
