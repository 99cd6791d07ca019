#pragma once
// Whether the data file of a project lies in a Unity project and which version of the
// importer plug-in that project holds. Touches only the file system and one application
// setting, so it runs on a worker thread. Nothing here throws.
//
// Results are a plug-in version or a marker of one negative segment:
//   -1  the data format is not "unity-texture2d"
//   -2  the data file path has no "/assets/" folder
//   -3  no usable plug-in in the assets folder, or it cannot be read

#include <QString>
#include <QVersionNumber>

QVersionNumber scanUnityProject(const QString &dataFormat, const QString &dataFilePath);
// The plug-in below the assets folder, in an "Editor" folder; empty when there is none.
QString findImporterPlugin(const QString &assetsFolder);
// The version written into the plug-in; 6.0.3 when it carries none.
QVersionNumber readImporterVersion(const QString &pluginPath);
