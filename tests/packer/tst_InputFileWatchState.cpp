// Change detection of the input files: snapshot changes, changes on disk, entries that get no
// line, and a walk on the thread pool adopted later.

#include "packer/InputFileWatchState.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

class InputFileWatchStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        QDir(mDir.path()).mkpath(QStringLiteral("in/sub"));
        write(QStringLiteral("in/a.png"), "aaaa");
        write(QStringLiteral("in/sub/b.png"), "bb");
    }

    QString path(const QString &relative) const { return mDir.filePath(relative); }
    void write(const QString &relative, const QByteArray &bytes) const
    {
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    InputFileWatchState::SheetPaths oneSheet() const
    {
        return {{QStringLiteral("default"), {path(QStringLiteral("in"))}}};
    }
    static QString time(const QDateTime &t) { return t.toString(Qt::TextDate); }

    QTemporaryDir mDir;
};

TEST_F(InputFileWatchStateTest, SnapshotChangesAreReportedOnce)
{
    InputFileWatchState watch;
    watch.updatePaths({});
    EXPECT_FALSE(watch.refresh()) << "an empty start changes nothing";

    watch.updatePaths(oneSheet());
    EXPECT_TRUE(watch.refresh());
    EXPECT_FALSE(watch.refresh());

    watch.updatePaths(oneSheet());
    EXPECT_FALSE(watch.refresh()) << "the same snapshot again";

    watch.updatePaths({{QStringLiteral("default"), {path(QStringLiteral("in/a.png"))}}});
    EXPECT_TRUE(watch.refresh()) << "other file names";

    watch.updatePaths({{QStringLiteral("default"), {path(QStringLiteral("in/a.png"))}},
                       {QStringLiteral("second"), {}}});
    EXPECT_TRUE(watch.refresh()) << "a sheet added, even without files";

    watch.updatePaths({});
    EXPECT_TRUE(watch.refresh()) << "all sheets removed";
    EXPECT_FALSE(watch.refresh());
}

TEST_F(InputFileWatchStateTest, ChangesOnDiskBelowInputFolders)
{
    InputFileWatchState watch;
    watch.updatePaths(oneSheet());
    ASSERT_TRUE(watch.refresh());

    write(QStringLiteral("in/sub/b.png"), "bbbbb");
    EXPECT_TRUE(watch.refresh()) << "size changed in a sub-folder";
    EXPECT_FALSE(watch.refresh());

    write(QStringLiteral("in/c.png"), "c");
    EXPECT_TRUE(watch.refresh()) << "file added";

    write(QStringLiteral("in/.hidden.png"), "h");
    QDir(path(QStringLiteral("in"))).mkpath(QStringLiteral(".hiddenDir"));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("in/sub")), path(QStringLiteral("in/linkToSub"))));
    // The folder's own time may move on with the new entries, so look at the lines themselves.
    const QString lines = InputFileWatchState::describePaths({path(QStringLiteral("in"))}).join(u'\n');
    EXPECT_FALSE(lines.contains(QLatin1String(".hidden"))) << lines.toStdString();
    EXPECT_FALSE(lines.contains(QLatin1String("linkToSub"))) << "a folder link gets no line and is not entered";
    watch.refresh();

    QFile::remove(path(QStringLiteral("in/c.png")));
    EXPECT_TRUE(watch.refresh()) << "file removed";
}

TEST_F(InputFileWatchStateTest, MissingPathIsReportedOnlyWhenItDisappears)
{
    const QString file = path(QStringLiteral("in/a.png"));
    InputFileWatchState watch;
    watch.updatePaths({{QStringLiteral("s"), {file}}});
    ASSERT_TRUE(watch.refresh());
    QFile::remove(file);
    EXPECT_TRUE(watch.refresh());
    EXPECT_FALSE(watch.refresh());
    EXPECT_EQ(InputFileWatchState::describePaths({file}), QStringList{file + QStringLiteral(": file not found")});
}

TEST_F(InputFileWatchStateTest, LinesNameSizeTimesAndFolderContentsInOrder)
{
    const QFileInfo in(path(QStringLiteral("in")));
    const QFileInfo sub(path(QStringLiteral("in/sub")));
    const QFileInfo a(path(QStringLiteral("in/a.png")));
    const QFileInfo b(path(QStringLiteral("in/sub/b.png")));
    const QStringList expected{
        QStringLiteral("*** default ***"),
        in.absoluteFilePath() + QStringLiteral(": directory, created %1, modified %2")
                                    .arg(time(in.metadataChangeTime()), time(in.lastModified())),
        sub.absoluteFilePath() + QStringLiteral(": directory, created %1, modified %2")
                                     .arg(time(sub.metadataChangeTime()), time(sub.lastModified())),
        b.absoluteFilePath() + QStringLiteral(": size 2, created %1, modified %2")
                                   .arg(time(b.metadataChangeTime()), time(b.lastModified())),
        a.absoluteFilePath() + QStringLiteral(": size 4, created %1, modified %2")
                                   .arg(time(a.metadataChangeTime()), time(a.lastModified())),
    };
    EXPECT_EQ(InputFileWatchState::describeSheets(oneSheet()), expected);
}

TEST_F(InputFileWatchStateTest, BackgroundWalkOfAnOlderSnapshotIsIgnored)
{
    InputFileWatchState watch;
    watch.updatePaths(oneSheet());
    QFuture<InputFileWatchState::Scan> older = watch.scanInBackground();
    watch.updatePaths({{QStringLiteral("default"), {path(QStringLiteral("in/a.png"))}}});
    QFuture<InputFileWatchState::Scan> newer = watch.scanInBackground();
    ASSERT_TRUE(QTest::qWaitFor([&] { return older.isFinished() && newer.isFinished(); }, 30000));
    EXPECT_FALSE(watch.adoptScan(older.result()));
    EXPECT_TRUE(watch.adoptScan(newer.result()));
    EXPECT_FALSE(watch.refresh()) << "the adopted walk is the current state";
}

} // namespace
