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

#define MOSAICRY_DECLARE_ENUM_TABLE(E) template<> const EnumTable &enumTable<E>();
MOSAICRY_FOR_EACH_SETTINGS_ENUM(MOSAICRY_DECLARE_ENUM_TABLE)
#undef MOSAICRY_DECLARE_ENUM_TABLE
