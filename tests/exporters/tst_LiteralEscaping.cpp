#include "exporters/LiteralEscaping.h"

#include <gtest/gtest.h>

namespace literalescapingtest {

struct EscapeCase
{
    const char *label;
    QString (*escape)(const QString &);
    QString input;
    QString expected;
};

void PrintTo(const EscapeCase &c, std::ostream *os) { *os << c.label; }

class LiteralEscapingTest : public ::testing::TestWithParam<EscapeCase>
{
};

TEST_P(LiteralEscapingTest, escapesWhatWouldBreakTheLiteral)
{
    const EscapeCase &c = GetParam();
    EXPECT_EQ(c.escape(c.input).toStdString(), c.expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LiteralEscapingTest,
    ::testing::Values(
        EscapeCase{"cssPlainNameUnchanged", cssIdentifier, "hero-walk_01", "hero-walk_01"},
        EscapeCase{"cssDotAndBlank", cssIdentifier, "a.b c", "a\\.b\\ c"},
        EscapeCase{"cssLeadingDigit", cssIdentifier, "1up", "\\31 up"},
        EscapeCase{"cssDigitAfterLeadingHyphen", cssIdentifier, "-2x", "-\\32 x"},
        EscapeCase{"cssLoneHyphen", cssIdentifier, "-", "\\-"},
        EscapeCase{"cssQuoteAndControl", cssIdentifier, "a\"\nb", "a\\\"\\a b"},
        EscapeCase{"cssNonAsciiKept", cssIdentifier, QString::fromUtf8("\u00e4\u6f22"),
                   QString::fromUtf8("\u00e4\u6f22")},
        EscapeCase{"cssStringQuotesBackslash", cssQuotedString, "a \"b\"\\c.png", "\"a \\\"b\\\"\\\\c.png\""},
        EscapeCase{"luaQuotesBackslashLineBreak", luaStringContents, "a\"b'c\\d\ne", "a\\\"b\\'c\\\\d\\ne"},
        EscapeCase{"luaControlThreeDigits", luaStringContents, QString("a") + QChar(1) + "2", "a\\0012"},
        EscapeCase{"cQuotesBackslashTab", cStringContents, "a\"b\\c\td", "a\\\"b\\\\c\\td"},
        EscapeCase{"cControlAsOctal", cStringContents, QString("a") + QChar(0x1b) + "7", "a\\0337"},
        EscapeCase{"cNoTrigraph", cStringContents, "what?" "?/", "what?\\?/"},
        EscapeCase{"swiftQuotesBackslash", swiftStringLiteralText, "a\"b\\c", "a\\\"b\\\\c"},
        EscapeCase{"swiftControls", swiftStringLiteralText, QString("a\nb") + QChar(0x1f), "a\\nb\\u{1f}"},
        EscapeCase{"swiftIdLeadingDigit", swiftIdentifier, "1up", "_1up"},
        EscapeCase{"swiftIdUnchangedKeepsRuns", swiftIdentifier, "my__sprite", "my__sprite"},
        EscapeCase{"swiftIdChangedCollapsesRuns", swiftIdentifier, "my sprite!!", "my_sprite_"},
        EscapeCase{"swiftIdNonAscii", swiftIdentifier, QString::fromUtf8("\u00e4x"), "_x"},
        EscapeCase{"swiftIdEmpty", swiftIdentifier, "", "_"},
        EscapeCase{"swiftKeywordInBackticks", swiftDeclaredName, "switch", "`switch`"},
        EscapeCase{"swiftOrdinaryName", swiftDeclaredName, "hero", "hero"},
        EscapeCase{"commentOnOneLine", singleLineText, "a\nb\rc", "a b c"}));

TEST(DisambiguateNames, laterDuplicatesGetTheFirstFreeSuffix)
{
    // "HERO_2" is wanted by a sprite of its own, so the second HERO skips it.
    EXPECT_EQ(disambiguateNames({"HERO", "HERO", "HERO_2", "A", "HERO"}),
              QStringList({"HERO", "HERO_3", "HERO_2", "A", "HERO_4"}));
}

TEST(DisambiguateNames, reservedNamesAreNeverHandedOut)
{
    EXPECT_EQ(disambiguateNames({"textureAtlas", "UI"}, {"textureAtlas", "UI"}),
              QStringList({"textureAtlas_2", "UI_2"}));
    EXPECT_EQ(disambiguateNames({"a", "a"}, {}, "-"), QStringList({"a", "a-2"}));
}

} // namespace literalescapingtest
