#include "app/SharedConstants.h"
#include "common/LocalTestServer.h"
#include "qrv_tools/GUrlProvider.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

namespace {

TEST(GUrlProviderRedirect, pageCommonItemsThenParametersByKey)
{
    constants::setWebSiteAddressOverride(QStringLiteral("https://127.0.0.1:9"));
    const GUrlProvider provider(QStringLiteral("Mosaicry"));
    const QUrl url = provider.redirectUrl(QStringLiteral("tutorials"),
                                          {{QStringLiteral("zeta"), QStringLiteral("a b")},
                                           {QStringLiteral("exporter"), QStringLiteral("phaser")}});
    constants::setWebSiteAddressOverride(QString());

    EXPECT_EQ(url.toString(QUrl::RemoveQuery), "https://127.0.0.1:9/api/redirect");
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    QStringList keys;
    for (const auto &item : items)
        keys << item.first;
    EXPECT_EQ(keys, QStringList({"s", "p", "utm_source", "lang", "exporter", "zeta"}));
    EXPECT_EQ(QUrlQuery(url).queryItemValue("zeta", QUrl::FullyDecoded), "a b");
    EXPECT_EQ(QUrlQuery(url).queryItemValue("p"), "Mosaicry");
    const testutils::ScopedServicesUrl builtIn{QString()};
    EXPECT_TRUE(provider.webSiteAddress().startsWith("https://"));
}

} // namespace
