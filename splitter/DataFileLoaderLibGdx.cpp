#include "DataFileLoaderLibGdx.h"

DataFileLoaderLibGdx::Block DataFileLoaderLibGdx::readBlock()
{
    Block block;
    if (mLineIndex >= mLines.size())
        return block;
    block.name = mLines[mLineIndex++].trimmed();
    if (block.name.isEmpty())
        return block;
    while (mLineIndex < mLines.size()) {
        const QString line = mLines[mLineIndex].trimmed();
        const int colon = line.indexOf(QLatin1Char(':'));
        if (line.isEmpty() || colon < 0)
            break;
        ++mLineIndex;
        block.properties.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    return block;
}

QList<int> DataFileLoaderLibGdx::readNumbers(const QString &value, int count, const char *kind,
                                             const char *format) const
{
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != count)
        throw ParseError(QStringLiteral("Failed to parse %1 at line %2: expected format '%3' but got '%4'")
                             .arg(QLatin1String(kind))
                             .arg(mLineIndex)
                             .arg(QLatin1String(format), value));
    QList<int> numbers;
    for (const QString &part : parts)
        numbers.append(part.trimmed().toInt());
    return numbers;
}

DetectedFrame DataFileLoaderLibGdx::regionFrame(const Block &block, bool olderLayout, int *index) const
{
    const auto value = [&block](const char *key) { return block.properties.value(QLatin1String(key)); };
    const auto has = [&block](const char *key) { return block.properties.contains(QLatin1String(key)); };
    DetectedFrame frame;
    frame.name = block.name;
    if (olderLayout) {
        const QList<int> xy = readNumbers(value("xy"), 2, "point", "x,y");
        const QList<int> size = readNumbers(value("size"), 2, "size", "width,height");
        frame.rect = QRect(xy[0], xy[1], size[0], size[1]);
        frame.sourceSize = frame.rect.size();
        if (has("orig") && has("offset")) {
            const QList<int> orig = readNumbers(value("orig"), 2, "size", "width,height");
            const QList<int> offset = readNumbers(value("offset"), 2, "point", "x,y");
            frame.sourceSize = QSize(orig[0], orig[1]);
            // The atlas counts the offset from the bottom-left corner.
            frame.offset = QPoint(offset[0], orig[1] - offset[1] - frame.rect.height());
        }
        frame.rotation = value("rotate").toLower() == QLatin1String("true") ? 270 : 0;
    } else {
        const QList<int> bounds = readNumbers(value("bounds"), 4, "rect", "x,y,width,height");
        frame.rect = QRect(bounds[0], bounds[1], bounds[2], bounds[3]);
        frame.sourceSize = frame.rect.size();
        if (has("offsets")) {
            const QList<int> o = readNumbers(value("offsets"), 4, "rect", "x,y,width,height");
            frame.sourceSize = QSize(o[2], o[3]);
            frame.offset = QPoint(o[0], o[3] - frame.rect.height() - o[1]);
        }
        // The newer layout counts degrees anticlockwise.
        frame.rotation = (360 - value("rotate").toInt() % 360) % 360;
    }
    *index = has("index") ? value("index").toInt() : -1;
    return frame;
}

FrameList DataFileLoaderLibGdx::parse(const QByteArray &data)
{
    mLines = QString::fromUtf8(data).split(QLatin1Char('\n'));
    while (!mLines.isEmpty() && mLines.first().isEmpty())
        mLines.removeFirst();
    mLineIndex = 0;
    bool olderLayout = false;
    {
        bool hasXy = false, hasSize = false;
        for (const QString &line : std::as_const(mLines)) {
            hasXy = hasXy || line.contains(QLatin1String("xy:"));
            hasSize = hasSize || line.contains(QLatin1String("size:"));
        }
        olderLayout = hasXy && hasSize;
    }

    FrameList frames;
    QList<int> indexes;
    bool firstBlock = true;
    bool afterBlank = false;
    while (mLineIndex < mLines.size()) {
        const Block block = readBlock();
        if (block.name.isEmpty()) {
            afterBlank = true;
            continue;
        }
        if (!block.isRegion()) {
            if (firstBlock) {
                // The page header: image name, size, format, filter, repeat; nothing we need.
                firstBlock = false;
                afterBlank = false;
                continue;
            }
            if (afterBlank)
                throw UnsupportedFeature(QStringLiteral("Multipack"));
        }
        firstBlock = false;
        afterBlank = false;
        int index = -1;
        frames.append(regionFrame(block, olderLayout, &index));
        indexes.append(index);
    }

    int largest = -1;
    for (int index : std::as_const(indexes))
        largest = qMax(largest, index);
    const int digits = QString::number(largest).size();
    const int width = digits < 3 ? 2 : digits;
    for (int i = 0; i < frames.size(); ++i)
        if (indexes[i] != -1)
            frames[i].name += QStringLiteral("-%1").arg(indexes[i], width, 10, QLatin1Char('0'));
    return frames;
}
