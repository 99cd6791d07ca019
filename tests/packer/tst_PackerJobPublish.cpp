// Whole publish runs of a packing job: sheet and data file with the smart-update marker, the
// skip of an unchanged project, republishing after a changed pixel, aliases, oversized
// sprites, and the last good publish surviving failed and aborted runs.

#include "JobTestSupport.h"
#include "packer/SpriteOptimizerFunctions.h"
#include "common/TestUtils.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace jobtest;

namespace {

// The crash hook reads the variable once per process; only jobs with shape padding 42 see it.
[[maybe_unused]] const bool crashHookEnabled = qputenv("qrv_trigger_crash", "true");

// Each test gets its own temporary folder with three sprites in the in folder and an empty out
// folder. Publishes write out.png and out.txt there, which sheetPath and dataPath name. Tests
// compare those bytes before and after a run to show whether a publish replaced them.
class PackerJobPublish : public ::testing::Test
{
protected:
    // A fatal assertion here stops SetUp, and gtest then skips the test body, so no test runs
    // without its folders and sprites.
    void SetUp() override
    {
        installTestWriter();
        // writerControl() gets a default value before every test, so a failAfterSheet or an
        // exportCalls count from one test does not reach the next. Within a test it is not reset
        // between runs, so exportCalls adds up over all runs of that test.
        writerControl() = WriterControl();
        ASSERT_TRUE(mDir.isValid());
        QDir(mDir.path()).mkpath(QStringLiteral("in"));
        QDir(mDir.path()).mkpath(QStringLiteral("out"));
        // a.png and c.png get the same size and colour, the pair the alias checks expect to share
        // one frame. b.png differs in both.
        saveSprite(QStringLiteral("a.png"), framedSprite(10, 10, 0xffff0000));
        saveSprite(QStringLiteral("b.png"), framedSprite(20, 5, 0xff00ff00));
        saveSprite(QStringLiteral("c.png"), framedSprite(10, 10, 0xffff0000));
        mCore.inputPaths = {inPath()};
        // settingsFor is given the out folder and a project file name in the temporary folder. The
        // runs in this fixture publish out.png and out.txt into that out folder.
        mSettings = settingsFor(outPath(), mDir.filePath(QStringLiteral("project.mws")));
        // Outputs must be measurably newer than the inputs.
        backdateInputs();
    }

    // Moving the times back is itself a change to each file, so its status-change time becomes
    // now. This therefore waits until a file newly made in the temporary folder reads as newer
    // than all inputs. Without the wait, outputs written at once could tie with the inputs, and a
    // second smart publish would not skip.
    void backdateInputs()
    {
        backdateInputFiles();
        // Outputs written next must be measurably newer than the inputs' status change.
        QStringList inputs;
        // Lists every regular file in the in folder, so a sprite a test saved before calling this,
        // such as d.bmp or noise.png, is included too.
        for (const QFileInfo &info : QDir(inPath()).entryInfoList(QDir::Files))
            inputs << info.absoluteFilePath();
        ASSERT_TRUE(testutils::waitUntilNewFilesAreNewerThan(inputs, mDir.path()));
    }

    QString inPath() const { return mDir.filePath(QStringLiteral("in")); }
    QString outPath() const { return mDir.filePath(QStringLiteral("out")); }
    QString sheetPath() const { return outPath() + QStringLiteral("/out.png"); }
    QString dataPath() const { return outPath() + QStringLiteral("/out.txt"); }

    // The format argument picks the encoder apart from the file's extension; d.bmp is saved with
    // "bmp".
    void saveSprite(const QString &name, const QImage &image, const char *format = "png")
    {
        ASSERT_TRUE(image.save(inPath() + QLatin1Char('/') + name, format));
    }

