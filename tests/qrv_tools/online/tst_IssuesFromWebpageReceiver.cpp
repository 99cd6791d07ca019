#include "common/TestUtils.h"
#include "hints/IIssuePostProcessor.h"
#include "qrv_tools/core/GLogServer.h"
#include "qrv_tools/core/GSettings.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/online/IssuesFromWebpageReceiver.h"

#include "common/LocalTestServer.h"
#include "qrv_tools/online/Metrics.h"
#include "qrv_tools/online/SplitTests.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>

#include <limits>

namespace {

// Isolated settings and the log written to a file of the test's own.
class FeedTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mTmp.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mTmp.path() + QStringLiteral("/native"));
        GSettingsBase::setIniFilePath(mTmp.path() + QStringLiteral("/s.ini"));
        mSavedLevels = GLogServer::globalLevels;
        GLogServer::setGlobalLevels(GLogServer::AllLevels);
        GLogServer::instance()->setLogFile(mTmp.filePath(QStringLiteral("log.txt")));
    }
    void TearDown() override
    {
        GLogServer::instance()->setLogFile(QString());
        GLogServer::setGlobalLevels(mSavedLevels);
        GSettingsBase::setIniFilePath(QString());
    }
    QString logText() const { return QString::fromUtf8(testutils::readFile(mTmp.filePath(QStringLiteral("log.txt")))); }
    static QList<WebHelpItem> parse(const char *body)
    {
        return IssuesFromWebpageReceiver::parseFeed(QJsonDocument::fromJson(QByteArray(body)));
    }
    static QStringList feedIds(const QList<WebHelpItem> &items)
    {
        QStringList ids;
        for (const WebHelpItem &item : items)
            ids << item.id();
        return ids;
    }

    QTemporaryDir mTmp;

private:
    int mSavedLevels = 0;
};

struct FeedParseCase
{
    const char *name;
    const char *body;
    QStringList ids;
    bool logsShape;
};

class FeedParseTable : public FeedTest, public ::testing::WithParamInterface<FeedParseCase>
{
};

TEST_P(FeedParseTable, documentGivesItemsInIdOrder)
{
    const FeedParseCase &c = GetParam();
    EXPECT_EQ(feedIds(parse(c.body)), c.ids);
    EXPECT_EQ(logText().contains(QStringLiteral("expected object or empty list")), c.logsShape) << logText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, FeedParseTable,
    ::testing::Values(
        FeedParseCase{"emptyList", "[]", {}, false}, FeedParseCase{"emptyObject", "{}", {}, false},
        FeedParseCase{"listOfNumber", "[1]", {}, true}, FeedParseCase{"scalar", "\"news\"", {}, true},
        FeedParseCase{"sortedIds",
                      R"({"zeta":{"message":"z"},"alpha":{"message":"a"},"mid":{"message":"m"}})",
                      {"alpha", "mid", "zeta"}, false},
        FeedParseCase{"types",
                      R"({"a":{"message":"m","type":"warning"},"b":{"message":"m","type":"Warning"},
                          "c":{"message":"m","type":"error"},"d":{"message":"m","type":"info"}})",
                      {"a", "d"}, false},
        FeedParseCase{"badValues",
                      R"({"empty":{"message":""},"none":{},"number":3,"text":"x","good":{"message":"g"}})",
                      {"good"}, false},
        FeedParseCase{"splitWithoutTreatment",
                      R"({"t":[{"message":"a","treatment":"A"},{"message":"b"}]})", {}, false},
        FeedParseCase{"emptySplit", R"({"t":[]})", {}, false}),
    [](const ::testing::TestParamInfo<FeedParseCase> &info) { return std::string(info.param.name); });

