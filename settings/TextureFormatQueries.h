#pragma once
// Questions about sheet file formats and pixel formats asked in many places: file extension,
// block size, alpha, bit depth, compression. Stateless; nothing here throws.

#include "settings/SettingsEnums.h"

#include <QList>
#include <QSize>
#include <QString>

// Extension without the leading dot ("pvr.ccz"); empty for a value outside the enumeration.
QString textureFormatExtensions(SettingsBaseEnums::TextureFormat format);
// Label of a file-name filter for texture files; the choosers pair it with "*.<extension>".
QString imageFormatLabel(SettingsBaseEnums::TextureFormat format);
// The name with the format's extension in place of any known image extensions at its end.
QString textureFileNameForFormat(const QString &fileName, SettingsBaseEnums::TextureFormat format);
bool isTextureContainerFormat(SettingsBaseEnums::TextureFormat format);
// The pixel formats offered for a texture format, ascending; never empty for a value of the
// enumeration. The settings rules and the sheet writers both ask here, so they cannot disagree.
QList<SettingsBaseEnums::OutputFormat> availableOutputFormats(SettingsBaseEnums::TextureFormat format);

// Width and height of a compression block; 1 x 1 for uncompressed pixel formats.
QSize textureFormatBlockSize(SettingsBaseEnums::OutputFormat format);
bool outputFormatHasAlpha(SettingsBaseEnums::OutputFormat format);
bool is16BitOutputFormat(SettingsBaseEnums::OutputFormat format);
bool isDxtFormat(SettingsBaseEnums::OutputFormat format);
bool isCompressedOutputFormat(SettingsBaseEnums::OutputFormat format);
bool isPvrtcOutputFormat(SettingsBaseEnums::OutputFormat format);
bool isPvrtcFormat(SettingsBaseEnums::OutputFormat format);