    // Moves every input's modification time to one hour before now. QFileDevice::setFileTime works
    // only on an open file, hence the ReadWrite open of each file.
    void backdateInputFiles()
    {
        const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
        for (const QFileInfo &info : QDir(inPath()).entryInfoList(QDir::Files)) {
            QFile f(info.absoluteFilePath());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
    }

    // Reads the data file's current bytes. Tests keep a copy before a run and compare it
    // afterwards to show that the publish left or replaced the file.
    QByteArray data() const { return testutils::readFile(dataPath()); }

    QTemporaryDir mDir;
    TestPackerCore mCore;
    // Given to runJob in every test. Some tests replace it with settingsFor, others change fields
    // on it before their runs (sheet name, normal maps, identical layout).
    QSharedPointer<SettingsBase> mSettings;
};

TEST_F(PackerJobPublish, WritesSheetAndDataFileWithMarker)
{
    // A full first publish gives one model update, one done signal and one export.
    const JobRun run = runJob(mCore, mSettings, PackerJob::SmartPublish);
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(run.doneCount, 1);
    EXPECT_EQ(run.modelUpdates, 1);
    ASSERT_EQ(writerControl().exportCalls, 1);

    const QString text = QString::fromUtf8(data());
    // The marker is three fields of 32 lowercase hex digits between $Mosaicry:SmartUpdate: and a
    // closing $. Only its shape is checked, not the values.
    const QRegularExpression marker(
        QStringLiteral("\\$Mosaicry:SmartUpdate:[0-9a-f]{32}:[0-9a-f]{32}:[0-9a-f]{32}\\$"));
    EXPECT_TRUE(marker.match(text).hasMatch()) << text.toStdString();

    // An independent reader sees the sheet the data file describes.
    const auto identify = testutils::runProgram(QStringLiteral("identify"),
                                                {QStringLiteral("-format"), QStringLiteral("%m %w %h"), sheetPath()});
    ASSERT_EQ(identify.exitCode, 0) << identify.err.toStdString();
    // The expected text comes from the size of the first texture of the first result the job
    // delivered. A 64x32 texture, for example, must read back as "PNG 64 32", so the file on disk
    // has to match the packed layout.
    const QSize sheetSize = run.results.first().textures().first().size();
    EXPECT_EQ(QString::fromUtf8(identify.out).trimmed(),
              QStringLiteral("PNG %1 %2").arg(sheetSize.width()).arg(sheetSize.height()));

    // c.png is a copy of a.png: packed once, both frames at one place.
    EXPECT_EQ(mCore.sprites().size(), 2);
    // Each frame line is a name and four numbers. With MultilineOption, ^ and $ match at every
    // line. Each match is stored under its name with the numbers in order: a.at(0) and a.at(1)
    // serve as the frame's place on the sheet, and a.at(2) as its width.
    const QRegularExpression frame(QStringLiteral("^(\\S+) (\\d+) (\\d+) (\\d+) (\\d+)$"),
                                   QRegularExpression::MultilineOption);
    QMap<QString, QStringList> frames;
    for (auto it = frame.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        frames.insert(m.captured(1), {m.captured(2), m.captured(3), m.captured(4), m.captured(5)});
    }
    ASSERT_TRUE(frames.contains(QStringLiteral("a.png")) && frames.contains(QStringLiteral("c.png")));
    EXPECT_EQ(frames.value(QStringLiteral("a.png")), frames.value(QStringLiteral("c.png")));
    EXPECT_TRUE(frames.contains(QStringLiteral("b.png")));

    // Trimmed to 10x10 plus trim margin 1 and extrude 1 on each side, red in the middle.
    const QStringList a = frames.value(QStringLiteral("a.png"));
    // 10 columns after trimming, plus 1 + 1 of trim margin, plus 1 + 1 of extrude: 10 + 2 + 2 =
    // 14.
    EXPECT_EQ(a.at(2), QStringLiteral("14"));
    const QImage sheet(sheetPath());
    // An offset of 5 from the frame's corner lies past the 2 pixels of margin and extrude, inside
    // the 10 trimmed columns and rows. The pixel there must be a.png's own colour.
    EXPECT_EQ(sheet.pixel(a.at(0).toInt() + 5, a.at(1).toInt() + 5), 0xffff0000u);
}

// No model update and no new export in the second run show that the skip comes before any sprite
// is loaded, from file times alone.
TEST_F(PackerJobPublish, SecondRunWithNothingChangedSkips)
{
    runJob(mCore, mSettings, PackerJob::SmartPublish);
    ASSERT_EQ(writerControl().exportCalls, 1);
    const QByteArray before = data();

    // The same settings and unchanged inputs, which are older than the first run's outputs.
    const JobRun run = runJob(mCore, mSettings, PackerJob::SmartPublish);
    EXPECT_TRUE(run.hasActivity(QStringLiteral("Output files are newer than the input files, nothing to do")))
        << run.activities.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(run.modelUpdates, 0);
    EXPECT_EQ(run.doneCount, 1);
    EXPECT_EQ(writerControl().exportCalls, 1);
    EXPECT_EQ(data(), before);
}

// b.png gets a modification time 60 seconds in the future, so times alone no longer allow a skip.
// The job has to go on to compare content. Its activity then reports equal content, and the export
// count stays at the first run's 1.
TEST_F(PackerJobPublish, TouchedInputWithSameContentSkipsAfterLoading)
{
    runJob(mCore, mSettings, PackerJob::SmartPublish);
    QFile f(inPath() + QStringLiteral("/b.png"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    f.close();

    const JobRun run = runJob(mCore, mSettings, PackerJob::SmartPublish);
    EXPECT_TRUE(run.hasActivity(QStringLiteral("Input files have the same content, nothing to do")))
        << run.activities.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(writerControl().exportCalls, 1);
}

TEST_F(PackerJobPublish, OnePixelChangedWithSameSizeAndOlderTimeRepublishes)
{
    // BMP keeps the file size when a pixel changes, so only the content tells.
    QImage image = framedSprite(6, 6, 0xff0000ff).convertToFormat(QImage::Format_RGB32);
    // d.bmp joins the three fixture sprites. backdateInputs is called again so that the new file
    // also lies before the first run's outputs.
    saveSprite(QStringLiteral("d.bmp"), image, "bmp");
    backdateInputs();
    runJob(mCore, mSettings, PackerJob::SmartPublish);
    ASSERT_EQ(writerControl().exportCalls, 1);
    const QByteArray before = data();
    const qint64 size = QFileInfo(inPath() + QStringLiteral("/d.bmp")).size();

    // Pixel (3,3) lies inside the 6x6 image. The file keeps its size, which the next assertion
    // checks, and backdateInputs puts its time before the outputs again. Only the content shows
    // the change, and a second export is expected.
    image.setPixel(3, 3, 0xff123456);
    saveSprite(QStringLiteral("d.bmp"), image, "bmp");
    ASSERT_EQ(QFileInfo(inPath() + QStringLiteral("/d.bmp")).size(), size);
    backdateInputs();

    const JobRun run = runJob(mCore, mSettings, PackerJob::SmartPublish);
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(writerControl().exportCalls, 2);
    EXPECT_NE(data(), before);
}

// A forced publish right after a smart one, with nothing changed, still exports: the count goes
// from 1 to 2.
TEST_F(PackerJobPublish, ForcePublishIsNeverSkipped)
{
    runJob(mCore, mSettings, PackerJob::SmartPublish);
    runJob(mCore, mSettings, PackerJob::ForcePublish);
    EXPECT_EQ(writerControl().exportCalls, 2);
}

TEST_F(PackerJobPublish, OversizedSpriteIsReportedAndEndsWithError)
{
    runJob(mCore, mSettings, PackerJob::SmartPublish);
    const QByteArray before = data();
    // 300 pixels is wider than the 256x256 texture named in the expected error.
    saveSprite(QStringLiteral("big.png"), framedSprite(300, 20, 0xff0000ff));

    const JobRun run = runJob(mCore, mSettings, PackerJob::ForcePublish);
    ASSERT_FALSE(run.errors.isEmpty());
    // The error lines are compared word for word: a header naming texture size, extrude and border
    // padding; one line per oversized sprite with its size; a hint with the minimum texture size;
    // and a count as the last line. The 300x20 sprite is listed as 302x22.
    EXPECT_EQ(run.errors.first(),
              QStringLiteral("Some sprites are too big for a texture 256x256, extrude 1, border padding 0:"));
    EXPECT_TRUE(run.errors.contains(QStringLiteral("  - big.png (302x22)")))
        << run.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("  - increase texture size, minimum 304x24")));
    EXPECT_EQ(run.errors.last(), QStringLiteral("1 sprites cannot be packed on sprite sheet"));
    EXPECT_EQ(run.doneCount, 1);
    // The forced publish ends once and without an export, so the data file still holds the first
    // run's bytes.
    EXPECT_EQ(writerControl().exportCalls, 1);
    EXPECT_EQ(data(), before);
}

TEST_F(PackerJobPublish, FailedWriteKeepsLastPublish)
{
    runJob(mCore, mSettings, PackerJob::SmartPublish);
    const QByteArray sheetBefore = testutils::readFile(sheetPath());
    const QByteArray dataBefore = data();
    saveSprite(QStringLiteral("e.png"), framedSprite(30, 30, 0xff00ffff));

    // failAfterSheet makes the test writer fail after the sheet is written. The run must end with
    // exactly one error, ending in the writer's "Disk full".
    writerControl().failAfterSheet = true;
    const JobRun run = runJob(mCore, mSettings, PackerJob::ForcePublish);
    ASSERT_EQ(run.errors.size(), 1);
    EXPECT_TRUE(run.errors.first().endsWith(QStringLiteral("Disk full")));
    EXPECT_EQ(testutils::readFile(sheetPath()), sheetBefore);
    EXPECT_EQ(data(), dataBefore);
    // Both outputs keep the first run's bytes, and no other file is left in out, such as a staged
    // copy or a journal.
    EXPECT_EQ(QDir(outPath()).entryList(QDir::Files), QStringList({QStringLiteral("out.png"), QStringLiteral("out.txt")}));
}

TEST_F(PackerJobPublish, anOutputFolderThatCannotBeMadeIsNamedNotTheJournal)
{
    // "blocked" is a file where the output folder's parent should be.
    testutils::writeFile(mDir.filePath(QStringLiteral("blocked")), "a file");
    const QString folder = mDir.filePath(QStringLiteral("blocked/sheets"));
    mSettings = settingsFor(folder, mDir.filePath(QStringLiteral("project.mws")));
    // The output folder's parent path is a regular file, so the folder cannot be made. The one
    // error must name both the folder and that file.
    const JobRun run = runJob(mCore, mSettings, PackerJob::ForcePublish);
    ASSERT_EQ(run.errors.size(), 1) << run.errors.join('|').toStdString();
    EXPECT_EQ(run.errors.first(), QStringLiteral("Cannot create the folder %1: %2 is a file, not a folder")
                                      .arg(folder, mDir.filePath(QStringLiteral("blocked"))));
    // The journal lies in the sheet's folder (see publishJournalPath below), and that folder
    // cannot exist here. The error must still be about the folder, not about a journal that could
    // not be written.
    EXPECT_FALSE(run.errors.first().contains(QStringLiteral("journal")));
}

// A failed first publish into folders that did not exist takes them away again: such a run once
// left the new folders behind, empty. A folder that holds something else stays.
TEST_F(PackerJobPublish, aFailedFirstPublishLeavesNoFolderItMade)
{
    // Neither fresh nor fresh/deeper exists before the run. The failure comes after the publish
    // has made them.
    const QString fresh = mDir.filePath(QStringLiteral("fresh"));
    mSettings = settingsFor(fresh + QStringLiteral("/deeper/out"), mDir.filePath(QStringLiteral("project.mws")));
    writerControl().failAfterSheet = true;
    const JobRun failed = runJob(mCore, mSettings, PackerJob::ForcePublish);
    ASSERT_EQ(failed.errors.size(), 1) << failed.errors.join('|').toStdString();
    EXPECT_TRUE(failed.errors.first().endsWith(QStringLiteral("Disk full")));
    EXPECT_FALSE(QFileInfo::exists(fresh)) << "the failed publish left its folders";

    // The user's own file in a folder on the way keeps that folder.
    QDir().mkpath(fresh);
    testutils::writeFile(fresh + QStringLiteral("/notes.txt"), "mine");
    // failAfterSheet is still set, so this run fails too. It makes deeper and out inside fresh,
    // must take them away again, and must keep fresh because notes.txt is in it.
    runJob(mCore, mSettings, PackerJob::ForcePublish);
    EXPECT_EQ(QDir(fresh).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({QStringLiteral("notes.txt")}));
}

TEST_F(PackerJobPublish, AbortedPublishKeepsLastPublish)
{
    runJob(mCore, mSettings, PackerJob::SmartPublish);
    const QByteArray dataBefore = data();
    AbortJob abort;
    // The hook given to runJob aborts through the test's AbortJob. The run must then report only
    // "Aborting", end once, export nothing, and leave both outputs as they were.
    const JobRun run = runJob(mCore, mSettings, PackerJob::ForcePublish, &abort, 0,
                              [&](PackerJob &) { abort.abort(); });
    EXPECT_EQ(run.errors, QStringList({QStringLiteral("Aborting")}));
    EXPECT_EQ(run.doneCount, 1);
    EXPECT_EQ(writerControl().exportCalls, 1);
    EXPECT_EQ(data(), dataBefore);
    EXPECT_TRUE(QFileInfo::exists(sheetPath()));
}

// What a publish killed while staging leaves: its journal and a staged file. The next job of
// the project, a preview too (the windowed program opening it), rolls that back first.
TEST_F(PackerJobPublish, NextJobRollsBackAPublishKilledWhileStaging)
{
    runJob(mCore, mSettings, PackerJob::SmartPublish);
    const QByteArray dataBefore = data();
    // The journal's path comes from the settings alone: the sheet path plus ".mosaicry-journal".
    const QString journal = PackerJob::publishJournalPath(*mSettings);
    EXPECT_EQ(journal, sheetPath() + QStringLiteral(".mosaicry-journal"));
    const QString staged = dataPath() + QStringLiteral(".mosaicry-new-abc123");
    testutils::writeFile(staged, "half a data file");
    // The journal is JSON lines: a header object, then one line per staged file with its final
    // path. This one records that the half data file was to replace out.txt.
    testutils::writeFile(journal, "{\"journal\":\"Mosaicry publish\",\"version\":1}\n{\"staged\":\"" + staged.toUtf8()
                                      + "\",\"final\":\"" + dataPath().toUtf8() + "\"}\n");

    // A preview writes no outputs of its own, as PreviewDeliversResultUnlessAborted checks, so any
    // change in out comes from the rollback.
    const JobRun run = runJob(mCore, mSettings, PackerJob::Preview);
    EXPECT_TRUE(run.hasActivity(QStringLiteral("Recovered the outputs of an interrupted publish")))
        << run.activities.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(data(), dataBefore);
    // QDir::Hidden is included so that no leftover escapes the listing. After the rollback only
    // the two outputs remain: the staged file and the journal are gone, and out.txt holds its
    // earlier bytes.
    EXPECT_EQ(QDir(outPath()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("out.png"), QStringLiteral("out.txt")}));
}

// The journal's place comes from the settings alone, so the job after a killed publish finds it
// before it knows what it would write. With the sheet and the data file pipes it lies beside the
// normal-map sheet, the one output that is a file.
TEST_F(PackerJobPublish, aPublishKilledWithOnlyTheNormalMapSheetAFileIsRolledBackByTheNextJob)
{
    const QString pipes = mDir.filePath(QStringLiteral("pipes"));
    ASSERT_TRUE(QDir(pipes).mkpath(QStringLiteral(".")));
    // mkfifo makes out.png and out.txt named pipes, readable and writable by the owner only. The
    // normal-map sheet in out is then the only output that is a regular file.
    for (const QString &name : {QStringLiteral("out.png"), QStringLiteral("out.txt")})
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipes + QLatin1Char('/') + name).constData(), 0600), 0);
    mSettings->setTextureFileName(pipes + QStringLiteral("/out.png"));
    mSettings->setDataFileName(pipes + QStringLiteral("/out.txt"));
    mSettings->setPackNormalMaps(true);
    const QString normals = outPath() + QStringLiteral("/normals.png");
    mSettings->setNormalMapSheetFileName(normals);

    const QString journal = normals + QStringLiteral(".mosaicry-journal");
    EXPECT_EQ(PackerJob::publishJournalPath(*mSettings), journal);
    testutils::writeFile(normals, "previous normal maps");
    const QString staged = normals + QStringLiteral(".mosaicry-new-abc123");
    testutils::writeFile(staged, "half a sheet");
    testutils::writeFile(journal, "{\"journal\":\"Mosaicry publish\",\"version\":1}\n{\"staged\":\"" + staged.toUtf8()
                                      + "\",\"final\":\"" + normals.toUtf8() + "\"}\n");

    const JobRun run = runJob(mCore, mSettings, PackerJob::Preview);
    EXPECT_TRUE(run.hasActivity(QStringLiteral("Recovered the outputs of an interrupted publish")))
        << run.activities.join(QLatin1Char('\n')).toStdString();
    // The rollback deletes the staged half sheet and the journal, and normals.png keeps its
    // earlier content.
    EXPECT_EQ(testutils::readFile(normals), "previous normal maps");
    EXPECT_EQ(QDir(outPath()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("normals.png")}));
}

