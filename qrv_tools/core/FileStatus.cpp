#include "qrv_tools/core/FileStatus.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

FileStatus FileStatus::of(const QString &path)
{
    FileStatus status;
    if (path.isEmpty())
        return status;
#if defined(Q_OS_UNIX)
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return status;
    // Rounded down to milliseconds as QFileInfo rounds them.
    const auto ms = [](const timespec &t) { return qint64(t.tv_sec) * 1000 + qint64(t.tv_nsec) / 1000000; };
    status.exists = true;
    status.size = qint64(st.st_size);
    status.modifiedMs = ms(st.st_mtim);
    status.statusChangedMs = ms(st.st_ctim);
#else
    const QFileInfo info(path);
    if (!info.exists())
        return status;
    status.exists = true;
    status.size = info.size();
    status.modifiedMs = info.lastModified().toMSecsSinceEpoch();
    const QDateTime changed = info.metadataChangeTime();
    status.statusChangedMs = changed.isValid() ? changed.toMSecsSinceEpoch() : 0;
#endif
    return status;
}
