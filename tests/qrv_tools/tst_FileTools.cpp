#include "qrv_tools/Error.h"
#include "qrv_tools/FileTools.h"

#include "common/TestUtils.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

class FileToolsTest : public ::testing::Test
{
protected:
    QString path(const QString &rel) const { return tmp.path() + QLatin1Char('/') + rel; }
    void put(const QString &rel, const QByteArray &data) const
    {
        QDir().mkpath(QFileInfo(path(rel)).absolutePath());
        testutils::writeFile(path(rel), data);
    }
    QTemporaryDir tmp;
};

TEST_F(FileToolsTest, readFileReportsMissingFileAndConvertsLineEnds)
{
    try {
        FileTools::readFile(path("missing.txt"), false);
        FAIL();
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Failed to load %1: ").arg(path("missing.txt"))))
            << e.message().toStdString();
        EXPECT_GT(e.message().size(), QStringLiteral("Failed to load %1: ").arg(path("missing.txt")).size());
    }
    put("crlf.txt", "a\r\nb");
    EXPECT_EQ(FileTools::readFile(path("crlf.txt"), true), QByteArray("a\nb"));
    EXPECT_EQ(FileTools::readFile(path("crlf.txt"), false), QByteArray("a\r\nb"));
}

TEST_F(FileToolsTest, writeFileCreatesFoldersAndReplacesContent)
{
    FileTools::writeFile(path("x/y/z.txt"), "first", false);
    FileTools::writeFile(path("x/y/z.txt"), "2", false);
    EXPECT_EQ(testutils::readFile(path("x/y/z.txt")), QByteArray("2"));
    FileTools::writeFileAtomically(path("x/a.bin"), QByteArray(3, '\0'));
    EXPECT_EQ(QFileInfo(path("x/a.bin")).size(), 3);
}

