#pragma once
// Provider of the product's web links, created through the dependency registry so the
// product can supply its own subclass. Holds the product name the links are built for.
// Every call builds its address anew, with the interface language of that moment.

#include <QMap>
#include <QString>
#include <QUrl>

class QUrlQuery;

class GUrlProvider
{
public:
    explicit GUrlProvider(const QString &productName) : mProductName(productName) {}
    virtual ~GUrlProvider() = default;
    const QString &productName() const { return mProductName; }

    // <web site>/api/redirect?s=page&p=..&utm_source=..&lang=.. then parameters by key.
    virtual QUrl redirectUrl(const QString &page, const QMap<QString, QString> &parameters = {}) const;
    // The "getting-started" page when gettingStarted, else "tutorials"; "exporter" when given.
    virtual QUrl tutorialsUrl(bool gettingStarted, const QString &exporter) const;
    // Scheme and host, without a trailing slash.
    virtual QString webSiteAddress() const;
    virtual QUrl updateCheckUrl(bool betaUpdates) const;

protected:
    void addCommonQueryItems(QUrlQuery &query) const;

private:
    QString mProductName;
};
