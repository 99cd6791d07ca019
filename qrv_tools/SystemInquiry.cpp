#include "qrv_tools/SystemInquiry.h"

#include <QFile>
#include <QList>

int SystemInquiry::installedMemoryMB()
{
    // The kernel reserves some memory for itself, so MemTotal lies a little below the
    // installed amount; rounding to whole GiB recovers it.
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // /proc files report no size, so read them whole instead of testing for their end.
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (!line.startsWith("MemTotal:"))
            continue;
        const QList<QByteArray> fields = line.mid(9).simplified().split(' ');
        bool ok = false;
        const qint64 kib = fields.value(0).toLongLong(&ok);
        if (!ok || kib <= 0)
            return 0;
        const qint64 mib = kib / 1024;
        const qint64 gib = (mib + 512) / 1024;
        return int(qMin<qint64>(gib * 1024, 2147483647));
    }
    return 0;
}
