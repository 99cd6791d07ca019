#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/online/UpdateFeed.h"

#include "UpdaterTestSupport.h"
#include "UpdateServerHarness.h"
#include "common/TestUtils.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QUrlQuery>

namespace {

QByteArray feedItem(const char *version, const char *suffix = "")
{
    return QByteArrayLiteral("<item><title>Version</title><sparkle:releaseNotesLink>https://notes/") + version + suffix
        + QByteArrayLiteral("</sparkle:releaseNotesLink><enclosure url=\"https://dl/setup-") + version + suffix
        + QByteArrayLiteral(".bin\" sparkle:version=\"") + version + QByteArrayLiteral("\" sparkle:edSignature=\"sig-")
        + version + suffix + QByteArrayLiteral("\" length=\"1\"/></item>");
}

QByteArray feedOf(const QByteArray &channelContent)
{
    return QByteArrayLiteral("<?xml version=\"1.0\"?><rss version=\"2.0\" "
                             "xmlns:sparkle=\"urn:example:update-feed\"><channel>")
        + channelContent + QByteArrayLiteral("</channel></rss>");
}

struct FeedCase
{
    const char *name;
    const char *running;
    QByteArray feed;
    const char *offered; // "" when nothing is announced
    const char *suffix = ""; // which of two equal items: its links carry the suffix
    QStringList skipped = {};
};
void PrintTo(const FeedCase &c, std::ostream *os) { *os << c.name; }

const QString kNoUpdates = QStringLiteral("No new updates available");

// Runs one check against the test's server and waits for its answer to be handled.
void checkAndWait(UpdateFeed &feed, bool interactive)
{
    auto *manager = feed.findChild<QNetworkAccessManager *>();
    ASSERT_TRUE(manager);
    QSignalSpy answered(manager, &QNetworkAccessManager::finished);
    feed.checkForUpdates(!interactive);
    ASSERT_TRUE(answered.wait(20000));
}

class UpdateFeedCases : public ::testing::TestWithParam<std::tuple<FeedCase, bool>>
{
protected:
    UpdateServerHarness server;
    void SetUp() override { QCoreApplication::setApplicationVersion(QString::fromLatin1(std::get<0>(GetParam()).running)); }
    void TearDown() override { QCoreApplication::setApplicationVersion(QStringLiteral("9.0.0")); }
    IsolatedUpdaterSettings settings;
};

TEST_P(UpdateFeedCases, offersTheNewestUnskippedItem)
{
    const auto &[c, interactive] = GetParam();
    for (const QString &version : c.skipped)
        GlobalSettings().addSkippedVersion(version);
    UpdateFeed feed;
    QSignalSpy announced(&feed, &UpdateFeed::updateAvailable);
    MessageBoxRecorder boxes;
    server.serveUpdateCheck(200, c.feed);
    checkAndWait(feed, interactive);

    const QString offered = QString::fromLatin1(c.offered);
    const bool skippedAndSilent = c.skipped.contains(offered) && !interactive;
    if (offered.isEmpty() || skippedAndSilent) {
        EXPECT_EQ(announced.size(), 0);
        EXPECT_EQ(boxes.texts(), interactive && offered.isEmpty() ? QStringList{kNoUpdates} : QStringList{});
        if (!boxes.boxes.isEmpty()) {
            EXPECT_EQ(boxes.boxes.first().informativeText,
                      "There are no new updates available for " + QCoreApplication::applicationName());
        }
        return;
    }
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first().first().toBool(), interactive);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    const QString tag = offered + QString::fromLatin1(c.suffix);
    EXPECT_EQ(feed.version(), offered);
    EXPECT_EQ(feed.releaseNotesLink(), "https://notes/" + tag);
    EXPECT_EQ(feed.downloadUrl(), "https://dl/setup-" + tag + ".bin");
    EXPECT_EQ(feed.downloadSignature(), "sig-" + tag);
}

