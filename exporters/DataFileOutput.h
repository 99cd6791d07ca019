#pragma once
// The one way the built-in writers put a data file on disk: the whole file is encoded in
// memory first and handed over in a single atomic write, so a failure never leaves half a
// file and a publish can stage every output before it replaces the old ones.

#include <QByteArray>
#include <QString>

// Throws Error with failureMessage (a sentence naming the file) followed by the system's reason.
void writeDataFileBytes(const QString &fileName, const QByteArray &bytes, const QString &failureMessage);
// The text as UTF-8 without a byte-order mark.
void writeDataFileText(const QString &fileName, const QString &text, const QString &failureMessage);
