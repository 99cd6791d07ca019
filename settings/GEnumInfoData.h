#pragma once
// The tables behind one enumeration descriptor. The base holds what code serving any
// enumeration needs (names and texts by canonical name); the template adds the typed lookups.

#include <QHash>
#include <QString>
#include <QStringList>

class GEnumInfoDataBase
{
public:
    virtual ~GEnumInfoDataBase();

    // Canonical names in value order: entry i names value i. Legacy names are not listed.
    QStringList mNames;
    // Keyed by canonical name only.
    QHash<QString, QString> mExtraTexts;
    QHash<QString, QString> mDescriptions;
    QHash<QString, QString> mDisplayTexts;
};

template<typename E>
class GEnumInfoData : public GEnumInfoDataBase
{
public:
    // Canonical and legacy names; several legacy names may share one value.
    QHash<QString, E> mNameToValue;
    QHash<E, QString> mValueToName;
};