const FeedCase kFeedCases[] = {
    {"newer", "7.0", feedOf(feedItem("7.1")), "7.1"},
    {"equal", "7.1", feedOf(feedItem("7.1")), ""},
    {"older", "7.1", feedOf(feedItem("7.0.9")), ""},
    {"trailingZeroIsNewer", "7.1", feedOf(feedItem("7.1.0")), "7.1.0"},
    {"ascending", "7.1", feedOf(feedItem("7.2") + feedItem("7.3")), "7.3"},
    {"descending", "7.1", feedOf(feedItem("7.3") + feedItem("7.2")), "7.3"},
    {"firstOfTwoEqualWins", "7.1", feedOf(feedItem("7.3", "-a") + feedItem("7.3", "-b")), "7.3", "-a"},
    {"commentBetweenItems", "7.1", feedOf(feedItem("7.2") + "<!-- mirror -->" + feedItem("7.3")), "7.3"},
    {"otherElementBetweenItems", "7.1", feedOf(feedItem("7.2") + "<ttl>60</ttl>" + feedItem("7.3")), "7.3"},
    {"titleAfterItems", "7.1", feedOf(feedItem("7.2") + "<title>Channel <enclosure sparkle:version=\"99\"/></title>"), "7.2"},
    {"noEnclosure", "7.1", feedOf("<item><title>x</title></item>"), ""},
    {"unprefixedVersionIsNotRead", "7.1", feedOf("<item><enclosure version=\"8.0\" url=\"u\"/></item>"), ""},
    {"skippedVersion", "7.1", feedOf(feedItem("7.3")), "7.3", "", {QStringLiteral("7.3")}},
    {"otherVersionSkipped", "7.1", feedOf(feedItem("7.3")), "7.3", "", {QStringLiteral("7.2")}},
};

INSTANTIATE_TEST_SUITE_P(Feeds, UpdateFeedCases, ::testing::Combine(::testing::ValuesIn(kFeedCases), ::testing::Bool()),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name)
                                 + (std::get<1>(info.param) ? "_interactive" : "_silent");
                         });

struct BrokenFeedCase
{
    const char *name;
    QByteArray data;
    const char *informative;
};
void PrintTo(const BrokenFeedCase &c, std::ostream *os) { *os << c.name; }

class BrokenUpdateFeeds : public ::testing::TestWithParam<BrokenFeedCase>
{
protected:
    UpdateServerHarness server;
};

TEST_P(BrokenUpdateFeeds, interactiveNamesTheProblemSilentStaysQuiet)
{
    const BrokenFeedCase &c = GetParam();
    server.serveUpdateCheck(200, c.data);
    for (bool interactive : {true, false}) {
        UpdateFeed feed;
        QSignalSpy announced(&feed, &UpdateFeed::updateAvailable);
        MessageBoxRecorder boxes;
        checkAndWait(feed, interactive);
        EXPECT_EQ(announced.size(), 0);
        if (!interactive) {
            EXPECT_TRUE(boxes.boxes.isEmpty());
            continue;
        }
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.first().text, "Update check failed");
        EXPECT_EQ(boxes.boxes.first().informativeText, c.informative);
    }
}

INSTANTIATE_TEST_SUITE_P(Feeds, BrokenUpdateFeeds,
                         ::testing::Values(BrokenFeedCase{"notXml", "<html><body>gateway", "Can't read app cast feed. (No XML)"},
                                           BrokenFeedCase{"empty", "", "Can't read app cast feed. (No XML)"},
                                           BrokenFeedCase{"notRss", "<feed><channel/></feed>", "Can't read app cast feed. (Not RSS)"},
                                           BrokenFeedCase{"noChannel", "<rss><item/></rss>",
                                                          "Can't read app cast feed. (No channel found)"}),
                         [](const auto &info) { return std::string(info.param.name); });

