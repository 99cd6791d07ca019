// Recursive walks over a user's folders with folder links in them: a link that leads back up
// into the walk is not descended into, a link to any other folder is walked like a folder and
// keeps its own name in the paths found.

#include "qrv_tools/core/DirectoryScanner.h"
#include "qrv_tools/core/FileTools.h"

#include "common/TestUtils.h"
#include "packer/AbortJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <future>

#include <gtest/gtest.h>

namespace {

constexpr int kWalkTimeoutMs = 60000;

struct LinkCase
{
    const char *name;
    // Link path below the temporary folder, then its target as written into the link.
    std::vector<std::pair<const char *, const char *>> links;
    // Files found below "sprites", in name order.
    QStringList expected;
};

void PrintTo(const LinkCase &c, std::ostream *os)
{
    *os << c.name;
}

// Every case: sprites/a.png, sprites/sub/c.png and, beside sprites, more/b.png.
const LinkCase kCases[] = {
    {"linkToItself", {{"sprites/loop", "."}}, {"a.png", "sub/c.png"}},
    {"linkToParent", {{"sprites/up", ".."}}, {"a.png", "sub/c.png"}},
    {"linkToGrandparentFromSubFolder", {{"sprites/sub/top", "../.."}}, {"a.png", "sub/c.png"}},
    {"linkToFolderBeside", {{"sprites/other", "../more"}}, {"a.png", "other/b.png", "sub/c.png"}},
    {"linkToFolderInside", {{"sprites/alias", "sub"}}, {"a.png", "alias/c.png", "sub/c.png"}},
    {"linksBackAndForth",
     {{"sprites/other", "../more"}, {"more/back", "../sprites"}},
     {"a.png", "other/b.png", "sub/c.png"}},
    {"userReport",
     {{"sprites/loop", "."}, {"sprites/up", ".."}, {"sprites/other", "../more"}},
     {"a.png", "other/b.png", "sub/c.png"}},
};

class FolderLinkWalk : public ::testing::TestWithParam<LinkCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        for (const char *file : {"sprites/a.png", "sprites/sub/c.png", "more/b.png"}) {
            QDir().mkpath(QFileInfo(path(file)).absolutePath());
            testutils::writeFile(path(file), "x");
        }
        for (const auto &[link, target] : GetParam().links)
            ASSERT_TRUE(QFile::link(QString::fromLatin1(target), path(link))) << link;
    }

    QString path(const QString &relative) const { return mDir.filePath(relative); }
    QString sprites() const { return path(QStringLiteral("sprites")); }

    QStringList belowSprites(QStringList paths) const
    {
        const QDir base(sprites());
        for (QString &p : paths)
            p = base.relativeFilePath(p);
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    QTemporaryDir mDir;
};

TEST_P(FolderLinkWalk, scanRecursiveFindsEveryFileOnce)
{
    AbortJob abort;
    DirectoryScanner scanner({QStringLiteral("*.png")}, {});
    scanner.setAbortCheck(&abort);
    const QString folder = sprites();
    auto walk = std::async(std::launch::async, [&] { return scanner.scanFilePaths(folder); });
    const bool ended = walk.wait_for(std::chrono::milliseconds(kWalkTimeoutMs)) == std::future_status::ready;
    if (!ended)
        abort.abort();
    const QStringList found = walk.get();
    ASSERT_TRUE(ended) << "the scan did not end";
    EXPECT_EQ(belowSprites(found), GetParam().expected);
}

TEST_P(FolderLinkWalk, expandFileListFindsEveryFileOnce)
{
    const testutils::Watchdog guard(60, "expanding a folder with links");
    EXPECT_EQ(belowSprites(FileTools::expandFileList({sprites()}, {QStringLiteral("*.png")})), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Links, FolderLinkWalk, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LinkCase> &info) { return info.param.name; });

} // namespace
