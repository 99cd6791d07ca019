// The console program end to end: project files and options in, sheets, data files, console
// lines and exit codes out. Each case runs the real program in a fresh folder with its own
// settings store.

#include "app/CommandLineSequencer.h"
#include "common/TestUtils.h"
#include "qrv_tools/core/XmlNestingCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testutils::ProcessResult;

class ConsoleRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        QDir(mDir.path()).mkpath("sprites");
        const struct
        {
            const char *name;
            QRgb colour;
            QSize size;
        } sprites[] = {{"hero_1.png", 0xffff0000, {20, 30}},
                       {"hero_2.png", 0xff00ff00, {24, 30}},
                       {"coin.png", 0xff0000ff, {12, 12}},
                       {"coin_copy.png", 0xff0000ff, {12, 12}}};
        for (const auto &s : sprites) {
            QImage image(s.size, QImage::Format_ARGB32);
            image.fill(s.colour);
            ASSERT_TRUE(image.save(path(QString("sprites/") + s.name)));
        }
    }

    QString path(const QString &relative) const { return mDir.filePath(relative); }

    ProcessResult run(const QStringList &args, const QStringList &environment = {})
    {
        return testutils::runProgram(testutils::binPath("Mosaicry"), args,
                                     QStringList{"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + path("config")}
                                         + environment,
                                     mDir.path());
    }

    // Saves a project through the program itself, from options alone.
    void saveProject(const QString &name, const QString &outName)
    {
        const auto r = run({"sprites", "--format", "json", "--data", "out/" + outName + ".json", "--sheet",
                            "out/" + outName + ".png", "--save", name});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        ASSERT_TRUE(QFile::exists(path(name)));
    }

    QJsonObject readJson(const QString &file)
    {
        return QJsonDocument::fromJson(testutils::readFile(path(file))).object();
    }

    QTemporaryDir mDir;
};

TEST_F(ConsoleRun, projectFileIsPackedAndPublished)
{
    saveProject("good.mws", "good");
    const auto r = run({"good.mws"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("Processing good.mws...\n")) << r.out.toStdString();
    const QJsonObject data = readJson("out/good.json");
    const QJsonObject frames = data.value("frames").toObject();
    EXPECT_TRUE(frames.contains("hero_1.png"));
    EXPECT_TRUE(frames.contains("coin_copy.png"));
    EXPECT_FALSE(QImage(path("out/good.png")).isNull());
    EXPECT_TRUE(testutils::readFile(path("out/good.json")).contains("$Mosaicry:SmartUpdate:"));
}

TEST_F(ConsoleRun, brokenProjectIsReportedAndTheNextStillPacked)
{
    saveProject("good.mws", "good");
    testutils::writeFile(path("broken.mws"), "<?xml version=\"1.0\"?><data version=\"1.0\"><struct");
    const auto r = run({"broken.mws", "good.mws"});
    EXPECT_EQ(r.exitCode, 10);
    const QList<QByteArray> errors = r.err.trimmed().split('\n');
    ASSERT_EQ(errors.size(), 1) << r.err.toStdString();
    EXPECT_TRUE(errors.first().startsWith("Mosaicry:: error: ")) << r.err.toStdString();
    EXPECT_TRUE(errors.first().contains("broken.mws"));
    EXPECT_TRUE(r.out.contains("Processing good.mws..."));
    EXPECT_TRUE(QFile::exists(path("out/good.json")));
}

// Two megabytes of nested arrays took the parser minutes; the run now refuses them at once.
TEST_F(ConsoleRun, deeplyNestedProjectIsRefusedNamingItsLineAndWritesNothing)
{
    saveProject("deep.mws", "deep");
    QDir(path("out")).removeRecursively();
    const QByteArray saved = testutils::readFile(path("deep.mws"));
    const qsizetype end = saved.lastIndexOf("</struct>");
    ASSERT_GT(end, 0);
    const QByteArray head = saved.left(end) + "<key>extra</key>\n";
    QByteArray project = head;
    const int levels = 130000;
    for (int i = 0; i < levels; ++i)
        project += "<array>\n";
    for (int i = 0; i < levels; ++i)
        project += "</array>\n";
    project += saved.mid(end);
    ASSERT_GT(project.size(), 2000000);
    testutils::writeFile(path("deep.mws"), project);

    const auto r = run({"deep.mws"});
    EXPECT_EQ(r.exitCode, 10) << r.err.toStdString();
    // data and struct are open where the arrays begin, one a line.
    const int line = int(head.count('\n')) + 1 + XmlNestingCheck::maxDepth - 2;
    EXPECT_TRUE(r.err.startsWith("Mosaicry:: error: ")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("deep.mws:%1: The XML elements are nested more than 256 levels deep.")
                                   .arg(line)
                                   .toUtf8()))
        << r.err.toStdString();
    EXPECT_FALSE(QDir(path("out")).exists());
    EXPECT_EQ(testutils::readFile(path("deep.mws")), project);
}

