#include "tracking/OnboardingTransport.h"

#include "qrv_tools/core/DurableFile.h"
#include "qrv_tools/core/GLogStream.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <QUrlQuery>

#include <cstdio>

#include <unistd.h>

namespace {
int gOnboardingTransferTimeoutMs = 10000;

bool onboardingReplySucceeded(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299;
}

QNetworkRequest onboardingRequest(const QString &url)
{
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("User-Agent", "mw-onboarding");
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return request;
}
} // namespace

OnboardingTransport::~OnboardingTransport() = default;

std::unique_ptr<OnboardingTransport> OnboardingTransport::create(OnboardingMode mode, const QString &path,
                                                                 const QString &submitUrl)
{
    switch (mode) {
    case OnboardingMode::Submit:
        return std::make_unique<HttpOnboardingTransport>(submitUrl);
    case OnboardingMode::Stdout:
        return std::make_unique<StdoutOnboardingTransport>();
    case OnboardingMode::File:
        return std::make_unique<FileOnboardingTransport>(path);
    case OnboardingMode::Off:
        break;
    }
    return nullptr;
}

HttpOnboardingTransport::HttpOnboardingTransport(const QString &submitUrl)
    : mNetwork(new QNetworkAccessManager(this)), mSubmitUrl(submitUrl)
{
    mNetwork->setTransferTimeout(gOnboardingTransferTimeoutMs);
    // TLS errors are never ignored: the request fails, and that is all the log needs to say.
    connect(mNetwork, &QNetworkAccessManager::sslErrors, this, [](QNetworkReply *reply, const QList<QSslError> &) {
        qrvWarning() << "usage tracking not sent, TLS error at" << reply->url().host();
    });
}

HttpOnboardingTransport::~HttpOnboardingTransport() = default;

void HttpOnboardingTransport::setTransferTimeoutForTests(int ms)
{
    gOnboardingTransferTimeoutMs = ms;
}

void HttpOnboardingTransport::checkEnabled(const QString &url, std::function<void(bool)> done)
{
    QNetworkReply *reply = mNetwork->get(onboardingRequest(url));
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        const bool enabled = onboardingReplySucceeded(reply) && parseEnabledReply(reply->readAll());
        reply->deleteLater();
        if (done)
            done(enabled);
    });
}

void HttpOnboardingTransport::postPayload(const QByteArray &payload, std::function<void(bool)> done)
{
    QNetworkRequest request = onboardingRequest(mSubmitUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    request.setRawHeader("Content-Encoding", "deflate");
    QNetworkReply *reply = mNetwork->post(request, deflatePayload(payload));
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        const bool ok = onboardingReplySucceeded(reply);
        reply->deleteLater();
        if (done)
            done(ok);
    });
}

void StdoutOnboardingTransport::postPayload(const QByteArray &payload, std::function<void(bool)> done)
{
    const QByteArray text = indentPayload(payload) + '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
    if (done)
        done(true);
}

void FileOnboardingTransport::postPayload(const QByteArray &payload, std::function<void(bool)> done)
{
    // A device, a pipe or a descriptor (/dev/stdout) is written into, never numbered past: a
    // "null-2" would be a new file among the devices.
    if (mChosenPath.isEmpty())
        mChosenPath = !mPath.isEmpty() && DurableFile::isSpecialNode(DurableFile::resolveLinks(mPath))
                          ? mPath
                          : nextFreeFileName(mPath, [](const QString &p) { return QFileInfo::exists(p); });
    bool ok = false;
    // A log appended across the run: one file per run, written in place by design, and opened
    // as every output is (never made in /dev or /proc).
    const int fd = mChosenPath.isEmpty() ? -1 : DurableFile::openStream(mChosenPath, true);
    if (fd >= 0) {
        ok = DurableFile::writeAll(fd, indentPayload(payload) + "\n\n") == 0;
        ok = ::close(fd) == 0 && ok;
    }
    if (done)
        done(ok);
}

QString onboardingEnabledUrl(const QString &baseAddress, const QString &version)
{
    QUrl url(baseAddress + QStringLiteral("/api/onboarding/mw/enabled"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("version"), version);
    url.setQuery(query);
    return url.toDisplayString();
}

bool parseEnabledReply(const QByteArray &body)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonValue value = doc.object().value(QStringLiteral("enabled"));
    return value.isBool() && value.toBool();
}

QString nextFreeFileName(const QString &path, const std::function<bool(const QString &)> &exists)
{
    if (!exists(path))
        return path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    QString base = path;
    QString extension;
    if (dot >= 0 && dot > slash) {
        base = path.left(dot);
        extension = path.mid(dot);
    }
    for (int n = 2;; ++n) {
        const QString candidate = base + QLatin1Char('-') + QString::number(n) + extension;
        if (!exists(candidate))
            return candidate;
    }
}

void OnboardingSubmitter::submit(const OnboardingPayload::Header &header, const QList<TrackedAction> &actions)
{
    if (*mBusy || !mTransport)
        return;
    const qint32 first = *mSentCount;
    if (actions.size() <= first)
        return;
    const QList<TrackedAction> fresh = actions.mid(first);
    const qint32 n = qint32(fresh.size());
    OnboardingPayload::Header h = header;
    h.firstIndex = first;
    const QByteArray payload = OnboardingPayload::serialize(h, fresh);
    *mBusy = true;
    mTransport->postPayload(payload, [busy = mBusy, sent = mSentCount, n](bool ok) {
        *busy = false;
        if (ok)
            *sent += n;
    });
}
