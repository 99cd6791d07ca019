#include "qrv_tools/core/DurableFile.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"

#include "common/TestUtils.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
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
    // A regular file where a folder should be, and a folder where the file should be, stop every
    // user, root included.
    put("keep.txt", "old");
    EXPECT_THROW(FileTools::writeFile(path("keep.txt/inner.txt"), "new", false), Error);
    EXPECT_THROW(FileTools::copyFile(path("keep.txt"), path("keep.txt/copy.txt")), Error);
    EXPECT_EQ(testutils::readFile(path("keep.txt")), QByteArray("old"));

    put("folder/inside.txt", "old");
    EXPECT_THROW(FileTools::writeFile(path("folder"), "new", false), Error);
    EXPECT_THROW(FileTools::writeFileAtomically(path("folder"), "new"), Error);
    EXPECT_THROW(FileTools::copyFile(path("keep.txt"), path("folder")), Error);
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    EXPECT_EQ(testutils::readFile(path("folder/inside.txt")), QByteArray("old"));
}

TEST_F(FileToolsTest, writeToFullDeviceIsAnError)
{
    // Only the direct write is tried on the machine's device: a rename would replace it.
    struct stat before;
    if (::stat("/dev/full", &before) != 0 || !S_ISCHR(before.st_mode))
        GTEST_SKIP() << "no full device";
    try {
        DurableFile::writeDirect(QStringLiteral("/dev/full"), QByteArray(1 << 16, 'x'), QStringLiteral("/dev/full"));
        FAIL() << "a short write counted as success";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Failed to write /dev/full: No space left on device"));
    }
    struct stat after;
    ASSERT_EQ(::stat("/dev/full", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_TRUE(DurableFile::isSpecialNode(QStringLiteral("/dev/full")));
}

// A rename over a pipe (or a device) would put a plain file in its place.
TEST_F(FileToolsTest, pipeIsWrittenIntoNotReplaced)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path("pipe"), path("to-pipe")));
    for (const char *name : {"pipe", "to-pipe"}) {
        QByteArray received;
        std::thread reader([&] {
            QFile fifo(path("pipe"));
            if (fifo.open(QIODevice::ReadOnly))
                received = fifo.readAll();
        });
        FileTools::writeFileAtomically(path(QString::fromLatin1(name)), "through the pipe");
        reader.join();
        EXPECT_EQ(received, QByteArray("through the pipe")) << name;
        struct stat st;
        ASSERT_EQ(::lstat(QFile::encodeName(path("pipe")).constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode)) << name;
        EXPECT_TRUE(QFileInfo(path("to-pipe")).isSymLink()) << name;
    }
}

// A reader that stops early must not end the writing process with SIGPIPE: the write fails
// with an error that names the pipe, and the process goes on.
TEST_F(FileToolsTest, pipeWhoseReaderLeavesFailsTheWrite)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    std::thread reader([&] {
        QFile fifo(path("pipe"));
        if (fifo.open(QIODevice::ReadOnly))
            fifo.read(1);
    });
    // More than a pipe holds, so the writer is still writing when the reader leaves.
    try {
        FileTools::writeFileAtomically(path("pipe"), QByteArray(4 << 20, 'x'));
        ADD_FAILURE() << "the write counted as success";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Failed to write %1: Broken pipe").arg(path("pipe")));
    }
    reader.join();
    sigset_t pending;
    ASSERT_EQ(::sigpending(&pending), 0);
    EXPECT_EQ(::sigismember(&pending, SIGPIPE), 0) << "SIGPIPE left pending";
}