// A sheet name without a folder lies beside the data file, as the writers put it, but never in
// a device's folder: there it is taken from the working folder; a pipe in an ordinary folder
// keeps it. The journal is never made in a device's folder, and is one for all sheets and
// variants, so its name holds no placeholder. Only names are worked out here.
TEST(PublishJournalPlace, followsTheSheetNameBesideTheDataFileButNeverIntoADevicesFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("data.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Expected paths for relative names are built on the working folder, read once before the
    // cases.
    const QString cwd = QDir::currentPath();
    const struct
    {
        const char *name;
        QString data;
        QString sheet;
        QString expectedSheet;
        QString expectedJournal;
    } cases[] = {
        {"besideTheDataFile", dir.filePath(QStringLiteral("out/a.txt")), QStringLiteral("s.png"),
         dir.filePath(QStringLiteral("out/s.png")), dir.filePath(QStringLiteral("out/s.png.mosaicry-journal"))},
        {"withAFolderAsGiven", dir.filePath(QStringLiteral("out/a.txt")), QStringLiteral("sub/s.png"),
         QStringLiteral("sub/s.png"), cwd + QStringLiteral("/sub/s.png.mosaicry-journal")},
        {"devNullData", QStringLiteral("/dev/null"), QStringLiteral("s.png"), QStringLiteral("s.png"),
         cwd + QStringLiteral("/s.png.mosaicry-journal")},
        {"dataNamedInDev", QStringLiteral("/dev/mosaicry-none.txt"), QStringLiteral("s.png"), QStringLiteral("s.png"),
         cwd + QStringLiteral("/s.png.mosaicry-journal")},
        {"pipeData", pipe, QStringLiteral("s.png"), dir.filePath(QStringLiteral("s.png")),
         dir.filePath(QStringLiteral("s.png.mosaicry-journal"))},
        {"sheetDerivedFromDevNull", QStringLiteral("/dev/null"), QString(), QStringLiteral("null.png"),
         cwd + QStringLiteral("/null.png.mosaicry-journal")},
        {"standardOutputData", QStringLiteral("/dev/stdout"), QStringLiteral("s.png"), QStringLiteral("s.png"),
         cwd + QStringLiteral("/s.png.mosaicry-journal")},
        {"descriptorData", QStringLiteral("/dev/fd/1"), QStringLiteral("s.png"), QStringLiteral("s.png"),
         cwd + QStringLiteral("/s.png.mosaicry-journal")},
        {"sheetNamedInDev", dir.filePath(QStringLiteral("out/a.txt")), QStringLiteral("/dev/mosaicry-none.png"),
         QStringLiteral("/dev/mosaicry-none.png"), dir.filePath(QStringLiteral("out/a.txt.mosaicry-journal"))},
        {"multipack", dir.filePath(QStringLiteral("out/a.txt")), QStringLiteral("s{n}.png"),
         dir.filePath(QStringLiteral("out/s{n}.png")), dir.filePath(QStringLiteral("out/s.png.mosaicry-journal"))},
        {"variants", dir.filePath(QStringLiteral("out/a.txt")), QStringLiteral("s-{n1}{v}.png"),
         dir.filePath(QStringLiteral("out/s-{n1}{v}.png")), dir.filePath(QStringLiteral("out/s.png.mosaicry-journal"))},
        {"variantFolder", dir.filePath(QStringLiteral("out/a.txt")), dir.filePath(QStringLiteral("out/{v}/s_{n}.png")),
         dir.filePath(QStringLiteral("out/{v}/s_{n}.png")), dir.filePath(QStringLiteral("out/s.png.mosaicry-journal"))},
    };
    // For example, "multipack" puts s{n}.png beside out/a.txt as out/s{n}.png, and its journal
    // drops the placeholder: out/s.png.mosaicry-journal. "sheetNamedInDev" keeps the sheet in /dev
    // and puts the journal beside the data file instead.
    for (const auto &c : cases) {
        // A fresh SettingsBase for each case, so only the data and sheet names set here differ
        // between cases.
        SettingsBase settings;
        settings.setDataFileName(c.data);
        settings.setTextureFileName(c.sheet);
        EXPECT_EQ(JobSettings::textureFileNameTemplate(settings), c.expectedSheet) << c.name;
        EXPECT_EQ(PackerJob::publishJournalPath(settings), c.expectedJournal) << c.name;
    }
}

// Earlier versions kept the previous outputs under ".mosaicry-previous" while publishing; a run
// killed then left the data file only under that name, and a stale copy beside the sheet.
TEST_F(PackerJobPublish, OutputsKeptAsideByEarlierVersionsAreSettled)
{
    runJob(mCore, mSettings, PackerJob::SmartPublish);
    const QByteArray sheetBefore = testutils::readFile(sheetPath());
    const QByteArray dataBefore = data();
    // After this the data file exists only under the .mosaicry-previous name, and the next line
    // adds a stale sheet beside the real one under that name.
    ASSERT_TRUE(QFile::rename(dataPath(), dataPath() + QStringLiteral(".mosaicry-previous")));
    testutils::writeFile(sheetPath() + QStringLiteral(".mosaicry-previous"), "stale");

    // The forced publish fails after writing the sheet. Afterwards out must hold exactly the first
    // run's sheet and data under their own names, and neither .mosaicry-previous file.
    writerControl().failAfterSheet = true;
    const JobRun run = runJob(mCore, mSettings, PackerJob::ForcePublish);
    ASSERT_EQ(run.errors.size(), 1);
    EXPECT_EQ(testutils::readFile(sheetPath()), sheetBefore);
    EXPECT_EQ(data(), dataBefore);
    EXPECT_EQ(QDir(outPath()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("out.png"), QStringLiteral("out.txt")}));
}

