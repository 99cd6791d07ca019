#include "DataFileLoaderUnity.h"

#include <algorithm>
#include <climits>

FrameList DataFileLoaderUnity::parse(const QByteArray &data)
{
    FrameList frames;
    const int sheetHeight = mImage.height();
    for (const QString &rawLine : QString::fromUtf8(data).split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(':')))
            continue;
        const QStringList fields = line.split(QLatin1Char(';'));
        if (fields.size() < 5)
            throw ParseError(QStringLiteral("Invalid sprite line, expected at least 5 fields: %1").arg(line));
        QString name = fields[0];
        // "%25" last, so an escaped percent sign followed by 23 stays as written.
        name.replace(QLatin1String("%23"), QLatin1String("#"));
        name.replace(QLatin1String("%3A"), QLatin1String(":"));
        name.replace(QLatin1String("%3B"), QLatin1String(";"));
        name.replace(QLatin1String("%25"), QLatin1String("%"));
        const int x = fields[1].trimmed().toInt();
        const int y = fields[2].trimmed().toInt();
        const int w = fields[3].trimmed().toInt();
        const int h = fields[4].trimmed().toInt();
        DetectedFrame frame;
        frame.name = name;
        // Hostile numbers must not overflow; such a frame lies off the sheet and reads transparent.
        const qint64 top = qint64(sheetHeight) - y - h;
        frame.rect = QRect(x, int(std::clamp<qint64>(top, INT_MIN, INT_MAX)), w, h);
        frame.sourceSize = QSize(w, h);
        frames.append(frame);
    }
    return frames;
}