TEST_F(ConsoleRun, missingProjectFileEndsWithExitCodeTen)
{
    const auto r = run({"nowhere.mws"});
    EXPECT_EQ(r.exitCode, 10);
    EXPECT_TRUE(r.err.startsWith("Mosaicry:: error: ")) << r.err.toStdString();
}

TEST_F(ConsoleRun, optionsAloneWriteNumberedSheetsAndSecondRunSkips)
{
    const QStringList args = {"sprites", "--format", "json", "--data", "out/atlas-{n}.json", "--sheet",
                              "out/atlas-{n}.png", "--multipack", "--max-size", "2048", "--size-constraints",
                              "POT", "--algorithm", "MaxRects", "--trim-mode", "Trim", "--shape-padding", "2",
                              "--extrude", "1"};
    const auto first = run(args);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(QFile::exists(path("out/atlas-0.json")));
    const QImage sheet(path("out/atlas-0.png"));
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(sheet.width() & (sheet.width() - 1), 0) << "POT width";

    const auto second = run(args);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.out.contains("nothing to do")) << second.out.toStdString();
}

// A named pipe as the data file is written into on every run, the first one included: it holds
// no marker to compare, and reading one back would wait for a writer.
TEST_F(ConsoleRun, aNamedPipeAsTheDataFileIsWrittenInto)
{
    ASSERT_TRUE(QDir(mDir.path()).mkpath("out"));
    const QString pipe = path("out/a.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (int round = 0; round < 2; ++round) {
        QByteArray received;
        std::thread reader([&] {
            QFile fifo(pipe);
            if (fifo.open(QIODevice::ReadOnly))
                received = fifo.readAll();
        });
        const auto r = testutils::runProgram(
            testutils::binPath("Mosaicry"),
            {"sprites", "--format", "json", "--data", "out/a.json", "--sheet", "out/a.png"},
            {"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + path("config")}, mDir.path(), 60000);
        // A run that never wrote leaves the reader waiting: a writer that opens and closes ends it
        // (without a reader left, the open fails at once).
        if (const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK); writer >= 0)
            ::close(writer);
        reader.join();
        ASSERT_EQ(r.exitCode, 0) << "round " << round << ": " << r.err.toStdString();
        const QJsonObject frames = QJsonDocument::fromJson(received).object().value("frames").toObject();
        EXPECT_TRUE(frames.contains("hero_1.png")) << "round " << round << ": " << received.toStdString();
        struct stat st;
        ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "round " << round;
    }
}

// A build script that names a pipe but starts no reader gets an error, not a run that never
// ends; the previous sheet stays and nothing is left beside the pipe.
TEST_F(ConsoleRun, aNamedPipeThatNoProgramReadsEndsTheRunWithAnError)
{
    ASSERT_TRUE(QDir(mDir.path()).mkpath("out"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("out/a.json")).constData(), 0600), 0);
    testutils::writeFile(path("out/a.png"), "previous sheet");
    const auto r = testutils::runProgram(
        testutils::binPath("Mosaicry"), {"sprites", "--format", "json", "--data", "out/a.json", "--sheet", "out/a.png"},
        {"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + path("config")}, mDir.path(), 60000);
    EXPECT_EQ(r.exitCode, 10) << r.err.toStdString();
    EXPECT_EQ(r.err, "Mosaicry:: error: Failed to write out/a.json: No program opened the pipe for reading\n");
    EXPECT_TRUE(r.out.contains("Waiting for a program to read out/a.json\n")) << r.out.toStdString();
    EXPECT_EQ(testutils::readFile(path("out/a.png")), "previous sheet");
    EXPECT_EQ(QDir(path("out"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  .join(' ')
                  .toStdString(),
              "a.json a.png");
}

// Names that appear in a folder while it is watched, also those gone again by the end; nothing
// is written there. Without a watch (the system's limit reached) only what stays is seen.
class FolderWatch
{
public:
    explicit FolderWatch(const QString &folder)
        : mFolder(folder)
        , mBefore(listing())
        , mFd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (mFd >= 0)
            ::inotify_add_watch(mFd, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO);
    }
    ~FolderWatch()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    QStringList created() const
    {
        QStringList names;
        for (const QString &name : listing())
            if (!mBefore.contains(name))
                names << name;
        alignas(inotify_event) char buffer[16384];
        ssize_t n;
        while (mFd >= 0 && (n = ::read(mFd, buffer, sizeof buffer)) > 0) {
            for (char *p = buffer; p < buffer + n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(p);
                if (event->len > 0)
                    names << QFile::decodeName(event->name);
                p += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    QStringList listing() const
    {
        return QDir(mFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QString mFolder;
    QStringList mBefore;
    int mFd;
};

// /dev/null as the sheet: nothing is made beside it (as root a journal would land in /dev, and
// anyone else could not publish at all), and every publish writes into it again.
TEST_F(ConsoleRun, devNullAsAnOutputIsWrittenOnEveryPublishWithNothingBesideIt)
{
    const FolderWatch dev(QStringLiteral("/dev"));
    const auto both = run({"sprites", "--format", "json", "--data", "/dev/null", "--sheet", "/dev/null"});
    EXPECT_EQ(both.exitCode, 0) << both.err.toStdString();
    for (int round = 0; round < 2; ++round) {
        const auto r = run({"sprites", "--format", "json", "--data", "out/n.json", "--sheet", "/dev/null"});
        EXPECT_EQ(r.exitCode, 0) << "round " << round << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.contains("Writing sprite sheet to /dev/null\n"))
            << "round " << round << ": " << r.out.toStdString();
    }
    EXPECT_TRUE(QFileInfo(path("out/n.json")).isFile());
    const QStringList created = dev.created().filter("mosaicry", Qt::CaseInsensitive);
    EXPECT_TRUE(created.isEmpty()) << created.join(' ').toStdString();
}

// A relative sheet name lies beside the data file, also when that is a named pipe: only a device
// folder is no place to write. Nothing is made in /dev.
TEST_F(ConsoleRun, aRelativeSheetBesideAPipeAsTheDataFileGoesBesideIt)
{
    const FolderWatch dev(QStringLiteral("/dev"));
    ASSERT_TRUE(QDir(mDir.path()).mkpath("ff"));
    const QString pipe = path("ff/a.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QByteArray received;
    std::thread reader([&] {
        QFile fifo(pipe);
        if (fifo.open(QIODevice::ReadOnly))
            received = fifo.readAll();
    });
    const auto r = testutils::runProgram(testutils::binPath("Mosaicry"),
                                         {"sprites", "--format", "json", "--data", "ff/a.json", "--sheet", "b.png"},
                                         {"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + path("config")}, mDir.path(),
                                         60000);
    if (const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK); writer >= 0)
        ::close(writer);
    reader.join();
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(QImage(path("ff/b.png")).isNull());
    EXPECT_FALSE(QFileInfo::exists(path("b.png")));
    const QJsonObject data = QJsonDocument::fromJson(received).object();
    EXPECT_TRUE(data.value("frames").toObject().contains("hero_1.png")) << received.toStdString();
    EXPECT_EQ(data.value("meta").toObject().value("image").toString(), QStringLiteral("b.png"));
    const QStringList created = dev.created();
    EXPECT_TRUE(created.filter("b.png").isEmpty() && created.filter("mosaicry", Qt::CaseInsensitive).isEmpty())
        << created.join(' ').toStdString();
}

// Standard output as an output, a pipe here as in "| jq .": the data file (or the sheet) is all
// that goes there, on every run; the console's lines go to standard error.
TEST_F(ConsoleRun, standardOutputCarriesAnOutputAndNothingElse)
{
    const QString python = testutils::python();
    for (const char *name : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(std::string(name) + " round " + std::to_string(round));
            const auto r = run({"sprites", "--format", "json", "--data", name, "--sheet", "out/s.png"});
            ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
            QJsonParseError error;
            const QJsonObject data = QJsonDocument::fromJson(r.out, &error).object();
            EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
            EXPECT_TRUE(data.value("frames").toObject().contains("coin_copy.png")) << r.out.toStdString();
            EXPECT_TRUE(r.err.contains("Writing sprite sheet to out/s.png\n")) << r.err.toStdString();
            EXPECT_FALSE(r.err.contains("error")) << r.err.toStdString();
            EXPECT_FALSE(QImage(path("out/s.png")).isNull());
            if (!python.isEmpty()) {
                QProcess reader;
                reader.start(python, {"-c", "import json,sys; print(len(json.load(sys.stdin)['frames']))"});
                ASSERT_TRUE(reader.waitForStarted());
                reader.write(r.out);
                reader.closeWriteChannel();
                ASSERT_TRUE(reader.waitForFinished());
                EXPECT_EQ(reader.readAllStandardOutput().trimmed(), "4") << reader.readAllStandardError().toStdString();
            }
        }
    }
    // A project file that names standard output: its "Processing" line goes to standard error too.
    ASSERT_EQ(run({"sprites", "--format", "json", "--data", "/dev/stdout", "--sheet", "out/p.png", "--save", "p.mws"})
                  .exitCode,
              0);
    const auto project = run({"p.mws"});
    ASSERT_EQ(project.exitCode, 0) << project.err.toStdString();
    EXPECT_TRUE(QJsonDocument::fromJson(project.out).object().value("frames").toObject().contains("hero_1.png"))
        << project.out.toStdString();
    EXPECT_TRUE(project.err.startsWith("Processing p.mws...\n")) << project.err.toStdString();

    const auto sheet = run({"sprites", "--format", "json", "--data", "out/d.json", "--sheet", "/dev/stdout"});
    ASSERT_EQ(sheet.exitCode, 0) << sheet.err.toStdString();
    const QImage image = QImage::fromData(sheet.out, "PNG");
    ASSERT_FALSE(image.isNull()) << sheet.out.left(200).toStdString();
    const QJsonObject size = readJson("out/d.json").value("meta").toObject().value("size").toObject();
    EXPECT_EQ(image.size(), QSize(size.value("w").toInt(), size.value("h").toInt()));
}

// Standard error as an output ("--sheet /dev/stderr 2> sheet.png") gets the output's bytes and
// nothing else: the console's lines go to standard output when that is free. When both carry
// outputs (or share one pipe, as "2>&1" makes them), progress and warnings go nowhere and only
// a failed run's errors still reach standard error. Before, the progress lines went in front of
// the PNG.
TEST_F(ConsoleRun, standardErrorCarriesAnOutputAndNothingElse)
{
    const auto isWholePng = [](const QByteArray &bytes) {
        return bytes.startsWith("\x89PNG\r\n\x1a\n") && bytes.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8))
               && !QImage::fromData(bytes, "PNG").isNull();
    };
    const auto isWholeJson = [](const QByteArray &bytes) {
        QJsonParseError error;
        const QJsonObject data = QJsonDocument::fromJson(bytes, &error).object();
        return error.error == QJsonParseError::NoError && data.value("frames").toObject().contains("hero_1.png");
    };
    const QStringList tooSmall{"--max-size", "8"};

    const auto both = run({"sprites", "--format", "json", "--data", "/dev/stdout", "--sheet", "/dev/stderr"});
    ASSERT_EQ(both.exitCode, 0);
    EXPECT_TRUE(isWholeJson(both.out)) << both.out.toStdString();
    EXPECT_TRUE(isWholePng(both.err)) << both.err.left(200).toStdString();

    const auto sheet = run({"sprites", "--format", "json", "--data", "d.json", "--sheet", "/dev/stderr"});
    ASSERT_EQ(sheet.exitCode, 0) << sheet.out.toStdString();
    EXPECT_TRUE(isWholePng(sheet.err)) << sheet.err.left(200).toStdString();
    EXPECT_TRUE(sheet.out.contains("Writing sprite sheet to /dev/stderr\n")) << sheet.out.toStdString();

    const auto failed = run(QStringList{"sprites", "--format", "json", "--data", "d.json", "--sheet", "/dev/stderr"} + tooSmall);
    EXPECT_EQ(failed.exitCode, 10);
    EXPECT_TRUE(failed.err.isEmpty()) << failed.err.toStdString();
    EXPECT_TRUE(failed.out.contains("Mosaicry:: error: 3 sprites cannot be packed on sprite sheet\n"))
        << failed.out.toStdString();

    const auto bothFailed =
        run(QStringList{"sprites", "--format", "json", "--data", "/dev/stdout", "--sheet", "/dev/stderr"} + tooSmall);
    EXPECT_EQ(bothFailed.exitCode, 10);
    EXPECT_TRUE(bothFailed.out.isEmpty()) << bothFailed.out.toStdString();
    EXPECT_TRUE(bothFailed.err.endsWith("Mosaicry:: error: 3 sprites cannot be packed on sprite sheet\n"))
        << bothFailed.err.toStdString();
    EXPECT_FALSE(bothFailed.err.contains("Resulting")) << bothFailed.err.toStdString();

    // "2>&1": one pipe carries the data file, so the progress has no place left.
    const auto merged = testutils::runProgram(
        testutils::binPath("Mosaicry"), {"sprites", "--format", "json", "--data", "/dev/stdout", "--sheet", "s.png"},
        {"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + path("config")}, mDir.path(), 60000,
        [] { ::dup2(STDOUT_FILENO, STDERR_FILENO); });
    ASSERT_EQ(merged.exitCode, 0);
    EXPECT_TRUE(isWholeJson(merged.out)) << merged.out.toStdString();
    EXPECT_FALSE(QImage(path("s.png")).isNull());
}

// A log file that cannot be written is told once, as a warning, and the run goes on; a named pipe
// without a reader is not waited for. Before, the run gave no log and no word.
TEST_F(ConsoleRun, aLogFileThatCannotBeWrittenIsToldOnce)
{
    ASSERT_TRUE(QDir(mDir.path()).mkpath("folder"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("unread.fifo")).constData(), 0600), 0);
    const struct
    {
        const char *log;
        const char *reason;
    } cases[] = {{"missing/run.log", "No such file or directory"},
                 {"folder", "Is a folder"},
                 {"/dev/full", "No space left on device"},
                 {"unread.fifo", "No program opened the pipe for reading"}};
    for (const auto &c : cases) {
        for (const QStringList &args : {QStringList{"sprites", "--format", "json", "--data", "out/a.json"},
                                        QStringList{"--version"}, QStringList{"sprites", "--no-such-option"}}) {
            SCOPED_TRACE(std::string(c.log) + " " + args.join(' ').toStdString());
            const auto r = run(args, {QStringLiteral("QRV_LOG_FILE=") + c.log});
            EXPECT_EQ(r.exitCode, args.contains("--no-such-option") ? 10 : 0) << r.err.toStdString();
            const QByteArray warning =
                QByteArray("Mosaicry:: warning: Cannot write the log file ") + c.log + ": " + c.reason + "\n";
            EXPECT_TRUE(r.err.startsWith(warning)) << r.err.toStdString();
            EXPECT_EQ(r.err.count("log file"), 1) << r.err.toStdString();
        }
    }
}

// Standard output a file the shell opened for appending: the data goes into it after what it
// held, on every run (what the file holds is no published data file to compare with), and the
// file is not replaced. The sheet named beside /dev/fd/1 lands in the working folder, not in
// /dev/fd. Nothing is made in /dev.
TEST_F(ConsoleRun, standardOutputAFileIsWrittenIntoAndTheSheetStaysOutOfTheDevices)
{
    const FolderWatch dev(QStringLiteral("/dev"));
    testutils::writeFile(path("shell.txt"), "earlier output\n");
    QByteArray expected = "earlier output\n";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", mDir.path());
        env.insert("XDG_CONFIG_HOME", path("config"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(mDir.path());
        p.setStandardOutputFile(path("shell.txt"), QIODevice::Append);
        p.start(testutils::binPath("Mosaicry"),
                {"sprites", "--format", "json", "--data", "/dev/fd/1", "--sheet", "fd.png"});
        ASSERT_TRUE(p.waitForStarted());
        ASSERT_TRUE(p.waitForFinished(60000));
        const QByteArray err = p.readAllStandardError();
        ASSERT_EQ(p.exitCode(), 0) << err.toStdString();
        const QByteArray shell = testutils::readFile(path("shell.txt"));
        ASSERT_TRUE(shell.startsWith(expected)) << shell.toStdString();
        const QJsonObject data = QJsonDocument::fromJson(shell.mid(expected.size())).object();
        EXPECT_TRUE(data.value("frames").toObject().contains("hero_2.png")) << shell.toStdString();
        EXPECT_EQ(data.value("meta").toObject().value("image").toString(), QStringLiteral("fd.png"));
        expected = shell;
        EXPECT_FALSE(QImage(path("fd.png")).isNull());
        EXPECT_TRUE(err.contains("Writing sprite sheet to fd.png\n")) << err.toStdString();
    }
    const QStringList created = dev.created();
    EXPECT_TRUE(created.filter("fd.png").isEmpty() && created.filter("mosaicry", Qt::CaseInsensitive).isEmpty())
        << created.join(' ').toStdString();
}

// The default normal-map sheet lies beside the sheet, also when that is a named pipe; a sheet in a
// device folder sends it to the working folder, with the texture format's extension.
TEST_F(ConsoleRun, theDefaultNormalMapSheetLiesBesideTheSheetButNeverAmongTheDevices)
{
    const auto devNull = run({"sprites", "--format", "json", "--data", "n.json", "--sheet", "/dev/null", "--pack-normalmaps"});
    ASSERT_EQ(devNull.exitCode, 0) << devNull.err.toStdString();
    EXPECT_FALSE(QImage(path("null_n.png"), "PNG").isNull());
    EXPECT_FALSE(QFileInfo::exists(path("null_n")));

    ASSERT_TRUE(QDir(mDir.path()).mkpath("o"));
    const QString pipe = path("o/a.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QByteArray received;
    std::thread reader([&] {
        QFile fifo(pipe);
        if (fifo.open(QIODevice::ReadOnly))
            received = fifo.readAll();
    });
    const auto r = testutils::runProgram(
        testutils::binPath("Mosaicry"),
        {"sprites", "--format", "json", "--data", "d/a.json", "--sheet", "o/a.png", "--pack-normalmaps"},
        {"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + path("config")}, mDir.path(), 60000);
    if (const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK); writer >= 0)
        ::close(writer);
    reader.join();
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(QImage::fromData(received, "PNG").isNull());
    EXPECT_FALSE(QImage(path("o/a_n.png"), "PNG").isNull());
    EXPECT_EQ(QDir(path("d")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.json"});
    EXPECT_FALSE(QFileInfo::exists(path("a_n.png")));
}

// A path that is not there is named as missing, whatever it was meant to be: a folder of
// sprites, an image or anything else; a project file says it cannot be opened. Nothing is written.
TEST_F(ConsoleRun, aMissingInputIsNamedAsMissing)
{
    for (const QString input : {"no_such_folder", "gone.png", "gone.xyz"}) {
        const auto r = run({input, "--data", "o/a.json", "--sheet", "o/a.png"});
        EXPECT_EQ(r.exitCode, 10) << input.toStdString();
        EXPECT_EQ(r.err, "Mosaicry:: error: " + path(input).toUtf8() + ": No such file or folder\n")
            << input.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path("o"))) << input.toStdString();
    }
    const auto project = run({"gone.mws", "--data", "o/a.json"});
    EXPECT_EQ(project.exitCode, 10);
    EXPECT_TRUE(project.err.contains("gone.mws")) << project.err.toStdString();
    EXPECT_FALSE(project.err.contains("Unknown file type")) << project.err.toStdString();
}

// A detected normal map goes to the texture it is named after, its name split where its words
// are: "door_open_n" after "door_open", not "door"; "wall_normal" after "wall", not "wall_n", and
// the same in capitals. The normal-map sheet holds each map where that texture lies on the sprite
// sheet, and nothing where the others lie. A map that two textures fit as well, by name or by
// folder, is named in a warning.
TEST_F(ConsoleRun, aNormalMapGoesToTheTextureItIsNamedAfter)
{
    const struct
    {
        const char *name;
        QStringList textures;
        QStringList maps;
        QStringList paired;
        const char *warning = "";
    } sets[] = {
        {"doors", {"door", "door_open", "chest", "chest_open"}, {"door_open_n", "chest_open_n"}, {"door_open", "chest_open"}},
        {"hero", {"hero", "hero_nose"}, {"hero_nose_n"}, {"hero_nose"}},
        {"n", {"n", "nose"}, {"nose_n"}, {"nose"}},
        {"wall", {"wall", "wall_n"}, {"wall_normal"}, {"wall"}},
        {"tile", {"tile", "tile_n"}, {"tile_nrm"}, {"tile"}},
        {"rock", {"rock", "rockN"}, {"rockNormal"}, {"rock"}},
        {"tie", {"wall", "wall_"}, {"wall_normal"}, {"wall_"},
         "Mosaicry:: warning: normal map fits several textures: wall_normal.png, paired with wall_.png\n"},
        {"capitals", {"WALL", "WALL_N"}, {"WALL_NORMAL"}, {"WALL"}},
        {"capitalsWithoutBoundary", {"ROCK", "ROCKN"}, {"ROCKNORMAL"}, {"ROCKN"},
         "Mosaicry:: warning: normal map fits several textures: ROCKNORMAL.png, paired with ROCKN.png\n"},
        {"capitalsAfterASmallLetter", {"rock", "rockN"}, {"rockNN"}, {"rockN"},
         "Mosaicry:: warning: normal map fits several textures: rockNN.png, paired with rockN.png\n"},
        {"capitalsAlone", {"BOX", "BOXN"}, {"BOXNN"}, {"BOXN"},
         "Mosaicry:: warning: normal map fits several textures: BOXNN.png, paired with BOXN.png\n"},
        {"folders", {"a/hero", "b/hero"}, {"hero_n"}, {"a/hero"},
         "Mosaicry:: warning: normal map fits several textures: hero_n.png, paired with a/hero.png\n"},
    };
    for (const auto &set : sets) {
        SCOPED_TRACE(set.name);
        const QString folder = QStringLiteral("maps_%1").arg(set.name);
        ASSERT_TRUE(QDir(mDir.path()).mkpath(folder));
        int shade = 0;
        for (const QString &texture : set.textures) {
            QImage image(8, 8, QImage::Format_ARGB32);
            image.fill(qRgb(200, 40 * ++shade, 10));
            ASSERT_TRUE(QDir(mDir.path()).mkpath(QFileInfo(folder + '/' + texture).path()));
            ASSERT_TRUE(image.save(path(folder + '/' + texture + ".png")));
        }
        for (const QString &map : set.maps) {
            QImage image(8, 8, QImage::Format_ARGB32);
            image.fill(0xff8080ffu); // the flat normal
            ASSERT_TRUE(image.save(path(folder + '/' + map + ".png")));
        }
        const QString out = QStringLiteral("out/%1").arg(set.name);
        const auto r = run({folder, "--format", "json", "--data", out + ".json", "--sheet", out + ".png",
                            "--pack-normalmaps", "--normalmap-sheet", out + "_normals.png"});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.err, QByteArray(set.warning));
        const QImage normals(path(out + "_normals.png"));
        ASSERT_FALSE(normals.isNull());
        const QJsonObject frames = readJson(out + ".json").value("frames").toObject();
        EXPECT_EQ(frames.size(), set.textures.size()) << QJsonDocument(frames).toJson().toStdString();
        for (const QString &texture : set.textures) {
            const QJsonObject frame = frames.value(texture + ".png").toObject().value("frame").toObject();
            const QRgb centre = normals.pixel(frame.value("x").toInt() + 4, frame.value("y").toInt() + 4);
            EXPECT_EQ(centre == 0xff8080ffu, set.paired.contains(texture))
                << texture.toStdString() << ": " << std::hex << centre;
        }
    }
}

TEST_F(ConsoleRun, aSpriteWhoseFileNameHoldsALineBreakIsPackedFromItsFolder)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(0xff808080);
    ASSERT_TRUE(image.save(path("sprites/two\nlines.png"), "PNG"));
    const auto r = run({"sprites", "--format", "json", "--data", "out/lines.json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject frames = readJson("out/lines.json").value("frames").toObject();
    EXPECT_TRUE(frames.contains("two\nlines.png")) << QJsonDocument(frames).toJson().toStdString();
    EXPECT_EQ(frames.size(), 5);
}

TEST_F(ConsoleRun, refusedOptionWritesNothing)
{
    const auto r = run({"sprites", "--data", "out/x.plist", "--shape-padding", "9000"});
    EXPECT_EQ(r.exitCode, 10);
    EXPECT_EQ(r.err, "Mosaicry:: error: Illegal value for --shape-padding: 9000, integer number less or equal "
                     "than 8192 required\n");
    EXPECT_FALSE(QDir(path("out")).exists());
}

TEST_F(ConsoleRun, quietAndVerboseFilterProgress)
{
    const QStringList base = {"sprites", "--format", "json", "--data", "out/v.json", "--force-publish"};
    const auto normal = run(base);
    const auto verbose = run(base + QStringList{"--verbose"});
    const auto quiet = run(base + QStringList{"--quiet"});
    ASSERT_EQ(normal.exitCode, 0);
    EXPECT_TRUE(normal.out.contains("Writing"));
    EXPECT_GT(verbose.out.count('\n'), normal.out.count('\n'));
    EXPECT_TRUE(quiet.out.isEmpty()) << quiet.out.toStdString();
}

TEST_F(ConsoleRun, tracingOpensEveryLogLevel)
{
    // Qt's own debug messages reach the log as DEBG lines, which only tracing lets through.
    const QStringList base = {"sprites", "--format", "json", "--data", "out/t.json", "--force-publish"};
    const QStringList qtDebug = {"QT_LOGGING_RULES=qt.*.debug=true"};
    const auto plain = run(base, qtDebug);
    const auto traced = run(base + QStringList{"--tracing"}, qtDebug);
    EXPECT_EQ(traced.exitCode, 0);
    EXPECT_FALSE(plain.err.contains("DEBG |")) << plain.err.toStdString();
    EXPECT_TRUE(traced.err.contains("DEBG |")) << traced.err.left(2000).toStdString();
}

TEST_F(ConsoleRun, flushSettingsForgetsStatisticsIdentityOnly)
{
    // Start-up opens the default store before the application names are set.
    const QString store = path("config/Unknown Organization.conf");
    QDir().mkpath(QFileInfo(store).path());
    {
        QSettings s(store, QSettings::IniFormat);
        s.setValue("sendStatisticsEnabled", true);
        s.setValue("other", 1);
    }
    run({"--version", "--flushsettings"});
    EXPECT_TRUE(QSettings(store, QSettings::IniFormat).contains("sendStatisticsEnabled"));
    {
        QSettings s(store, QSettings::IniFormat);
        s.setValue("statisticsUUID", "abc");
    }
    run({"--version", "--flushsettings"});
    QSettings after(store, QSettings::IniFormat);
    EXPECT_FALSE(after.contains("statisticsUUID"));
    EXPECT_FALSE(after.contains("sendStatisticsEnabled"));
    EXPECT_TRUE(after.contains("other"));
}

struct CollectCase
{
    const char *name;
    QStringList arguments;
    QStringList projects;
    QStringList remaining;
};
void PrintTo(const CollectCase &c, std::ostream *os) { *os << c.name; }

class ProjectFileCollection : public ::testing::TestWithParam<CollectCase> {};

TEST_P(ProjectFileCollection, takesProjectFilesOutInOrder)
{
    QStringList args = GetParam().arguments;
    EXPECT_EQ(CommandLineSequencer::collectProjectFiles(args), GetParam().projects);
    EXPECT_EQ(args, GetParam().remaining);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectFileCollection,
    ::testing::Values(CollectCase{"upperCaseExtension", {"prog", "a.MWS", "x"}, {"a.MWS"}, {"prog", "x"}},
                      CollectCase{"saveTargetStays", {"prog", "--save", "b.mws", "a.mws"}, {"a.mws"},
                                  {"prog", "--save", "b.mws"}},
                      CollectCase{"orderKept", {"prog", "b.mws", "a.mws"}, {"b.mws", "a.mws"}, {"prog"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ConsoleRun, folderLinksBackUpAreSkippedAndOthersPacked)
{
    // The user's layout: links to the folder itself and to its parent, and one to a folder
    // beside it.
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(0xffff0000);
    ASSERT_TRUE(QDir(mDir.path()).mkpath("linked") && QDir(mDir.path()).mkpath("more"));
    ASSERT_TRUE(image.save(path("linked/a.png")));
    image.fill(0xff00ff00);
    ASSERT_TRUE(image.save(path("more/b.png")));
    ASSERT_TRUE(QFile::link(".", path("linked/loop")));
    ASSERT_TRUE(QFile::link("..", path("linked/up")));
    ASSERT_TRUE(QFile::link("../more", path("linked/other")));

    const auto r = testutils::runProgram(
        testutils::binPath("Mosaicry"),
        {"linked", "--format", "json", "--data", "out/linked.json", "--sheet", "out/linked.png"},
        QStringList{"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + path("config")}, mDir.path(), 60000);
    ASSERT_EQ(r.exitCode, 0) << "the run did not end by itself: " << r.err.toStdString();
    EXPECT_EQ(readJson("out/linked.json").value("frames").toObject().keys(), (QStringList{"a.png", "other/b.png"}));
}

} // namespace
