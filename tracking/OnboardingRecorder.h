#pragma once
// The one collector of usage-tracking actions of a windowed run. It stamps each action with the
// milliseconds since it started, keeps at most 10000, announces each one, and submits the ones
// not yet acknowledged through the transport that MW_ONBOARDING_LOG chose. Towards the service a
// submission also needs statistics to be on at that very moment.

#include "tracking/OnboardingTransport.h"
#include "tracking/TrackedAction.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class Metrics;

struct OnboardingEligibility
{
    bool optedIn = false;
    bool agreementPresented = false;
    bool freshInstall = false;
    qint32 startCount = 0;
    bool eligible = false;
};

QString onboardingTrackingBlockReason(const OnboardingEligibility &eligibility);
// The mode and path that a value of MW_ONBOARDING_LOG selects.
QPair<OnboardingMode, QString> onboardingModeFromText(const QString &value);

class OnboardingRecorder : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxActions = 10000;
    static constexpr const char *Version = "9.0.0";

    static OnboardingRecorder *create(Metrics *metrics);
    static OnboardingRecorder *instance();
    static void destroyInstance();
    static bool isActive();

    ~OnboardingRecorder() override;

    void record(const QString &context, const QString &action, const QString &target,
                const QMap<QString, QString> &details);
    void submit();
    void flush();
    QString disabledReason() const;
    const QList<TrackedAction> &actions() const { return mActions; }

    OnboardingMode mode() const { return mMode; }
    QString logPath() const { return mLogPath; }
    const OnboardingEligibility &eligibility() const { return mEligibility; }
    OnboardingTransport *transport() const { return mTransport.get(); }
    OnboardingSubmitter *submitter() const { return mSubmitter.get(); }
    bool isServerEnabled() const { return mServerEnabled; }
    bool isEnabledCheckPending() const { return mEnabledCheckPending; }

signals:
    void actionRecorded(TrackedAction action);

private:
    explicit OnboardingRecorder(Metrics *metrics);
    bool submissionAllowed() const;
    OnboardingPayload::Header makeHeader() const;
    void waitForSubmitter();

    OnboardingEligibility mEligibility;
    OnboardingMode mMode = OnboardingMode::Submit;
    QString mLogPath;
    bool mActive = false;
    std::unique_ptr<OnboardingTransport> mTransport;
    std::unique_ptr<OnboardingSubmitter> mSubmitter;
    bool mServerEnabled = false;
    bool mEnabledCheckPending = false;
    qint64 mStartedAt = 0;
    qint32 mStartNumber = 0;
    QPointer<Metrics> mMetrics;
    QElapsedTimer mClock;
    QList<TrackedAction> mActions;
};
