// Two outputs of one console run that lead to one file: the run is refused before anything is
// written, naming both options and the file, and every earlier output stays byte for byte.
// Before, the later write silently replaced the earlier one and the run exited 0. The same holds
// for an output named like a file the run keeps beside its outputs (the publish's journal, the
// log file), and for a terminal, which shows two outputs as one stream: the JSON went to the
// terminal with the PNG and was lost.

#include "common/TestUtils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Files = std::map<QString, QByteArray>;

struct Clash
{
    const char *name;
    // Options after the sprite folder; "WORK" stands for the run's folder.
    QStringList options;
    // The line on standard error; empty: the run is accepted.
    const char *error;
    // Made before the run: a symbolic link (name -> target), a hard link, a named pipe.
    const char *symlink = nullptr;
    const char *symlinkTarget = nullptr;
    const char *hardLink = nullptr;
    const char *hardLinkTarget = nullptr;
    const char *pipe = nullptr;
    // "NAME=value"; "WORK" stands for the run's folder.
    QStringList environment = {};
    // Standard output a terminal (a pseudo-terminal of the test's), which is also the run's
    // controlling terminal (/dev/tty).
    bool terminal = false;
    // Made before the run: a folder.
    const char *folder = nullptr;
};

void PrintTo(const Clash &c, std::ostream *os)
{
    *os << c.name;
}

class ConsoleOutputClashes : public ::testing::TestWithParam<Clash>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        ASSERT_TRUE(QDir(mDir.path()).mkpath("sprites"));
        // A multipack of two sheets at --max-size 64.
        for (int i = 0; i < 3; ++i) {
            QImage image(40, 30, QImage::Format_ARGB32);
            image.fill(qRgba(60 * i, 200, 90, 255));
            ASSERT_TRUE(image.save(path(QStringLiteral("sprites/s%1.png").arg(i))));
        }
    }

    QString path(const QString &relative) const { return mDir.filePath(relative); }

    // Every file and folder of the run's folder but the sprites and the settings store, with
    // the contents of the files.
    Files listing() const
    {
        Files files;
        QDirIterator it(mDir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString entry = it.next();
            const QString name = QDir(mDir.path()).relativeFilePath(entry);
            if (name.startsWith("sprites") || name.startsWith("config"))
                continue;
            const QFileInfo info(entry);
            if (info.isSymLink())
                files[name] = "-> " + QFile::encodeName(info.symLinkTarget());
            else if (info.isDir())
                files[name] = "folder";
            else if (info.isFile())
                files[name] = testutils::readFile(entry);
            else
                files[name] = "node";
        }
        return files;
    }

    QTemporaryDir mDir;
};