// /dev/stdout, /dev/fd/N and /proc/self/fd/N name an open descriptor; the text of the link
// ("pipe:[1234]", or the path of a file the shell opened) is no place to stage a file. The write
// goes into the descriptor: a pipe gets the bytes, a file gets them at its position, as opened
// (here for appending), and is not replaced.
TEST_F(FileToolsTest, aDescriptorIsWrittenIntoWhateverItIsOpenOn)
{
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    put("log.txt", "earlier lines\n");
    const int file = ::open(QFile::encodeName(path("log.txt")).constData(), O_WRONLY | O_APPEND);
    ASSERT_GE(file, 0);
    struct stat before;
    ASSERT_EQ(::fstat(file, &before), 0);
    const QString pid = QString::number(::getpid());

    const struct
    {
        QString name;
        int fd;
    } names[] = {{QStringLiteral("/dev/fd/%1").arg(pipeEnds[1]), pipeEnds[1]},
                 {QStringLiteral("/proc/self/fd/%1").arg(pipeEnds[1]), pipeEnds[1]},
                 {QStringLiteral("/dev/fd/%1").arg(file), file},
                 {QStringLiteral("/proc/%1/fd/%2").arg(pid).arg(file), file}};
    for (const auto &n : names) {
        const QString resolved = DurableFile::resolveLinks(n.name);
        EXPECT_EQ(resolved, QStringLiteral("/proc/%1/fd/%2").arg(pid).arg(n.fd)) << n.name.toStdString();
        EXPECT_TRUE(DurableFile::isSpecialNode(resolved)) << n.name.toStdString();
        EXPECT_EQ(DurableFile::ownDescriptor(resolved), n.fd) << n.name.toStdString();
        FileTools::writeFileAtomically(n.name, "to " + n.name.toUtf8() + "\n");
    }
    ::close(pipeEnds[1]);
    QByteArray received(4096, '\0');
    received.truncate(::read(pipeEnds[0], received.data(), size_t(received.size())));
    ::close(pipeEnds[0]);
    EXPECT_EQ(received, "to " + names[0].name.toUtf8() + "\nto " + names[1].name.toUtf8() + "\n");

    EXPECT_EQ(testutils::readFile(path("log.txt")),
              "earlier lines\nto " + names[2].name.toUtf8() + "\nto " + names[3].name.toUtf8() + "\n");
    struct stat after;
    ASSERT_EQ(::stat(QFile::encodeName(path("log.txt")).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_NE(::fcntl(file, F_GETFD), -1) << "the descriptor was closed";
    ::close(file);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({QStringLiteral("log.txt")}));
}

// A descriptor that is not open fails the write naming it; nothing is made anywhere.
TEST_F(FileToolsTest, aClosedDescriptorFailsTheWrite)
{
    const int fd = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const QString name = QStringLiteral("/dev/fd/%1").arg(fd);
    try {
        FileTools::writeFileAtomically(name, "x");
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Failed to write %1: Bad file descriptor").arg(name));
    }
}

// Device folders by their names, and by where a folder's links lead. Only names: nothing is
// written to /dev.
TEST_F(FileToolsTest, deviceFoldersAreKnownByNameAndByLink)
{
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev"), path("devices")));
    QDir().mkpath(path("dev"));
    const struct
    {
        QString folder;
        bool device;
    } cases[] = {{QStringLiteral("/dev"), true},
                 {QStringLiteral("/dev/"), true},
                 {QStringLiteral("/dev/fd"), true},
                 {QStringLiteral("/dev/pts"), true},
                 {QStringLiteral("/dev/not/there"), true},
                 {QStringLiteral("/proc"), true},
                 {QStringLiteral("/proc/self/fd"), true},
                 {path("devices"), true},
                 {path("devices/new"), true},
                 {QStringLiteral("/dev/shm"), false},
                 {QStringLiteral("/dev/shm/sub"), false},
                 {QStringLiteral("/devices"), false},
                 {path("dev"), false},
                 {tmp.path(), false},
                 {QString(), false}};
    for (const auto &c : cases)
        EXPECT_EQ(DurableFile::isDeviceFolder(c.folder), c.device) << c.folder.toStdString();
}

// Nothing new is made in a device or process folder, whoever runs: the refusal names the folder.
TEST_F(FileToolsTest, noFileIsMadeInAProcessFolder)
{
    const QString name = QStringLiteral("/proc/self/mosaicry-sheet.png");
    try {
        FileTools::writeFileAtomically(name, "x");
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Failed to write %1: /proc/self cannot be written").arg(name));
    }
}

// Two outputs are one file when their writes would land in one place: through ".", "..", links,
// hard links and descriptors. A character device is shared; nothing is made to find out.
TEST_F(FileToolsTest, identityTellsOneFileByEveryName)
{
    put("x.json", "x");
    put("y.json", "y");
    QDir().mkpath(path("realdir"));
    ASSERT_TRUE(QFile::link(path("x.json"), path("link.json")));
    ASSERT_TRUE(QFile::link(path("new.json"), path("dangling.json")));
    ASSERT_TRUE(QFile::link(path("realdir"), path("linkdir")));
    ASSERT_EQ(::link(QFile::encodeName(path("x.json")).constData(), QFile::encodeName(path("hard.json")).constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("p.fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path("p.fifo"), path("pipelink")));
    const int open = ::open(QFile::encodeName(path("x.json")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(open, 0);
    const struct
    {
        QString a;
        QString b;
        bool same;
    } cases[] = {{path("x.json"), path("./x.json"), true},
                 {path("x.json"), path("missing/../x.json"), true},
                 {path("x.json"), path("link.json"), true},
                 {path("x.json"), path("hard.json"), true},
                 {path("x.json"), QStringLiteral("/dev/fd/%1").arg(open), true},
                 {path("x.json"), QStringLiteral("/proc/self/fd/%1").arg(open), true},
                 {path("x.json"), path("y.json"), false},
                 {path("new.json"), path("dangling.json"), true},
                 {path("new.json"), path("sub/../new.json"), true},
                 {path("realdir/z.png"), path("linkdir/z.png"), true},
                 {path("realdir/z.png"), path("realdir/w.png"), false},
                 {path("p.fifo"), path("pipelink"), true},
                 {path("new.json"), path("x.json"), false}};
    for (const auto &c : cases) {
        const QString a = DurableFile::identity(c.a);
        EXPECT_FALSE(a.isEmpty()) << c.a.toStdString();
        EXPECT_EQ(a == DurableFile::identity(c.b), c.same) << c.a.toStdString() << " / " << c.b.toStdString();
    }
    ::close(open);
    EXPECT_EQ(DurableFile::identity(QStringLiteral("/dev/null")), QString());
    EXPECT_FALSE(QFileInfo::exists(path("missing")) || QFileInfo::exists(path("sub")) || QFileInfo::exists(path("new.json")));
}

// A terminal is one device by every name (its own, an open descriptor of it), and takes one
// output; /dev/null, /dev/zero and /dev/full keep nothing and take any number.
TEST_F(FileToolsTest, identityTellsATerminalByEveryNameAndSharesOnlyTheSinks)
{
    int masters[2];
    int terminals[2];
    for (int i = 0; i < 2; ++i) {
        masters[i] = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(masters[i], 0);
        ASSERT_TRUE(::grantpt(masters[i]) == 0 && ::unlockpt(masters[i]) == 0);
        terminals[i] = ::open(::ptsname(masters[i]), O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(terminals[i], 0);
    }
    const QString name = QString::fromLocal8Bit(::ptsname(masters[0]));
    const QString identity = DurableFile::identity(name);
    EXPECT_FALSE(identity.isEmpty());
    EXPECT_EQ(DurableFile::identity(QStringLiteral("/dev/fd/%1").arg(terminals[0])), identity);
    EXPECT_EQ(DurableFile::identity(QStringLiteral("/proc/self/fd/%1").arg(terminals[0])), identity);
    EXPECT_NE(DurableFile::identity(QStringLiteral("/dev/fd/%1").arg(terminals[1])), identity);
    for (const char *sink : {"/dev/null", "/dev/zero", "/dev/full"})
        EXPECT_EQ(DurableFile::identity(QString::fromLatin1(sink)), QString()) << sink;
    EXPECT_FALSE(DurableFile::identity(QStringLiteral("/dev/urandom")).isEmpty());
    for (int i = 0; i < 2; ++i) {
        ::close(terminals[i]);
        ::close(masters[i]);
    }
}

// A folder on the way that is a link to nothing is named as such: the message blamed the folder
// that holds the link, which could be written.
TEST_F(FileToolsTest, aFolderLinkToNothingIsNamed)
{
    ASSERT_TRUE(QFile::link(path("gone/deeper"), path("out")));
    ASSERT_TRUE(QFile::link(path("out"), path("via")));
    const struct
    {
        const char *file;
        const char *folder;
        const char *link;
    } cases[] = {{"out/a.png", "out", "out"}, {"out/sub/a.png", "out/sub", "out"}, {"via/a.png", "via", "via"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        try {
            FileTools::ensureParentDirectory(path(c.file));
            ADD_FAILURE() << "no error";
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Cannot create the folder %1: %2 is a link to %3, which does not exist")
                                       .arg(path(c.folder), path(c.link), path("gone/deeper")));
        }
    }
    EXPECT_FALSE(QFileInfo::exists(path("gone")));
}

// A file written over a run (a log) follows the rule of every output: a descriptor of ours is
// written at its position, a device or pipe into, a file emptied or appended to; nothing is made
// among the devices and processes, and a pipe nobody reads fails at once.
TEST_F(FileToolsTest, aStreamIsOpenedByTheRuleOfEveryOutput)
{
    put("file.log", "old\n");
    put("shell.log", "earlier\n");
    QDir().mkpath(path("folder"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("p.fifo")).constData(), 0600), 0);
    const int shell = ::open(QFile::encodeName(path("shell.log")).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(shell, 0);
    const struct
    {
        QString name;
        bool append;
        QString reason;        // empty: opens
        QString file;          // what the file holds afterwards
        QByteArray content;
    } cases[] = {{path("file.log"), false, {}, path("file.log"), "new\n"},
                 {path("file.log"), true, {}, path("file.log"), "new\nnew\n"},
                 {path("made.log"), false, {}, path("made.log"), "new\n"},
                 {QStringLiteral("/dev/fd/%1").arg(shell), false, {}, path("shell.log"), "earlier\nnew\n"},
                 {QStringLiteral("/dev/null"), false, {}, {}, {}},
                 {path("p.fifo"), true, QStringLiteral("No program opened the pipe for reading"), {}, {}},
                 {path("folder"), false, QStringLiteral("Is a folder"), {}, {}},
                 {QStringLiteral("/proc/self/mosaicry.log"), true, QStringLiteral("/proc/self cannot be written"), {}, {}},
                 {QStringLiteral("/proc/self/comm"), false, QStringLiteral("/proc/self cannot be written"), {}, {}},
                 {path("none/made.log"), false, QStringLiteral("No such file or directory"), {}, {}}};
    for (const auto &c : cases) {
        QString reason;
        const int fd = DurableFile::openStream(c.name, c.append, &reason);
        EXPECT_EQ(fd < 0, !c.reason.isEmpty()) << c.name.toStdString() << ": " << reason.toStdString();
        EXPECT_EQ(reason, c.reason) << c.name.toStdString();
        if (fd < 0)
            continue;
        EXPECT_EQ(DurableFile::writeAll(fd, "new\n"), 0) << c.name.toStdString();
        ::close(fd);
        if (!c.file.isEmpty()) {
            EXPECT_EQ(testutils::readFile(c.file), c.content) << c.name.toStdString();
        }
    }
    EXPECT_NE(::fcntl(shell, F_GETFD), -1) << "the descriptor was closed";
    ::close(shell);
    EXPECT_FALSE(QFileInfo::exists(path("none")));
}

TEST_F(FileToolsTest, linkIsFollowedAndKept)
{
    put("real/target.txt", "old");
    ::chmod(QFile::encodeName(path("real/target.txt")).constData(), 0640);
    ASSERT_TRUE(QFile::link(QStringLiteral("real/target.txt"), path("first")));   // relative link
    ASSERT_TRUE(QFile::link(path("first"), path("second")));                      // a chain
    ASSERT_TRUE(QFile::link(QStringLiteral("real/missing.txt"), path("dangling")));
    FileTools::writeFileAtomically(path("second"), "new");
    FileTools::writeFile(path("dangling"), "made", false);

    EXPECT_TRUE(QFileInfo(path("first")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("second")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("dangling")).isSymLink());
    EXPECT_EQ(testutils::readFile(path("real/target.txt")), QByteArray("new"));
    EXPECT_EQ(testutils::readFile(path("real/missing.txt")), QByteArray("made"));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path("real/target.txt")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // Nothing staged is left beside the files.
    EXPECT_EQ(QDir(path("real")).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({QStringLiteral("missing.txt"), QStringLiteral("target.txt")}));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 3);
}

TEST_F(FileToolsTest, writingOverAFolderNamesTheFile)
{
    QDir().mkpath(path("folder"));
    try {
        FileTools::writeFileAtomically(path("folder"), "x");
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Failed to write %1: ").arg(path("folder"))))
            << e.message().toStdString();
    }
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList({QStringLiteral("folder")}));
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
    // Links back up: to the folder itself and to the folder holding the tree.
    ASSERT_TRUE(QFile::link(".", path("tree/sub/loop")));
    ASSERT_TRUE(QFile::link("../..", path("tree/sub/up")));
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
        WildcardCase{"suffix", "*.png", Qt::CaseInsensitive, "\\A.*\\.png\\z", "/a/B.PNG", true},
        WildcardCase{"escapes", "a+b?.txt", Qt::CaseSensitive, "\\Aa\\+b.\\.txt\\z", "a+bc.txt", true},
        WildcardCase{"caseSensitive", "*.png", Qt::CaseSensitive, "\\A.*\\.png\\z", "B.PNG", false},
        WildcardCase{"bracketSet", "img[0-9].png", Qt::CaseSensitive, "\\Aimg[0-9]\\.png\\z", "img7.png", true},
        WildcardCase{"loneBracketLiteral", "a[b.png", Qt::CaseSensitive, "\\Aa\\[b\\.png\\z", "a[b.png", true},
        WildcardCase{"trailingBracket", "x[", Qt::CaseSensitive, "\\Ax\\[\\z", "x[", true},
        WildcardCase{"starSpansLineBreak", "*.png", Qt::CaseInsensitive, "\\A.*\\.png\\z", "/a/b\nc.png", true},
        WildcardCase{"questionMarkIsLineBreak", "a?b", Qt::CaseSensitive, "\\Aa.b\\z", "a\nb", true},
        WildcardCase{"trailingLineBreakIsNoMatch", "*.png", Qt::CaseSensitive, "\\A.*\\.png\\z", "x.png\n",
                     false}));

} // namespace
