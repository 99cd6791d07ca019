#pragma once
// One status call on a file, its times in milliseconds since the epoch. QFileInfo hands out
// every time in local time, and that conversion takes a process-wide lock and reads the zone
// file: thousands of files asked side by side then wait in line for it, and with them every
// other task of the pool they hold (the window's painting among them).

#include <QString>

struct FileStatus
{
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedMs = 0;
    // The last change of the file's status (its metadata); 0 where the system keeps none.
    qint64 statusChangedMs = 0;

    // Follows links as QFileInfo does; a missing or unreadable file does not exist.
    static FileStatus of(const QString &path);
};
