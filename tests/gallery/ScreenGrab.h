#pragma once
// The gallery programs photograph the whole screen, so popups outside the window show too.

#include <QImage>
#include <QString>

// Grabs the primary screen and writes it as a PNG at `path` (its folder made if missing).
// Prints the reason and returns a null image when either step fails.
QImage saveScreenGrab(const QString &path);
