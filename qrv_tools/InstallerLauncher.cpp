#include "qrv_tools/InstallerLauncher.h"

#include "qrv_tools/DesktopLauncher.h"

#include <QUrl>

bool DesktopInstallerLauncher::launch(const QString &installerFile)
{
    return DesktopLauncher::instance()->openUrl(QUrl::fromLocalFile(installerFile));
}
