#pragma once
// Delivery of usage-tracking payloads: the usage-tracking service over HTTP(S), standard output
// or a log file; and the submitter that sends only what no earlier payload delivered, one
// payload at a time.

#include "tracking/OnboardingPayload.h"

#include <QObject>

#include <functional>
#include <memory>

class QNetworkAccessManager;

class OnboardingTransport
{
public:
    virtual ~OnboardingTransport();
    // Calls done once, with true on success.
    virtual void postPayload(const QByteArray &payload, std::function<void(bool)> done) = 0;

    static std::unique_ptr<OnboardingTransport> create(OnboardingMode mode, const QString &path,
                                                       const QString &submitUrl);
};

class HttpOnboardingTransport : public QObject, public OnboardingTransport
{
    Q_OBJECT
public:
    explicit HttpOnboardingTransport(const QString &submitUrl);
    ~HttpOnboardingTransport() override;

    void postPayload(const QByteArray &payload, std::function<void(bool)> done) override;
    void checkEnabled(const QString &url, std::function<void(bool)> done);

    // Tests shorten the transfer time-out of transports made afterwards.
    static void setTransferTimeoutForTests(int ms);

private:
    QNetworkAccessManager *mNetwork;
    QString mSubmitUrl;
};

class StdoutOnboardingTransport : public OnboardingTransport
{
public:
    void postPayload(const QByteArray &payload, std::function<void(bool)> done) override;
};

class FileOnboardingTransport : public OnboardingTransport
{
public:
    explicit FileOnboardingTransport(const QString &path) : mPath(path) {}
    void postPayload(const QByteArray &payload, std::function<void(bool)> done) override;
    QString chosenPath() const { return mChosenPath; }

private:
    QString mPath;
    QString mChosenPath;
};

QString onboardingEnabledUrl(const QString &baseAddress, const QString &version);
bool parseEnabledReply(const QByteArray &body);
QString nextFreeFileName(const QString &path, const std::function<bool(const QString &)> &exists);

class OnboardingSubmitter
{
public:
    explicit OnboardingSubmitter(OnboardingTransport *transport) : mTransport(transport) {}

    void submit(const OnboardingPayload::Header &header, const QList<TrackedAction> &actions);
    bool isBusy() const { return *mBusy; }
    int sentCount() const { return *mSentCount; }

private:
    OnboardingTransport *mTransport;
    // Shared with pending completions, which may outlive a submitter deleted at exit.
    std::shared_ptr<bool> mBusy = std::make_shared<bool>(false);
    std::shared_ptr<qint32> mSentCount = std::make_shared<qint32>(0);
};
