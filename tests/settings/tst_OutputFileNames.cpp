// Output file-name editing and the free-path proposal.

#include "settings/OutputFileNameSuggester.h"
#include "settings/OutputFileNames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

using Edit = QString (*)(const QString &, const QString &);

struct NameCase
{
    const char *name;
    Edit edit;
    const char *input;
    const char *argument;
    const char *expected;
};

void PrintTo(const NameCase &c, std::ostream *os) { *os << c.name; }

class FileNameEdit : public testing::TestWithParam<NameCase> {};

TEST_P(FileNameEdit, touchesOnlyTheFileNamePart)
{
    const NameCase &c = GetParam();
    EXPECT_EQ(c.edit(QString::fromUtf8(c.input), QString::fromUtf8(c.argument)), QString::fromUtf8(c.expected));
}

const Edit insert = &insertIntoFileName;
const Edit replace = &replaceFileExtension;

INSTANTIATE_TEST_SUITE_P(
    Names, FileNameEdit,
    testing::Values(NameCase{"insertExtension", insert, "out/sheet.png", "-texture", "out/sheet-texture.png"},
                    NameCase{"insertSheetPlaceholder", insert, "out/sheet-{n}.png", "-texture", "out/sheet-texture-{n}.png"},
                    NameCase{"insertVariantPlaceholder", insert, "out/sheet{v}.json", "-texture", "out/sheet-texture{v}.json"},
                    NameCase{"insertTwoPartExtension", insert, "out/sheet.pvr.ccz", "-texture", "out/sheet-texture.pvr.ccz"},
                    NameCase{"insertTwoPartGz", insert, "out/sheet.pvr.gz", "-texture", "out/sheet-texture.pvr.gz"},
                    NameCase{"insertNoExtension", insert, "out/sheet", "-texture", "out/sheet-texture"},
                    NameCase{"insertNoFolder", insert, "sheet{n}.png", "-texture", "sheet-texture{n}.png"},
                    NameCase{"insertPlaceholderAtStart", insert, "{n}.png", "-texture", "-texture{n}.png"},
                    NameCase{"insertDotInFolder", insert, "my.folder/sheet", "-texture", "my.folder/sheet-texture"},
                    NameCase{"insertPlaceholderInFolder", insert, "out{v}/sheet.png", "-texture", "out{v}/sheet-texture.png"},
                    NameCase{"replaceTwoPartExtension", replace, "a/sheet.pvr.gz", "png", "a/sheet.png"},
                    NameCase{"replaceNoExtension", replace, "a/sheet", "json", "a/sheet.json"},
                    NameCase{"replaceDotInFolder", replace, "my.folder/sheet", "png", "my.folder/sheet.png"},
                    NameCase{"replaceUpperCaseTwoPart", replace, "sheet.PVR.CCZ", "png", "sheet.PVR.png"},
                    NameCase{"replacePlain", replace, "out/sheet.plist", "json", "out/sheet.json"}),
    [](const testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

class Suggester : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        QDir(mDir.path()).mkpath(QStringLiteral("art/hero"));
        QDir(mDir.path()).mkpath(QStringLiteral("art/enemy"));
        QDir(mDir.path()).mkpath(QStringLiteral("other/items"));
    }
    QString path(const QString &relative) const { return QDir(mDir.path()).filePath(relative); }
    void touch(const QString &relative)
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir mDir;
};

TEST_F(Suggester, singleInputFolderGivesItsNameAndParent)
{
    const OutputFileNameSuggester suggester(QString(), {path("art/hero")}, QString());
    EXPECT_EQ(suggester.candidateBaseNames(), (QStringList{"hero", "spritesheet"}));
    EXPECT_EQ(suggester.suggestedPath("png"), path("art/hero.png"));
    touch("art/hero.png");
    EXPECT_EQ(suggester.suggestedPath("png"), path("art/spritesheet.png"));
    touch("art/spritesheet.png");
    EXPECT_EQ(suggester.suggestedPath("png"), path("art"));
}

