#pragma once
// The folder of the application's resources (exporters, documents): "<program folder>/../resources"
// unless the application names one of its own before the first use.

#include <QDir>
#include <QString>

QDir resourcesDir();
// Takes effect only before the first call of resourcesDir().
void setResourcesDir(const QString &path);
