// A publish through the program's own packer core and JSON writer: the data file parses with
// an independent JSON reader, names the sheet, lists every sprite and carries the marker; an
// unchanged project is skipped the second time.

#include "JobTestSupport.h"
#include "common/TestUtils.h"

#include "packer/PackerCore.h"
#include "settings/DataFile.h"
#include "settings/SpriteSheet.h"
#include "settings/SpriteSheetMap.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace jobtest;

namespace {

// A JSON project of the sprites in folder in, with the data file and sheet named so.
QSharedPointer<SettingsBase> jsonProject(const QString &in, const QString &dataName, const QString &sheetName)
{
    // Builds a JSON-format project: one data file under the key "data", the sheet name, one
    // AutoSDSettings entry with default values, and a sprite list "default" holding folder in.
    auto settings = QSharedPointer<SettingsBase>::create();
    settings->setDataFormat(QStringLiteral("json"));
    auto dataFile = QSharedPointer<DataFile>::create();
    dataFile->setName(dataName);
    settings->dataFileNames()->insert(QStringLiteral("data"), dataFile);
    settings->setTextureFileName(sheetName);
    settings->autoSDSettings()->append(QSharedPointer<AutoSDSettings>::create());
    auto sheet = QSharedPointer<SpriteSheet>::create();
    sheet->files()->append(GFileName(in));
    settings->fileLists()->insert(QStringLiteral("default"), sheet);
    return settings;
}

TEST(PackerJobRealWriter, PublishesJsonWithMarkerAndSkipsUnchanged)
{
    PackerJobWriter::setFactory({});
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("in"));
    const QString in = dir.filePath(QStringLiteral("in"));
    // Sprites s0 to s5 have widths 8, 11, 14, 17, 20 and 23, all 12 high, with the first channel
    // going from 0 to 200 in steps of 40.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(framedSprite(8 + 3 * i, 12, qRgba(40 * i, 200, 90, 255)).save(in + QStringLiteral("/s%1.png").arg(i)));
    // copy.png equals s0.png: i = 0 gives width 8 and qRgba(0, 200, 90, 255). The JSON check below
    // therefore expects 7 frames, with copy.png's frame equal to s0.png's.
    ASSERT_TRUE(framedSprite(8, 12, qRgba(0, 200, 90, 255)).save(in + QStringLiteral("/copy.png")));
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    QStringList inputs;
    for (const QFileInfo &info : QDir(in).entryInfoList(QDir::Files)) {
        QFile f(info.absoluteFilePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
        inputs << info.absoluteFilePath();
    }
    // The outputs must be measurably newer than the inputs' status change.
    ASSERT_TRUE(testutils::waitUntilNewFilesAreNewerThan(inputs, dir.path()));

    // Data file and sheet are both put in out, which does not exist yet. The check expects
    // meta.image to be just "sheet.png".
    const auto settings = jsonProject(in, dir.filePath(QStringLiteral("out/sheet.json")), dir.filePath(QStringLiteral("out/sheet.png")));

    PackerCore core;
    AbortJob abort;
    // Each call builds a new PackerJob with the same settings and AbortJob and collects its
    // activities and errors. It answers modelUpdated with continueAfterLoading so the run goes on
    // past loading. It returns once done was seen, or after 60 seconds.
    auto run = [&](int mode) {
        JobRun r;
        PackerJob job(&abort, 0, mode, settings, true);
        QEventLoop loop;
        QObject::connect(&job, &PackerJob::activity, [&](int, const QString &m) { r.activities.append(m); });
        QObject::connect(&job, &PackerJob::error, [&](const QString &m) { r.errors.append(m); });
        QObject::connect(&job, &PackerJob::modelUpdated, [&](SpriteFileTreeModel *, int) { job.continueAfterLoading(); });
        // The quit goes through a zero-delay timer, so the loop ends after the done signal's
        // handlers have returned, not inside them.
        QObject::connect(&job, &PackerJob::done, [&]() {
            ++r.doneCount;
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        });
        // A guard for a run that never signals done. doneCount then stays 0, and the file checks
        // below fail instead of the test hanging.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        job.start(&core);
        loop.exec();
        return r;
    };

    const JobRun first = run(PackerJob::SmartPublish);
    ASSERT_TRUE(first.errors.isEmpty()) << first.errors.join(QLatin1Char('\n')).toStdString();
    const QString json = dir.filePath(QStringLiteral("out/sheet.json"));
    ASSERT_TRUE(QFileInfo::exists(json));
    ASSERT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("out/sheet.png"))));

    // The JSON check runs only when a Python interpreter is found. Without one, only the files'
    // existence and the skip are checked.
    const QString python = testutils::python();
    if (!python.isEmpty()) {
        // The script loads the file with Python's json module and asserts 7 frames, equal frames
        // for copy.png and s0.png, meta.image "sheet.png", and meta.smartupdate matching the
        // marker's pattern. A failed assert gives a non-zero exit code.
        const auto check = testutils::runProgram(
            python,
            {QStringLiteral("-c"),
             QStringLiteral("import json,sys,re; d=json.load(open(sys.argv[1])); f=d['frames']; "
                            "assert len(f)==7, f.keys(); "
                            "assert f['copy.png']['frame']==f['s0.png']['frame']; "
                            "assert d['meta']['image']=='sheet.png', d['meta']; "
                            "assert re.fullmatch(r'\\$Mosaicry:SmartUpdate:[0-9a-f]{32}:[0-9a-f]{32}:[0-9a-f]{32}\\$', "
                            "d['meta']['smartupdate']), d['meta']"),
             json});
        EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
    }

    // The second smart publish on unchanged inputs must report the skip and leave the JSON file's
    // bytes as they were.
    const QByteArray before = testutils::readFile(json);
    const JobRun second = run(PackerJob::SmartPublish);
    EXPECT_TRUE(second.errors.isEmpty());
    EXPECT_TRUE(second.activities.contains(QStringLiteral("Output files are newer than the input files, nothing to do")))
        << second.activities.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(testutils::readFile(json), before);
}

