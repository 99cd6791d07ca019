#pragma once
// Defers the "propertyChanged" notifications of serialisable objects while a batch is open,
// then delivers one notification per object when the outermost batch ends. Used from one
// thread only; nothing is locked.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class ChangeBatch
{
public:
    // Emits obj's signal propertyChanged(QString) now, or queues obj while a batch is open.
    void add(QObject *obj, const QString &reason);
    void begin();
    // What a notified object throws reaches the caller, and the objects not yet told are not
    // told; the batch is closed either way. Running out of memory throws nothing: that object
    // and the rest are told when the next outermost batch ends.
    void end(const QString &reason);
    int depth() const { return mDepth; }

private:
    void keepForNextBatch(const QList<QPointer<QObject>> &taken, qsizetype next) noexcept;

    int mDepth = 0;
    QList<QPointer<QObject>> mPending;
};

ChangeBatch &globalChangeBatch();

// Opens a batch for its lifetime. Leaving the scope normally ends it as ChangeBatch::end does,
// throwing what a notified object throws. Leaving it by an exception drops what a notified
// object throws: the exception on its way out is what the caller learns of, and a second one
// would end the process.
class ChangeBatchScope
{
public:
    explicit ChangeBatchScope(const QString &reason);
    ~ChangeBatchScope() noexcept(false);
    ChangeBatchScope(const ChangeBatchScope &) = delete;
    ChangeBatchScope &operator=(const ChangeBatchScope &) = delete;

private:
    QString mReason;
    int mUncaughtAtStart;
};