// Reads a named pipe from before a publish opens it, through a buffer of one page: a writer of
// more stays inside its write until the reader reads, so what the folder holds then is what it
// holds while the publish writes. finish() ends the reading also when nothing was written.
class PipeReader
{
public:
    // O_NONBLOCK lets the open for reading return although no writer is there yet. If the open
    // fails, no thread starts and isValid() is false. F_SETPIPE_SZ sets the pipe's capacity to
    // 4096 bytes, so a larger write blocks until the thread reads.
    PipeReader(const QString &pipe, std::function<void()> onFirstData)
        : mPipe(pipe)
        , mFd(::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
        if (mFd < 0)
            return;
        ::fcntl(mFd, F_SETPIPE_SZ, 4096);
        // The thread runs until read returns 0, the end of file once no writer is left. A failed
        // poll is retried. A read that returns no data (n < 0) goes back to poll.
        mThread = std::thread([this, onFirstData] {
            bool first = true;
            for (;;) {
                pollfd p{mFd, POLLIN, 0};
                if (::poll(&p, 1, -1) < 0)
                    continue;
                // onFirstData runs once, on this thread, when data is first readable and before
                // any of it is read, so the writer is still inside its write. What the callback
                // stores is read by the test only after finish() has joined the thread.
                if (first && (p.revents & POLLIN)) {
                    first = false;
                    onFirstData();
                }
                char buffer[4096];
                const ssize_t n = ::read(mFd, buffer, sizeof buffer);
                if (n > 0)
                    mReceived.append(buffer, n);
                else if (n == 0)
                    return;
            }
        });
    }
    // The destructor ends the thread when finish() was not called. A second finish() finds no
    // joinable thread and a closed descriptor, and returns the bytes already received.
    ~PipeReader() { finish(); }