// The editor's publish refuses two outputs that lead to one file before anything is written,
// naming its fields: the data file written over the sheet was lost without a word. So was a data
// file named like the publish's journal, which the publish writes and deletes under that name.
TEST(PackerJobRealWriter, twoOutputsOfOneFileAreRefusedInTheWordsOfTheFields)
{
    PackerJobWriter::setFactory({});
    const struct
    {
        const char *sheet;
        const char *data;
        // The earlier output both lead to.
        const char *earlier;
        const char *error;
        // The file named in the message.
        const char *named;
    } cases[] = {{"sheet.png", "out/../sheet.png", "sheet.png", "Texture file and Data file name the same file: %1",
                  "sheet.png"},
                 {"sheet.png", "sheet.png.mosaicry-journal", "sheet.png.mosaicry-journal",
                  "Data file and the publish's journal name the same file: %1", "sheet.png.mosaicry-journal"}};
    // In the first case, "out/../sheet.png" resolves to the sheet itself. In the second,
    // "sheet.png.mosaicry-journal" is the journal name for a sheet.png beside it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.data);
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in"));
        QDir().mkpath(in);
        ASSERT_TRUE(framedSprite(8, 12, qRgba(0, 200, 90, 255)).save(in + QStringLiteral("/s.png")));
        const auto settings = jsonProject(in, dir.filePath(c.data), dir.filePath(c.sheet));
        // An earlier output already lies at the shared path, so any write there by the run would
        // change its bytes.
        testutils::writeFile(dir.filePath(c.earlier), "the earlier output");

        PackerCore core;
        AbortJob abort;
        QStringList errors;
        PackerJob job(&abort, 0, PackerJob::ForcePublish, settings, true);
        QEventLoop loop;
        QObject::connect(&job, &PackerJob::error, [&](const QString &m) { errors.append(m); });
        QObject::connect(&job, &PackerJob::modelUpdated, [&](SpriteFileTreeModel *, int) { job.continueAfterLoading(); });
        QObject::connect(&job, &PackerJob::done, [&]() { QTimer::singleShot(0, &loop, &QEventLoop::quit); });
        job.start(&core);
        loop.exec();

        // Exactly one error, in the fields' wording, with the absolute path of the shared file
        // filled in.
        EXPECT_EQ(errors, QStringList({QString::fromLatin1(c.error).arg(dir.filePath(c.named))}));
        EXPECT_EQ(testutils::readFile(dir.filePath(c.earlier)), "the earlier output");
        // The folder holds only in and the earlier file: no sheet, no out folder, no journal.
        // Nothing was written.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList({QStringLiteral("in"), QString::fromLatin1(c.earlier)}));
    }
}

} // namespace

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "packer/PackerJobWriter.h"

namespace {

// A registered description that cannot write (a stand-in, a broken custom format).
class WriterlessFormat : public DataExporterInfo
{
public:
    // Registered under the id "test-writerless" with an empty third argument. createExporter
    // always returns a null pointer.
    WriterlessFormat() : DataExporterInfo(QStringLiteral("test-writerless"), QStringLiteral("Writerless"), QString()) {}
    QSharedPointer<DataExporter> createExporter() const override { return {}; }
};

TEST(PackerJobRealWriter, aFormatWithoutAWriterGivesNoWriterInsteadOfACrash)
{
    // Added only if the id is not yet registered, so repeated runs in one process do not register
    // it twice.
    if (!DataExporterRegistry::instance()->contains(QStringLiteral("test-writerless")))
        DataExporterRegistry::instance()->add(new WriterlessFormat);
    // create gives a false result both for a registered format whose exporter is null and for an
    // unknown id, and a true one for json.
    EXPECT_FALSE(PackerJobWriter::create(QStringLiteral("test-writerless")));
    EXPECT_FALSE(PackerJobWriter::create(QStringLiteral("no-such-format")));
    EXPECT_TRUE(PackerJobWriter::create(QStringLiteral("json")));
}

} // namespace
