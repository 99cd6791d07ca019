#pragma once
// The process-wide list of packing algorithms, in the order the help text lists them
// (MaxRects, Grid, Basic, Polygon), looked up by id or by canonical name.

#include <QList>
#include <QStringList>

class Algorithm;

class AlgorithmRegistry
{
public:
    // Built on first use; safe to call from several threads at once.
    static AlgorithmRegistry &instance();

    void add(Algorithm *algorithm);
    QList<Algorithm *> algorithms() const { return mAlgorithms; }
    QStringList names() const { return mNames; }

private:
    AlgorithmRegistry();
    ~AlgorithmRegistry() = delete; // the algorithms live until the process ends

    QList<Algorithm *> mAlgorithms;
    QStringList mNames;
};

// Both throw Error when no algorithm matches.
const Algorithm *findAlgorithm(const AlgorithmRegistry &registry, int id);
const Algorithm *requireAlgorithm(const AlgorithmRegistry &registry, const QString &name);
