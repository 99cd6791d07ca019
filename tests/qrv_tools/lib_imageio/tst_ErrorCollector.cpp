/*
 * Tests ErrorCollector. addError stores errors from any thread. takeErrors hands them over and
 * leaves the collector empty. takeExceptions returns them as exception_ptr in the order they were
 * added, each with its real type. throwFirstError rethrows the first one and discards the rest.
 */
#include "qrv_tools/lib_imageio/ErrorCollector.h"

#include <QHash>
#include <QThread>

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

TEST(ErrorCollector, emptyAndTakenTwice)
{
    ErrorCollector collector;
    EXPECT_TRUE(collector.takeErrors().isEmpty());
    // Error takes a message, file and line; fullMessage formats them as "file:line: message".
    collector.addError(Error("a", "/f.png", 3));
    const QList<Error> errors = collector.takeErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first().fullMessage(), "/f.png:3: a");
    // A second take finds nothing left.
    EXPECT_TRUE(collector.takeErrors().isEmpty());
}

TEST(ErrorCollector, errorsFromManyThreadsComeBackWhole)
{
    ErrorCollector collector;
    QList<QThread *> threads;
    for (int t = 0; t < 4; ++t) {
        threads << QThread::create([&collector, t] {
            for (int i = 0; i < 200; ++i)
                collector.addError(Error(QString("t%1 e%2").arg(t).arg(i), "/x", i));
        });
        threads.last()->start();
    }
    for (QThread *t : threads) {
        // Every thread must finish before taking, so none is still adding.
        t->wait();
        delete t;
    }
    const QList<Error> errors = collector.takeErrors();
    // 4 threads × 200 errors, with none lost.
    ASSERT_EQ(errors.size(), 800);
    // Each thread's errors keep their order.
    QHash<QString, int> lastOf;
    for (const Error &e : errors) {
        const QString thread = e.message().section(' ', 0, 0);
        // The number after 'e' must equal the line, so the message and line stayed together.
        EXPECT_EQ(e.message().section(' ', 1).mid(1).toInt(), e.line());
        // Lines rise strictly within each thread, although threads may interleave.
        EXPECT_GT(e.line(), lastOf.value(thread, -1));
        lastOf[thread] = e.line();
    }
}

// Caught by reference to the base, an abort or out-of-memory keeps its type.
TEST(ErrorCollector, keepsTheRealTypeOfCaughtErrors)
{
    ErrorCollector collector;
    const auto work = [&collector](int kind) {
        try {
            if (kind == 0)
                throw AbortException();
            if (kind == 1)
                throw OutOfMemoryError();
            throw Error("plain");
        } catch (const Error &e) {
            // Added through a reference to the base class, yet the derived type must come back.
            collector.addError(e);
        }
    };
    work(1);
    work(0);
    work(2);
    // Kept in the order added: out of memory, abort, plain.
    const QList<std::exception_ptr> kept = collector.takeExceptions();
    ASSERT_EQ(kept.size(), 3);
    EXPECT_THROW(std::rethrow_exception(kept[0]), OutOfMemoryError);
    EXPECT_THROW(std::rethrow_exception(kept[1]), AbortException);
    try {
        std::rethrow_exception(kept[2]);
    } catch (const Error &e) {
        // The plain Error comes back as exactly Error.
        EXPECT_STREQ(typeid(e).name(), typeid(Error).name());
    }

    work(0);
    work(1);
    EXPECT_THROW(collector.throwFirstError(), AbortException);
    // The out-of-memory error added after the abort was discarded along with it.
    EXPECT_NO_THROW(collector.throwFirstError());
}

} // namespace
