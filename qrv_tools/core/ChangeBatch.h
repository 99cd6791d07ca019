#pragma once
// Defers the "propertyChanged" notifications of serialisable objects while a batch is open,
// then delivers one notification per object when the outermost batch ends. Used from one
// thread only; nothing is locked.
//
// Ending a batch never throws: it runs in destructors, also while an exception unwinds. What
// cannot be announced for want of memory is announced when the next outermost batch ends.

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
    void end(const QString &reason) noexcept;
    int depth() const { return mDepth; }

private:
    int mDepth = 0;
    QList<QPointer<QObject>> mPending;
};

ChangeBatch &globalChangeBatch();

// Opens a batch for its lifetime.
class ChangeBatchScope
{
public:
    explicit ChangeBatchScope(const QString &reason) : mReason(reason) { globalChangeBatch().begin(); }
    ~ChangeBatchScope() { globalChangeBatch().end(mReason); }
    ChangeBatchScope(const ChangeBatchScope &) = delete;
    ChangeBatchScope &operator=(const ChangeBatchScope &) = delete;

private:
    QString mReason;
};