TEST_P(ConsoleOutputClashes, refusesTheRunBeforeWritingAndKeepsTheEarlierOutputs)
{
    const Clash &c = GetParam();
    // Earlier outputs at every name a row uses, so that a write over any of them shows.
    for (const char *earlier : {"x.json", "s.png", "a.hpp", "sa.png", "x.png", "x1.png", "a.png.mosaicry-journal",
                                "b.png.mosaicry-previous"})
        testutils::writeFile(path(earlier), QByteArray("earlier ") + earlier);
    // Where a row's log file goes: it is emptied when the program starts.
    testutils::writeFile(path("log.txt"), QByteArray());
    if (c.folder) {
        ASSERT_TRUE(QDir(mDir.path()).mkpath(c.folder));
    }
    if (c.symlink) {
        ASSERT_TRUE(QFile::link(c.symlinkTarget, path(c.symlink)));
    }
    if (c.hardLink) {
        ASSERT_EQ(::link(QFile::encodeName(path(c.hardLinkTarget)).constData(),
                         QFile::encodeName(path(c.hardLink)).constData()),
                  0);
    }
    if (c.pipe) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path(c.pipe)).constData(), 0600), 0);
    }
    const Files before = listing();

    QStringList args{"sprites"};
    for (QString option : c.options)
        args << option.replace("WORK", mDir.path());
    QStringList environment{"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + path("config")};
    for (QString variable : c.environment)
        environment << variable.replace("WORK", mDir.path());
    int master = -1;
    int terminal = -1;
    std::function<void()> inChild;
    if (c.terminal) {
        // Open while the run lasts: a terminal whose other end is gone hangs up.
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(master, 0);
        ASSERT_TRUE(::grantpt(master) == 0 && ::unlockpt(master) == 0);
        terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        ASSERT_GE(terminal, 0);
        // A session of its own with the terminal as its controlling terminal and standard output.
        inChild = [terminal] {
            if (::setsid() < 0 || ::ioctl(terminal, TIOCSCTTY, 0) != 0 || ::dup2(terminal, STDOUT_FILENO) < 0)
                ::_exit(97);
        };
    }
    const auto r = testutils::runProgram(testutils::binPath("Mosaicry"), args, environment, mDir.path(), 60000, inChild);
    if (c.terminal) {
        ::close(terminal);
        ::close(master);
    }
    const QString expected = QString::fromLatin1(c.error).replace("WORK", mDir.path());
    if (expected.isEmpty()) {
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return;
    }
    EXPECT_EQ(r.exitCode, 10) << r.err.toStdString();
    // Standard output carrying an output sends the progress lines to standard error too.
    const QString err = QString::fromUtf8(r.err);
    EXPECT_TRUE(err.endsWith("Mosaicry:: error: " + expected + "\n")) << err.toStdString();
    EXPECT_EQ(err.count("error: "), 1) << err.toStdString();
    EXPECT_FALSE(err.contains("warning: ")) << "a refused run says only why: " << err.toStdString();
    EXPECT_TRUE(listing() == before) << "the refused run changed the folder";
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ConsoleOutputClashes,
    ::testing::Values(
        Clash{"dataAndSheet", {"--format", "json", "--data", "x.json", "--sheet", "x.json"},
              "--sheet and --data name the same file: x.json"},
        Clash{"dotSpelling", {"--format", "json", "--data", "x.json", "--sheet", "./x.json"},
              "--sheet and --data name the same file: ./x.json"},
        Clash{"dotDotThroughAMissingFolder", {"--format", "json", "--data", "x.json", "--sheet", "new/../x.json"},
              "--sheet and --data name the same file: new/../x.json"},
        Clash{"absoluteAndRelative", {"--format", "json", "--data", "x.json", "--sheet", "WORK/x.json"},
              "--sheet and --data name the same file: WORK/x.json"},
        Clash{"linkToTheOther", {"--format", "json", "--data", "x.json", "--sheet", "link.png"},
              "--sheet and --data name the same file: link.png", "link.png", "x.json"},
        Clash{"linkToAMissingName", {"--format", "json", "--data", "gone.json", "--sheet", "dangling.png"},
              "--sheet and --data name the same file: dangling.png", "dangling.png", "gone.json"},
        Clash{"hardLink", {"--format", "json", "--data", "x.json", "--sheet", "hard.png"},
              "--sheet and --data name the same file: hard.png", nullptr, nullptr, "hard.png", "x.json"},
        Clash{"sheetAndNormalMapSheet", {"--format", "json", "--data", "x.json", "--sheet", "s.png", "--normalmap-sheet", "./s.png"},
              "--sheet and --normalmap-sheet name the same file: s.png"},
        Clash{"twoDataFilesOfAFormat",
              {"--format", "cocos2d-x", "--data", "x.plist", "--sheet", "s.png", "--header-file", "a.hpp", "--source-file", "a.hpp"},
              "--header-file and --source-file name the same file: a.hpp"},
        Clash{"multipackNumbersThatMeet",
              {"--format", "json", "--multipack", "--max-size", "64", "--data", "d{n}.json", "--sheet", "x{n}.png",
               "--normalmap-sheet", "x{n1}.png"},
              "--normalmap-sheet and --sheet name the same file: x1.png"},
        Clash{"twoSheetsOfAMultipack",
              {"--format", "json", "--multipack", "--max-size", "64", "--data", "d{n}.json", "--sheet", "f{n}/../x.png"},
              "--sheet names the same file for two sheets: f0/../x.png"},
        Clash{"twoScalingVariants",
              {"--format", "json", "--variant", "1:a", "--variant", "0.5:a", "--data", "d{v}.json", "--sheet", "s{v}.png"},
              "--sheet names the same file for two scaling variants: sa.png"},
        Clash{"aPipeTwice", {"--format", "json", "--data", "p.fifo", "--sheet", "p.fifo"},
              "--sheet and --data name the same file: p.fifo", nullptr, nullptr, nullptr, nullptr, "p.fifo"},
        Clash{"standardOutputTwice", {"--format", "json", "--data", "/dev/stdout", "--sheet", "/dev/fd/1"},
              "--sheet and --data name the same file: /dev/fd/1"},
        // A terminal takes one output, by any of its names.
        Clash{.name = "standardOutputATerminalTwice",
              .options = {"--format", "json", "--data", "/dev/stdout", "--sheet", "/dev/stdout"},
              .error = "--sheet and --data name the same file: /dev/stdout",
              .terminal = true},
        Clash{.name = "aTerminalAsStandardOutputAndDescriptorOne",
              .options = {"--format", "json", "--data", "/dev/fd/1", "--sheet", "/dev/stdout"},
              .error = "--sheet and --data name the same file: /dev/stdout",
              .terminal = true},
        Clash{.name = "theControllingTerminalTwice",
              .options = {"--format", "json", "--data", "/dev/tty", "--sheet", "/dev/tty"},
              .error = "--sheet and --data name the same file: /dev/tty",
              .terminal = true},
        Clash{.name = "theControllingTerminalAsStandardOutput",
              .options = {"--format", "json", "--data", "/dev/tty", "--sheet", "/dev/stdout"},
              .error = "--sheet and --data name the same file: /dev/stdout",
              .terminal = true},
        // The journal is written under its name and deleted at the end of the publish: the data file
        // went with it. An earlier output under that name stays, also through the recovery of an
        // interrupted publish that every run starts with.
        Clash{"dataNamedLikeTheJournal", {"--format", "json", "--data", "a.png.mosaicry-journal", "--sheet", "a.png"},
              "--data and the publish's journal name the same file: a.png.mosaicry-journal"},
        Clash{"sheetNamedLikeTheJournalOfTheDataFile",
              {"--format", "json", "--data", "a.png", "--sheet", "/dev/null", "--normalmap-sheet", "a.png.mosaicry-journal",
               "--pack-normalmaps"},
              "--normalmap-sheet and the publish's journal name the same file: a.png.mosaicry-journal"},
        Clash{"aMultipacksDataNamedLikeItsJournal",
              {"--format", "libgdx", "--multipack", "--max-size", "64", "--data", "a.png.mosaicry-journal", "--sheet",
               "a{n}.png"},
              "--data and the publish's journal name the same file: a.png.mosaicry-journal"},
        // A file that no output names but that lies where the journal goes is no journal of an
        // interrupted publish: it is neither emptied nor deleted.
        Clash{"aFileWhereTheJournalGoes", {"--format", "json", "--data", "x.json", "--sheet", "a.png"},
              "Cannot keep the publish's journal in WORK/a.png.mosaicry-journal: another file has that name"},
        Clash{"aScalingVariantsDataNamedLikeTheJournal",
              {"--format", "json", "--variant", "1:", "--variant", "0.5:h", "--data", "a{v}.png.mosaicry-journal", "--sheet",
               "a{v}.png"},
              "--data and the publish's journal name the same file: a.png.mosaicry-journal"},
        // An output named like an earlier version's backup of another output is no backup: it was
        // deleted as a stale one before the publish (which fails here), or put in place of the sheet.
        Clash{.name = "dataNamedLikeABackupOfTheSheet",
              .options = {"--format", "json", "--data", "b.png.mosaicry-previous", "--sheet", "b.png"},
              .error = "Failed to write b.png: Is a folder",
              .folder = "b.png"},
        // The log file's lines would go into the data file.
        Clash{.name = "theLogFileAndAnOutput",
              .options = {"--format", "json", "--data", "/dev/stdout", "--sheet", "s.png"},
              .error = "--data and QRV_LOG_FILE name the same file: /dev/stdout",
              .environment = {"QRV_LOG_FILE=/dev/stdout"}},
        Clash{.name = "theLogFileAndAnOutputOnATerminal",
              .options = {"--format", "json", "--data", "/dev/stdout", "--sheet", "s.png"},
              .error = "--data and QRV_LOG_FILE name the same file: /dev/stdout",
              .environment = {"QRV_LOG_FILE=/dev/tty"},
              .terminal = true},
        Clash{.name = "theLogFileAndAnOutputFile",
              .options = {"--format", "json", "--data", "x.json", "--sheet", "WORK/log.txt"},
              .error = "--sheet and QRV_LOG_FILE name the same file: WORK/log.txt",
              .environment = {"QRV_LOG_FILE=WORK/log.txt"}},
        // A multipack's sheets named without {n} after a device are refused as names in /dev; the
        // device is no sheet the run stopped writing.
        Clash{"multipackSheetsNamedAfterStandardOutput",
              {"--format", "json", "--multipack", "--max-size", "64", "--data", "d{n}.json", "--sheet", "/dev/stdout"},
              "Failed to write /dev/stdout-0: /dev cannot be written"},
        // /dev/null, /dev/zero and /dev/full keep nothing: they take any number of outputs.
        Clash{"devNullTwice", {"--format", "json", "--data", "/dev/null", "--sheet", "/dev/null"}, ""},
        Clash{"devNullForEveryOutput",
              {"--format", "json", "--data", "/dev/null", "--sheet", "/dev/null", "--normalmap-sheet", "/dev/null"}, ""}),
    [](const ::testing::TestParamInfo<Clash> &info) { return std::string(info.param.name); });

} // namespace