    bool isValid() const { return mFd >= 0; }

    QByteArray finish()
    {
        if (mThread.joinable()) {
            // A writer that comes and goes gives the reader its end of file.
            const int writer = ::open(QFile::encodeName(mPipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
            mThread.join();
        }
        if (mFd >= 0) {
            ::close(mFd);
            mFd = -1;
        }
        return mReceived;
    }

private:
    // Kept so that finish() can open the pipe for writing. mReceived is filled only by the thread
    // and read only after the join.
    QString mPipe;
    int mFd;
    std::thread mThread;
    QByteArray mReceived;
};

// A sheet that is a named pipe is written into on every publish: it keeps nothing to compare,
// so the second publish is no "nothing to do". No journal or temporary file is made beside it.
TEST_F(PackerJobPublish, aPipeAsTheSheetIsWrittenOnEveryPublishWithNothingBesideIt)
{
    // Noise does not compress: the sheet is larger than the reader's buffer.
    QImage noise(64, 64, QImage::Format_ARGB32);
    // The fixed seed 7 gives the same noise on every run. The 0xff high byte makes every pixel
    // opaque, so trimming keeps the whole 64x64.
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate() | 0xff000000u);
    saveSprite(QStringLiteral("noise.png"), noise);
    backdateInputs();
    const QString pipes = mDir.filePath(QStringLiteral("pipes"));
    ASSERT_TRUE(QDir(pipes).mkpath(QStringLiteral(".")));
    const QString pipe = pipes + QStringLiteral("/out.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    mSettings->setTextureFileName(pipe);
    // Lists every entry of the pipes folder, hidden and system ones included, as one
    // space-separated string. With only the pipe there, it is "out.png".
    const auto besidePipe = [&] {
        return QDir(pipes)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .join(QLatin1Char(' '));
    };

    // Two smart publishes. The second must export again (exportCalls becomes 2), since a pipe
    // keeps nothing to compare.
    for (int round = 0; round < 2; ++round) {
        QString whileWriting;
        // A new reader for each round, opened before the publish opens the pipe for writing.
        PipeReader reader(pipe, [&] { whileWriting = besidePipe(); });
        ASSERT_TRUE(reader.isValid());
        const JobRun run = runJob(mCore, mSettings, PackerJob::SmartPublish);
        // finish() comes before the checks, so the sheet bytes are complete and whileWriting has
        // been set if any data came.
        const QByteArray sheet = reader.finish();
        EXPECT_TRUE(run.errors.isEmpty()) << round << ": " << run.errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(writerControl().exportCalls, round + 1) << run.activities.join(QLatin1Char('\n')).toStdString();
        // A decoded PNG wider than 64 shows that a whole sheet, holding the 64-pixel noise sprite
        // and more, came through the pipe.
        EXPECT_GT(QImage::fromData(sheet, "PNG").width(), 64) << "round " << round;
        // Read while the publish was held inside its write, so no journal or staged file existed
        // beside the pipe at that moment.
        EXPECT_EQ(whileWriting.toStdString(), "out.png") << "round " << round;
    }
    EXPECT_EQ(besidePipe().toStdString(), "out.png");
    // lstat, not stat, checks the path itself: after two publishes it must still be the named
    // pipe, not a regular file or a link.
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // The data file is still written as a regular file in out, and nothing else is there.
    EXPECT_EQ(QDir(outPath()).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toStdString(), "out.txt");
}

// A named settings change and the only error it must cause.
struct EarlyEndCase
{
    const char *name;
    std::function<void(SettingsBase &)> change;
    QString error;
};

// gtest prints a parameter through PrintTo, so a failure shows the case's name rather than the
// struct's bytes.
void PrintTo(const EarlyEndCase &c, std::ostream *os)
{
    *os << c.name;
}

// Adds a parameter to PackerJobPublish, so each case starts from the same folders, sprites and
// settings.
class PackerJobEarlyEnd : public PackerJobPublish, public ::testing::WithParamInterface<EarlyEndCase>
{
};

TEST_P(PackerJobEarlyEnd, EndsWithOneErrorBeforeLoading)
{
    GetParam().change(*mSettings);
    // The change is applied once, then a preview and a forced publish both run with it. Each must
    // end with that one error, no model update (so before loading) and one done signal.
    for (int mode : {PackerJob::Preview, PackerJob::ForcePublish}) {
        const JobRun run = runJob(mCore, mSettings, mode);
        EXPECT_EQ(run.errors, QStringList({GetParam().error}));
        EXPECT_EQ(run.modelUpdates, 0);
        EXPECT_EQ(run.doneCount, 1);
    }
    // Neither run reached the writer, and no data file was made.
    EXPECT_EQ(writerControl().exportCalls, 0);
    EXPECT_FALSE(QFileInfo::exists(dataPath()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackerJobEarlyEnd,
    ::testing::Values(
        EarlyEndCase{"UnknownFormat", [](SettingsBase &s) { s.setDataFormat(QStringLiteral("no-such-format")); },
                     QStringLiteral("Unknown exporter")},
        EarlyEndCase{"DivisorXZero", [](SettingsBase &s) { s.setCommonDivisorX(0); },
                     QStringLiteral("CommonDivisorX must be >= 1")},
        EarlyEndCase{"PolygonTrimWithIdenticalLayout",
                     [](SettingsBase &s) {
                         // Polygon trimming and forced identical layout together make up this
                         // case's one error.
                         s.globalSpriteSettings()->setTrimMode(SpriteSettingsEnums::Polygon);
                         s.setForceIdenticalLayout(true);
                     },
                     QStringLiteral("Force identical layout not supported when using polygon trimming")},
        EarlyEndCase{"NegativeTracerTolerance",
                     [](SettingsBase &s) {
                         // Polygon trimming is set together with the negative tolerance.
                         s.globalSpriteSettings()->setTrimMode(SpriteSettingsEnums::Polygon);
                         s.globalSpriteSettings()->setTracerTolerance(-1);
                     },
                     QStringLiteral("Tracer tolerance must not be negative, is -1")},
        EarlyEndCase{"CrashHook", [](SettingsBase &s) { s.setShapePadding(42); }, QStringLiteral("Test exception!")}),
    [](const ::testing::TestParamInfo<EarlyEndCase> &info) { return std::string(info.param.name); });

TEST_F(PackerJobPublish, PreviewDeliversResultUnlessAborted)
{
    const JobRun preview = runJob(mCore, mSettings, PackerJob::Preview);
    ASSERT_EQ(preview.results.size(), 1);
    EXPECT_EQ(preview.results.first().textures().size(), 1);
    // A preview delivers one result with one texture and does not write the data file.
    EXPECT_FALSE(QFileInfo::exists(dataPath()));

    AbortJob abort;
    // Aborting through the hook leaves the preview with no result, but still with one done signal.
    const JobRun aborted = runJob(mCore, mSettings, PackerJob::Preview, &abort, 0,
                                  [&](PackerJob &) { abort.abort(); });
    EXPECT_TRUE(aborted.results.isEmpty());
    EXPECT_EQ(aborted.doneCount, 1);
}

TEST_F(PackerJobPublish, IdenticalLayoutScalesTheOneXLayout)
{
    // Identical layout forced with one added variant, @half at scale 0.5.
    mSettings->setForceIdenticalLayout(true);
    auto half = QSharedPointer<AutoSDSettings>::create();
    half->setScale(0.5);
    half->setExtension(QStringLiteral("@half"));
    mSettings->autoSDSettings()->append(half);
    const JobRun run = runJob(mCore, mSettings, PackerJob::Preview, nullptr, 1);
    ASSERT_EQ(run.results.size(), 1) << run.errors.join(QLatin1Char('\n')).toStdString();
    // One call into the packer core for the run: the layout is worked out once, and the delivered
    // result carries the @half variant's scale of 0.5.
    EXPECT_EQ(mCore.packCalls, 1);
    EXPECT_DOUBLE_EQ(run.results.first().variationParameters()->scale(), 0.5);
    EXPECT_TRUE(run.hasActivity(QStringLiteral("Calculating layout for @half")));
}

} // namespace