TEST_F(FeedTest, plainMemberGivesInfoWithProjectChoiceAndFullSpan)
{
    const QList<WebHelpItem> items = parse(R"({"hello":{"message":"Hi <a href='https://x.org'>there</a>"}})");
    ASSERT_EQ(items.size(), 1);
    const WebHelpItem &item = items.first();
    EXPECT_EQ(item.id(), QStringLiteral("hello"));
    EXPECT_EQ(item.type(), int(GHelpItem::Info));
    EXPECT_EQ(item.flags(), int(GHelpItem::IgnoreGloballyOrInProject));
    EXPECT_EQ(item.minDaysSinceFirstStart, 0);
    EXPECT_EQ(item.maxDaysSinceFirstStart, std::numeric_limits<int>::max());
    EXPECT_FALSE(item.fromSplitTest);
    EXPECT_TRUE(item.solutions().isEmpty());
}

struct FeedFieldCase
{
    const char *name;
    const char *member;
    int flags;
    int minDays;
    int maxDays;
};

class FeedFieldTable : public FeedTest, public ::testing::WithParamInterface<FeedFieldCase>
{
};

TEST_P(FeedFieldTable, membersOfTheWrongKindTakeTheirDefaults)
{
    const FeedFieldCase &c = GetParam();
    const QByteArray body = QByteArray(R"({"i":{"message":"m",)") + c.member + "}}";
    const QList<WebHelpItem> items = IssuesFromWebpageReceiver::parseFeed(QJsonDocument::fromJson(body));
    ASSERT_EQ(items.size(), 1) << body.constData();
    EXPECT_EQ(items.first().flags(), c.flags);
    EXPECT_EQ(items.first().minDaysSinceFirstStart, c.minDays);
    EXPECT_EQ(items.first().maxDaysSinceFirstStart, c.maxDays);
}

constexpr int kFeedMaxDays = std::numeric_limits<int>::max();

INSTANTIATE_TEST_SUITE_P(
    Members, FeedFieldTable,
    ::testing::Values(FeedFieldCase{"global", R"("ignoreAction":"IgnoreGlobally")", 0, 0, kFeedMaxDays},
                      FeedFieldCase{"later", R"("ignoreAction":"IgnoreGloballyOrRemindMeLater")", 2, 0, kFeedMaxDays},
                      FeedFieldCase{"unknownAction", R"("ignoreAction":"Never")", 1, 0, kFeedMaxDays},
                      FeedFieldCase{"actionNotText", R"("ignoreAction":0)", 1, 0, kFeedMaxDays},
                      FeedFieldCase{"span", R"("minDaysSinceFirstStart":3,"maxDaysSinceFirstStart":9)", 1, 3, 9},
                      FeedFieldCase{"fraction", R"("minDaysSinceFirstStart":2.5)", 1, 0, kFeedMaxDays},
                      FeedFieldCase{"tooLarge", R"("maxDaysSinceFirstStart":4294967296)", 1, 0, kFeedMaxDays},
                      FeedFieldCase{"text", R"("minDaysSinceFirstStart":"3")", 1, 0, kFeedMaxDays}),
    [](const ::testing::TestParamInfo<FeedFieldCase> &info) { return std::string(info.param.name); });

TEST_F(FeedTest, splitTestYieldsTheVariantOfTheUsersGroup)
{
    GlobalSettings().storeSplitTestGroup(QStringLiteral("banner"), QStringLiteral("B"));
    const QList<WebHelpItem> items =
        parse(R"({"banner":[{"message":"variant a","treatment":"A"},{"message":"variant b","treatment":"B",
                             "type":"warning"}]})");
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first().id(), QStringLiteral("banner"));
    EXPECT_EQ(items.first().text(), QStringLiteral("variant b"));
    EXPECT_EQ(items.first().type(), int(GHelpItem::Warning));
    EXPECT_TRUE(items.first().fromSplitTest);
}

