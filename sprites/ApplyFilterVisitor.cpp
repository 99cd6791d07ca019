// Variant membership by sprite filters.

#include "sprites/ApplyFilterVisitor.h"

#include "sprites/SpriteImageNode.h"

ApplyFilterVisitor::ApplyFilterVisitor(const QStringList &filters) : mFilters(filters)
{
    mParts.reserve(filters.size());
    for (const QString &filter : filters) {
        QStringList parts = filter.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive);
        for (QString &part : parts)
            part = part.trimmed();
        mParts.append(parts);
    }
}

void ApplyFilterVisitor::visitImage(SpriteImageNode *node)
{
    const QString name = node->name();
    const qsizetype n = mParts.size();
    QStringList result;
    result.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        result.append(QString());
    qsizetype greatest = -1;
    for (qsizetype i = 0; i < n; ++i) {
        for (const QString &part : mParts.at(i)) {
            if (part.size() >= result.at(i).size() && name.contains(part, Qt::CaseSensitive)) {
                // An empty part matches every name and is stored as an empty, non-null text.
                result[i] = part.isNull() ? QStringLiteral("") : part;
                greatest = std::max(greatest, part.size());
            }
        }
    }
    for (QString &entry : result)
        if (entry.size() < greatest)
            entry = QString();
    node->setVariantFilterMatches(result);
}
