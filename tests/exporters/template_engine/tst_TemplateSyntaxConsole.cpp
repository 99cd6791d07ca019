// A custom exporter whose template holds an expression the template language does not accept:
// the console program refuses the run with the template's file and line, exit code 10, and
// writes neither the sheet nor the data file. The same templates written soundly publish.

#include "common/TestUtils.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each case writes its own data.txt template, runs the console program on three 8x6 sprites inside
// a temporary directory, and then checks one of two outcomes: a successful run with a fixed data
// file, or a refusal with exit code 10 and matching error text. SetUp must build the sprites and
// exporter.xml before the test body writes the template. Because HOME and XDG_CONFIG_HOME point
// inside that directory, no user configuration reaches the run.
struct ConsoleSyntaxCase
{
    const char *name;
    const char *templateText;
    const char *errorContains; // null: the run must publish
};

// Lets googletest print the case name in failure messages instead of the struct's raw bytes.
void PrintTo(const ConsoleSyntaxCase &c, std::ostream *os)
{
    *os << c.name;
}

class TemplateSyntaxConsole : public ::testing::TestWithParam<ConsoleSyntaxCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        QDir(mDir.path()).mkpath("sprites");
        QDir(mDir.path()).mkpath("exporters/typo");
        for (const char *name : {"a.png", "b.png", "c.png"}) {
            QImage image(8, 6, QImage::Format_ARGB32);
            image.fill(0xff336699);
            ASSERT_TRUE(image.save(mDir.filePath(QString("sprites/") + name)));
        }
        // The manifest names the format typo, which run() selects with --format, and lists
        // data.txt as its only template; each test writes that template separately.
        testutils::writeFile(mDir.filePath("exporters/typo/exporter.xml"), R"(<exporter version="1.0">
    <name>typo</name>
    <displayName>Typo</displayName>
    <description>Template syntax check</description>
    <version>1.0</version>
    <files>
        <file>
            <name>data</name>
            <displayName>Data file</displayName>
            <fileExtension>txt</fileExtension>
            <description>Data</description>
            <template>data.txt</template>
        </file>
    </files>
    <supportsRotation>true</supportsRotation>
    <rotationDirection>cw</rotationDirection>
    <supportsTrimming>true</supportsTrimming>
    <supportsNPOT>true</supportsNPOT>
</exporter>
)");
    }

    testutils::ProcessResult run()
    {
        // The working directory is mDir, so the relative sprites and out/ paths resolve inside the
        // temporary directory.
        return testutils::runProgram(testutils::binPath("Mosaicry"),
                                     {"--custom-exporters-directory", mDir.filePath("exporters"), "sprites", "--format",
                                      "typo", "--data", "out/a.txt", "--sheet", "out/a.png"},
                                     QStringList{"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + mDir.filePath("config")},
                                     mDir.path());
    }

    QTemporaryDir mDir;
};

TEST_P(TemplateSyntaxConsole, refusesWithFileAndLineOrPublishes)
{
    const ConsoleSyntaxCase &c = GetParam();
    testutils::writeFile(mDir.filePath("exporters/typo/data.txt"), c.templateText);
    const auto r = run();
    if (!c.errorContains) {
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        // For the sound templates, the three sprites make the condition print y, then -1 prints as
        // is, then a length of 3 plus -1 gives 2, which together make y-12. The carriage-return
        // case must produce the same bytes.
        EXPECT_EQ(testutils::readFile(mDir.filePath("out/a.txt")), QByteArray("y-12"));
        return;
    }
    EXPECT_EQ(r.exitCode, 10) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("data.txt:2: ")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.errorContains)) << r.err.toStdString();
    // A refused run must leave neither output behind, so a half-written data file or sheet fails
    // here.
    EXPECT_FALSE(QFile::exists(mDir.filePath("out/a.txt")));
    EXPECT_FALSE(QFile::exists(mDir.filePath("out/a.png")));
}

const ConsoleSyntaxCase kConsoleSyntaxCases[] = {
    {"comparisonWithoutBlanks", "{{ sprites|length }}\n{% if sprites|length==3 %}y{% else %}n{% endif %}",
     "Could not parse some characters: ==3"},
    {"parenthesesInACondition", "x\n{% if (sprites) %}y{% else %}n{% endif %}", "Could not parse the remainder: (sprites)"},
    {"negatedName", "x\n{{ -variantIndex }}", "Could not parse the remainder: -variantIndex"},
    {"argumentOnEndif", "x\n{% if variantIndex %}y{% endif variantIndex %}{% endif %}", "endif tag takes no arguments"},
    {"underscoreAttribute", "x\n{{ settings._x }}", "Variables and attributes may not begin with underscores"},
    {"ifCutByALineFeed", "{% if allSprites\n%}y{% endif %}", "Unknown tag: endif"},
    // Windows line ends in the template give the same file as line feeds.
    {"carriageReturnsGo", "{% if allSprites|length == 3 %}y{% endif %}\r{{ -1 }}\r{{ allSprites|length|add:-1 }}\r",
     nullptr},
    {"soundTemplatePublishes", "{% if allSprites|length == 3 %}y{% endif %}{{ -1 }}{{ allSprites|length|add:-1 }}",
     nullptr},
};

// Each case's name becomes its test name, so names must stay unique and contain only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Runs, TemplateSyntaxConsole, ::testing::ValuesIn(kConsoleSyntaxCases),
                         [](const ::testing::TestParamInfo<ConsoleSyntaxCase> &info) { return std::string(info.param.name); });

} // namespace
