#include "qrv_tools/online/UpdateFeed.h"

#include "qrv_tools/shell/GApplicationAddons.h"
#include "qrv_tools/core/GLogServer.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/shell/MessageBoxes.h"
#include "qrv_tools/core/XmlDataReader.h"
#include "qrv_tools/core/XmlNestingCheck.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

constexpr auto kUpdateFeedInteractiveAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 1);

QString updateFeedDisplayName()
{
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

} // namespace

UpdateFeed::UpdateFeed()
    : mManager(new QNetworkAccessManager(this))
{
    connect(mManager, &QNetworkAccessManager::finished, this, &UpdateFeed::replyFinished);
}

void UpdateFeed::checkForUpdates(bool silent)
{
    QNetworkRequest request(applicationUrlProvider()->updateCheckUrl(GlobalSettings().enableBetaUpdates()));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml"));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(kUpdateFeedInteractiveAttribute, !silent);
    mManager->post(request, QByteArray());
}

void UpdateFeed::replyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    const bool interactive = reply->request().attribute(kUpdateFeedInteractiveAttribute).toBool();
    const QByteArray body = reply->readAll();
    // An error page or a cut-off body may still be well-formed XML; only a complete success
    // counts as an answer of the service.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        reportUnreadable(body, interactive);
        return;
    }
    parseXML(body, interactive);
}

void UpdateFeed::reportUnreadable(const QByteArray &data, bool interactiveMode)
{
    if (!interactiveMode)
        return;
    const char *context = "void UpdateFeed::parseXML(const QByteArray&, bool)";
    if (GLogServer *log = GLogServer::instance(); log && log->isEnabled(context, GLogServer::WARN))
        log->log(context, GLogServer::WARN,
                 QStringLiteral("Update check failed, can't parse XML: \"%1\"").arg(QString::fromUtf8(data)));
    showCriticalMessage(tr("Update check failed"), tr("Can't read app cast feed. (No XML)"));
}

void UpdateFeed::parseXML(const QByteArray &data, bool interactiveMode)
{
    QDomDocument document;
    if (XmlNestingCheck(data).tooDeep() || !document.setContent(data)) {
        reportUnreadable(data, interactiveMode);
        return;
    }
    const QDomElement rss = document.firstChildElement(QStringLiteral("rss"));
    if (rss.isNull()) {
        if (interactiveMode)
            showCriticalMessage(tr("Update check failed"), tr("Can't read app cast feed. (Not RSS)"));
        return;
    }
    const QDomElement channel = rss.firstChildElement(QStringLiteral("channel"));
    if (channel.isNull()) {
        if (interactiveMode)
            showCriticalMessage(tr("Update check failed"), tr("Can't read app cast feed. (No channel found)"));
        return;
    }

    const QString running = QCoreApplication::applicationVersion();
    mVersion = running;
    mReleaseNotesLink.clear();
    mDownloadUrl.clear();
    mDownloadSignature.clear();

    // Every item counts, wherever comments or other channel elements sit between them.
    const QString itemTag = QStringLiteral("item");
    for (QDomElement item = channel.firstChildElement(itemTag); !item.isNull(); item = item.nextSiblingElement(itemTag)) {
        const QDomElement enclosure = item.firstChildElement(QStringLiteral("enclosure"));
        const QString itemVersion = enclosure.attribute(QStringLiteral("sparkle:version"));
        if (compareVersions(itemVersion, mVersion) != 1)
            continue;
        mVersion = itemVersion;
        mReleaseNotesLink = item.firstChildElement(QStringLiteral("sparkle:releaseNotesLink")).text();
        mDownloadUrl = enclosure.attribute(QStringLiteral("url"));
        mDownloadSignature = enclosure.attribute(QStringLiteral("sparkle:edSignature"));
    }

    if (mVersion == running) {
        if (interactiveMode)
            showInformationMessage(tr("No new updates available"),
                                   //: %1 is the application name
                                   tr("There are no new updates available for %1").arg(updateFeedDisplayName()));
        return;
    }
    if (interactiveMode || !GlobalSettings().skippedVersions().contains(mVersion))
        emit updateAvailable(interactiveMode);
}