TEST_F(Suggester, projectFileComesFirst)
{
    const OutputFileNameSuggester suggester(path("proj/game.mws"), {path("art/hero")}, path("other"));
    EXPECT_EQ(suggester.candidateBaseNames(), (QStringList{"game", "hero", "spritesheet"}));
    EXPECT_EQ(suggester.baseFolder(), path("proj"));
}

TEST_F(Suggester, foldersUnderDifferentParentsUseFallbackThenLastInput)
{
    const QStringList inputs{path("art/hero"), path("other/items")};
    EXPECT_EQ(OutputFileNameSuggester(QString(), inputs, path("fallback")).baseFolder(), path("fallback"));
    EXPECT_EQ(OutputFileNameSuggester(QString(), inputs, QString()).baseFolder(), path("other"));
    const OutputFileNameSuggester sameParent(QString(), {path("art/hero"), path("art/enemy")}, path("fallback"));
    EXPECT_EQ(sameParent.baseFolder(), path("art"));
    EXPECT_EQ(sameParent.candidateBaseNames(), QStringList{"spritesheet"});
}

TEST_F(Suggester, nothingToGoOnGivesNoPath)
{
    const OutputFileNameSuggester suggester(QString(), {}, QString());
    EXPECT_TRUE(suggester.suggestedPath("png").isEmpty());
    EXPECT_EQ(suggester.freeFileName(QString(), "png"), QStringLiteral("spritesheet.png"));
}

TEST(WithoutPlaceholders, takesOutEachPlaceholderWithItsSeparator)
{
    const struct
    {
        const char *input;
        const char *expected;
    } cases[] = {{"a{n}.png", "a.png"},        {"a-{n}{v}.png", "a.png"}, {"a_{n1}-x{v}.png", "a-x.png"},
                 {"{v}", ""},                  {"a{x}-{n.png", "a{x}-{n.png"}, {"a-.png", "a-.png"},
                 {"out/{v}/a.png", "out//a.png"}, {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(withoutPlaceholders(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

// Only a folder of devices or descriptors sends names to the working folder: not a pipe or a
// link to a device in an ordinary folder. /dev/stdout counts by its folder, whatever standard
// output is open on (here a file). Names only: nothing is written.
TEST(DeviceFolder, decidesByTheFolderOfTheName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("ff")));
    const QString pipe = dir.filePath(QStringLiteral("ff/a.json"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString nullLink = dir.filePath(QStringLiteral("ff/null.json"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), nullLink));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev"), dir.filePath(QStringLiteral("devices"))));
    QFile shellFile(dir.filePath(QStringLiteral("stdout.json")));
    ASSERT_TRUE(shellFile.open(QIODevice::WriteOnly));
    const QString fdOnFile = QStringLiteral("/dev/fd/%1").arg(shellFile.handle());

    const struct
    {
        QString data;
        bool device;
        QString sheet;
    } cases[] = {{pipe, false, dir.filePath(QStringLiteral("ff/b.png"))},
                 {nullLink, false, dir.filePath(QStringLiteral("ff/b.png"))},
                 {dir.filePath(QStringLiteral("out/a.json")), false, dir.filePath(QStringLiteral("out/b.png"))},
                 {QStringLiteral("/dev/null"), true, QStringLiteral("b.png")},
                 {QStringLiteral("/dev/stdout"), true, QStringLiteral("b.png")},
                 {fdOnFile, true, QStringLiteral("b.png")},
                 {QStringLiteral("/proc/self/fd/1"), true, QStringLiteral("b.png")},
                 {QStringLiteral("/dev/mosaicry-none.json"), true, QStringLiteral("b.png")},
                 {dir.filePath(QStringLiteral("devices/null")), true, QStringLiteral("b.png")},
                 {QStringLiteral("a.json"), false, QStringLiteral("b.png")}};
    for (const auto &c : cases) {
        EXPECT_EQ(isInDeviceFolder(c.data), c.device) << c.data.toStdString();
        EXPECT_EQ(sheetNameBesideDataFile(QStringLiteral("b.png"), c.data), c.sheet) << c.data.toStdString();
    }
    EXPECT_EQ(outsideDeviceFolder(fdOnFile), QString::number(shellFile.handle()));
    EXPECT_EQ(outsideDeviceFolder(pipe), pipe);
}

} // namespace