TEST_F(FeedTest, onlyIdsTheSharedFormatCheckAcceptsAreSent)
{
    IssuesFromWebpageReceiver receiver;
    EXPECT_EQ(receiver.sharedExporterId(QStringLiteral("json")), QString()) << "no check: nothing is sent";
    receiver.setSharedFormatCheck([](const QString &exporter) { return exporter == QLatin1String("json"); });
    EXPECT_EQ(receiver.sharedExporterId(QStringLiteral("json")), QStringLiteral("json"));
    EXPECT_EQ(receiver.sharedExporterId(QStringLiteral("someones-own-format")), QString());
    EXPECT_EQ(receiver.sharedExporterId(QString()), QString());
}

// The receiver against a feed served on 127.0.0.1.
class FeedServerTest : public FeedTest
{
protected:
    void SetUp() override
    {
        FeedTest::SetUp();
        mOldName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("Mosaicry"));
        clearSplitTestRegistry();
        server = std::make_unique<testutils::LocalTestServer>();
        ASSERT_TRUE(server->isListening());
        services = std::make_unique<testutils::ScopedServicesUrl>(server->baseUrl());
        receiver = std::make_unique<IssuesFromWebpageReceiver>();
        published = std::make_unique<QSignalSpy>(receiver.get(), &IssuesFromWebpageReceiver::updateHelpItems);
        // Connected after the receiver's own handler: once a reply is counted, it was handled.
        answered = std::make_unique<QSignalSpy>(receiver->findChild<QNetworkAccessManager *>(),
                                                &QNetworkAccessManager::finished);
        ASSERT_TRUE(answered->isValid());
    }
    void TearDown() override
    {
        answered.reset();
        published.reset();
        receiver.reset();
        services.reset();
        server.reset();
        Metrics::setTrackObserver({});
        Metrics::destroyInstance();
        clearSplitTestRegistry();
        QCoreApplication::setApplicationName(mOldName);
        FeedTest::TearDown();
    }
    void serve(const QByteArray &body, int status = 200) { server->respond(kNewsPath, {status, body, {}, 0}); }
    // Fetches and waits for the answer to be handled (published or not).
    void fetchAndWait(const QString &exporter = QString())
    {
        const int before = server->requests().size();
        const qsizetype handled = answered->size();
        receiver->fetch(exporter, 2);
        ASSERT_TRUE(server->waitForRequests(before + 1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered->size() > handled; }, 30000));
    }
    QStringList lastIds() const
    {
        QStringList ids;
        for (const GHelpItem &item : published->last().at(1).value<QList<GHelpItem>>())
            ids << item.id();
        return ids;
    }

    const QString kNewsPath = QStringLiteral("/api/mosaicry/news");
    std::unique_ptr<testutils::LocalTestServer> server;
    std::unique_ptr<testutils::ScopedServicesUrl> services;
    std::unique_ptr<IssuesFromWebpageReceiver> receiver;
    std::unique_ptr<QSignalSpy> published;
    std::unique_ptr<QSignalSpy> answered; // the replies the receiver has handled

private:
    QString mOldName;
};

TEST_F(FeedServerTest, requestIsAPlainGetThatCarriesNoIdentifier)
{
    serve("[]");
    fetchAndWait(QStringLiteral("someones-own-format"));
    ASSERT_EQ(server->requests().size(), 1);
    const testutils::RecordedRequest request = server->requests().first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, kNewsPath);
    EXPECT_EQ(request.header("User-Agent"), "mosaicry");
    EXPECT_TRUE(request.body.isEmpty());
    QStringList keys;
    for (const auto &item : request.query.queryItems())
        keys << item.first;
    EXPECT_EQ(keys, (QStringList{"version", "exporter", "lang", "api"}));
    EXPECT_EQ(request.query.queryItemValue(QStringLiteral("exporter")), QString());
    EXPECT_EQ(request.query.queryItemValue(QStringLiteral("api")), QStringLiteral("2"));
    EXPECT_TRUE(request.header("Cookie").isEmpty());
    ASSERT_EQ(published->size(), 1);
    EXPECT_EQ(published->first().at(0).toString(), QStringLiteral("server feed"));
}

