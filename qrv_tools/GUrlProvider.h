#pragma once
// Provider of the product's web links, created through the dependency registry so the
// product can supply its own subclass. Holds the product name the links are built for.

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

    // <web site>/api/redirect?s=page&p=…&utm_source=…&lang=… then parameters by ascending key.
    virtual QUrl redirectUrl(const QString &page, const QMap<QString, QString> &parameters) const;
    // Scheme and host of the product's web site, without a trailing slash.
    virtual QString webSiteAddress() const;

protected:
    void addCommonQueryItems(QUrlQuery &query) const;

private:
    QString mProductName;
};
