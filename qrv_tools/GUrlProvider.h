#pragma once
// Provider of the product's web links, created through the dependency registry so the
// product can supply its own subclass. Holds the product name the links are built for.

#include <QString>

class GUrlProvider
{
public:
    explicit GUrlProvider(const QString &productName) : mProductName(productName) {}
    virtual ~GUrlProvider() = default;
    const QString &productName() const { return mProductName; }

private:
    QString mProductName;
};
