// Delivery of job notifications to listeners, and the skipped model update while the worker
// holds the sprite model.

#include "JobTestSupport.h"

#include "packer/PackerJobListener.h"

#include <gtest/gtest.h>

#include <QThread>

using namespace jobtest;

namespace {

struct CountingListener : PackerJobListener
{
    int models = 0;
    QStringList errors;
    int doneCount = 0;
    void modelUpdated(SpriteFileTreeModel *, int) override { ++models; }
    void error(const QString &m) override { errors.append(m); }
    void done() override { ++doneCount; }
};

class PackerJobListenerTest : public ::testing::Test
{
protected:
    void SetUp() override { installTestWriter(); }
    AbortJob abort;
    PackerJob job{&abort, 0, PackerJob::Preview, settingsFor(QStringLiteral("/tmp")), false};
    SpriteFileTreeModel model;
};

TEST_F(PackerJobListenerTest, ListenerWithoutOverridesIgnoresEverything)
{
    PackerJobListener listener;
    listener.connectToJob(&job);
    emit job.modelUpdated(&model, 1);
    emit job.error(QStringLiteral("x"));
    emit job.done();
    SUCCEED();
}

TEST_F(PackerJobListenerTest, ModelUpdateIsSkippedWhileAnotherThreadHoldsTheModel)
{
    CountingListener listener;
    listener.connectToJob(&job);
    QThread *holder = QThread::create([this]() {
        model.mutex().lock();
        QThread::msleep(300);
        model.mutex().unlock();
    });
    holder->start();
    QThread::msleep(100);
    emit job.modelUpdated(&model, 1);
    EXPECT_EQ(listener.models, 0);
    holder->wait();
    delete holder;
    emit job.modelUpdated(&model, 1);
    EXPECT_EQ(listener.models, 1);
}

TEST_F(PackerJobListenerTest, DestroyedListenerIsNoLongerReachedAndTwoJobsBothReachOne)
{
    CountingListener survivor;
    survivor.connectToJob(&job);
    PackerJob second(&abort, 0, PackerJob::Preview, settingsFor(QStringLiteral("/tmp")), false);
    survivor.connectToJob(&second);
    {
        auto gone = std::make_unique<CountingListener>();
        gone->connectToJob(&job);
    }
    emit job.error(QStringLiteral("one"));
    emit second.error(QStringLiteral("two"));
    EXPECT_EQ(survivor.errors, QStringList({QStringLiteral("one"), QStringLiteral("two")}));
}

TEST_F(PackerJobListenerTest, DeletingThroughTheInterfaceDestroysTheSubclass)
{
    static int destroyed = 0;
    struct Owned : PackerJobListener
    {
        ~Owned() override { ++destroyed; }
    };
    std::unique_ptr<PackerJobListener> owned(new Owned);
    owned.reset();
    EXPECT_EQ(destroyed, 1);
}

} // namespace
