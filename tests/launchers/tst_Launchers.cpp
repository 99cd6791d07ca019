#include "common/TestUtils.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testutils::binPath;
using testutils::runProgram;

TEST(Launchers, consoleProgramPrintsVersionAndExitsWithEntryResult)
{
    const auto r = runProgram(binPath("Mosaicry"), {"--version"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("Mosaicry 9.0.0 (64 bit)\n")) << r.out.toStdString();
}

TEST(Launchers, consoleProgramExitsWithTenAfterAFailedRun)
{
    const auto r = runProgram(binPath("Mosaicry"), {"--no-such-option"});
    EXPECT_EQ(r.exitCode, 10);
    EXPECT_TRUE(r.err.startsWith("Mosaicry:: error: ")) << r.err.toStdString();
}

TEST(Launchers, windowedProgramStartsAndExits)
{
    const auto r = runProgram(binPath("MosaicryGUI"), {});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
}

TEST(Launchers, logFileFromEnvironmentIsEmptiedAtStart)
{
    QTemporaryDir dir;
    const QString log = dir.filePath("run.log");
    testutils::writeFile(log, "old content\n");
    const auto r = runProgram(binPath("Mosaicry"), {"--version"}, {"QRV_LOG_FILE=" + log});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_FALSE(testutils::readFile(log).contains("old content"));
}

TEST(Launchers, logFileNamingAFolderIsIgnored)
{
    QTemporaryDir dir;
    const auto r = runProgram(binPath("Mosaicry"), {"--version"}, {"QRV_LOG_FILE=" + dir.path()});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
}

} // namespace
