// The two-phase publish: staged writes leave the final names alone until commit, an unfinished
// transaction leaves the old files, and recovery finishes or rolls back what a killed run left.

#include "qrv_tools/core/DurableFile.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/core/PublishTransaction.h"

#include "common/TestUtils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <thread>

namespace {

class PublishTransactionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mTmp.isValid());
        put("a.png", "old a");
        put("a.json", "old json");
        put("a-2.png", "old third sheet");
    }
    QString path(const QString &name) const { return mTmp.path() + QLatin1Char('/') + name; }
    QString journal() const { return path(QStringLiteral("a.png") + PublishTransaction::journalSuffix()); }
    void put(const QString &name, const QByteArray &data) const { testutils::writeFile(path(name), data); }
    QByteArray read(const QString &name) const { return testutils::readFile(path(name)); }
    QStringList entries() const
    {
        return QDir(mTmp.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    QTemporaryDir mTmp;
};

TEST_F(PublishTransactionTest, finalNamesChangeOnlyAtCommit)
{
    {
        PublishTransaction transaction(journal());
        transaction.open();
        FileTools::writeFileAtomically(path("a.png"), "new a");
        FileTools::writeFile(path("a.json"), "new json", false);
        EXPECT_EQ(read("a.png"), QByteArray("old a"));
        EXPECT_EQ(read("a.json"), QByteArray("old json"));
        // A writer reading back what it wrote sees the staged content.
        EXPECT_EQ(FileTools::readFile(path("a.png"), false), QByteArray("new a"));
        EXPECT_TRUE(QFileInfo::exists(journal()));
        transaction.commit({path("a.png"), path("a-2.png"), path("a.json")});
    }
    EXPECT_EQ(read("a.png"), QByteArray("new a"));
    EXPECT_EQ(read("a.json"), QByteArray("new json"));
    EXPECT_EQ(entries(), QStringList({QStringLiteral("a.json"), QStringLiteral("a.png")}));
}

TEST_F(PublishTransactionTest, transactionWithoutCommitKeepsTheOldFiles)
{
    {
        PublishTransaction transaction(journal());
        transaction.open();
        FileTools::writeFileAtomically(path("a.png"), "new a");
        FileTools::writeFileAtomically(path("new-only.json"), "new");
    }
    EXPECT_EQ(read("a.png"), QByteArray("old a"));
    EXPECT_EQ(entries(), QStringList({QStringLiteral("a-2.png"), QStringLiteral("a.json"), QStringLiteral("a.png")}));
}

TEST_F(PublishTransactionTest, otherThreadsStageOnlyClaimedPaths)
{
    PublishTransaction transaction(journal());
    transaction.open({path("a.png")});
    std::thread worker([&] {
        FileTools::writeFileAtomically(path("a.png"), "claimed");
        FileTools::writeFileAtomically(path("settings.ini"), "not part of the publish");
    });
    worker.join();
    EXPECT_EQ(read("a.png"), QByteArray("old a"));
    EXPECT_EQ(read("settings.ini"), QByteArray("not part of the publish"));
    EXPECT_EQ(transaction.stagedPaths(), QStringList({path("a.png")}));
    transaction.commit({});
    EXPECT_EQ(read("a.png"), QByteArray("claimed"));
}

TEST_F(PublishTransactionTest, secondPublishOfTheSameOutputsIsRefusedAndRecoveryWaits)
{
    PublishTransaction first(journal());
    first.open();
    FileTools::writeFileAtomically(path("a.png"), "new a");
    EXPECT_FALSE(PublishTransaction::recover(journal()));
    PublishTransaction second(journal());
    std::thread other([&] { EXPECT_THROW(second.open(), Error); });
    other.join();
    first.commit({});
    EXPECT_EQ(read("a.png"), QByteArray("new a"));
}

// A file of the user's that lies where a journal goes (a data file once named so) is no journal:
// a recovery leaves it alone and a publish refuses to start, naming it. Both emptied and deleted
// it, the recovery even at the start of a preview.
TEST_F(PublishTransactionTest, aFileThatIsNoJournalIsNeitherRecoveredNorTakenOver)
{
    for (const QByteArray &content : {QByteArray("{\"frames\": {}}\n"), QByteArray("earlier data")}) {
        SCOPED_TRACE(content.toStdString());
        put(QStringLiteral("a.png") + PublishTransaction::journalSuffix(), content);
        EXPECT_FALSE(PublishTransaction::recover(journal()));
        {
            PublishTransaction transaction(journal());
            try {
                transaction.open();
                ADD_FAILURE() << "the publish took the file over";
            } catch (const Error &e) {
                EXPECT_EQ(e.message(), QStringLiteral("Cannot keep the publish's journal in %1: another file has that name")
                                           .arg(journal()));
            }
        }
        EXPECT_EQ(testutils::readFile(journal()), content);
        EXPECT_EQ(read("a.png"), QByteArray("old a"));
    }
    // What a publish killed right after making its journal leaves is still one.
    put(QStringLiteral("a.png") + PublishTransaction::journalSuffix(), "{\"journal\":\"Mosaic");
    EXPECT_TRUE(PublishTransaction::recover(journal()));
    EXPECT_FALSE(QFileInfo::exists(journal()));
}

// Once the decision is on record nothing is rolled back: a rename the system refuses does not stop
// the others, and the journal stays for the next publish to finish the set.
TEST_F(PublishTransactionTest, aRefusedRenameAfterTheDecisionStillPutsTheOthersInPlace)
{
    {
        PublishTransaction transaction(journal());
        transaction.open();
        FileTools::writeFileAtomically(path("blocked.png"), "new blocked");
        FileTools::writeFileAtomically(path("a.png"), "new a");
        FileTools::writeFileAtomically(path("a.json"), "new json");
        // A folder that holds a file cannot be replaced by a rename.
        ASSERT_TRUE(QDir(mTmp.path()).mkdir(QStringLiteral("blocked.png")));
        put("blocked.png/inside", "x");
        EXPECT_THROW(transaction.commit({path("a-2.png")}), Error);
    }
    EXPECT_EQ(read("a.png"), QByteArray("new a"));
    EXPECT_EQ(read("a.json"), QByteArray("new json"));
    // Deleted only with the whole set in place.
    EXPECT_EQ(read("a-2.png"), QByteArray("old third sheet"));
    ASSERT_TRUE(QFileInfo::exists(journal()));
    ASSERT_TRUE(QDir(path("blocked.png")).removeRecursively());
    ASSERT_TRUE(PublishTransaction::recover(journal()));
    EXPECT_EQ(read("blocked.png"), QByteArray("new blocked"));
    EXPECT_EQ(entries(), QStringList({QStringLiteral("a.json"), QStringLiteral("a.png"), QStringLiteral("blocked.png")}));
}

// Journals as a run killed at some instant leaves them: the staged files on record, with or
// without the commit decision (possibly torn by a power cut).
struct RecoveryCase
{
    const char *name;
    bool decided;
    bool tornDecision;
    bool firstRenameDone;
    QByteArray expectedA;
    QByteArray expectedJson;
    bool thirdSheetStays;
};

void PrintTo(const RecoveryCase &c, std::ostream *os)
{
    *os << c.name;
}

class PublishRecovery : public PublishTransactionTest, public ::testing::WithParamInterface<RecoveryCase>
{
};

TEST_P(PublishRecovery, leavesOneCompleteSet)
{
    const RecoveryCase &c = GetParam();
    const QString tempA = path("a.png") + DurableFile::stagingInfix() + QStringLiteral("abc123");
    const QString tempJson = path("a.json") + DurableFile::stagingInfix() + QStringLiteral("def456");
    QByteArray text = "{\"journal\":\"Mosaicry publish\",\"version\":1}\n";
    auto line = [](const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n'; };
    text += line({{"staged", tempA}, {"final", path("a.png")}});
    text += line({{"staged", tempJson}, {"final", path("a.json")}});
    if (c.decided) {
        QByteArray decision = line({{"commit", true}, {"obsolete", QJsonArray{path("a-2.png")}}});
        if (c.tornDecision)
            decision.chop(decision.size() / 2);
        text += decision;
    }
    testutils::writeFile(journal(), text);
    testutils::writeFile(tempJson, "new json");
    if (c.firstRenameDone)
        put("a.png", "new a");
    else
        testutils::writeFile(tempA, "new a");
    // Not a name the publish makes: never touched.
    put("a.png.unrelated", "user file");

    EXPECT_TRUE(PublishTransaction::recover(journal()));
    EXPECT_EQ(read("a.png"), c.expectedA);
    EXPECT_EQ(read("a.json"), c.expectedJson);
    EXPECT_EQ(QFileInfo::exists(path("a-2.png")), c.thirdSheetStays);
    QStringList expected = {QStringLiteral("a.json"), QStringLiteral("a.png"), QStringLiteral("a.png.unrelated")};
    if (c.thirdSheetStays)
        expected.prepend(QStringLiteral("a-2.png"));
    EXPECT_EQ(entries(), expected);
    EXPECT_FALSE(PublishTransaction::recover(journal()));
}

INSTANTIATE_TEST_SUITE_P(
    Journals, PublishRecovery,
    ::testing::Values(
        RecoveryCase{"killedWhileStaging", false, false, false, "old a", "old json", true},
        RecoveryCase{"killedAfterTheDecision", true, false, false, "new a", "new json", false},
        RecoveryCase{"killedBetweenRenames", true, false, true, "new a", "new json", false},
        RecoveryCase{"decisionTornByPowerCut", true, true, false, "old a", "old json", true}),
    [](const ::testing::TestParamInfo<RecoveryCase> &info) { return std::string(info.param.name); });

} // namespace
