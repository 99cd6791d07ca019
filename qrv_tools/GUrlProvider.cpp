#include "qrv_tools/GUrlProvider.h"

#include "app/SharedConstants.h"
#include "qrv_tools/TranslationManager.h"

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

void GUrlProvider::addCommonQueryItems(QUrlQuery &query) const
{
    query.addQueryItem(QStringLiteral("p"), mProductName);
    query.addQueryItem(QStringLiteral("utm_source"), mProductName);
    query.addQueryItem(QStringLiteral("lang"), TranslationManager::instance().language());
}