// A feed of nested elements took the parser minutes; it is now refused at once as unreadable, even
// with a newer item ahead of the nesting. The large one goes silent: the interactive report logs
// the whole body.
TEST(UpdateFeedNesting, deeplyNestedFeedIsUnreadable)
{
    IsolatedUpdaterSettings settings;
    const struct
    {
        int levels;
        bool interactive;
    } cases[] = {{300, true}, {300, false}, {200000, false}};
    for (const auto &c : cases) {
        QByteArray nesting;
        for (int i = 0; i < c.levels; ++i)
            nesting += "<ttl>";
        for (int i = 0; i < c.levels; ++i)
            nesting += "</ttl>";
        UpdateFeed feed;
        QSignalSpy announced(&feed, &UpdateFeed::updateAvailable);
        MessageBoxRecorder boxes;
        {
            const testutils::Watchdog guard(60, "parsing a nested update feed");
            feed.parseXML(feedOf(feedItem("99.0") + nesting), c.interactive);
        }
        EXPECT_EQ(announced.size(), 0) << c.levels;
        EXPECT_EQ(boxes.texts(), c.interactive ? QStringList{"Update check failed"} : QStringList{}) << c.levels;
        if (c.interactive && !boxes.boxes.isEmpty()) {
            EXPECT_EQ(boxes.boxes.first().informativeText, "Can't read app cast feed. (No XML)");
        }
    }
}

class UpdateCheckRequest : public ::testing::Test
{
protected:
    IsolatedUpdaterSettings settings;
    UpdateServerHarness server;
};

TEST_F(UpdateCheckRequest, emptyXmlPostWithVersionSystemAndLanguageOnly)
{
    server.serveUpdateCheck(200, feedOf(QByteArray()));
    for (bool beta : {false, true}) {
        GlobalSettings().setEnableBetaUpdates(beta);
        UpdateFeed feed;
        checkAndWait(feed, false);
    }
    const QList<RecordedHttpRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const RecordedHttpRequest &r = requests[i];
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.contentType, "text/xml");
        EXPECT_TRUE(r.body.isEmpty());
        EXPECT_EQ(r.path, "/releases/" + QCoreApplication::applicationName().toLower() + "/updatecheck.php");
        const QUrlQuery query(r.query);
        QStringList keys;
        for (const auto &item : query.queryItems())
            keys << item.first;
        EXPECT_EQ(keys, (QStringList{"v", "b", "o", "ov", "lang"}));
        EXPECT_EQ(query.queryItemValue("v"), QCoreApplication::applicationVersion());
        EXPECT_EQ(query.queryItemValue("b"), i == 0 ? "no" : "yes");
    }
}

TEST_F(UpdateCheckRequest, failedRepliesAreNotParsed)
{
    // A newer feed inside an error reply must not be offered.
    const QByteArray newer = feedOf(feedItem("99.0"));
    struct
    {
        const char *name;
        int status;
    } cases[] = {{"serverError", 500}, {"notFound", 404}, {"noContent", 204}};
    for (const auto &c : cases) {
        server.serveUpdateCheck(c.status, newer);
        for (bool interactive : {true, false}) {
            UpdateFeed feed;
            QSignalSpy announced(&feed, &UpdateFeed::updateAvailable);
            MessageBoxRecorder boxes;
            checkAndWait(feed, interactive);
            EXPECT_EQ(announced.size(), 0) << c.name;
            EXPECT_EQ(boxes.texts(), interactive ? QStringList{"Update check failed"} : QStringList{}) << c.name;
            if (interactive && !boxes.boxes.isEmpty()) {
                EXPECT_EQ(boxes.boxes.first().informativeText, "Can't read app cast feed. (No XML)") << c.name;
            }
        }
    }
}

TEST_F(UpdateCheckRequest, unknownCertificateFailsTheCheck)
{
    server.serveUpdateCheck(200, feedOf(feedItem("99.0")));
    server.useTlsForServices();
    UpdateFeed feed;
    QSignalSpy announced(&feed, &UpdateFeed::updateAvailable);
    MessageBoxRecorder boxes;
    checkAndWait(feed, true);
    EXPECT_EQ(announced.size(), 0);
    EXPECT_EQ(boxes.texts(), QStringList{"Update check failed"});
}

} // namespace
