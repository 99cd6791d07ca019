// The proxy's abort and cancel, the copy of the settings it hands to the job, and the order of
// model update and continuation.

#include "packer/PackerJob.h"
#include "packer/PackerJobListener.h"
#include "packer/PackerJobProxy.h"
#include "settings/Settings.h"
#include "sprites/SpriteFileTreeModel.h"

#include <gtest/gtest.h>

namespace {

struct ProxyTestAbortCase
{
    const char *name;
    QString calls; // 'a' abort, 'c' cancel
    int warnings;
    int finalState;
};

void PrintTo(const ProxyTestAbortCase &c, std::ostream *os)
{
    *os << c.name;
}

class PackerJobProxyAbortTest : public ::testing::TestWithParam<ProxyTestAbortCase>
{
};

TEST_P(PackerJobProxyAbortTest, WarnsOnEveryAbortAndNeverGoesBack)
{
    const ProxyTestAbortCase &c = GetParam();
    PackerJobProxy proxy(PackerJob::Preview, QSharedPointer<Settings>::create(), 0, false);
    QStringList warnings;
    QObject::connect(&proxy, &PackerJobProxy::warning, [&](const QString &m) { warnings.append(m); });
    for (QChar call : c.calls) {
        if (call == u'a')
            proxy.abort();
        else
            proxy.cancel();
    }
    EXPECT_EQ(warnings, QStringList(c.warnings, QStringLiteral("Aborting.")));
    EXPECT_EQ(proxy.abortState(), c.finalState);
}

INSTANTIATE_TEST_SUITE_P(Cases, PackerJobProxyAbortTest,
                         ::testing::Values(ProxyTestAbortCase{"abortTwice", QStringLiteral("aa"), 2, 1},
                                           ProxyTestAbortCase{"abortAfterCancel", QStringLiteral("ca"), 1, 2},
                                           ProxyTestAbortCase{"cancelAfterAbort", QStringLiteral("ac"), 1, 2},
                                           ProxyTestAbortCase{"cancelAlone", QStringLiteral("c"), 0, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PackerJobProxy, JobGetsTheSettingsAsTheyWereWhenRequested)
{
    auto settings = QSharedPointer<Settings>::create();
    settings->setTextureFileName(QStringLiteral("/tmp/before.png"));
    PackerJobProxy proxy(PackerJob::SmartPublish, settings, 0, false);
    settings->setTextureFileName(QStringLiteral("/tmp/after.png"));
    EXPECT_EQ(QString(proxy.settings()->textureFileName()), QStringLiteral("/tmp/before.png"));
    EXPECT_NE(proxy.settings().data(), settings.data());
    EXPECT_FALSE(proxy.isPreview());
}

TEST(PackerJobProxy, ListenersSeeTheModelBeforeTheJobMayGoOn)
{
    struct OrderListener : PackerJobListener
    {
        QStringList *order;
        void modelUpdated(SpriteFileTreeModel *, int n) override { order->append(QStringLiteral("model %1").arg(n)); }
    };
    PackerJobProxy proxy(PackerJob::Preview, QSharedPointer<Settings>::create(), 0, false);
    QStringList order;
    OrderListener listener;
    listener.order = &order;
    connectListenerToProxy(&proxy, &listener);
    QObject::connect(&proxy, &PackerJobProxy::startPacker, [&]() { order.append(QStringLiteral("start")); });
    SpriteFileTreeModel model;
    proxy.forwardModelUpdated(&model, 3);
    EXPECT_EQ(order, QStringList({QStringLiteral("model 3"), QStringLiteral("start")}));
}

} // namespace
