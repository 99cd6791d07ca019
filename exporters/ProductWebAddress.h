#pragma once
// The product's web page, written into data files that name their creator.

#include <QString>

inline QString productWebAddress() { return QStringLiteral("https://www.mosaicry.app/mosaicry"); }
// Some consumers expect the plain scheme.
inline QString productWebAddressPlain() { return QStringLiteral("http://www.mosaicry.app/mosaicry"); }
