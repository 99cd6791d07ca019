#include "qrv_tools/online/DownloadDialog.h"

#include "qrv_tools/online/Ed25519.h"
#include "qrv_tools/core/DurableFile.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/shell/GApplicationAddons.h"
#include "qrv_tools/shell/MessageBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <optional>

namespace {
QString downloadDialogDisplayName()
{
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}
} // namespace

QString updatePackageFileName(const QString &url)
{
    const QString path = QUrl(url, QUrl::TolerantMode).path(QUrl::FullyDecoded);
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    name.remove(QLatin1Char('\\'));
    name.remove(QChar(0));
    bool onlyDots = true;
    for (QChar c : std::as_const(name))
        onlyDots = onlyDots && c == QLatin1Char('.');
    return onlyDots ? QStringLiteral("update") : name;
}

DownloadDialog::DownloadDialog(const QString &url, const QString &publicKey, const QString &signature, QWidget *parent)
    : QDialog(parent)
    , mManager(this)
    , mUrl(url)
    , mPublicKey(publicKey)
    , mSignature(signature)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    buildForm();
    iconLabel->setPixmap(applicationPixmap().scaled(128, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    progressLabel->clear();
    connect(abortButton, &QPushButton::clicked, this, &DownloadDialog::abortClicked);
    connect(&mManager, &QNetworkAccessManager::finished, this, &DownloadDialog::replyFinished);
    //: Window title; %1 is the application name
    setWindowTitle(tr("Downloading %1").arg(downloadDialogDisplayName()));
    download(QUrl(url, QUrl::TolerantMode));
}

void DownloadDialog::buildForm()
{
    setObjectName(QStringLiteral("DownloadDialog"));
    resize(511, 112);
    auto *outer = new QHBoxLayout(this);
    iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    outer->addWidget(iconLabel);
    auto *right = new QVBoxLayout;
    //: Label above the progress bar of a download
    right->addWidget(new QLabel(tr("Downloading"), this));
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    right->addWidget(progressBar);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    progressLabel = new QLabel(this);
    progressLabel->setObjectName(QStringLiteral("progressLabel"));
    progressLabel->setTextFormat(Qt::PlainText);
    progressLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(progressLabel);
    //: Button: stops the download
    abortButton = new QPushButton(tr("Abort"), this);
    abortButton->setObjectName(QStringLiteral("abortButton"));
    row->addWidget(abortButton);
    right->addLayout(row);
    outer->addLayout(right, 1);
    setWindowTitle(tr("Downloading update"));
}

void DownloadDialog::download(const QUrl &fileToLoad)
{
    QNetworkRequest request(fileToLoad);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Redirects are followed here, so each is counted and resolved against the current address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    mReply = mManager.get(request);
    connect(mReply, &QNetworkReply::downloadProgress, this, &DownloadDialog::downloadProgress);
    connect(mReply, &QNetworkReply::errorOccurred, this, &DownloadDialog::error);
}

void DownloadDialog::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    progressBar->setMaximum(int(qMax<qint64>(bytesTotal, 0)));
    progressBar->setValue(int(bytesReceived));
    const QString received = locale().formattedDataSize(bytesReceived, 2);
    progressLabel->setText(bytesTotal < 0 ? received
                                          : QStringLiteral("%1 / %2").arg(received, locale().formattedDataSize(bytesTotal, 2)));
}

void DownloadDialog::error(QNetworkReply::NetworkError code)
{
    Q_UNUSED(code)
    if (mClosed)
        return;
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    mClosed = true;
    QMessageBox box(QMessageBox::Critical, tr("Download failed"), tr("Download failed"), QMessageBox::Ok);
    box.setInformativeText(reply ? reply->errorString() : QString());
    box.exec();
    done(QDialog::Rejected);
}

void DownloadDialog::abortClicked()
{
    mClosed = true;
    if (mReply)
        mReply->abort();
    done(QDialog::Rejected);
}

void DownloadDialog::fail(const QString &text, const QString &informativeText)
{
    mClosed = true;
    showCriticalMessage(text, informativeText);
    done(QDialog::Rejected);
}

void DownloadDialog::replyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (mClosed || reply != mReply)
        return;
    const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (target.isValid() && reply->error() == QNetworkReply::NoError) {
        if (++mRedirects > maximumRedirects) {
            fail(tr("Download failed"), tr("Too many redirects."));
            return;
        }
        download(reply->url().resolved(target.toUrl()));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        mClosed = true;
        done(QDialog::Rejected);
        return;
    }

    const QByteArray body = reply->readAll();
    bool verified = false;
    QString problem;
    try {
        verified = ed25519Verify(body, mPublicKey, mSignature);
    } catch (const Error &e) {
        problem = e.message() + QStringLiteral("\n\n");
    }
    if (!verified) {
        const QUrl support = GUrlProvider(QCoreApplication::applicationName()).redirectUrl(QStringLiteral("support"));
        fail(tr("Failed to verify download"),
             problem
                 //: %1 is the web address of the support page
                 + tr("The downloaded update could not be verified and was not saved. Please try again later. "
                      "If this keeps happening, please contact our support: %1")
                       .arg(support.toString()));
        return;
    }

    const QString path = saveVerified(body);
    if (path.isEmpty())
        return;
    mClosed = true;
    emit downloadFinished(path);
    done(QDialog::Accepted);
}

QString DownloadDialog::saveVerified(const QByteArray &body)
{
    // A fresh folder only this user can enter, and a file that must not exist yet: nobody
    // can plant or swap the package between the check and its start.
    const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // Never among the devices, where the temporary folder may be set.
    const bool allowed = DurableFile::refusalToMakeIn(temp).isEmpty();
    std::optional<QTemporaryDir> folder;
    if (allowed)
        folder.emplace(QDir(temp).filePath(QCoreApplication::applicationName().toLower() + QStringLiteral("-update-XXXXXX")));
    const QString path = folder && folder->isValid() ? QDir(folder->path()).filePath(updatePackageFileName(mUrl)) : QString();
    if (folder && folder->isValid()) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            && file.write(body) == body.size() && file.flush()) {
            file.close();
            folder->setAutoRemove(false);
            return QDir::toNativeSeparators(path);
        }
    }
    fail(tr("Failed to save update"),
         //: %1 is a file path
         tr("Failed to write update to %1").arg(QDir::toNativeSeparators(path.isEmpty() ? temp : path)));
    return QString();
}
