#pragma once
// Process-wide descriptor of one settings enumeration: canonical names (what project files
// and the command line speak), translated display texts and descriptions, and the legacy names
// still accepted on reading. Descriptors are built on first use and never change afterwards;
// the first use must not race with another thread. Names are matched exactly (case, blanks).
//
// Instantiated for every enumeration of settings/SettingsEnums.h, e.g.
// GEnumInfo<SettingsBaseEnums::TextureFormat>::fromString("pvr2") == SettingsBaseEnums::pvr3.

#include "settings/GEnumInfoData.h"
#include "settings/SettingsEnums.h"

#include <QString>
#include <QStringList>

class GEnumInfoBase
{
public:
    virtual const GEnumInfoDataBase *data() const = 0;
    virtual ~GEnumInfoBase();

    const QStringList &names() const;
    // Empty for anything but a canonical name (legacy names included).
    QString displayText(const QString &name) const;
    QString description(const QString &name) const;
    QString extraText(const QString &name) const;
};

template<typename E>
class GEnumInfo : public GEnumInfoBase
{
public:
    static GEnumInfo *instance();
    // Throws Error "<name> is not element of enum <enumName>. Possible values are <names>".
    static E fromString(const QString &name);
    // Reads the static name table; does not build the descriptor. A number outside the
    // enumeration gives an empty text.
    static QString toString(E value);
    // "TextureFormat"
    static QString enumName();
    // "SettingsBase::TextureFormat": the type attribute of the data file's enum element.
    static QString typeName();

    const GEnumInfoDataBase *data() const override;
    ~GEnumInfo() override;

private:
    GEnumInfo();
    GEnumInfo(const GEnumInfo &) = delete;
    GEnumInfo &operator=(const GEnumInfo &) = delete;

    GEnumInfoData<E> *mData;
};

// True for the enumerations that have a descriptor.
template<typename E>
inline constexpr bool isSettingsEnum = false;

// Every enumeration has a descriptor; the definitions live in the library.
#define MOSAICRY_DECLARE_ENUM_INFO(E)               \
    template<>                                      \
    inline constexpr bool isSettingsEnum<E> = true; \
    extern template class GEnumInfo<E>;
MOSAICRY_FOR_EACH_SETTINGS_ENUM(MOSAICRY_DECLARE_ENUM_INFO)
#undef MOSAICRY_DECLARE_ENUM_INFO
