// Two outputs of one console run that lead to one file: the run is refused before anything is
// written, naming both options and the file, and every earlier output stays byte for byte.
// Before, the later write silently replaced the earlier one and the run exited 0.

#include "common/TestUtils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <ostream>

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
    for (const char *earlier : {"x.json", "s.png", "a.hpp", "sa.png", "x.png", "x1.png"})
        testutils::writeFile(path(earlier), QByteArray("earlier ") + earlier);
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
    const auto r = testutils::runProgram(testutils::binPath("Mosaicry"), args,
                                         {"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + path("config")}, mDir.path(),
                                         60000);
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
        // Character devices take any number of outputs, as the README says.
        Clash{"devNullTwice", {"--format", "json", "--data", "/dev/null", "--sheet", "/dev/null"}, ""},
        Clash{"devNullForEveryOutput",
              {"--format", "json", "--data", "/dev/null", "--sheet", "/dev/null", "--normalmap-sheet", "/dev/null"}, ""}),
    [](const ::testing::TestParamInfo<Clash> &info) { return std::string(info.param.name); });

} // namespace
