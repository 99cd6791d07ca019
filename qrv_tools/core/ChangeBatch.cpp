#include "qrv_tools/core/ChangeBatch.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

#include <QSet>

#include <exception>
#include <new>

namespace {
void notify(QObject *obj, const QString &reason)
{
    QMetaObject::invokeMethod(obj, "propertyChanged", Qt::DirectConnection, Q_ARG(QString, reason));
}
} // namespace

ChangeBatch &globalChangeBatch()
{
    static ChangeBatch batch;
    return batch;
}

void ChangeBatch::add(QObject *obj, const QString &reason)
{
    if (mDepth == 0)
        notify(obj, reason);
    else
        mPending.append(QPointer<QObject>(obj));
}

void ChangeBatch::begin()
{
    ++mDepth;
}

void ChangeBatch::end(const QString &reason)
{
    if (--mDepth != 0)
        return;
    QList<QPointer<QObject>> taken = std::exchange(mPending, {});
    qsizetype next = 0;
    try {
        QSet<QObject *> signalled;
        for (; next < taken.size(); ++next) {
            QObject *obj = taken.at(next).data();
            if (!obj || signalled.contains(obj))
                continue;
            signalled.insert(obj);
            notify(obj, reason);
        }
    } catch (const std::bad_alloc &) {
        keepForNextBatch(taken, next);
    } catch (const OutOfMemoryError &) {
        keepForNextBatch(taken, next);
    }
    // Anything else, an Error of a box that refreshes itself above all, is the caller's to
    // report; telling that box again at the next batch would only raise it once more.
}

void ChangeBatch::keepForNextBatch(const QList<QPointer<QObject>> &taken, qsizetype next) noexcept
{
    // An object told twice only looks again.
    try {
        QList<QPointer<QObject>> rest = OutOfMemorySafe::subList(taken, next);
        rest.append(mPending);
        mPending = std::move(rest);
    } catch (...) {
    }
}

ChangeBatchScope::ChangeBatchScope(const QString &reason)
    : mReason(reason), mUncaughtAtStart(std::uncaught_exceptions())
{
    globalChangeBatch().begin();
}

ChangeBatchScope::~ChangeBatchScope() noexcept(false)
{
    if (std::uncaught_exceptions() <= mUncaughtAtStart) {
        globalChangeBatch().end(mReason);
        return;
    }
    try {
        globalChangeBatch().end(mReason);
    } catch (...) {
    }
}
