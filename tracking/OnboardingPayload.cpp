#include "tracking/OnboardingPayload.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <zlib.h>

namespace OnboardingPayload {

QJsonObject toJson(const Header &header, const QList<TrackedAction> &actions)
{
    QJsonArray events;
    for (const TrackedAction &action : actions) {
        QJsonObject event;
        event.insert(QStringLiteral("t"), double(action.elapsedMs) / 1000.0);
        event.insert(QStringLiteral("ctx"), action.context);
        event.insert(QStringLiteral("a"), action.action);
        if (!action.target.isEmpty())
            event.insert(QStringLiteral("tgt"), action.target);
        if (!action.details.isEmpty()) {
            QJsonObject details;
            for (auto it = action.details.cbegin(); it != action.details.cend(); ++it)
                details.insert(it.key(), it.value());
            event.insert(QStringLiteral("d"), details);
        }
        events.append(event);
    }
    QJsonObject document;
    document.insert(QStringLiteral("language"), header.language);
    document.insert(QStringLiteral("mmid"), header.mmid);
    document.insert(QStringLiteral("startedAt"),
                    QDateTime::fromMSecsSinceEpoch(header.startedAt, Qt::UTC)
                        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    document.insert(QStringLiteral("startNumber"), header.startNumber);
    document.insert(QStringLiteral("os"), header.os);
    document.insert(QStringLiteral("mwVersion"), header.version);
    document.insert(QStringLiteral("firstIndex"), double(header.firstIndex));
    document.insert(QStringLiteral("events"), events);
    return document;
}

QByteArray serialize(const Header &header, const QList<TrackedAction> &actions)
{
    return QJsonDocument(toJson(header, actions)).toJson(QJsonDocument::Compact);
}

} // namespace OnboardingPayload

QByteArray compressPayload(const QByteArray &bytes, int level)
{
    return qCompress(bytes, level);
}

QByteArray deflatePayload(const QByteArray &bytes)
{
    return qCompress(bytes, 9).mid(4);
}

QByteArray inflatePayload(const QByteArray &stream)
{
    if (stream.isEmpty())
        return QByteArray();
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return QByteArray();
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(stream.constData()));
    zs.avail_in = uInt(stream.size());
    QByteArray out;
    char chunk[16384];
    int rc = Z_OK;
    do {
        zs.next_out = reinterpret_cast<Bytef *>(chunk);
        zs.avail_out = sizeof(chunk);
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            return QByteArray();
        }
        out.append(chunk, qsizetype(sizeof(chunk) - zs.avail_out));
    } while (rc != Z_STREAM_END && (zs.avail_in > 0 || zs.avail_out == 0));
    inflateEnd(&zs);
    return rc == Z_STREAM_END ? out : QByteArray();
}

QByteArray indentPayload(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).toJson(QJsonDocument::Indented);
}
