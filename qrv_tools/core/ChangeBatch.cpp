#include "qrv_tools/core/ChangeBatch.h"

#include "qrv_tools/core/OutOfMemorySafe.h"

#include <QSet>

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

void ChangeBatch::end(const QString &reason) noexcept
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
    } catch (...) {
        // Keeps the rest for the next batch; an object told twice only looks again.
        try {
            QList<QPointer<QObject>> rest = OutOfMemorySafe::subList(std::as_const(taken), next);
            rest.append(mPending);
            mPending = std::move(rest);
        } catch (...) {
        }
    }
}
