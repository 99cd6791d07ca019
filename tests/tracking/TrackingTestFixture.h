#pragma once
// Usage tracking on an isolated settings store, with the services pointed at a local server
// that the test starts, and MW_ONBOARDING_LOG set per test. The recorder, the tracker and the
// metrics client are torn down after each test.

#include "common/LocalTestServer.h"
#include "qrv_tools/core/GSettingsBase.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/online/Metrics.h"
#include "tracking/OnboardingRecorder.h"
#include "tracking/OnboardingTracker.h"
#include "common/RecordedActions.h"
#include "common/TestUtils.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class TrackingFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        oldOrg = QCoreApplication::organizationName();
        oldApp = QCoreApplication::applicationName();
        QCoreApplication::setOrganizationName(QStringLiteral("MosaicryTest"));
        QCoreApplication::setApplicationName(QStringLiteral("tracking"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp.path() + QStringLiteral("/native"));
        GSettingsBase::setIniFilePath(tmp.path() + QStringLiteral("/s.ini"));
        log.emplace("MW_ONBOARDING_LOG", QByteArray());
        server = std::make_unique<testutils::LocalTestServer>();
        ASSERT_TRUE(server->isListening());
        services = std::make_unique<testutils::ScopedServicesUrl>(server->baseUrl());
    }
    void TearDown() override
    {
        OnboardingTracker::shutdown();
        OnboardingRecorder::destroyInstance();
        Metrics::setTrackObserver({});
        Metrics::destroyInstance();
        HttpOnboardingTransport::setTransferTimeoutForTests(10000);
        services.reset();
        server.reset();
        log.reset();
        GSettingsBase::setIniFilePath(QString());
        QCoreApplication::setOrganizationName(oldOrg);
        QCoreApplication::setApplicationName(oldApp);
    }

    // A run that meets every start condition: statistics on, consent shown, fresh installation.
    void makeEligible()
    {
        GlobalSettings settings;
        settings.setSendStatisticsEnabled(true);
        settings.setValue(QStringLiteral("onboardingFreshInstall"), true);
        markTrackingAgreementPresented();
        Metrics::create(QStringLiteral("12345678"));
    }

    static void setLog(const char *value) { qputenv("MW_ONBOARDING_LOG", value); }

    QTemporaryDir tmp;
    QString oldOrg, oldApp;
    std::optional<testutils::ScopedEnvironmentVariable> log;
    std::unique_ptr<testutils::LocalTestServer> server;
    std::unique_ptr<testutils::ScopedServicesUrl> services;
};

// A recorder writing to standard output, so every entry point records without a service.
class RecordingFixture : public TrackingFixture
{
protected:
    void SetUp() override
    {
        TrackingFixture::SetUp();
        setLog("stdout");
        OnboardingRecorder::create(nullptr);
        ASSERT_TRUE(OnboardingRecorder::isActive());
        seen = OnboardingRecorder::instance()->actions().size();
    }

    // The actions since the last call.
    QStringList take()
    {
        const QStringList out = recordedActionsSince(seen);
        seen = OnboardingRecorder::instance()->actions().size();
        return out;
    }

    qsizetype seen = 0;
};
