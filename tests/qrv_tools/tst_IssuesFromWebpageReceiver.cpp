#include "common/TestUtils.h"
#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/GLogServer.h"
#include "qrv_tools/GSettings.h"
#include "qrv_tools/GlobalSettings.h"
#include "qrv_tools/IssuesFromWebpageReceiver.h"

#include <gtest/gtest.h>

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

TEST_F(FeedTest, exporterIdsOutsideTheRegistryAreNotSent)
{
    EXPECT_EQ(IssuesFromWebpageReceiver::sharedExporterId(QStringLiteral("someones-own-format")), QString());
    EXPECT_EQ(IssuesFromWebpageReceiver::sharedExporterId(QString()), QString());
    for (const DataExporterInfo *info : DataExporterRegistry::instance()->sortedByName()) {
        if (info->exporterDir().isEmpty()) {
            EXPECT_EQ(IssuesFromWebpageReceiver::sharedExporterId(info->id()), info->id());
            return;
        }
    }
    ADD_FAILURE() << "no built-in data format";
}

} // namespace
