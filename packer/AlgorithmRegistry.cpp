#include "packer/AlgorithmRegistry.h"

#include "packer/AlgorithmBasic.h"
#include "packer/AlgorithmGrid.h"
#include "packer/AlgorithmMaxRects.h"
#include "packer/AlgorithmPolygon.h"
#include "qrv_tools/core/Error.h"

#include <QObject>

AlgorithmRegistry &AlgorithmRegistry::instance()
{
    // Never destroyed: trials on pool threads may still hold algorithm pointers at exit.
    static AlgorithmRegistry *registry = new AlgorithmRegistry;
    return *registry;
}

AlgorithmRegistry::AlgorithmRegistry()
{
    add(new AlgorithmMaxRects);
    add(new AlgorithmGrid);
    add(new AlgorithmBasic);
    add(new AlgorithmPolygon);
}

void AlgorithmRegistry::add(Algorithm *algorithm)
{
    mAlgorithms.append(algorithm);
    mNames.append(algorithm->name());
}

const Algorithm *findAlgorithm(const AlgorithmRegistry &registry, int id)
{
    const QList<Algorithm *> algorithms = registry.algorithms();
    for (const Algorithm *algorithm : algorithms) {
        if (algorithm->id() == id)
            return algorithm;
    }
    throw Error(QObject::tr("Unknown algorithm"));
}

const Algorithm *requireAlgorithm(const AlgorithmRegistry &registry, const QString &name)
{
    const QList<Algorithm *> algorithms = registry.algorithms();
    for (const Algorithm *algorithm : algorithms) {
        if (algorithm->name() == name)
            return algorithm;
    }
    throw Error(QObject::tr("Unknown algorithm: %1\nAvailable algorithms: %2")
                    .arg(name, registry.names().join(QStringLiteral(", "))));
}
