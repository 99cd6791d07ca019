#pragma once
// Source data of the enumeration descriptors: one constant table per enumeration, from which
// GEnumInfo builds its names and (translated) texts. Kept apart from GEnumInfo so the texts of
// all enumerations sit in one place for translators.

#include "settings/SettingsEnums.h"

#include <span>

struct EnumEntry
{
    const char *name;
    // Translation sources in the table's context; an empty source stays empty, untranslated.
    const char *displayText;
    const char *description;
    const char *extraText;
};

struct EnumLegacyName
{
    const char *name;
    int value;
};

struct EnumTable
{
    const char *typeName;    // "SettingsBase::TextureFormat"
    const char *enumName;    // "TextureFormat"
    const char *context;     // "SettingsBase_TextureFormat"
    const char *parseError;  // translated in the context "QObject"
    std::span<const EnumEntry> entries; // in value order
    std::span<const EnumLegacyName> legacyNames;
};

template<typename E>
const EnumTable &enumTable();

template<> const EnumTable &enumTable<SettingsBaseEnums::TextureFormat>();
template<> const EnumTable &enumTable<SettingsBaseEnums::OutputFormat>();
template<> const EnumTable &enumTable<SettingsBaseEnums::DxtCompressionMode>();
template<> const EnumTable &enumTable<SettingsBaseEnums::JpegXrColorMode>();
template<> const EnumTable &enumTable<SettingsBaseEnums::PvrCompressionQuality>();
template<> const EnumTable &enumTable<SettingsBaseEnums::Etc1CompressionQuality>();
template<> const EnumTable &enumTable<SettingsBaseEnums::Etc2CompressionQuality>();
template<> const EnumTable &enumTable<SettingsBaseEnums::DitherType>();
template<> const EnumTable &enumTable<SettingsBaseEnums::AlphaHandling>();
template<> const EnumTable &enumTable<SettingsBaseEnums::MultiPackMode>();
template<> const EnumTable &enumTable<SpriteSettingsEnums::TrimMode>();
template<> const EnumTable &enumTable<SpriteSettingsEnums::PivotPoint>();
template<> const EnumTable &enumTable<AlgorithmSettingsEnums::AlgorithmId>();
template<> const EnumTable &enumTable<AlgorithmSettingsEnums::AlgorithmFreeSizeMode>();
template<> const EnumTable &enumTable<AlgorithmSettingsEnums::SizeConstraints>();
template<> const EnumTable &enumTable<AlgorithmMaxRectsSettingsEnums::Heuristic>();
template<> const EnumTable &enumTable<AlgorithmBasicSettingsEnums::SortBy>();
template<> const EnumTable &enumTable<AlgorithmBasicSettingsEnums::Order>();
template<> const EnumTable &enumTable<LibGDXFilteringEnums::Filtering>();
template<> const EnumTable &enumTable<ScaleMode>();
