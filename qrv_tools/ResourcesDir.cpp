// Computed once, so a later change of the working folder cannot move the resources.

#include "qrv_tools/ResourcesDir.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>

namespace {
QMutex gMutex;
QString gPath;
bool gFixed = false;
} // namespace

QDir resourcesDir()
{
    QMutexLocker lock(&gMutex);
    if (!gFixed) {
        if (gPath.isEmpty())
            gPath = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath() + QStringLiteral("/../resources");
        gFixed = true;
    }
    return QDir(gPath);
}

void setResourcesDir(const QString &path)
{
    QMutexLocker lock(&gMutex);
    if (!gFixed)
        gPath = path;
}
