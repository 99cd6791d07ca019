#pragma once
// One submission of usage tracking as a JSON document: the run's header and the actions that
// go out with it, in compact, deflated and indented form.

#include "tracking/TrackedAction.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>

namespace OnboardingPayload {

struct Header
{
    QString language;
    QString mmid;
    qint64 startedAt = 0;
    qint32 startNumber = 0;
    QString os;
    QString version;
    // Run index of the first action of this payload: lets the service drop a batch it already
    // has when its acknowledgement was lost.
    qint64 firstIndex = 0;
};

QJsonObject toJson(const Header &header, const QList<TrackedAction> &actions);
QByteArray serialize(const Header &header, const QList<TrackedAction> &actions);

} // namespace OnboardingPayload

// A zlib stream at level 9 (qCompress without its length prefix).
QByteArray deflatePayload(const QByteArray &bytes);
QByteArray inflatePayload(const QByteArray &stream);
QByteArray compressPayload(const QByteArray &bytes, int level);
// The JSON text re-written indented, four spaces a level.
QByteArray indentPayload(const QByteArray &json);
