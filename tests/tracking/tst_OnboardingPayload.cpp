#include "tracking/OnboardingPayload.h"
#include "tracking/OnboardingTransport.h"

#include "common/LocalTestServer.h"
#include "common/TestUtils.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

TEST(OnboardingPayload, documentCarriesHeaderAndEventsInTheirShortForms)
{
    OnboardingPayload::Header header{QStringLiteral("en_US"), QString(), 0, 3, QStringLiteral("Linux"),
                                     QStringLiteral("9.0.0"), 7};
    const QList<TrackedAction> actions{
        {2000, QStringLiteral("Application"), QStringLiteral("Deactivate"), QString(), {}},
        {1, QStringLiteral("AdvancedSettings"), QStringLiteral("ValueChanged"), QStringLiteral("size"),
         {{QStringLiteral("size"), QStringLiteral("12")}, {QStringLiteral("count"), QStringLiteral("3")}}}};
    const QByteArray bytes = OnboardingPayload::serialize(header, actions);
    EXPECT_FALSE(bytes.contains('\n') || bytes.contains(": ") || bytes.contains(", ")) << bytes.toStdString();
    const QJsonObject doc = QJsonDocument::fromJson(bytes).object();
    EXPECT_EQ(doc.value("mmid"), QJsonValue(QString())); // present although empty
    EXPECT_EQ(doc.value("startedAt").toString(), QStringLiteral("1970-01-01 00:00:00"));
    EXPECT_EQ(doc.value("startNumber"), QJsonValue(3));
    EXPECT_EQ(doc.value("mwVersion").toString(), QStringLiteral("9.0.0"));
    EXPECT_EQ(doc.value("firstIndex"), QJsonValue(7));
    const QJsonArray events = doc.value("events").toArray();
    ASSERT_EQ(events.size(), 2);
    const QJsonObject bare = events.at(0).toObject();
    EXPECT_EQ(bare.keys(), (QStringList{QStringLiteral("a"), QStringLiteral("ctx"), QStringLiteral("t")}));
    EXPECT_TRUE(bytes.contains("\"t\":2,") || bytes.contains("\"t\":2}"));
    EXPECT_EQ(events.at(1).toObject().value("t").toDouble(), 0.001);
    const QJsonObject d = events.at(1).toObject().value("d").toObject();
    EXPECT_EQ(d.value("size"), QJsonValue(QStringLiteral("12")));
    EXPECT_EQ(d.value("count"), QJsonValue(QStringLiteral("3")));
}

TEST(OnboardingPayload, byteFormsRoundTrip)
{
    const QByteArray json = R"({"a":1,"b":[true,"x"]})";
    EXPECT_EQ(testutils::inflateDeflated(deflatePayload(json)), json); // an independent inflater
    EXPECT_EQ(inflatePayload(deflatePayload(json)), json);
    EXPECT_EQ(inflatePayload(QByteArray()), QByteArray());
    EXPECT_EQ(inflatePayload("not zlib"), QByteArray());
    EXPECT_EQ(compressPayload(json, 9).mid(4), deflatePayload(json));
    EXPECT_EQ(indentPayload(json), QJsonDocument::fromJson(json).toJson(QJsonDocument::Indented));
    EXPECT_TRUE(indentPayload(json).endsWith('\n'));
}

TEST(OnboardingTransport, enabledReplyIsTrueOnlyForAJsonTrue)
{
    EXPECT_TRUE(parseEnabledReply(R"({"enabled":true})"));
    for (const char *body : {R"({"enabled":"true"})", R"({"enabled":1})", "[true]", "", R"({"enabled":false})", "{"})
        EXPECT_FALSE(parseEnabledReply(body)) << body;
    EXPECT_EQ(onboardingEnabledUrl(QStringLiteral("https://host.example"), QStringLiteral("9.0.0")),
              QStringLiteral("https://host.example/api/onboarding/mw/enabled?version=9.0.0"));
}

struct FreeNameCase
{
    const char *path;
    QSet<QString> existing;
    const char *expected;
};

