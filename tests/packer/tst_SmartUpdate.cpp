// Smart-update hashes: reading markers back, the comparisons that let a run end early, and
// the content digest of the loaded images.

#include "JobTestSupport.h"
#include "common/TestUtils.h"

#include "packer/FileHashVisitor.h"
#include "packer/SmartUpdateCheck.h"
#include "packer/SmartUpdateHashNew.h"
#include "packer/SmartUpdateHashPublished.h"

#include <gtest/gtest.h>

#include <future>

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace jobtest;

namespace {

// A 32-digit lowercase hex string, used as a well-formed hash when building markers.
const QString Hex32 = QStringLiteral("0123456789abcdef0123456789abcdef");

// One marker-parsing case: the marker text, whether an output file is passed along with it, and
// whether the marker must parse as valid.
struct MarkerCase
{
    const char *name;
    QString marker;
    bool withOutputs;
    bool valid;
};

void PrintTo(const MarkerCase &c, std::ostream *os)
{
    *os << c.name;
}

class PublishedMarker : public ::testing::TestWithParam<MarkerCase>
{
};

// Writes a one-byte output file so a published marker has an output to check against. An invalid
// marker must also report an oldest output time of 0.
TEST_P(PublishedMarker, Validity)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("sheet.png"));
    testutils::writeFile(out, "x");
    const MarkerCase &c = GetParam();
    const SmartUpdateHashPublished published(c.marker, c.withOutputs ? QStringList{out} : QStringList{});
    EXPECT_EQ(published.isValid(), c.valid);
    if (!c.valid) {
        EXPECT_EQ(published.oldestOutputTime(), 0);
    }
}

// Hash of the single output name used in these cases. A marker built with any other list hash
// describes different outputs.
const QString sheetListHash = SmartUpdateHashNew::fileListHash({QStringLiteral("sheet.png")});

// A marker is valid only with hex hashes (upper case is accepted), at least one output, and a list
// hash that matches the output names. An empty marker, a non-hex hash, no outputs, or Hex32 in
// place of the list hash each make it invalid.
INSTANTIATE_TEST_SUITE_P(
    Cases, PublishedMarker,
    ::testing::Values(
        MarkerCase{"Valid", SmartUpdateHashNew::markerFor(Hex32, Hex32, sheetListHash), true, true},
        MarkerCase{"UpperCaseParses", SmartUpdateHashNew::markerFor(Hex32.toUpper(), Hex32, sheetListHash), true,
                   true},
        MarkerCase{"NotHex", SmartUpdateHashNew::markerFor(QStringLiteral("xyz"), Hex32, sheetListHash), true, false},
        MarkerCase{"Empty", QString(), true, false},
        MarkerCase{"NoOutputs", SmartUpdateHashNew::markerFor(Hex32, Hex32, sheetListHash), false, false},
        MarkerCase{"OtherOutputNames", SmartUpdateHashNew::markerFor(Hex32, Hex32, Hex32), true, false}),
    [](const ::testing::TestParamInfo<MarkerCase> &info) { return std::string(info.param.name); });

// The missing file and the file without a marker are skipped. A marker embedded inside other text
// is found, and the second file's marker is never reached.
TEST(SmartUpdateCheck, FindMarkerTakesTheFirstFileThatHoldsOne)
{
    QTemporaryDir dir;
    const QString none = dir.filePath(QStringLiteral("none.txt"));
    const QString first = dir.filePath(QStringLiteral("first.txt"));
    const QString second = dir.filePath(QStringLiteral("second.txt"));
    testutils::writeFile(none, "no marker here");
    testutils::writeFile(first, "{\"meta\": \"$Mosaicry:SmartUpdate:aa:bb:cc$\"}");
    testutils::writeFile(second, "$Mosaicry:SmartUpdate:11:22:33$");
    const SmartUpdateCheck check;
    EXPECT_EQ(check.findMarker({dir.filePath(QStringLiteral("missing")), none, first, second}),
              QStringLiteral("$Mosaicry:SmartUpdate:aa:bb:cc$"));
    // When no file holds a marker, the result is an empty string.
    EXPECT_EQ(check.findMarker({none}), QString());
}