struct FeedAnswerCase
{
    const char *name;
    const char *body;
    QStringList ids;
    const char *logged;
};

class FeedAnswerTable : public FeedServerTest, public ::testing::WithParamInterface<FeedAnswerCase>
{
};

TEST_P(FeedAnswerTable, answerPublishesItsItems)
{
    const FeedAnswerCase &c = GetParam();
    serve(c.body);
    fetchAndWait();
    ASSERT_EQ(published->size(), 1);
    EXPECT_EQ(lastIds(), c.ids);
    if (c.logged) {
        EXPECT_TRUE(logText().contains(QLatin1String(c.logged))) << logText().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FeedAnswerTable,
    ::testing::Values(FeedAnswerCase{"emptyList", "[]", {}, nullptr}, FeedAnswerCase{"emptyObject", "{}", {}, nullptr},
                      FeedAnswerCase{"listOfNumber", "[1]", {}, "expected object or empty list"},
                      FeedAnswerCase{"ascending", R"({"b":{"message":"x"},"a":{"message":"y","type":"warning"},
                                                      "c":{"message":"z","type":"Warning"}})",
                                     {"a", "b"}, nullptr}),
    [](const ::testing::TestParamInfo<FeedAnswerCase> &info) { return std::string(info.param.name); });

TEST_F(FeedServerTest, dayThreeItemAppearsFromDayThree)
{
    serve(R"({"later":{"message":"m","minDaysSinceFirstStart":3},"now":{"message":"m"}})");
    GSettings().setValue(QStringLiteral("firstStartDate"), QDate::currentDate().addDays(-2));
    fetchAndWait();
    GSettings().setValue(QStringLiteral("firstStartDate"), QDate::currentDate().addDays(-3));
    fetchAndWait();
    ASSERT_EQ(published->size(), 2);
    EXPECT_EQ(published->at(0).at(1).value<QList<GHelpItem>>().size(), 1);
    EXPECT_EQ(lastIds(), (QStringList{"later", "now"}));
}

TEST_F(FeedServerTest, failedAnswersKeepThePreviousItemsAndAreLogged)
{
    serve(R"({"kept":{"message":"m"}})");
    fetchAndWait();
    ASSERT_EQ(published->size(), 1);
    serve("{not json");
    fetchAndWait();
    serve("gone", 500);
    fetchAndWait();
    EXPECT_EQ(published->size(), 1) << "nothing replaces the first answer's items";
    EXPECT_TRUE(logText().contains(QStringLiteral("JSON parser error:"))) << logText().toStdString();
    // Logged whatever the application is called, not only in unit-test runs.
    EXPECT_FALSE(QCoreApplication::applicationName().endsWith(QStringLiteral("unit_tests")));
    EXPECT_TRUE(logText().contains(QStringLiteral("connection error:"))) << logText().toStdString();
    EXPECT_TRUE(logText().contains(QStringLiteral("(500)"))) << logText().toStdString();
}

TEST_F(FeedServerTest, onlyTheLatestOfTwoQuickFetchesIsPublished)
{
    int seen = 0;
    QObject::connect(server.get(), &testutils::LocalTestServer::requestReceived, server.get(),
                     [this, &seen](const testutils::RecordedRequest &) {
                         // The first answer is late and would otherwise overwrite the second.
                         if (++seen == 1)
                             server->respond(kNewsPath, {200, R"({"first":{"message":"m"}})", {}, 400});
                         else
                             server->respond(kNewsPath, {200, R"({"second":{"message":"m"}})", {}, 0});
                     });
    receiver->fetch(QString(), 2);
    receiver->fetch(QString(), 2);
    ASSERT_TRUE(server->waitForRequests(2));
    // Both answers handled, the late first one included.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered->size() == 2; }, 30000));
    ASSERT_EQ(published->size(), 1);
    EXPECT_EQ(lastIds(), QStringList{"second"});
}

