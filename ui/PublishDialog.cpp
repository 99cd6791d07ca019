#include "ui/PublishDialog.h"

#include "packer/AbortJob.h"
#include "qrv_tools/core/DesktopInteraction.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/shell/GSvgIconEngine.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "tracking/PublishStatistics.h"
#include "ui_PublishDialog.h"

#include <QDesktopServices>
#include <QListWidgetItem>
#include <QUrl>

PublishDialog::PublishDialog(QWidget *parent)
    : QDialog(parent), mUi(new Ui::PublishDialog),
      mErrorIcon(createSvgIcon(QStringLiteral(":qrv_icons/small-colored/error.svg"))),
      mWarningIcon(createSvgIcon(QStringLiteral(":qrv_icons/small-colored/warning.svg"))),
      mInfoIcon(createSvgIcon(QStringLiteral(":qrv_icons/small-colored/info.svg"))),
      mActivityIcon(createSvgIcon(QStringLiteral(":qrv_icons/small-colored/hourglass.svg"))),
      mOkIcon(createSvgIcon(QStringLiteral(":qrv_icons/small-colored/ok.svg"))),
      mTextColor(palette().text().color()), mWarningColor(255, 0, 0, 255), mLinkColor(0, 0, 255, 255)
{
    mUi->setupUi(this);
    {
        GlobalSettings settings;
        mHideWarnings = !settings.publishDisplayWarnings();
        mAutoClose = settings.publishAutoClose();
    }
    mUi->hideWarnings->setChecked(mHideWarnings);
    mUi->autoClose->setChecked(mAutoClose);
    mUi->spinner->start();
    mUi->statusLabel->setText(tr("Waiting ..."));
    const QString revealText = DesktopInteraction::revealInExplorerText();
    mUi->revealButton->setText(revealText);
    mUi->revealButton->setVisible(!revealText.isEmpty());
    mUi->revealButton->setEnabled(false);
}

PublishDialog::~PublishDialog()
{
    delete mUi;
}

void PublishDialog::setOutputFilesProvider(std::function<QStringList()> provider)
{
    mOutputFilesProvider = std::move(provider);
}

void PublishDialog::setAbortJob(QSharedPointer<IAbortJob> abortJob)
{
    mAbortJob = std::move(abortJob);
}

bool PublishDialog::isWebLink(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

void PublishDialog::addLogItem(const QString &text, ItemType type)
{
    QIcon icon = mOkIcon;
    QColor color = mTextColor;
    switch (type) {
    case ItemActivity:
        icon = mActivityIcon;
        break;
    case ItemInfo:
        icon = mInfoIcon;
        if (isWebLink(text))
            color = mLinkColor;
        break;
    case ItemWarning:
        icon = mWarningIcon;
        color = mWarningColor;
        break;
    case ItemError:
        icon = mErrorIcon;
        color = mWarningColor;
        break;
    default:
        break;
    }
    if (mPendingActivity) {
        mPendingActivity->setIcon(mOkIcon);
        mPendingActivity->setData(Qt::UserRole, int(ItemDone));
        mPendingActivity = nullptr;
    }
    auto *item = new QListWidgetItem(icon, text);
    item->setForeground(QBrush(color, Qt::SolidPattern));
    item->setData(Qt::UserRole, int(type));
    mUi->log->addItem(item);
    mUi->log->scrollToBottom();
    if (type == ItemWarning && mHideWarnings)
        item->setHidden(true);
    if (type == ItemActivity)
        mPendingActivity = item;
}

void PublishDialog::setProcessing()
{
    if (mState != Waiting)
        return;
    mState = Processing;
    mUi->statusLabel->setText(tr("Processing ..."));
}

void PublishDialog::activity(int level, const QString &message)
{
    if (level > 1)
        return;
    addLogItem(message, ItemActivity);
    setProcessing();
    mUi->log->scrollToBottom();
}

void PublishDialog::info(const QString &message)
{
    if (GlobalSettings().screenShotMode())
        return;
    addLogItem(message, ItemInfo);
}

void PublishDialog::warning(const QString &message)
{
    ++mWarnings;
    addLogItem(message, ItemWarning);
    setProcessing();
}

void PublishDialog::error(const QString &message)
{
    ++mErrors;
    addLogItem(message, ItemError);
    setProcessing();
}

void PublishDialog::done()
{
    if (mState == Aborting) {
        addLogItem(tr("Aborted."), ItemWarning);
        closeAndDelete();
        return;
    }
    // An error stops a publish before anything is written, or takes the staged files back. That
    // is the errors' outcome, not one more: it neither counts nor shows as an error.
    if (mErrors > 0)
        addLogItem(tr("Publishing failed: no file was written."), ItemInfo);
    else
        addLogItem(tr("Done."), ItemDone);
    publishStatistics(pendingPublishReport(), publishOutcome(mErrors, mWarnings));
    if (mErrors == 0 && mWarnings == 0) {
        if (mAutoClose) {
            closeAndDelete();
            return;
        }
    }
    mState = Finished;
    mUi->pushButton->setText(tr("Close"));
    if (mErrors == 0 && mOutputFilesProvider) {
        try {
            const QStringList files = mOutputFilesProvider();
            if (!files.isEmpty()) {
                mRevealTarget = files.first();
                mUi->revealButton->setEnabled(true);
            }
        } catch (const Error &) {
            // Without a list of written files there is nothing to reveal.
        }
    }
    mUi->spinner->stop();
    mUi->spinner->hide();
    QStringList parts;
    if (mErrors > 0) {
        parts << tr("%n errors", nullptr, mErrors);
    }
    if (mWarnings > 0) {
        parts << tr("%n warnings", nullptr, mWarnings);
    }
    mUi->statusLabel->setText(parts.isEmpty() ? QStringLiteral(" ") : parts.join(QStringLiteral(", ")));
}

void PublishDialog::closeAndDelete()
{
    accept();
    deleteLater();
}

void PublishDialog::reject()
{
    on_pushButton_clicked();
}

void PublishDialog::on_pushButton_clicked()
{
    if (mState == Finished) {
        closeAndDelete();
        return;
    }
    if (mState == Aborting)
        return;
    // Without a job there is nothing to wait for.
    if (!mAbortJob) {
        closeAndDelete();
        return;
    }
    mState = Aborting;
    hide();
    mAbortJob->abort();
}

void PublishDialog::on_revealButton_clicked()
{
    DesktopInteraction::revealInExplorer(mRevealTarget);
    closeAndDelete();
}

void PublishDialog::on_hideWarnings_clicked(bool checked)
{
    GlobalSettings().setPublishDisplayWarnings(!checked);
    mHideWarnings = checked;
    for (int i = 0; i < mUi->log->count(); ++i) {
        QListWidgetItem *item = mUi->log->item(i);
        if (item->data(Qt::UserRole).toInt() == ItemWarning)
            item->setHidden(mHideWarnings);
    }
}

void PublishDialog::on_autoClose_clicked(bool checked)
{
    GlobalSettings().setPublishAutoClose(checked);
    mAutoClose = checked;
}

void PublishDialog::on_log_itemClicked(QListWidgetItem *item)
{
    // Job messages can carry text from sprite names and data files: only the program's own
    // web links (info lines) are opened.
    if (!item || item->data(Qt::UserRole).toInt() != ItemInfo || !isWebLink(item->text()))
        return;
    QDesktopServices::openUrl(QUrl(item->text(), QUrl::StrictMode));
}