// Opening a pipe to read waits for a writer: a pipe among the data files is never opened, and
// the published set counts as changed even when a regular file before it holds a marker.
TEST(SmartUpdateCheck, FindMarkerNeverOpensAPipeAndCountsItAsChanged)
{
    QTemporaryDir dir;
    const QString marked = dir.filePath(QStringLiteral("marked.txt"));
    const QString pipe = dir.filePath(QStringLiteral("a.json"));
    testutils::writeFile(marked, "$Mosaicry:SmartUpdate:aa:bb:cc$");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const SmartUpdateCheck check;
    for (const QStringList &files : {QStringList{pipe}, QStringList{marked, pipe}}) {
        // Runs the search on another thread so a blocked open cannot hang the test, and gives each
        // file list 30 seconds.
        auto found = std::async(std::launch::async, [&] { return check.findMarker(files); });
        if (found.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            // Lets the blocked open return, so the test ends with its failure.
            QFile writer(pipe);
            // Opening the pipe for writing releases a reader that is blocked on it.
            writer.open(QIODevice::WriteOnly);
            FAIL() << "findMarker waits on the pipe " << files.join(QLatin1Char(' ')).toStdString();
        }
        // An empty result means the published set counts as changed, both for the pipe alone and
        // for the pipe after a marked file.
        EXPECT_EQ(found.get(), QString()) << files.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(FileHashVisitor, DigestIgnoresRowPaddingButNotShape)
{
    // Three RGB888 pixels per row leave three bytes of padding in every 12-byte row.
    uchar a[24], b[24];
    // Both buffers start with identical bytes. Then bytes 9 to 11 of each row in b are
    // overwritten, so only the padding differs.
    for (int i = 0; i < 24; ++i) {
        a[i] = b[i] = uchar(i);
    }
    for (int row = 0; row < 2; ++row)
        for (int pad = 9; pad < 12; ++pad)
            b[row * 12 + pad] = 0xee;
    // Each QImage reads the caller's buffer directly, with a 12-byte row stride.
    const QImage ia(a, 3, 2, 12, QImage::Format_RGB888);
    const QImage ib(b, 3, 2, 12, QImage::Format_RGB888);
    EXPECT_EQ(FileHashVisitor::imageDigest(ia), FileHashVisitor::imageDigest(ib));

    // Both images hold eight identical black pixels, so only the 4 x 2 versus 2 x 4 shape differs,
    // and the digests must still differ.
    QImage wide(4, 2, QImage::Format_ARGB32);
    QImage tall(2, 4, QImage::Format_ARGB32);
    wide.fill(0xff000000);
    tall.fill(0xff000000);
    EXPECT_NE(FileHashVisitor::imageDigest(wide), FileHashVisitor::imageDigest(tall));
}

// Fixture with two input folders and one output folder. Both input folders hold x.png, so the same
// sprite name appears in two sheets.
class SmartUpdateProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installTestWriter();
        for (const char *sub : {"one", "two", "out"})
            QDir(mDir.path()).mkpath(QString::fromLatin1(sub));
        // Two files of one sprite name in two folders.
        save(QStringLiteral("one/x.png"), 0xffff0000);
        save(QStringLiteral("two/x.png"), 0xff00ff00);
        mSettings = settingsFor(mDir.filePath(QStringLiteral("out")));
    }

    // Saves a 4 x 4 framed sprite in the given colour, then sets its modification time one hour
    // back so that outputs written during the test are newer.
    void save(const QString &name, QRgb colour)
    {
        ASSERT_TRUE(framedSprite(4, 4, colour).save(mDir.filePath(name)));
        QFile f(mDir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }

    // A fresh tree over both folders, images loaded.
    QString contentHash()
    {
        // Each call builds a new model with one sheet per folder, so the hash reflects the files
        // on disk at the time of the call.
        SpriteFileTreeModel model;
        model.setSheetNames({QStringLiteral("a"), QStringLiteral("b")});
        model.update(nullptr, nullptr, true, {mDir.filePath(QStringLiteral("one"))}, QStringLiteral("a"));
        model.update(nullptr, nullptr, true, {mDir.filePath(QStringLiteral("two"))}, QStringLiteral("b"));
        model.loadImages(nullptr, nullptr);
        return SmartUpdateHashNew(mSettings, &model).contentHash();
    }

    QTemporaryDir mDir;
    QSharedPointer<SettingsBase> mSettings;
};

TEST_F(SmartUpdateProject, EveryFileCountsWhenSpriteNamesRepeat)
{
    // Hashing unchanged files twice gives the same result. Recolouring only the first of the two
    // x.png files changes the hash.
    const QString before = contentHash();
    EXPECT_EQ(contentHash(), before);
    save(QStringLiteral("one/x.png"), 0xff0000ff);
    EXPECT_NE(contentHash(), before);
}

TEST_F(SmartUpdateProject, ComparisonOutcomes)
{
    SpriteFileTreeModel model;
    model.setSheetNames({QStringLiteral("a")});
    model.update(nullptr, nullptr, true, {mDir.filePath(QStringLiteral("one"))}, QStringLiteral("a"));
    model.loadImages(nullptr, nullptr);
    const QString data = mDir.filePath(QStringLiteral("out/out.txt"));

    // Outputs must be measurably newer than the inputs.
    ASSERT_TRUE(testutils::waitUntilNewFilesAreNewerThan({mDir.filePath(QStringLiteral("one/x.png"))}, mDir.path()));
    // The writer computes the current hash and writes its marker into the data file, which acts as
    // the published output.
    SmartUpdateCheck writer;
    writer.createNewHash(mSettings, &model);
    testutils::writeFile(data, writer.markerTextFor({data}).toUtf8());

    SmartUpdateCheck check;
    check.createNewHash(mSettings, &model);
    // Reads the marker back from the data file. With settings and inputs unchanged, the outputs
    // count as newer and the content as unchanged.
    check.loadPublishedHash({data}, {data});
    EXPECT_EQ(check.compareSettings(), SmartUpdateCheck::OutputsNewer);
    EXPECT_TRUE(check.contentUnchanged());

    // An input changed after the publish, even one whose modification time was set back.
    save(QStringLiteral("one/x.png"), 0xffff0000);
    check.createNewHash(mSettings, &model);
    EXPECT_EQ(check.compareSettings(), SmartUpdateCheck::CheckContent);

    // Any settings change, here the shape padding, is reported as SettingsChanged.
    mSettings->setShapePadding(3);
    check.createNewHash(mSettings, &model);
    EXPECT_EQ(check.compareSettings(), SmartUpdateCheck::SettingsChanged);

    // Without a readable marker, the check reports SettingsChanged and content never counts as
    // unchanged.
    SmartUpdateCheck unpublished;
    unpublished.createNewHash(mSettings, &model);
    unpublished.loadPublishedHash({mDir.filePath(QStringLiteral("missing.txt"))}, {});
    EXPECT_EQ(unpublished.compareSettings(), SmartUpdateCheck::SettingsChanged);
    EXPECT_FALSE(unpublished.contentUnchanged());
}

} // namespace