TEST(OnboardingTransport, nextFreeFileNameNumbersBeforeTheExtension)
{
    const QList<FreeNameCase> cases{
        {"Logs/Run.txt", {}, "Logs/Run.txt"},
        {"Logs/Run.txt", {"Logs/Run.txt"}, "Logs/Run-2.txt"},
        {"Logs/Run.txt", {"Logs/Run.txt", "Logs/Run-2.txt"}, "Logs/Run-3.txt"},
        {"run", {"run"}, "run-2"},
        {"logs.old/run", {"logs.old/run"}, "logs.old/run-2"},
        {R"(logs.old\run)", {R"(logs.old\run)"}, R"(logs-2.old\run)"},
    };
    for (const FreeNameCase &c : cases) {
        const auto exists = [&c](const QString &p) { return c.existing.contains(p); };
        EXPECT_EQ(nextFreeFileName(QString::fromUtf8(c.path), exists).toStdString(), c.expected) << c.path;
    }
}

// The tracking file is opened as every output is. A name that is a device, a pipe or one of our
// descriptors is written into, never numbered past: "/dev/fd/N-2" (or "/dev/null-2", a new file
// among the devices) was chosen because the name existed.
TEST(OnboardingTransport, theFileFollowsTheOutputsRule)
{
    QTemporaryDir dir;
    testutils::writeFile(dir.filePath(QStringLiteral("shell.log")), "earlier\n");
    const int shell = ::open(QFile::encodeName(dir.filePath(QStringLiteral("shell.log"))).constData(),
                             O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(shell, 0);
    const QString descriptor = QStringLiteral("/dev/fd/%1").arg(shell);
    FileOnboardingTransport toDescriptor(descriptor);
    bool sent = false;
    toDescriptor.postPayload("{\"a\":1}", [&sent](bool ok) { sent = ok; });
    EXPECT_TRUE(sent);
    EXPECT_EQ(toDescriptor.chosenPath(), descriptor);
    const QByteArray written = testutils::readFile(dir.filePath(QStringLiteral("shell.log")));
    EXPECT_EQ(written, "earlier\n" + indentPayload("{\"a\":1}") + "\n\n");
    ::close(shell);
}

// Completes only when the test says so.
class ManualTransport : public OnboardingTransport
{
public:
    void postPayload(const QByteArray &payload, std::function<void(bool)> done) override
    {
        payloads << payload;
        pending = std::move(done);
    }
    QList<QByteArray> payloads;
    std::function<void(bool)> pending;
};

QList<TrackedAction> someActions(int n)
{
    QList<TrackedAction> list;
    for (int i = 0; i < n; ++i)
        list << TrackedAction{i, QStringLiteral("Application"), QStringLiteral("Activate"), QString(), {}};
    return list;
}

TEST(OnboardingSubmitter, sendsOnlyUnacknowledgedActionsOneBatchAtATime)
{
    ManualTransport transport;
    OnboardingSubmitter submitter(&transport);
    submitter.submit({}, someActions(2));
    submitter.submit({}, someActions(3)); // busy: nothing
    ASSERT_EQ(transport.payloads.size(), 1);
    transport.pending(false); // lost: goes again with the next
    submitter.submit({}, someActions(3));
    ASSERT_EQ(transport.payloads.size(), 2);
    EXPECT_EQ(QJsonDocument::fromJson(transport.payloads.last()).object().value("events").toArray().size(), 3);
    transport.pending(true);
    submitter.submit({}, someActions(3)); // nothing new
    EXPECT_EQ(transport.payloads.size(), 2);
    submitter.submit({}, someActions(5));
    ASSERT_EQ(transport.payloads.size(), 3);
    const QJsonObject last = QJsonDocument::fromJson(transport.payloads.last()).object();
    EXPECT_EQ(last.value("events").toArray().size(), 2);
    EXPECT_EQ(last.value("firstIndex"), QJsonValue(3));
}

} // namespace
