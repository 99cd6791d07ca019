#pragma once
// The "enum" element of the XML data file, through which project files store every settings
// enumeration: <enum type="SettingsBase::TextureFormat">png</enum>. Always written under the
// canonical name, so a value read from a legacy name is saved under its current name.

#include "settings/GEnumInfo.h"

class XmlDataReader;
class XmlDataWriter;

// Throws Error for a number outside the enumeration rather than writing an element that no
// reader would accept.
template<typename E>
    requires isSettingsEnum<E>
XmlDataWriter &operator<<(XmlDataWriter &writer, E value);

// Checks the element's name and type attribute, trims the text and parses it; on any Error
// the value keeps what it held.
template<typename E>
    requires isSettingsEnum<E>
const XmlDataReader &operator>>(const XmlDataReader &element, E &value);
