#include "DataFileLoaderJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using JsonFrameError = DataFileLoader::ParseError;

// Not a number, not whole or beyond 32 bits reads as 0.
int jsonInt(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toInt(0);
}

QJsonObject jsonMember(const QJsonObject &record, const QString &key, const QStringList &needed,
                       const char *message)
{
    const QJsonObject member = record.value(key).toObject();
    for (const QString &n : needed)
        if (!member.contains(n))
            throw JsonFrameError(QString::fromLatin1(message).arg(key));
    return member;
}

QRect jsonRect(const QJsonObject &record, const QString &key)
{
    const QJsonObject r = jsonMember(record, key, {"x", "y", "w", "h"},
                                     "'%1' must contain 'x', 'y', 'w', and 'h' fields");
    return QRect(jsonInt(r, "x"), jsonInt(r, "y"), jsonInt(r, "w"), jsonInt(r, "h"));
}

DetectedFrame jsonFrame(const QString &name, const QJsonObject &record)
{
    if (name.isEmpty())
        throw JsonFrameError(QStringLiteral("Empty sprite name"));
    DetectedFrame frame;
    frame.name = name;
    frame.rect = jsonRect(record, QStringLiteral("frame"));
    frame.rotation = record.value(QLatin1String("rotated")).toBool(false) ? 90 : 0;
    if (record.contains(QLatin1String("sourceSize"))) {
        const QJsonObject s = jsonMember(record, QStringLiteral("sourceSize"), {"w", "h"},
                                         "'%1' must contain 'w' and 'h' fields");
        frame.sourceSize = QSize(jsonInt(s, "w"), jsonInt(s, "h"));
        const QJsonObject o = jsonMember(record, QStringLiteral("spriteSourceSize"), {"x", "y"},
                                         "'%1' must contain 'x' and 'y' fields");
        frame.offset = QPoint(jsonInt(o, "x"), jsonInt(o, "y"));
    } else {
        frame.sourceSize = frame.rect.size();
    }
    return frame;
}

FrameList jsonFrameArray(const QJsonArray &array)
{
    FrameList frames;
    for (const QJsonValue &element : array) {
        const QJsonObject record = element.toObject();
        const QString name = record.value(QLatin1String("filename")).toString();
        if (name.isEmpty())
            throw JsonFrameError(QStringLiteral("Sprite missing 'filename' field"));
        frames.append(jsonFrame(name, record));
    }
    return frames;
}

DetectedFrame jsonSprite(const QJsonObject &record)
{
    DetectedFrame frame;
    frame.name = record.value(QLatin1String("filename")).toString();
    if (frame.name.isEmpty())
        throw JsonFrameError(QStringLiteral("Missing or empty 'filename' field"));
    frame.rect = jsonRect(record, QStringLiteral("region"));
    frame.sourceSize = frame.rect.size();
    if (record.contains(QLatin1String("margin"))) {
        const QRect margin = jsonRect(record, QStringLiteral("margin"));
        frame.offset = margin.topLeft();
        frame.sourceSize += margin.size();
    }
    return frame;
}

FrameList jsonTextures(const QJsonArray &textures)
{
    if (textures.isEmpty())
        throw JsonFrameError(QStringLiteral("Textures array is empty"));
    if (textures.size() > 1)
        throw DataFileLoader::UnsupportedFeature(QStringLiteral("Multipack"));
    const QJsonObject sheet = textures.first().toObject();
    if (sheet.value(QLatin1String("frames")).isArray())
        return jsonFrameArray(sheet.value(QLatin1String("frames")).toArray());
    if (sheet.value(QLatin1String("sprites")).isArray()) {
        FrameList frames;
        for (const QJsonValue &element : sheet.value(QLatin1String("sprites")).toArray())
            frames.append(jsonSprite(element.toObject()));
        return frames;
    }
    throw JsonFrameError(QStringLiteral("Unknown textures format"));
}

} // namespace

FrameList DataFileLoaderJson::parse(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        throw ParseError(QStringLiteral("JSON parse error: %1").arg(error.errorString()));
    if (!document.isObject())
        throw ParseError(QStringLiteral("JSON root must be an object"));
    const QJsonObject root = document.object();
    if (root.contains(QLatin1String("frames"))) {
        const QJsonValue frames = root.value(QLatin1String("frames"));
        if (frames.isArray())
            return jsonFrameArray(frames.toArray());
        if (frames.isObject()) {
            // QJsonObject keeps its members sorted by code point.
            const QJsonObject hash = frames.toObject();
            FrameList list;
            for (auto it = hash.begin(); it != hash.end(); ++it)
                list.append(jsonFrame(it.key(), it.value().toObject()));
            return list;
        }
        throw ParseError(QStringLiteral("Frames must be an array or object"));
    }
    if (root.value(QLatin1String("textures")).isArray())
        return jsonTextures(root.value(QLatin1String("textures")).toArray());
    throw ParseError(QStringLiteral("Unknown JSON format: missing 'frames' or 'textures'"));
}
