#pragma once
// Fixed texts and colour lists shared across subsystems. Built once while the library loads
// and only read afterwards. The canonical enumeration names live with their descriptors.

#include <QString>
#include <QStringList>

namespace constants {

// Usage-tracking vocabulary: contexts, actions, targets and action object names.
const QStringList &trackingContexts();
const QStringList &trackingActions();
const QStringList &trackingTargets();
const QStringList &trackingActionObjectNames();

const QString &trackingServiceBaseAddress();
const QString &trackingSubmitAddress();

// Looked for beside an image, in this order; the first found wins.
const QStringList &dataFileExtensions();

// File-type ids of the cocos2d family of data formats.
const QString &dataFileKindData();
const QString &dataFileKindHeader();
const QString &dataFileKindSource();

// Resource paths of the shared icon set (":qrv_icons/<folder>/<file>").
const QStringList &iconPaths();

// Palettes of the SVG icon recolouring; entries of equal index correspond.
const QStringList &iconSourceColors();
const QStringList &iconLightColors();
const QStringList &iconDarkColors();

// Base of the web links (HTTPS, no trailing slash); tests point it at a server of their own.
const QString &webSiteAddress();
// An empty address restores the built-in one.
void setWebSiteAddressOverride(const QString &address);

const QString &urlProviderKey();
const QString &outOfMemoryText();
const QString &hardwareInfoEnvelopeKey();
const QString &colorButtonStyleSheet();

} // namespace constants
