#include "SpriteTestTree.h"

#include "packer/AbortJob.h"
#include "qrv_tools/core/Error.h"
#include "sprites/AttachNormalMapsVisitor.h"
#include "sprites/SpriteBranchNode.h"
#include "sprites/SpriteFileNode.h"
#include "sprites/SpriteFileTreeModel.h"
#include "sprites/SpriteFolderNode.h"
#include "sprites/SpriteSheetNode.h"

#include <QFile>
#include <QTemporaryDir>

#include <future>

#include <gtest/gtest.h>

using namespace spritetest;

namespace {

class TreeModel : public ::testing::Test
{
protected:
    QString path(const QString &relative) const { return mDir.filePath(relative); }

    QStringList names(const QString &sheet = "s") const
    {
        QStringList result;
        for (SpriteImageNode *node : mModel.sprites(sheet))
            result << node->name();
        return result;
    }

    QList<int> ids(const QString &sheet = "s") const
    {
        QList<int> result;
        for (SpriteImageNode *node : mModel.sprites(sheet))
            result << node->id();
        return result;
    }

    void update(const QStringList &files, bool force = false, const QString &sheet = "s")
    {
        mModel.update(&mListener, &mAbort, force, files, sheet);
    }

    SpriteImageNode *node(const QString &name, const QString &sheet = "s") const
    {
        for (SpriteImageNode *n : mModel.sprites(sheet))
            if (n->name() == name)
                return n;
        return nullptr;
    }

    QTemporaryDir mDir;
    SpriteFileTreeModel mModel;
    RecordingListener mListener;
    AbortJob mAbort;
};

TEST_F(TreeModel, smartFolderListsFilesCaseInsensitivelyThenSubfolders)
{
    writeImage(path("f/B.png"));
    writeImage(path("f/a.png"));
    writeImage(path("f/c/z.png"));
    writeImage(path("f/Icon.PNG"));
    writeImage(path("f/.hidden.png"));
    mModel.setSheetNames({"s"});
    update({path("f")});
    EXPECT_EQ(names(), QStringList({"a.png", "B.png", "Icon.PNG", "c/z.png"}));
    for (SpriteImageNode *n : mModel.sprites("s"))
        EXPECT_TRUE(n->isInSmartFolder());
}

TEST_F(TreeModel, replaceRulesRenameAndLogAndRejectMalformedRules)
{
    writeImage(path("heroes/run/01.png"));
    writeImage(path("hero_01.png"));
    mModel.setSheetNames({"s"});
    mModel.setScanOptions({}, {"^hero=villain", "/=_"}, false);
    update({path("hero_01.png"), path("heroes")});
    EXPECT_EQ(names(), QStringList({"villain_01.png", "villaines_run_01.png"}));
    EXPECT_TRUE(mListener.activities.contains("2:Renamed hero_01.png => villain_01.png"));

    mModel.setScanOptions({}, {"a=b=c"}, false);
    try {
        update({path("hero_01.png")});
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), "Format for replacement: <regexp>=<string>");
    }

    mModel.setScanOptions({}, {"x="}, false);
    writeImage(path("xax.png"));
    update({path("xax.png")});
    EXPECT_EQ(names(), QStringList({"a.png"}));
}

TEST_F(TreeModel, ignorePatternsMatchWholeAbsolutePathCaseSensitively)
{
    writeImage(path("f/temp/t.png"));
    writeImage(path("f/a.png"));
    writeImage(path("f/x.png"));
    mModel.setSheetNames({"s"});
    mModel.setScanOptions({"*/temp/*", "a.png", "*.PNG"}, {}, false);
    update({path("f")});
    EXPECT_EQ(names(), QStringList({"f/a.png", "f/x.png"}).replaceInStrings("f/", ""));
    EXPECT_TRUE(mListener.activities.contains("2:Ignoring file due to --ignore-files: " + path("f/temp/t.png")));
}

TEST_F(TreeModel, rescansOnlyWhenNeededAndKeepsNodesByPath)
{
    writeImage(path("f/a.png"));
    mModel.setSheetNames({"s"});
    update({path("f"), path("f/a.png"), path("f/a.png")});
    ASSERT_EQ(names(), QStringList({"a.png", "a.png"}));
    const QList<int> before = ids();

    writeImage(path("f/b.png"));
    mListener.activities.clear();
    update({path("f"), path("f/a.png"), path("f/a.png")});
    EXPECT_TRUE(mListener.activities.isEmpty());
    EXPECT_EQ(ids(), before);

    update({path("f"), path("f/a.png")}, true);
    EXPECT_EQ(names(), QStringList({"a.png", "b.png", "a.png"}));
    EXPECT_EQ(ids().at(0), before.at(0));
    EXPECT_EQ(ids().at(2), before.at(1));

    // Switching the prepend option replaces the smart-folder nodes only.
    mModel.setScanOptions({}, {}, true);
    update({path("f"), path("f/a.png")});
    EXPECT_EQ(names(), QStringList({"a.png", "f/a.png", "f/b.png"}));
    EXPECT_EQ(ids().first(), before.at(1));
    EXPECT_GT(ids().at(1), before.at(1));
}

