#include "qrv_tools/core/FileStatus.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct StatusCase
{
    const char *name;
    // Makes the entry at path inside dir; the status must then say what QFileInfo says.
    void (*make)(const QTemporaryDir &dir, const QString &path);
};

void writeFile(const QString &path, const QByteArray &bytes, const QDateTime &modified)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.flush();
    if (modified.isValid()) {
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
}

class FileStatusCases : public ::testing::TestWithParam<StatusCase>
{
};

TEST_P(FileStatusCases, saysWhatQFileInfoSaysInMilliseconds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("entry"));
    GetParam().make(dir, path);

    const FileStatus status = FileStatus::of(path);
    const QFileInfo info(path);
    ASSERT_EQ(status.exists, info.exists());
    if (!info.exists()) {
        EXPECT_EQ(status.size, 0);
        return;
    }
    EXPECT_EQ(status.size, info.size());
    EXPECT_EQ(status.modifiedMs, info.lastModified().toMSecsSinceEpoch());
    EXPECT_EQ(status.statusChangedMs, info.metadataChangeTime().toMSecsSinceEpoch());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, FileStatusCases,
    ::testing::Values(
        StatusCase{"file",
                   [](const QTemporaryDir &, const QString &path) { writeFile(path, "12345", QDateTime()); }},
        // Milliseconds that a rounding to whole seconds would lose.
        StatusCase{"fileWithMilliseconds",
                   [](const QTemporaryDir &, const QString &path) {
                       writeFile(path, "x", QDateTime::fromMSecsSinceEpoch(1700000000123));
                   }},
        StatusCase{"fileBeforeTheEpoch",
                   [](const QTemporaryDir &, const QString &path) {
                       writeFile(path, "x", QDateTime::fromMSecsSinceEpoch(-86400000));
                   }},
        StatusCase{"linkToAFileIsFollowed",
                   [](const QTemporaryDir &dir, const QString &path) {
                       const QString target = dir.filePath(QStringLiteral("target"));
                       writeFile(target, "0123456789", QDateTime::fromMSecsSinceEpoch(1600000000456));
                       ASSERT_TRUE(QFile::link(target, path));
                   }},
        StatusCase{"danglingLinkDoesNotExist",
                   [](const QTemporaryDir &dir, const QString &path) {
                       ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), path));
                   }},
        StatusCase{"missing", [](const QTemporaryDir &, const QString &) {}}),
    [](const ::testing::TestParamInfo<StatusCase> &info) { return std::string(info.param.name); });

TEST(FileStatus, namesOutsideAsciiAndEmptyPaths)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("spr\u00eete-\u65e5\u672c.png"));
    writeFile(path, "abc", QDateTime::fromMSecsSinceEpoch(1650000000789));
    const FileStatus status = FileStatus::of(path);
    EXPECT_TRUE(status.exists);
    EXPECT_EQ(status.size, 3);
    EXPECT_EQ(status.modifiedMs, 1650000000789);
    EXPECT_FALSE(FileStatus::of(QString()).exists);
}

} // namespace
