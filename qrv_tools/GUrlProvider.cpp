#include "qrv_tools/GUrlProvider.h"

#include "app/SharedConstants.h"
#include "qrv_tools/TranslationManager.h"

#include "qrv_tools/SystemInquiry.h"
#include <QCoreApplication>
#include <QUrlQuery>

QUrl GUrlProvider::redirectUrl(const QString &page, const QMap<QString, QString> &parameters) const
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("s"), page);
    addCommonQueryItems(query);
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it)
        query.addQueryItem(it.key(), it.value());
    QUrl url(webSiteAddress() + QStringLiteral("/api/redirect"));
    url.setQuery(query);
    return url;
}

QUrl GUrlProvider::tutorialsUrl(bool gettingStarted, const QString &exporter) const
{
    QMap<QString, QString> parameters;
    if (!exporter.isEmpty())
        parameters.insert(QStringLiteral("exporter"), exporter);
    return redirectUrl(gettingStarted ? QStringLiteral("getting-started") : QStringLiteral("tutorials"), parameters);
}

QString GUrlProvider::webSiteAddress() const
{
    return constants::webSiteAddress();
}

QUrl GUrlProvider::updateCheckUrl(bool betaUpdates) const
{
    QUrl url(constants::updateServerAddress() + QStringLiteral("/releases/%1/updatecheck.php").arg(mProductName.toLower()));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("v"), QCoreApplication::applicationVersion());
    query.addQueryItem(QStringLiteral("b"), betaUpdates ? QStringLiteral("yes") : QStringLiteral("no"));
    query.addQueryItem(QStringLiteral("o"), QStringLiteral("linux"));
    query.addQueryItem(QStringLiteral("ov"), SystemInquiry::instance()->osVersion());
    query.addQueryItem(QStringLiteral("lang"), TranslationManager::instance().language());
    url.setQuery(query);
    return url;
}

void GUrlProvider::addCommonQueryItems(QUrlQuery &query) const
{
    query.addQueryItem(QStringLiteral("p"), mProductName);
    query.addQueryItem(QStringLiteral("utm_source"), mProductName);
    query.addQueryItem(QStringLiteral("lang"), TranslationManager::instance().language());
}
