#include "packer/PackerJobWriter.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex factoryMutex;
PackerJobWriter::Factory &factory()
{
    static PackerJobWriter::Factory f;
    return f;
}
} // namespace

PackerJobWriter::~PackerJobWriter() = default;

void PackerJobWriter::formatHints(const QSharedPointer<SettingsBase> &) {}

QSharedPointer<PackerJobWriter> PackerJobWriter::create(const QString &dataFormat)
{
    Factory f;
    {
        QMutexLocker lock(&factoryMutex);
        f = factory();
    }
    return f ? f(dataFormat) : QSharedPointer<PackerJobWriter>();
}

void PackerJobWriter::setFactory(const Factory &f)
{
    QMutexLocker lock(&factoryMutex);
    factory() = f;
}
