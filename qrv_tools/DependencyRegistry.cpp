#include "qrv_tools/DependencyRegistry.h"

DependencyRegistry &DependencyRegistry::instance()
{
    static DependencyRegistry registry;
    return registry;
}

DependencyRegistry::~DependencyRegistry()
{
    qDeleteAll(mRecords);
}

void DependencyRegistry::add(const QString &key, std::unique_ptr<ConstructorBase> record)
{
    ConstructorBase *&slot = mRecords[key];
    delete slot;
    slot = record.release();
}

const ConstructorBase *DependencyRegistry::find(const QString &key) const
{
    return mRecords.value(key, nullptr);
}
