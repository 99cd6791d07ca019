// A project whose sprites come in two sheet lists, "ui" and "game", published by the console
// program in manual multipack: every sheet gets its own files, named after its list, and a name
// that all sheets would share is refused before anything is written. The outputs are read back
// with each format's own structure by an independent reader.

#include "common/TestUtils.h"

#include "settings/DataFile.h"
#include "settings/Settings.h"
#include "settings/SettingsReaderWriter.h"
#include "settings/SpriteSheet.h"
#include "settings/SpriteSheetMap.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testutils::ProcessResult;

struct ManualCase
{
    const char *format;
    const char *kind;   // the data kind that names the output
    QString dataName;   // relative to the project folder
    QString sheetName;  // empty: the format names its sheets itself
    QStringList sheets; // what the reader finds: each sheet image and its sprites
};
void PrintTo(const ManualCase &c, std::ostream *os) { *os << c.format; }

class ManualMultipackRun : public ::testing::TestWithParam<ManualCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        const struct
        {
            const char *file;
            QRgb colour;
        } sprites[] = {{"ui/a.png", 0xffff0000}, {"ui/b.png", 0xff00ff00}, {"game/c.png", 0xff0000ff},
                       {"game/d.png", 0xffffff00}};
        for (const auto &s : sprites) {
            QDir(mDir.path()).mkpath(QFileInfo(path(s.file)).path());
            QImage image(16, 12, QImage::Format_ARGB32);
            image.fill(s.colour);
            ASSERT_TRUE(image.save(path(s.file)));
        }
    }

    QString path(const QString &relative) const { return mDir.filePath(relative); }

    QString writeProject(const ManualCase &c, const QString &dataName, const QString &sheetName)
    {
        auto settings = QSharedPointer<Settings>::create();
        SettingsReaderWriter::staticNew(settings, QString::fromLatin1(c.format));
        settings->setMultiPackMode(SettingsBaseEnums::MultiPackManual);
        auto data = QSharedPointer<DataFile>::create();
        data->setName(path(dataName));
        settings->dataFileNames()->insert(QString::fromLatin1(c.kind), data);
        settings->setTextureFileName(sheetName.isEmpty() ? QString() : path(sheetName));
        for (const QString &list : {QStringLiteral("ui"), QStringLiteral("game")}) {
            auto sheet = QSharedPointer<SpriteSheet>::create();
            sheet->files()->append(GFileName(path(list)));
            settings->fileLists()->insert(list, sheet);
        }
        const QString project = path("manual.mws");
        SettingsReaderWriter::save(project, settings);
        return project;
    }

    ProcessResult run(const QString &project)
    {
        return testutils::runProgram(testutils::binPath("Mosaicry"), {project},
                                     {"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + path("config")}, mDir.path());
    }

    QStringList filesUnder(const QString &relative) const
    {
        QStringList files;
        const QDir base(path(relative));
        QDirIterator it(base.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(base.relativeFilePath(it.next()));
        files.sort();
        return files;
    }

    QTemporaryDir mDir;
};

TEST_P(ManualMultipackRun, everySheetListGetsItsOwnFiles)
{
    const ManualCase &c = GetParam();
    const auto r = run(writeProject(c, c.dataName, c.sheetName));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    const QString python = testutils::python();
    ASSERT_FALSE(python.isEmpty()) << "the publish is read back with python3";
    const auto read = testutils::runProgram(
        python,
        {testutils::sourcePath(QStringLiteral("tests/app/readers/manual_sheets.py")), QString::fromLatin1(c.format),
         path("out")});
    EXPECT_EQ(read.exitCode, 0) << read.out.toStdString() << read.err.toStdString();
    QStringList sheets = QString::fromUtf8(read.out).split('\n', Qt::SkipEmptyParts);
    sheets.sort();
    EXPECT_EQ(sheets, c.sheets) << filesUnder("out").join(' ').toStdString();
}

// Formats whose sheet names come from the project's names (the others name sheets after their
// lists by themselves).
class ManualMultipackRefusal : public ManualMultipackRun {};

TEST_P(ManualMultipackRefusal, aNameWithoutTheSheetPlaceholderWritesNothing)
{
    const ManualCase &c = GetParam();
    QString dataName = c.dataName;
    QString sheetName = c.sheetName;
    const auto r = run(writeProject(c, dataName.remove("-{n}"), sheetName.remove("-{n}")));
    EXPECT_EQ(r.exitCode, 10);
    EXPECT_EQ(r.err, "Mosaicry:: error: File name for multipack must contain a placeholder: {n}\n");
    EXPECT_EQ(filesUnder("out"), QStringList());
}

const ManualCase kJson{"json", "data", "out/s-{n}.json", "out/s-{n}.png", {"s-game.png c,d", "s-ui.png a,b"}};
const ManualCase kSparrow{"sparrow", "data", "out/s-{n}.xml", "out/s-{n}.png", {"s-game.png c,d", "s-ui.png a,b"}};
// One atlas lists every page; the pages are the sheets.
const ManualCase kLibGdx{"libgdx", "data", "out/s-{n}.atlas", "out/s-{n}.png", {"s-game.png c,d", "s-ui.png a,b"}};
const ManualCase kSpriteKit{"spritekit", "bundle", "out/s.atlasc", QString(), {"s.game.png c,d", "s.ui.png a,b"}};
const auto kFormatName = [](const auto &info) { return std::string(info.param.format); };

INSTANTIATE_TEST_SUITE_P(Formats, ManualMultipackRun, ::testing::Values(kJson, kSparrow, kLibGdx, kSpriteKit),
                         kFormatName);
INSTANTIATE_TEST_SUITE_P(Formats, ManualMultipackRefusal, ::testing::Values(kJson, kSparrow, kLibGdx), kFormatName);

} // namespace
