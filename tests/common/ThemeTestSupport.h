#pragma once
// Theme set-up shared by the shell tests: the theme is installed once per process over a
// stand-in application object (a QObject with the application's paletteChanged() signal), and
// the colour scheme is switched through MOSAICRY_COLOR_SCHEME.

#include <QObject>

class StandInApplication : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void paletteChanged();
};

namespace themetest {

// Installs the theme with the shell's application sheet on first call; returns the stand-in.
StandInApplication *installedApplication();

// Sets MOSAICRY_COLOR_SCHEME ("dark", "light", or nullptr to clear it), lets the scheme source
// report the change, emits paletteChanged and runs the queued re-application.
void switchScheme(const char *scheme);

} // namespace themetest
