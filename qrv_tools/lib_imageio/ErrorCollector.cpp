/*
 * Keeps every reported error as a std::exception_ptr in a mutex-guarded list, so workers on any
 * thread can add to it and the owner later takes the whole list at once. addError prefers the
 * exception currently being handled when it is the very object passed in, so a type derived from
 * Error keeps its real type instead of being copied down to Error. takeErrors and throwFirstError
 * both go through takeExceptions, which swaps the list out under the lock and so leaves the
 * collector empty.
 */
#include "qrv_tools/lib_imageio/ErrorCollector.h"

#include <QMutexLocker>

namespace {

// The exception being handled when it is error itself, else null.
std::exception_ptr handledException(const Error &error)
{
    std::exception_ptr current = std::current_exception();
    if (!current)
        return nullptr;
    try {
        std::rethrow_exception(current);
    } catch (const Error &handled) {
        // Identity, not equality: only when error is the caught object itself does current carry
        // its full dynamic type.
        if (&handled == &error)
            return current;
    } catch (...) {
    }
    return nullptr;
}

} // namespace

void ErrorCollector::addError(const Error &error)
{
    std::exception_ptr kept = handledException(error);
    if (!kept)
        kept = std::make_exception_ptr(error);
    QMutexLocker lock(&mMutex);
    mErrors.append(kept);
}

void ErrorCollector::addException(std::exception_ptr exception)
{
    QMutexLocker lock(&mMutex);
    mErrors.append(exception);
}

QList<std::exception_ptr> ErrorCollector::takeExceptions()
{
    QMutexLocker lock(&mMutex);
    QList<std::exception_ptr> taken;
    taken.swap(mErrors);
    return taken;
}

QList<Error> ErrorCollector::takeErrors()
{
    QList<Error> errors;
    for (const std::exception_ptr &e : takeExceptions()) {
        try {
            std::rethrow_exception(e);
        } catch (const Error &error) {
            errors.append(error);
        } catch (...) {
        }
    }
    return errors;
}

void ErrorCollector::throwFirstError()
{
    const QList<std::exception_ptr> errors = takeExceptions();
    if (!errors.isEmpty())
        std::rethrow_exception(errors.first());
}
