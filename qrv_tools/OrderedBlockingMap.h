#pragma once
// A blocking parallel map whose ordering a thread checker can see. The pool's queue orders the
// caller's writes before every task, and the wait orders every task before the return, but
// that locking lives inside Qt, which is not built for the checker, so the hand-overs would
// show as races and hide real ones. Here an atomic of the caller's own carries both orders:
// released before the tasks start and after each one ends, acquired when a task starts and
// after the wait.

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <atomic>

// Calls map(element) for every element of sequence on pool and returns when all calls have;
// map must not throw. The sequence is not resized meanwhile.
template<typename Sequence, typename MapFunctor>
void orderedBlockingMap(QThreadPool *pool, Sequence &sequence, MapFunctor &&map)
{
    std::atomic<qsizetype> handOver{0};
    handOver.store(0, std::memory_order_release);
    QtConcurrent::blockingMap(pool, sequence, [&handOver, &map](auto &element) {
        (void)handOver.load(std::memory_order_acquire);
        map(element);
        handOver.fetch_add(1, std::memory_order_release);
    });
    (void)handOver.load(std::memory_order_acquire);
}
