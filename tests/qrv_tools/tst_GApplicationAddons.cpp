#include "qrv_tools/GApplicationAddons.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(GApplicationAddonsTest, plainProviderWithoutRegistration)
{
    auto p = createUrlProvider(QStringLiteral("test::unregistered"), QStringLiteral("Mosaicry"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->productName(), "Mosaicry");
}

TEST(GApplicationAddonsTest, unitTestRunByNameSuffix)
{
    const QString saved = QCoreApplication::applicationName();
    for (const auto &[name, expected] : {std::pair{"mw_unit_tests", true}, {"unit_tests_mw", false},
                                         {"mw_Unit_Tests", false}}) {
        QCoreApplication::setApplicationName(QString::fromLatin1(name));
        EXPECT_EQ(isUnitTestRun(), expected) << name;
    }
    QCoreApplication::setApplicationName(saved);
}

TEST(GApplicationAddonsTest, resourcesDirIgnoresWorkingFolderChanges)
{
    const QString first = resourcesDir().path();
    QTemporaryDir elsewhere;
    const QString saved = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    EXPECT_EQ(resourcesDir().path(), first);
    QDir::setCurrent(saved);
    EXPECT_TRUE(first.endsWith("/../resources"));
}
