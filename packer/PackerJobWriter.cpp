#include "packer/PackerJobWriter.h"

#include "packer/DataExporterJobWriter.h"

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
    if (f) {
        if (auto writer = f(dataFormat))
            return writer;
    }
    return DataExporterJobWriter::forFormat(dataFormat);
}

void PackerJobWriter::setFactory(const Factory &f)
{
    QMutexLocker lock(&factoryMutex);
    factory() = f;
}
