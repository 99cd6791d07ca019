// The library's entry function as entry_probe runs it, like the launchers: whichever branch
// runs and however it ends, the exporter registry is destroyed before the function returns, and
// only after the branch's application object.
#include "common/TestUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct EntryCase
{
    const char *name;
    QStringList arguments;
    int exitCode;
    const char *written; // a file the run makes, or null
};

TEST(EntryFunction, destroysTheExporterRegistryAfterTheApplicationInEveryBranch)
{
    const EntryCase cases[] = {
        {"console, version", {"--version"}, 0, nullptr},
        {"console, refused option", {"--no-such-option"}, 10, nullptr},
        {"console, pack", {"sprites", "--format", "json", "--data", "out/sheet.json", "--sheet", "out/sheet.png"}, 0,
         "out/sheet.json"},
        {"windowed", {"--gui"}, 0, nullptr},
    };
    for (const EntryCase &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("sprites");
        QImage sprite(16, 16, QImage::Format_ARGB32);
        sprite.fill(0xff3366cc);
        ASSERT_TRUE(sprite.save(dir.filePath("sprites/tile.png")));
        const QString runtime = dir.filePath("runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString record = dir.filePath("record.txt");
        const auto r = testutils::runProgram(
            QCoreApplication::applicationDirPath() + "/entry_probe", c.arguments,
            {"HOME=" + dir.path(), "XDG_CONFIG_HOME=" + dir.filePath("config"), "XDG_DATA_HOME=" + dir.filePath("data"),
             "XDG_CACHE_HOME=" + dir.filePath("cache"), "XDG_RUNTIME_DIR=" + runtime,
             // The windowed program's first start asks the online services; a closed local port keeps it offline.
             "MOSAICRY_SERVICES_URL=http://127.0.0.1:9", "MOSAICRY_ENTRY_PROBE_RECORD=" + record},
            dir.path());
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        if (c.written) {
            EXPECT_TRUE(QFile::exists(dir.filePath(c.written))) << r.err.toStdString();
        }
        ASSERT_TRUE(QFile::exists(record)) << "the entry function did not return: " << r.err.toStdString();
        EXPECT_EQ(testutils::readFile(record).toStdString(), "registry destroyed\napplication destroyed first\n");
    }
}

} // namespace
