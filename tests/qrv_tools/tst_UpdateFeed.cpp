#include "qrv_tools/GlobalSettings.h"
#include "qrv_tools/UpdateFeed.h"

#include "UpdaterTestSupport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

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
                             "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel>")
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

class UpdateFeedCases : public ::testing::TestWithParam<std::tuple<FeedCase, bool>>
{
protected:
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
    feed.parseXML(c.feed, interactive);

    const QString offered = QString::fromLatin1(c.offered);
    const bool skippedAndSilent = c.skipped.contains(offered) && !interactive;
    if (offered.isEmpty() || skippedAndSilent) {
        EXPECT_EQ(announced.size(), 0);
        EXPECT_EQ(boxes.texts(), interactive && offered.isEmpty() ? QStringList{kNoUpdates} : QStringList{});
        if (!boxes.boxes.isEmpty())
            EXPECT_EQ(boxes.boxes.first().informativeText,
                      "There are no new updates available for " + QCoreApplication::applicationName());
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
};

TEST_P(BrokenUpdateFeeds, interactiveNamesTheProblemSilentStaysQuiet)
{
    const BrokenFeedCase &c = GetParam();
    for (bool interactive : {true, false}) {
        UpdateFeed feed;
        QSignalSpy announced(&feed, &UpdateFeed::updateAvailable);
        MessageBoxRecorder boxes;
        feed.parseXML(c.data, interactive);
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

} // namespace
