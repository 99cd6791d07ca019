#include "sprites/FileData.h"
#include "sprites/SpriteBranchNode.h"
#include "sprites/SpriteFileNode.h"
#include "sprites/SpriteFolderNode.h"
#include "sprites/SpriteSheetNode.h"
#include "sprites/SpriteTreeVisitor.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

struct NameCase
{
    const char *name;
    QString relativePath;
    bool keepFullName;
    QString expected;
};
void PrintTo(const NameCase &c, std::ostream *os) { *os << c.name; }

class SpriteName : public ::testing::TestWithParam<NameCase> {};

TEST_P(SpriteName, dropsFirstFolderUnlessKept)
{
    const NameCase &c = GetParam();
    const SpriteFileNode node(c.relativePath, "f", FileData(), c.keepFullName);
    EXPECT_EQ(node.name(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteName,
                         ::testing::Values(NameCase{"nested", "hero/run/01.png", false, "run/01.png"},
                                           NameCase{"nestedKept", "hero/run/01.png", true, "hero/run/01.png"},
                                           NameCase{"plain", "01.png", false, "01.png"},
                                           // An empty step after the folder is no part of the name.
                                           NameCase{"doubleSlash", "a//b.png", false, "b.png"},
                                           NameCase{"manySlashes", "a///b//c.png", false, "b//c.png"},
                                           NameCase{"doubleSlashKept", "a//b.png", true, "a//b.png"},
                                           NameCase{"trailingSlash", "a/", false, ""}));

TEST(SpriteTreeNode, errorsKeepTheHighestSeverity)
{
    SpriteFileNode node("a.png", "a.png", FileData(), true);
    node.setError(3, "x");
    node.setError(2, "y");
    EXPECT_EQ(node.errorText(), "x");
    node.clearError(2);
    EXPECT_EQ(node.errorSeverity(), 3);
    node.clearError(3);
    EXPECT_TRUE(node.errorText().isNull());
    EXPECT_EQ(node.errorSeverity(), 0);
    EXPECT_FALSE(node.hasError());
    node.setError(2, "y");
    node.setError(2, "z");
    EXPECT_EQ(node.errorText(), "z");
}

TEST(SpriteTreeNode, idsAreConsecutiveAndNeverReused)
{
    int first = 0;
    {
        SpriteFileNode a("a", "a", FileData(), false);
        first = a.id();
    }
    SpriteFileNode b("b", "b", FileData(), false);
    SpriteFileNode c("c", "c", FileData(), false);
    EXPECT_EQ(b.id(), first + 1);
    EXPECT_EQ(c.id(), first + 2);
}

TEST(FileData, refreshReportsChangesAndDetachesSharedRecords)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1234");
    f.close();

    FileData data(path);
    EXPECT_TRUE(data.refresh());
    EXPECT_EQ(data.fileSize(), 4);
    // The dates templates show: local times, as QFileInfo gives them.
    EXPECT_EQ(data.lastModified(), QFileInfo(path).lastModified());
    EXPECT_EQ(data.lastModified().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(data.created(), QFileInfo(path).metadataChangeTime());
    EXPECT_FALSE(data.refresh());

    const FileData snapshot = data;
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abcd");
    f.flush();
    ASSERT_TRUE(f.setFileTime(data.lastModified().addSecs(10), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_TRUE(data.refresh());
    // The holder of the old record keeps its values; the refreshed handle has its own record.
    EXPECT_FALSE(data.sharesRecordWith(snapshot));
    EXPECT_EQ(snapshot.lastModified().addSecs(10), data.lastModified());

    FileData missing(dir.filePath("none"));
    EXPECT_TRUE(missing.refresh());
    EXPECT_FALSE(missing.refresh());
    EXPECT_EQ(missing.fileSize(), 0);
    EXPECT_FALSE(missing.lastModified().isValid());
    EXPECT_FALSE(missing.created().isValid());

    // A file that appears where none was is a change, even with nothing in it.
    FileData appearing(dir.filePath("later"));
    EXPECT_TRUE(appearing.refresh());
    QFile later(dir.filePath("later"));
    ASSERT_TRUE(later.open(QIODevice::WriteOnly));
    later.close();
    EXPECT_TRUE(appearing.refresh());
    EXPECT_TRUE(appearing.lastModified().isValid());
}

TEST(SpriteFileNode, loadReportsUnknownSuffixAndSkipsUnchangedFiles)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath("a.xyz");
    QFile(bad).open(QIODevice::WriteOnly);
    SpriteFileNode unknown("a.xyz", "a.xyz", FileData(bad), true);
    unknown.load();
    EXPECT_EQ(unknown.errorSeverity(), 3);
    EXPECT_EQ(unknown.errorText(), bad + ": Unknown file type");
    EXPECT_TRUE(unknown.image().isNull());

    const QString good = dir.filePath("b.png");
    QImage(5, 5, QImage::Format_RGB32).save(good);
    SpriteFileNode node("b.png", "b.png", FileData(good), true);
    node.load();
    EXPECT_EQ(node.image().format(), QImage::Format_ARGB32);
    EXPECT_TRUE(node.isChanged());
    node.load();
    EXPECT_FALSE(node.isChanged());
    EXPECT_FALSE(node.image().isNull());

    const QString broken = dir.filePath("c.png");
    QFile c(broken);
    c.open(QIODevice::WriteOnly);
    c.write("not an image");
    c.close();
    SpriteFileNode brokenNode("c.png", "c.png", FileData(broken), true);
    brokenNode.load();
    EXPECT_EQ(brokenNode.errorText(), "Failed to load image: " + broken);
}

TEST(SpriteImageNode, thumbnailIsCentredInFortyEight)
{
    SpriteFileNode node("a.png", "a.png", FileData(), true);
    QImage wide(100, 50, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    node.setImage(wide);
    const QImage thumb = node.thumbnail();
    EXPECT_EQ(thumb.size(), QSize(48, 48));
    EXPECT_EQ(qAlpha(thumb.pixel(24, 5)), 0);
    EXPECT_EQ(qAlpha(thumb.pixel(24, 24)), 255);
    EXPECT_EQ(qAlpha(SpriteFileNode("b", "b", FileData(), true).thumbnail().pixel(24, 24)), 0);
}

class ImageOrderVisitor : public SpriteTreeVisitor
{
public:
    void visitImage(SpriteImageNode *node) override { names << node->name(); }
    QStringList names;
};

TEST(SpriteBranchNode, findsChildrenByPathAndWalksDepthFirst)
{
    SpriteSheetNode sheet("s");
    auto *folder = new SpriteFolderNode("f", "f", "/data/f", false, false);
    folder->appendChild(new SpriteFileNode("f/x.png", "x.png", FileData("/data/f/x.png"), true));
    sheet.appendChild(new SpriteFileNode("a.png", "a.png", FileData("/data/a.png"), true));
    sheet.appendChild(folder);
    sheet.appendChild(new SpriteFileNode("b.png", "b.png", FileData("/data/b.png"), true));
    EXPECT_EQ(sheet.findChildByPath("/data/f"), folder);
    EXPECT_EQ(sheet.findChildByPath(""), nullptr);

    ImageOrderVisitor visitor;
    sheet.accept(visitor);
    EXPECT_EQ(visitor.names, QStringList({"a.png", "f/x.png", "b.png"}));

    SpriteTreeNode *a = sheet.findChildByPath("/data/a.png");
    sheet.removeChild(a);
    EXPECT_EQ(sheet.findChildByPath("/data/a.png"), nullptr);
    EXPECT_EQ(sheet.childCount(), 2);

    SpriteBranchNode root(QString(), QString(), FileData(), false);
    root.appendChild(new SpriteSheetNode("s2"));
    EXPECT_EQ(root.findChildByPath(""), root.children().first());
    EXPECT_EQ(root.findChildByPath("/anything"), nullptr);
}

} // namespace
