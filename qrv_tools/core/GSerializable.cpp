#include "qrv_tools/core/GSerializable.h"

#include "qrv_tools/core/ChangeBatch.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/XmlDataWriter.h"

#include <QBuffer>
#include <QDir>
#include <QHash>

namespace {
QHash<QString, SerializableCreator> &factory()
{
    static QHash<QString, SerializableCreator> creators;
    return creators;
}
} // namespace

GSerializable::GSerializable(QObject *owner, const char *typeName)
    : QObject(nullptr), mTypeName(typeName), mOwner(owner)
{
    setObjectName(QString::fromLatin1(typeName));
}

GSerializable::~GSerializable() = default;

void GSerializable::setOwner(QObject *owner)
{
    mOwner = owner;
}

namespace {
thread_local int unrecordedDepth = 0;
} // namespace

UnrecordedChanges::UnrecordedChanges()
{
    ++unrecordedDepth;
}

UnrecordedChanges::~UnrecordedChanges()
{
    --unrecordedDepth;
}

bool UnrecordedChanges::active()
{
    return unrecordedDepth > 0;
}

void GSerializable::setChanged(bool changed, const char *reason)
{
    if (changed && UnrecordedChanges::active())
        return;
    mChanged = changed;
    if (!changed)
        return;
    // The owner first, so the root is marked before anything is announced.
    if (auto *owner = qobject_cast<GSerializable *>(mOwner.data()))
        owner->setChanged(true, reason);
    globalChangeBatch().add(this, QString::fromUtf8(reason));
}

bool GSerializable::isChanged() const
{
    return mChanged;
}

void GSerializable::beginChangeBatch()
{
    globalChangeBatch().begin();
}

void GSerializable::endChangeBatch(const QString &reason)
{
    globalChangeBatch().end(reason);
}

QString GSerializable::serializeToXmlString(const QDir &baseDirectory) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        XmlDataWriter writer(baseDirectory, &buffer);
        writer.beginData();
        serialize(writer);
        writer.close();
    }
    return QString::fromUtf8(bytes);
}

bool registerSerializableType(const QString &name, const SerializableCreator &creator)
{
    factory().insert(name, creator);
    return true;
}

GSerializablePtr createSerializable(const QString &name)
{
    const auto it = factory().constFind(name);
    if (it == factory().constEnd() || !*it)
        throwWrongFactoryClass(name);
    return (*it)();
}

void throwWrongFactoryClass(const QString &name)
{
    throw Error(QStringLiteral("Failed to construct object of type %1").arg(name));
}