TEST_F(TreeModel, abortBeforeFirstEntryKeepsEverythingAndForcesNextRescan)
{
    writeImage(path("a.png"));
    mModel.setSheetNames({"s"});
    update({path("a.png")});
    mAbort.abort();
    update({path("a.png"), path("b.png")});
    EXPECT_EQ(names(), QStringList({"a.png"}));
    auto *sheet = static_cast<SpriteSheetNode *>(mModel.root()->findChildByFileName("s"));
    EXPECT_TRUE(sheet->needsRescan());
    EXPECT_EQ(sheet->fileList().size(), 2);
}

TEST_F(TreeModel, missingSmartFolderKeepsNodeWithErrorAndRecovers)
{
    mModel.setSheetNames({"s"});
    // A trailing slash marks a folder that does not exist (yet).
    update({path("gone") + "/"});
    auto *sheet = mModel.root()->children().first();
    auto *smart = static_cast<SpriteBranchNode *>(sheet)->children().first();
    EXPECT_EQ(smart->nodeType(), SpriteTreeNode::SmartFolderNode);
    EXPECT_TRUE(smart->errorText().startsWith("Failed to open smart folder: " + path("gone")));
    EXPECT_TRUE(mModel.logErrors(&mListener));

    writeImage(path("gone/a.png"));
    update({path("gone") + "/"}, true);
    EXPECT_FALSE(smart->hasError());
    EXPECT_EQ(names(), QStringList({"a.png"}));
}

TEST_F(TreeModel, duplicateNamesConflictWithinASheetOnly)
{
    writeImage(path("x/a.png"));
    writeImage(path("y/a.png"));
    mModel.setSheetNames({"s", "t"});
    update({path("x/a.png"), path("y/a.png")});
    update({path("x/a.png")}, false, "t");
    mModel.attachNormalMaps(NormalMapOptions(), "json");
    for (SpriteImageNode *n : mModel.sprites("s"))
        EXPECT_EQ(n->errorText(), "Sprite name already in use");
    EXPECT_FALSE(mModel.sprites("t").first()->hasError());
    EXPECT_TRUE(mModel.logErrors(&mListener));

    mModel.attachNormalMaps(NormalMapOptions(), "spritesheet-only");
    for (SpriteImageNode *n : mModel.sprites("s"))
        EXPECT_FALSE(n->hasError());
}

TEST_F(TreeModel, sheetListKeepsExistingSheetsAndDropsRemovedOnes)
{
    mModel.setSheetNames({"a", "b"});
    mModel.setSheetNames({"c", "b"});
    EXPECT_EQ(mModel.sheetNames(), QStringList({"b", "c"}));
    EXPECT_TRUE(mModel.sprites("nothing").isEmpty());
}

TEST_F(TreeModel, loadingStopsOnlyOnCancel)
{
    writeImage(path("a.png"));
    writeImage(path("b.png"));
    mModel.setSheetNames({"s"});
    update({path("a.png"), path("b.png")});
    AbortJob requested;
    requested.abort();
    mModel.loadImages(&requested, &mListener);
    EXPECT_FALSE(node("b.png")->image().isNull());
    EXPECT_TRUE(mListener.activities.contains("2:Loading images..."));

    writeImage(path("c.png"));
    update({path("a.png"), path("b.png"), path("c.png")});
    AbortJob cancelled;
    cancelled.cancel();
    EXPECT_THROW(mModel.loadImages(&cancelled, &mListener), AbortException);
    EXPECT_TRUE(node("c.png")->image().isNull());
}

TEST_F(TreeModel, unreadableFilesBecomeErrorsAndTheRestLoads)
{
    writeImage(path("ok.png"));
    QFile broken(path("broken.png"));
    broken.open(QIODevice::WriteOnly);
    broken.write("junk");
    broken.close();
    mModel.setSheetNames({"s"});
    update({path("ok.png"), path("broken.png"), path("missing.png")});
    mModel.loadImages(&mAbort, &mListener);
    EXPECT_FALSE(node("ok.png")->image().isNull());
    EXPECT_TRUE(mModel.logErrors(&mListener));
    ASSERT_EQ(mListener.errors.size(), 2);
    EXPECT_EQ(mListener.errors.at(0), "Failed to load image: " + path("broken.png"));
    // The reader's own message, naming the file.
    EXPECT_TRUE(mListener.errors.at(1).contains(path("missing.png")));
}