TEST_F(FeedServerTest, splitTestShowsTheUsersVariantAndReportsItsFirstUseOnly)
{
    GlobalSettings().setSendStatisticsEnabled(true);
    Metrics::create(QStringLiteral("12345678"));
    QList<QJsonObject> reports;
    Metrics::setTrackObserver([&reports](const QString &event, const QJsonObject &properties) {
        if (event.isEmpty())
            reports << properties;
    });
    serve(R"({"banner":[{"message":"variant a","treatment":"A"},{"message":"variant b","treatment":"B"}],
              "lonely":[{"message":"no group"}], "nothing":[]})");
    fetchAndWait();
    fetchAndWait();
    ASSERT_EQ(published->size(), 2);
    const QString group = GlobalSettings().storedSplitTestGroup(QStringLiteral("banner"));
    ASSERT_TRUE(group == QLatin1String("A") || group == QLatin1String("B")) << group.toStdString();
    const QList<GHelpItem> items = published->last().at(1).value<QList<GHelpItem>>();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first().text(), QStringLiteral("variant ") + group.toLower());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.first(), QJsonObject({{"split test banner", group}}));
    EXPECT_FALSE(isSplitTestRegistered(QStringLiteral("lonely")));
    EXPECT_FALSE(isSplitTestRegistered(QStringLiteral("nothing")));
}

class FeedDroppingPostProcessor : public IIssuePostProcessor
{
public:
    void processIssues(QList<WebHelpItem> &items) override
    {
        seen = items.size();
        items.removeIf([](const WebHelpItem &item) { return item.id() == QLatin1String("taken"); });
    }
    int seen = -1;
};

TEST_F(FeedServerTest, postProcessorSeesApplicableItemsAndMayTakeSomeOut)
{
    FeedDroppingPostProcessor processor;
    receiver->setIssuePostProcessor(&processor);
    serve(R"({"kept":{"message":"m"},"taken":{"message":"m"},"future":{"message":"m","minDaysSinceFirstStart":5}})");
    fetchAndWait();
    EXPECT_EQ(processor.seen, 2);
    ASSERT_EQ(published->size(), 1);
    EXPECT_EQ(lastIds(), QStringList{"kept"});
}

TEST(FeedTlsTest, untrustedCertificateFailsTheRequestAndIsLogged)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    GSettingsBase::setIniFilePath(tmp.filePath(QStringLiteral("s.ini")));
    GLogServer::instance()->setLogFile(tmp.filePath(QStringLiteral("log.txt")));
    {
        testutils::LocalTestServer server(testutils::LocalTestServer::Https);
        ASSERT_TRUE(server.isListening());
        server.respond(QStringLiteral("/api/%1/news").arg(QCoreApplication::applicationName().toLower()),
                       {200, R"({"a":{"message":"m"}})", {}, 0});
        testutils::ScopedServicesUrl services(server.baseUrl());
        IssuesFromWebpageReceiver receiver;
        QSignalSpy published(&receiver, &IssuesFromWebpageReceiver::updateHelpItems);
        // Connected after the receiver's own handler: once the reply is counted, it was handled.
        QSignalSpy answered(receiver.findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
        ASSERT_TRUE(answered.isValid());
        receiver.fetch(QString(), 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answered.isEmpty(); }, 30000));
        EXPECT_TRUE(published.isEmpty());
        EXPECT_TRUE(server.requests().isEmpty());
    }
    GLogServer::instance()->setLogFile(QString());
    GSettingsBase::setIniFilePath(QString());
    const QString log = QString::fromUtf8(testutils::readFile(tmp.filePath(QStringLiteral("log.txt"))));
    EXPECT_TRUE(log.contains(QStringLiteral("TLS error:"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("connection error:"))) << log.toStdString();
}

} // namespace
