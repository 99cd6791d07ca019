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

// Every enumeration has a descriptor; the definitions live in the library.
extern template class GEnumInfo<SettingsBaseEnums::TextureFormat>;
extern template class GEnumInfo<SettingsBaseEnums::OutputFormat>;
extern template class GEnumInfo<SettingsBaseEnums::DxtCompressionMode>;
extern template class GEnumInfo<SettingsBaseEnums::JpegXrColorMode>;
extern template class GEnumInfo<SettingsBaseEnums::PvrCompressionQuality>;
extern template class GEnumInfo<SettingsBaseEnums::Etc1CompressionQuality>;
extern template class GEnumInfo<SettingsBaseEnums::Etc2CompressionQuality>;
extern template class GEnumInfo<SettingsBaseEnums::DitherType>;
extern template class GEnumInfo<SettingsBaseEnums::AlphaHandling>;
extern template class GEnumInfo<SettingsBaseEnums::MultiPackMode>;
extern template class GEnumInfo<SpriteSettingsEnums::TrimMode>;
extern template class GEnumInfo<SpriteSettingsEnums::PivotPoint>;
extern template class GEnumInfo<AlgorithmSettingsEnums::AlgorithmId>;
extern template class GEnumInfo<AlgorithmSettingsEnums::AlgorithmFreeSizeMode>;
extern template class GEnumInfo<AlgorithmSettingsEnums::SizeConstraints>;
extern template class GEnumInfo<AlgorithmMaxRectsSettingsEnums::Heuristic>;
extern template class GEnumInfo<AlgorithmBasicSettingsEnums::SortBy>;
extern template class GEnumInfo<AlgorithmBasicSettingsEnums::Order>;
extern template class GEnumInfo<LibGDXFilteringEnums::Filtering>;
extern template class GEnumInfo<ScaleMode>;
