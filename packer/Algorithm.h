#pragma once
// A packing algorithm: turns the parameter record of one trial into one packing result.
// Algorithm objects are immutable and shared by every trial on every thread, so pack keeps
// all its working state in the call.

#include "sprites/PackedResult.h"

#include <QString>

class AlgorithmParameter;
class IAbortCheck;
class ILogListener;

class Algorithm
{
public:
    Algorithm(int id, const QString &name, const QString &displayName, const QString &description);
    virtual ~Algorithm();
    Algorithm(const Algorithm &) = delete;
    Algorithm &operator=(const Algorithm &) = delete;

    // Sprites that do not fit become non-fitting sprites of the result, never an error.
    // Throws AbortException when the abort check reports an abort.
    virtual PackedResult pack(IAbortCheck *abortCheck, const AlgorithmParameter &parameter,
                              ILogListener *listener) const = 0;

    int id() const { return mId; }
    QString name() const { return mName; }
    QString displayName() const { return mDisplayName; }
    QString description() const { return mDescription; }

private:
    const int mId;
    const QString mName;
    const QString mDisplayName;
    const QString mDescription;
};
