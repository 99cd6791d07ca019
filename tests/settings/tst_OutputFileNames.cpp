// Output file-name editing and the free-path proposal.

#include "settings/OutputFileNameSuggester.h"
#include "settings/OutputFileNames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct NameCase
{
    const char *name;
    const char *input;
    const char *argument;
    const char *expected;
};

void PrintTo(const NameCase &c, std::ostream *os) { *os << c.name; }

class InsertIntoFileName : public testing::TestWithParam<NameCase> {};

TEST_P(InsertIntoFileName, insertsInFrontOfPlaceholderOrExtension)
{
    const NameCase &c = GetParam();
    EXPECT_EQ(insertIntoFileName(QString::fromUtf8(c.input), QString::fromUtf8(c.argument)), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Names, InsertIntoFileName,
    testing::Values(NameCase{"extension", "out/sheet.png", "-texture", "out/sheet-texture.png"},
                    NameCase{"sheetPlaceholder", "out/sheet-{n}.png", "-texture", "out/sheet-texture-{n}.png"},
                    NameCase{"variantPlaceholder", "out/sheet{v}.json", "-texture", "out/sheet-texture{v}.json"},
                    NameCase{"twoPartExtension", "out/sheet.pvr.ccz", "-texture", "out/sheet-texture.pvr.ccz"},
                    NameCase{"twoPartGz", "out/sheet.pvr.gz", "-texture", "out/sheet-texture.pvr.gz"},
                    NameCase{"noExtension", "out/sheet", "-texture", "out/sheet-texture"},
                    NameCase{"noFolder", "sheet{n}.png", "-texture", "sheet-texture{n}.png"},
                    NameCase{"placeholderAtStart", "{n}.png", "-texture", "-texture{n}.png"},
                    NameCase{"dotInFolder", "my.folder/sheet", "-texture", "my.folder/sheet-texture"},
                    NameCase{"placeholderInFolder", "out{v}/sheet.png", "-texture", "out{v}/sheet-texture.png"}),
    [](const testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

class ReplaceFileExtension : public testing::TestWithParam<NameCase> {};

TEST_P(ReplaceFileExtension, replacesOnlyTheFileNamePartsExtension)
{
    const NameCase &c = GetParam();
    EXPECT_EQ(replaceFileExtension(QString::fromUtf8(c.input), QString::fromUtf8(c.argument)), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReplaceFileExtension,
    testing::Values(NameCase{"twoPartExtension", "a/sheet.pvr.gz", "png", "a/sheet.png"},
                    NameCase{"noExtension", "a/sheet", "json", "a/sheet.json"},
                    NameCase{"dotInFolder", "my.folder/sheet", "png", "my.folder/sheet.png"},
                    NameCase{"upperCaseTwoPart", "sheet.PVR.CCZ", "png", "sheet.PVR.png"},
                    NameCase{"plain", "out/sheet.plist", "json", "out/sheet.json"}),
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

} // namespace