TEST_F(TreeModel, everyFileOfALargeFolderLoadsIntoItsOwnNodeAndOnlyChangedFilesReload)
{
    QStringList files;
    for (int i = 0; i < 96; ++i) {
        const QString file = path(QStringLiteral("f%1.png").arg(i, 2, 10, QLatin1Char('0')));
        QImage image(1 + i, 1 + i % 7, QImage::Format_ARGB32);
        image.fill(qRgba(i, 255 - i, 0, 255));
        ASSERT_TRUE(image.save(file));
        files << file;
    }
    mModel.setSheetNames({"s"});
    update(files);
    mModel.loadImages(&mAbort, &mListener, true);
    QHash<QString, qint64> keys;
    for (int i = 0; i < 96; ++i) {
        const SpriteImageNode *loaded = node(QStringLiteral("f%1.png").arg(i, 2, 10, QLatin1Char('0')));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->image().size(), QSize(1 + i, 1 + i % 7));
        EXPECT_EQ(loaded->image().pixel(0, 0), qRgba(i, 255 - i, 0, 255));
        keys.insert(loaded->name(), loaded->image().cacheKey());
        EXPECT_EQ(loaded->knownPixelDigest(), SpriteImageNode::pixelDigestOf(loaded->image()));
    }
    EXPECT_FALSE(mModel.logErrors(&mListener));

    QImage changed(3, 3, QImage::Format_ARGB32);
    changed.fill(Qt::red);
    ASSERT_TRUE(changed.save(files.at(5)));
    update(files);
    mModel.loadImages(&mAbort, &mListener);
    for (const QString &name : keys.keys())
        EXPECT_EQ(node(name)->image().cacheKey() == keys.value(name), name != QLatin1String("f05.png")) << name.toStdString();
    EXPECT_EQ(node("f05.png")->image().size(), QSize(3, 3));
    // A digest outlives no change of its image.
    EXPECT_TRUE(node("f05.png")->knownPixelDigest().isNull());
    EXPECT_EQ(node("f04.png")->knownPixelDigest(), SpriteImageNode::pixelDigestOf(node("f04.png")->image()));
}

struct FilterCase
{
    const char *name;
    QStringList filters;
    QString sprite;
    QStringList expected;  // "null" for a null entry
};
void PrintTo(const FilterCase &c, std::ostream *os) { *os << c.name; }

class VariantFilters : public ::testing::TestWithParam<FilterCase> {};

TEST_P(VariantFilters, longestMatchingPartWins)
{
    const FilterCase &c = GetParam();
    SpriteFileTreeModel model;
    model.setSheetNames({"s"});
    auto *sheet = static_cast<SpriteBranchNode *>(model.root()->children().first());
    auto *node = new SpriteFileNode(c.sprite, "x", FileData("/x/" + c.sprite), false);
    sheet->appendChild(node);
    model.applyFilters(c.filters);
    QStringList got;
    for (const QString &entry : node->variantFilterMatches())
        got << (entry.isNull() ? QStringLiteral("null") : entry);
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VariantFilters,
    ::testing::Values(FilterCase{"hdOnly", {"", "-hd"}, "a-hd.png", {"null", "-hd"}},
                      FilterCase{"plainOnly", {"", "-hd"}, "a.png", {"", "null"}},
                      FilterCase{"sameFilterTwice", {"-hd", "-hd"}, "a-hd.png", {"-hd", "-hd"}},
                      FilterCase{"noneMatches", {"-hd", "-hd"}, "a.png", {"null", "null"}},
                      FilterCase{"partsAreTrimmed", {" -hd , -sd "}, "a-sd.png", {"-sd"}},
                      FilterCase{"folderPartsCount", {"big"}, "s/big/a.png", {"big"}},
                      FilterCase{"caseSensitive", {"-HD", ""}, "a-hd.png", {"null", ""}}));

} // namespace

