#include "qrv_tools/DependencyRegistry.h"

#include <gtest/gtest.h>

namespace {

struct Provider
{
    explicit Provider(const QString &name) : name(name) {}
    virtual ~Provider() = default;
    virtual QString kind() const { return QStringLiteral("plain"); }
    QString name;
};

struct ProductProvider : Provider
{
    using Provider::Provider;
    QString kind() const override { return QStringLiteral("product"); }
};

struct OtherInterface
{
    explicit OtherInterface(const QString &) {}
    virtual ~OtherInterface() = default;
};
struct OtherImpl : OtherInterface
{
    using OtherInterface::OtherInterface;
};

TEST(DependencyRegistryTest, fallsBackToBaseWithoutRegistration)
{
    auto p = DependencyRegistry::instance().create<Provider>(QStringLiteral("test::none"), QStringLiteral("Mosaicry"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->kind(), "plain");
    EXPECT_EQ(p->name, "Mosaicry");
}

TEST(DependencyRegistryTest, registeredConstructorBuildsNewObjectsEachTime)
{
    auto &reg = DependencyRegistry::instance();
    reg.registerConstructor<Provider, ProductProvider, QString>(QStringLiteral("test::provider"));
    auto a = reg.create<Provider>(QStringLiteral("test::provider"), QStringLiteral("A"));
    auto b = reg.create<Provider>(QStringLiteral("test::provider"), QStringLiteral("B"));
    EXPECT_EQ(a->kind(), "product");
    EXPECT_NE(a.data(), b.data());
    EXPECT_EQ(b->name, "B");
}

TEST(DependencyRegistryTest, recordForAnotherInterfaceIsIgnored)
{
    auto &reg = DependencyRegistry::instance();
    reg.registerConstructor<OtherInterface, OtherImpl, QString>(QStringLiteral("test::mixed"));
    EXPECT_EQ(reg.create<Provider>(QStringLiteral("test::mixed"), QStringLiteral("x"))->kind(), "plain");
    // A later registration under the key replaces the first.
    reg.registerConstructor<Provider, ProductProvider, QString>(QStringLiteral("test::mixed"));
    EXPECT_EQ(reg.create<Provider>(QStringLiteral("test::mixed"), QStringLiteral("x"))->kind(), "product");
}

TEST(DependencyRegistryTest, readyInstanceIsShared)
{
    auto &reg = DependencyRegistry::instance();
    QSharedPointer<Provider> ready(new ProductProvider(QStringLiteral("ready")));
    reg.add(QStringLiteral("test::instance"),
            std::make_unique<ConcreteInstance<Provider>>(DependencyRegistry::keyFor<ProductProvider>(), ready));
    EXPECT_EQ(reg.create<Provider>(QStringLiteral("test::instance"), QStringLiteral("ignored")).data(), ready.data());
}

} // namespace
