#pragma once
// The progress window of one publish run: lists the job's notifications, counts warnings and
// errors, offers Abort while the job runs and Close, Reveal afterwards. It deletes itself in
// every closing path.

#include "packer/PackerJobListener.h"

#include <QColor>
#include <QDialog>
#include <QIcon>
#include <QSharedPointer>
#include <QStringList>

#include <functional>

class IAbortJob;
class QListWidgetItem;

namespace Ui {
class PublishDialog;
}

class PublishDialog : public QDialog, public PackerJobListener
{
    Q_OBJECT
public:
    enum ItemType { ItemActivity = 0, ItemDone = 1, ItemInfo = 2, ItemWarning = 3, ItemError = 4 };
    Q_ENUM(ItemType)
    enum State { Waiting = 0, Processing = 1, Aborting = 2, Finished = 3 };

    explicit PublishDialog(QWidget *parent);
    ~PublishDialog() override;

    void setOutputFilesProvider(std::function<QStringList()> provider);
    void setAbortJob(QSharedPointer<IAbortJob> abortJob);

    void activity(int level, const QString &message) override;
    void info(const QString &message) override;
    void warning(const QString &message) override;
    void error(const QString &message) override;
    void done() override;
    using QDialog::done;

    int state() const { return mState; }
    Ui::PublishDialog *form() const { return mUi; }
    // Only http and https addresses that parse strictly are opened from the log.
    static bool isWebLink(const QString &text);

public slots:
    void reject() override;

private slots:
    void on_pushButton_clicked();
    void on_revealButton_clicked();
    void on_hideWarnings_clicked(bool checked);
    void on_autoClose_clicked(bool checked);
    void on_log_itemClicked(QListWidgetItem *item);

private:
    void addLogItem(const QString &text, ItemType type);
    void setProcessing();
    void closeAndDelete();

    Ui::PublishDialog *mUi;
    QIcon mErrorIcon;
    QIcon mWarningIcon;
    QIcon mInfoIcon;
    QIcon mActivityIcon;
    QIcon mOkIcon;
    QColor mTextColor;
    QColor mWarningColor;
    QColor mLinkColor;
    int mErrors = 0;
    int mWarnings = 0;
    bool mHideWarnings = false;
    bool mAutoClose = false;
    QListWidgetItem *mPendingActivity = nullptr;
    int mState = Waiting;
    QSharedPointer<IAbortJob> mAbortJob;
    std::function<QStringList()> mOutputFilesProvider;
    QString mRevealTarget;
};
