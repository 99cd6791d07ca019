#pragma once
// Editing of output file names that may hold the placeholders "{n}", "{n1}" (sheet number)
// and "{v}" (scaling variant). Only the file-name part is ever edited: a dot or a placeholder
// in a folder name belongs to the folder. ".pvr.ccz" and ".pvr.gz" count as one extension.

#include <QString>

// Inserts text in front of the first placeholder of the file-name part (with its "-" or "_"),
// else in front of the extension, else at the end.
QString insertIntoFileName(const QString &fileName, const QString &text);
// text with every placeholder taken out, each with the "-" or "_" in front of it.
QString withoutPlaceholders(const QString &text);
// extension without the dot.
QString replaceFileExtension(const QString &fileName, const QString &extension);
// Position where the file-name part of fileName begins (after the last folder separator).
qsizetype fileNamePartStart(const QString &fileName);
// Position of the extension's dot in the file-name part, two-part extensions included; the
// length of fileName when the file-name part has no dot.
qsizetype fileExtensionStart(const QString &fileName);

// Whether fileName lies in a folder of devices or descriptors (/dev, /dev/fd, /proc), which is
// no place to make files in: a name derived from it takes the working folder instead. A pipe or
// device in an ordinary folder does not count. Reads the disk: the folder's links are followed.
bool isInDeviceFolder(const QString &fileName);
// Where a sheet name without a folder lies: beside dataFileName, or as given (in the working
// folder) when that is in a device's folder. Other names come back as given. Reads the disk.
QString sheetNameBesideDataFile(const QString &sheetName, const QString &dataFileName);
// fileName, or only its file-name part when it is in a device's folder. Reads the disk.
QString outsideDeviceFolder(const QString &fileName);