TEST_F(FileToolsTest, failedWriteKeepsOldContent)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    put("ro/keep.txt", "old");
    QFile::setPermissions(path("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_THROW(FileTools::writeFile(path("ro/keep.txt"), "new", false), Error);
    EXPECT_THROW(FileTools::copyFile(path("ro/keep.txt"), path("ro/copy.txt")), Error);
    QFile::setPermissions(path("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(testutils::readFile(path("ro/keep.txt")), QByteArray("old"));
    EXPECT_FALSE(QFile::exists(path("ro/copy.txt")));
}

TEST_F(FileToolsTest, writeToFullDeviceIsAnError)
{
    const QFileInfo full(QStringLiteral("/dev/full"));
    if (!full.exists() || full.isFile())
        GTEST_SKIP() << "no full device";
    // A short write used to count as success.
    EXPECT_THROW(FileTools::writeFile(QStringLiteral("/dev/full"), QByteArray(1 << 16, 'x'), false), Error);
}

TEST_F(FileToolsTest, copyDirectoryCopiesEveryFile)
{
    put("src/a.txt", "a");
    put("src/sub/b.txt", "b");
    FileTools::copyDirectory(path("src"), path("dst"));
    EXPECT_EQ(testutils::readFile(path("dst/a.txt")), QByteArray("a"));
    EXPECT_EQ(testutils::readFile(path("dst/sub/b.txt")), QByteArray("b"));
}

TEST_F(FileToolsTest, deleteFilesStopsAtEmptyName)
{
    put("a.txt", "a");
    put("b.txt", "b");
    try {
        FileTools::deleteFiles({path("a.txt"), path("none.txt"), QString(), path("b.txt")});
        FAIL();
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Delete file: No name given"));
    }
    EXPECT_FALSE(QFile::exists(path("a.txt")));
    EXPECT_TRUE(QFile::exists(path("b.txt")));
}

TEST_F(FileToolsTest, removeDirectoryRemovesTreeButNotLinkTargets)
{
    put("tree/.hidden", "h");
    put("tree/sub/deep/x.txt", "x");
    put("outside/keep.txt", "k");
    ASSERT_TRUE(QFile::link(path("outside"), path("tree/link")));
    ASSERT_TRUE(QFile::link(path("gone"), path("tree/sub/broken")));
    EXPECT_TRUE(FileTools::removeDirectory(path("tree")));
    EXPECT_FALSE(QFileInfo::exists(path("tree")));
    EXPECT_TRUE(QFile::exists(path("outside/keep.txt")));
    EXPECT_TRUE(FileTools::removeDirectory(path("never")));
}

TEST_F(FileToolsTest, touchSetsTimeWithoutRewriting)
{
    put("empty.txt", "");
    put("one.txt", "1");
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-2);
    for (const char *name : {"empty.txt", "one.txt"}) {
        QFile f(path(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    FileTools::touchFiles({path("missing"), path("empty.txt"), path("one.txt")});
    for (const char *name : {"empty.txt", "one.txt"}) {
        const QFileInfo info(path(QString::fromLatin1(name)));
        EXPECT_GT(info.lastModified(), old.addDays(1)) << name;
    }
    EXPECT_EQ(testutils::readFile(path("one.txt")), QByteArray("1"));
}

TEST_F(FileToolsTest, expandFileListTopLevelFirst)
{
    put("dir/a.png", "");
    put("dir/b.txt", "");
    put("dir/sub/c.PNG", "");
    put("single.png", "");
    const QStringList files = FileTools::expandFileList({path("single.png"), path("dir")}, {"*.png"});
    EXPECT_EQ(files, (QStringList{path("single.png"), path("dir/a.png"), path("dir/sub/c.PNG")}));
}

TEST(FileToolsNames, commonDirectoryPrefix)
{
    EXPECT_EQ(FileTools::commonDirectoryPrefix({"/a/b/c.png", "/a/b/d/e.png"}), QStringLiteral("/a/b/"));
    EXPECT_EQ(FileTools::commonDirectoryPrefix({"/a/bc", "/a/bd"}), QStringLiteral("/a/"));
    EXPECT_EQ(FileTools::commonDirectoryPrefix({}), QString());
    EXPECT_EQ(FileTools::commonDirectoryPrefix({"c:\\a\\b", "c:\\a\\c"}), QString());
}

TEST(FileToolsNames, uniqueFileNames)
{
    EXPECT_EQ(FileTools::uniqueFileNames({"p/a/x.png", "p/b/x.png", "q/y.png"}),
              (QStringList{"a/x.png", "b/x.png", "y.png"}));
    EXPECT_EQ(FileTools::uniqueFileNames({"/d/y.png"}), QStringList{"y.png"});
    EXPECT_EQ(FileTools::uniqueFileNames({"/s/x.png", "/s/x.png"}), (QStringList{"/s/x.png", "/s/x.png"}));
}

struct WildcardCase
{
    const char *name;
    QString wildcard;
    Qt::CaseSensitivity cs;
    QString pattern;
    QString subject;
    bool matches;
};
void PrintTo(const WildcardCase &c, std::ostream *os) { *os << c.name; }
class Wildcards : public ::testing::TestWithParam<WildcardCase> {};

TEST_P(Wildcards, convertAndMatch)
{
    const WildcardCase &c = GetParam();
    const QRegularExpression rx = FileTools::wildcardToRegularExpression(c.wildcard, c.cs);
    EXPECT_TRUE(rx.isValid());
    EXPECT_EQ(rx.pattern(), c.pattern);
    EXPECT_EQ(bool(rx.patternOptions() & QRegularExpression::CaseInsensitiveOption), c.cs == Qt::CaseInsensitive);
    EXPECT_EQ(rx.match(c.subject).hasMatch(), c.matches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Wildcards,
    ::testing::Values(
        WildcardCase{"suffix", "*.png", Qt::CaseInsensitive, "^.*\\.png$", "/a/B.PNG", true},
        WildcardCase{"escapes", "a+b?.txt", Qt::CaseSensitive, "^a\\+b.\\.txt$", "a+bc.txt", true},
        WildcardCase{"caseSensitive", "*.png", Qt::CaseSensitive, "^.*\\.png$", "B.PNG", false},
        WildcardCase{"bracketSet", "img[0-9].png", Qt::CaseSensitive, "^img[0-9]\\.png$", "img7.png", true},
        WildcardCase{"loneBracketLiteral", "a[b.png", Qt::CaseSensitive, "^a\\[b\\.png$", "a[b.png", true},
        WildcardCase{"trailingBracket", "x[", Qt::CaseSensitive, "^x\\[$", "x[", true}));

} // namespace
