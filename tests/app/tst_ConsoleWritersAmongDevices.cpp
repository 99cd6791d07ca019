// Every file the console program writes follows one rule: nothing is made in /dev, not even by
// root; a device there (/dev/null) is written into. The program runs here in a mount namespace
// of its own whose /dev is a folder of the test (with the machine's /dev/null bound in), as
// root of that namespace: a file made "in /dev" lands in the test's folder, where the test sees
// it, and the machine's devices are never touched.

#include "common/TestUtils.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <utility>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The exit code of a child that could not make its namespace.
constexpr int kNoNamespace = 97;

void writeText(const char *path, const char *text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)!::write(fd, text, std::strlen(text));
    ::close(fd);
}

// Runs the console program with devFolder as its /dev. skipped says why nothing ran.
testutils::ProcessResult runWithOwnDevices(const QStringList &args, const QStringList &environment,
                                           const QString &workDir, const QString &devFolder, QString *skipped)
{
    const QByteArray dev = QFile::encodeName(devFolder);
    const QByteArray null = dev + "/null";
    char uidMap[64];
    char gidMap[64];
    std::snprintf(uidMap, sizeof uidMap, "0 %u 1", unsigned(::getuid()));
    std::snprintf(gidMap, sizeof gidMap, "0 %u 1", unsigned(::getgid()));
    const auto ownDevices = [&dev, &null, &uidMap, &gidMap] {
        if (::unshare(CLONE_NEWNS) != 0) {
            // Not root: a user namespace makes us root of our own mounts.
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                ::_exit(kNoNamespace);
            writeText("/proc/self/setgroups", "deny");
            writeText("/proc/self/uid_map", uidMap);
            writeText("/proc/self/gid_map", gidMap);
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("/dev/null", null.constData(), nullptr, MS_BIND, nullptr) != 0
            || ::mount(dev.constData(), "/dev", nullptr, MS_BIND | MS_REC, nullptr) != 0)
            ::_exit(kNoNamespace);
    };
    const testutils::ProcessResult r =
        testutils::runProgram(testutils::binPath(QStringLiteral("Mosaicry")), args, environment, workDir, 120000, ownDevices);
    if (r.exitCode == kNoNamespace && r.out.isEmpty() && r.err.isEmpty())
        *skipped = QStringLiteral("the system gives this user no mount namespace");
    return r;
}

struct Writer
{
    const char *name;
    QStringList args;
    // "QRV_LOG_FILE=..." and the like.
    QStringList environment;
    int exitCode;
    // Part of standard error; empty for none.
    const char *message;
};

void PrintTo(const Writer &w, std::ostream *os)
{
    *os << w.name;
}

class ConsoleWritersAmongDevices : public ::testing::TestWithParam<Writer>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        ASSERT_TRUE(QDir(mDir.path()).mkpath("sprites"));
        ASSERT_TRUE(QDir(mDir.path()).mkpath("dev"));
        // Two sprites, and two pictures of one size to compare.
        for (int i = 0; i < 2; ++i) {
            QImage image(8, 6, QImage::Format_ARGB32);
            image.fill(qRgba(90 * i, 20, 30, 255));
            ASSERT_TRUE(image.save(path(QStringLiteral("sprites/s%1.png").arg(i))));
            ASSERT_TRUE(image.save(path(QStringLiteral("%1.png").arg(QChar('a' + i)))));
        }
        // What a /dev holds that the program may use.
        testutils::writeFile(path("dev/null"), QByteArray());
        for (const auto &[name, target] : {std::pair{"fd", "/proc/self/fd"}, std::pair{"stdin", "/proc/self/fd/0"},
                                           std::pair{"stdout", "/proc/self/fd/1"}, std::pair{"stderr", "/proc/self/fd/2"}})
            ASSERT_TRUE(QFile::link(target, path(QStringLiteral("dev/") + name)));
        mDevices = devices();
    }

    QString path(const QString &relative) const { return mDir.filePath(relative); }
    QStringList devices() const
    {
        return QDir(path("dev")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir mDir;
    QStringList mDevices;
};

TEST_P(ConsoleWritersAmongDevices, makeNothingInDevEvenAsRoot)
{
    const Writer &w = GetParam();
    QString skipped;
    const auto r = runWithOwnDevices(w.args, QStringList{"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + path("config")} + w.environment,
                                     mDir.path(), path("dev"), &skipped);
    if (!skipped.isEmpty())
        GTEST_SKIP() << skipped.toStdString();
    EXPECT_EQ(r.exitCode, w.exitCode) << r.err.toStdString();
    if (*w.message) {
        EXPECT_TRUE(r.err.contains(w.message)) << r.err.toStdString();
    }
    EXPECT_EQ(devices(), mDevices);
}

INSTANTIATE_TEST_SUITE_P(
    EachWriter, ConsoleWritersAmongDevices,
    ::testing::Values(
        Writer{"logFile", {"sprites", "--format", "json", "--data", "out/a.json", "--tracing"},
               {"QRV_LOG_FILE=/dev/mosaicry.log"}, 0,
               "Mosaicry:: warning: Cannot write the log file /dev/mosaicry.log: /dev cannot be written"},
        Writer{"differencePicture", {"--image-fuzzy-compare", "a.png", "b.png", "--max-distance", "255", "--diff-file", "/dev/d.png"},
               {}, 0, "Failed to write /dev/d.png: /dev cannot be written"},
        Writer{"settingsFile", {"--set-screenshot-mode", "--ini-file", "/dev/mosaicry.ini"}, {}, 10,
               "Mosaicry:: error: Cannot use /dev/mosaicry.ini as the settings file: /dev cannot be written"},
        // The settings store replaces its file whole: /dev/null would have become a plain file.
        Writer{"settingsFileADevice", {"--set-screenshot-mode", "--ini-file", "/dev/null"}, {}, 10,
               "Mosaicry:: error: Cannot use /dev/null as the settings file: it is a device or a pipe, not a file"},
        Writer{"sheet", {"sprites", "--format", "json", "--data", "out/a.json", "--sheet", "/dev/s.png"}, {}, 10,
               "Failed to write /dev/s.png: /dev cannot be written"},
        Writer{"dataFileBelowDev", {"sprites", "--format", "json", "--data", "/dev/sub/a.json", "--sheet", "out/a.png"}, {}, 10,
               "Cannot create the folder /dev/sub: /dev cannot be written"},
        Writer{"savedProject", {"sprites", "--format", "json", "--data", "out/a.json", "--save", "/dev/p.mws"}, {}, 10,
               "Failed to write /dev/p.mws: /dev cannot be written"},
        Writer{"convertedTexture", {"--convert-texture", "a.png", "/dev/t.png"}, {}, 10,
               "Failed to write /dev/t.png: /dev cannot be written"},
        // A device is written into, by every writer.
        Writer{"logFileOnADevice", {"sprites", "--format", "json", "--data", "out/a.json"}, {"QRV_LOG_FILE=/dev/null"}, 0, ""},
        Writer{"outputsOnADevice", {"sprites", "--format", "json", "--data", "/dev/null", "--sheet", "/dev/null"}, {}, 0, ""}),
    [](const ::testing::TestParamInfo<Writer> &info) { return std::string(info.param.name); });

} // namespace
