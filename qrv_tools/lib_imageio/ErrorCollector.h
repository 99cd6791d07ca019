#pragma once
// Gathers the errors that parallel workers raise, so a parallel run can finish all its items
// and report afterwards. Each error keeps its real type: an abort stays an abort and running
// out of memory stays out of memory when the owner throws it again.

#include "qrv_tools/core/Error.h"

#include <QList>
#include <QMutex>

#include <exception>

class ErrorCollector
{
public:
    ErrorCollector() = default;

    // Callable from any thread. Called inside the handler that caught error, it keeps the
    // caught exception itself; otherwise it keeps a copy.
    void addError(const Error &error);
    // Any other exception, std::bad_alloc above all; takeErrors() leaves it out.
    void addException(std::exception_ptr exception);

    // The errors so far, in the order they were added (copies as Error); empties the collector.
    QList<Error> takeErrors();
    // The same, each as the exception of its real type; empties the collector.
    QList<std::exception_ptr> takeExceptions();
    // Throws the first collected error with its real type, if any; empties the collector.
    void throwFirstError();

private:
    QList<std::exception_ptr> mErrors;
    QMutex mMutex;
};