namespace {

// Answers whether another thread could take the model's mutex while the job reports progress.
class ProbingListener : public RecordingListener
{
public:
    explicit ProbingListener(SpriteFileTreeModel &model) : mModel(model) {}
    void activity(int level, const QString &text) override
    {
        RecordingListener::activity(level, text);
        auto probe = std::async(std::launch::async, [this] {
            const bool locked = mModel.tryLock();
            if (locked)
                mModel.unlock();
            return locked;
        });
        lockedFromOtherThread = lockedFromOtherThread || probe.get();
    }
    bool lockedFromOtherThread = false;

private:
    SpriteFileTreeModel &mModel;
};

TEST(TreeModelLocking, otherThreadsCannotLockWhileTheTreeChanges)
{
    QTemporaryDir dir;
    writeImage(dir.filePath("a.png"));
    SpriteFileTreeModel model;
    ProbingListener listener(model);
    AbortJob abort;
    model.setSheetNames({"s"});
    model.update(&listener, &abort, false, {dir.filePath("a.png")}, "s");
    model.loadImages(&abort, &listener);
    ASSERT_EQ(listener.activities.size(), 2);
    EXPECT_FALSE(listener.lockedFromOtherThread);
    EXPECT_TRUE(model.tryLock());
    model.unlock();
}

} // namespace

namespace {

TEST(TreeModelAnimations, detectedOnlyWhenEnabled)
{
    QTemporaryDir dir;
    SpriteFileTreeModel model;
    model.setSheetNames({"s"});
    AbortJob abort;
    model.update(nullptr, &abort, false,
                 {writeImage(dir.filePath("walk_10.png")), writeImage(dir.filePath("walk_2.png")),
                  writeImage(dir.filePath("walk_1.png"))},
                 "s");
    model.detectAnimations("json", true);
    ASSERT_EQ(model.animations().size(), 1);
    QList<int> frames;
    for (const AnimationFrame &f : model.animations().first().frames())
        frames << f.index();
    EXPECT_EQ(frames, QList<int>({1, 2, 10}));
    model.detectAnimations("json", false);
    EXPECT_TRUE(model.animations().isEmpty());
}

} // namespace

namespace {

// A smart folder "sprites" holding a.png and folder links, beside a folder "more" holding b.png.
struct SmartFolderLinkCase
{
    const char *name;
    // Link path below the temporary folder, then its target as written into the link.
    std::vector<std::pair<const char *, const char *>> links;
    QStringList expected;
};

void PrintTo(const SmartFolderLinkCase &c, std::ostream *os)
{
    *os << c.name;
}

class SmartFolderLinks : public ::testing::TestWithParam<SmartFolderLinkCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        writeImage(mDir.filePath("sprites/a.png"));
        writeImage(mDir.filePath("more/b.png"));
        for (const auto &[link, target] : GetParam().links)
            ASSERT_TRUE(QFile::link(QString::fromLatin1(target), mDir.filePath(link))) << link;
        mModel.setSheetNames({"s"});
    }

    // False when the scan had to be stopped: a loop would otherwise hang the test.
    bool updateEnds(bool force)
    {
        const QStringList files{mDir.filePath("sprites")};
        auto scan = std::async(std::launch::async, [&] { mModel.update(&mListener, &mAbort, force, files, "s"); });
        const bool ended = scan.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        if (!ended)
            mAbort.abort();
        scan.get();
        return ended;
    }

    QStringList names() const
    {
        QStringList result;
        for (SpriteImageNode *node : mModel.sprites("s"))
            result << node->name();
        return result;
    }

    QTemporaryDir mDir;
    SpriteFileTreeModel mModel;
    RecordingListener mListener;
    AbortJob mAbort;
};

TEST_P(SmartFolderLinks, linksBackUpAreSkippedAndOthersFollowed)
{
    ASSERT_TRUE(updateEnds(false)) << "the scan did not end";
    EXPECT_EQ(names(), GetParam().expected);
    ASSERT_TRUE(updateEnds(true)) << "the rescan did not end";
    EXPECT_EQ(names(), GetParam().expected);
}

const SmartFolderLinkCase kSmartFolderLinkCases[] = {
    {"linkToItself", {{"sprites/loop", "."}}, {"a.png"}},
    {"linkToParent", {{"sprites/up", ".."}}, {"a.png"}},
    {"linkToFolderBeside", {{"sprites/other", "../more"}}, {"a.png", "other/b.png"}},
    {"linksBackAndForth", {{"sprites/other", "../more"}, {"more/back", "../sprites"}}, {"a.png", "other/b.png"}},
    {"userReport",
     {{"sprites/loop", "."}, {"sprites/up", ".."}, {"sprites/other", "../more"}},
     {"a.png", "other/b.png"}},
};

INSTANTIATE_TEST_SUITE_P(Links, SmartFolderLinks, ::testing::ValuesIn(kSmartFolderLinkCases),
                         [](const ::testing::TestParamInfo<SmartFolderLinkCase> &info) { return info.param.name; });

} // namespace
