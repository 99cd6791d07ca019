// Change detection of the input files: snapshot changes, changes on disk, entries that get no
// line, and a walk on the thread pool adopted later.

#include "packer/InputFileWatchState.h"

#include "common/TestUtils.h"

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
    // The folder's own time may move on with the new entries, so look at the lines themselves.
    const QString lines = InputFileWatchState::describePaths({path(QStringLiteral("in"))}).join(u'\n');
    EXPECT_FALSE(lines.contains(QLatin1String(".hidden"))) << lines.toStdString();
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

// Input folders with folder links: a link that leads back up is not entered, a link to any
// other folder is walked like a folder, so a change behind it is noticed.
struct WatchLinkCase
{
    const char *name;
    // Link path below the temporary folder, then its target as written into the link.
    std::vector<std::pair<const char *, const char *>> links;
    const char *watched;
    const char *changed;
    // The files that get a line, as the walk reaches them.
    QStringList fileLines;
};

void PrintTo(const WatchLinkCase &c, std::ostream *os)
{
    *os << c.name;
}

class InputFolderLinks : public ::testing::TestWithParam<WatchLinkCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        QDir(mDir.path()).mkpath(QStringLiteral("sprites"));
        QDir(mDir.path()).mkpath(QStringLiteral("more"));
        write(QStringLiteral("sprites/a.png"), "a");
        write(QStringLiteral("more/b.png"), "b");
        for (const auto &[link, target] : GetParam().links)
            ASSERT_TRUE(QFile::link(QString::fromLatin1(target), mDir.filePath(QLatin1String(link)))) << link;
    }

    void write(const QString &relative, const QByteArray &bytes) const
    {
        QFile f(mDir.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // The lines of the watched folder; a walk that does not end fails the test program.
    QStringList describe() const
    {
        const testutils::Watchdog guard(60, "describing a folder with links");
        return InputFileWatchState::describePaths({mDir.filePath(QLatin1String(GetParam().watched))});
    }

    QStringList fileLines(const QStringList &lines) const
    {
        QStringList files;
        for (const QString &line : lines) {
            const qsizetype at = line.indexOf(QLatin1String(": size "));
            if (at > 0)
                files << QDir(mDir.path()).relativeFilePath(line.left(at));
        }
        return files;
    }

    QTemporaryDir mDir;
};

TEST_P(InputFolderLinks, changeBehindALinkIsNoticedAndTheWalkEnds)
{
    const QStringList before = describe();
    EXPECT_EQ(fileLines(before), GetParam().fileLines);

    write(QLatin1String(GetParam().changed), "changed");
    EXPECT_NE(describe(), before) << "the change of " << GetParam().changed << " was not noticed";
}

const WatchLinkCase kWatchLinkCases[] = {
    {"linkToFolderBeside", {{"sprites/other", "../more"}}, "sprites", "more/b.png", {"sprites/other/b.png", "sprites/a.png"}},
    {"linksBackAndForth",
     {{"sprites/other", "../more"}, {"more/back", "../sprites"}},
     "sprites",
     "more/b.png",
     {"sprites/other/b.png", "sprites/a.png"}},
    {"userReport",
     {{"sprites/loop", "."}, {"sprites/up", ".."}, {"sprites/other", "../more"}},
     "sprites",
     "more/b.png",
     {"sprites/other/b.png", "sprites/a.png"}},
    {"watchedFolderIsALink", {{"linked", "sprites"}}, "linked", "sprites/a.png", {"linked/a.png"}},
};

INSTANTIATE_TEST_SUITE_P(Links, InputFolderLinks, ::testing::ValuesIn(kWatchLinkCases),
                         [](const ::testing::TestParamInfo<WatchLinkCase> &info) { return info.param.name; });

} // namespace
