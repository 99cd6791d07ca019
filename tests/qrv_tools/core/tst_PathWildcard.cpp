// A wildcard matched by hand answers as the regular expression that FileTools makes of it
// answered, for every short pattern of the characters that mean something in a wildcard or in
// the expression, and many longer ones, against paths and texts that those characters tell
// apart; letter case kept and ignored.

#include "common/EveryText.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/core/PathWildcard.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>

namespace {

const QStringList &subjects()
{
    static const QStringList all{
        QString(), QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("ab"),
        QStringLiteral("aB"), QStringLiteral("ba"), QStringLiteral("aab"), QStringLiteral("a.png"),
        QStringLiteral("/x/Skip.PNG"), QStringLiteral("/x/backup/a.png"), QStringLiteral("["),
        QStringLiteral("]"), QStringLiteral("[]"), QStringLiteral("-"), QStringLiteral(":"), QStringLiteral("."),
        QStringLiteral("*"), QStringLiteral("?"), QStringLiteral("^"), QStringLiteral("\\"), QStringLiteral("a\nb"),
        QStringLiteral("\n"), QStringLiteral("a\n"), QStringLiteral("7"), QStringLiteral(" "), QStringLiteral("_"),
        QStringLiteral("\u00e9"), QStringLiteral("\u00c9"), QStringLiteral("k"), QStringLiteral("K"),
        QStringLiteral("\u212a"), QStringLiteral("s"), QStringLiteral("\u017f"), QStringLiteral("\U0001F600"),
        QStringLiteral("a\U0001F600b"), QString(QChar(0xd800)), QStringLiteral("a-b"), QStringLiteral("a:b"),
        QStringLiteral("[a]"), QStringLiteral("a]"), QStringLiteral("\u00df"), QStringLiteral("\u1e9e"),
        QStringLiteral("\u03a3"), QStringLiteral("\u03c3"), QStringLiteral("\u03c2"), QStringLiteral("\u0130"),
        QStringLiteral("\u0131"), QStringLiteral("i"), QStringLiteral("I"), QStringLiteral("\u00b5"),
        QStringLiteral("\u03bc"), QStringLiteral("\u00c5"), QStringLiteral("\u212b"), QStringLiteral("\u00e5")};
    return all;
}

void expectSameAnswers(const QString &wildcard, const QStringList &texts = subjects())
{
    for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        const QRegularExpression expression = FileTools::wildcardToRegularExpression(wildcard, cs);
        const PathWildcard byHand(wildcard, cs);
        ASSERT_EQ(byHand.isValid(), expression.isValid()) << testtext::shown(wildcard) << " " << cs;
        for (const QString &subject : texts) {
            // An expression the library refused matched nothing (and warned on every try).
            const bool expected = expression.isValid() && expression.match(subject).hasMatch();
            ASSERT_EQ(byHand.matches(subject), expected)
                << testtext::shown(wildcard) << " on " << testtext::shown(subject) << " " << cs;
        }
    }
}

TEST(PathWildcard, answersAsTheExpressionForEveryShortPattern)
{
    testtext::forEachText(QStringLiteral("*?[]-a:.^\\k"), 4,
                          [](const QString &wildcard) { expectSameAnswers(wildcard); });
}

// Sets with ranges, POSIX classes and the bits of the expression language that only a pattern
// written for them reaches.
TEST(PathWildcard, answersAsTheExpressionForSetsAndClasses)
{
    for (const char *wildcard :
         {"*.png", "*/backup/*", "*skip*", "img[0-9].png", "[a-c]*", "[A-C]", "[z-a]", "[a-c-e]", "[--a]", "[a-]",
          "[-a]", "[]a]", "[]]", "[]", "[a", "a[", "[^a]", "[!a]", "[*]", "[?]", "[*-a]", "[a-*]", "[.-a]",
          "[\\]", "[\\-a]", "[[:digit:]]", "[[:alpha:]]*", "[[:upper:]]", "[[:lower:]]", "[[:space:][:punct:]]",
          "[[:xdigit:]]", "[[:word:]]", "[[:blank:]]", "[[:cntrl:]]", "[[:graph:]]", "[[:print:]]", "[[:ascii:]]",
          "[[:alnum:]]", "[[:foo:]]", "[[:^alpha:]]", "[[.a.]]", "[[=a=]]", "[:alpha:]", "[[:alpha:]",
          "[[:digit:]-z]", "[a-[:digit:]]", "[[:digit:]-]", "[[:alpha:]x", "[a[]", "[[a]", "[a[:]",
          "[\u00e9]", "[\u00c0-\u00ff]", "[k]", "[\u212a]", "[j-l]", "[r-t]", "[\U0001F600]",
          "[\U0001F600-\U0001F64F]", "?", "??", "a?b", "*a*b*", "\U0001F600*", "(a)", "{n}", "a+b", "$", "|",
          // Letters whose cases are not one upper and one lower: the dotless 'ı' is no case of 'I'.
          "\u00df", "\u1e9e", "\u03a3", "\u03c2", "\u0131", "I", "\u00b5", "\u212b", "[\u00df]", "[\u1e9e]",
          "[\u03a3]", "[\u03c2]", "[\u0130]", "[\u0131]", "[I]", "[h-j]", "[H-J]", "[\u00b5]", "[\u00c5]",
          "[\u212b]", "[\u0391-\u03a9]", "[\u03b1-\u03c9]", "[a-z]", "[A-Z]",
          // Ranges of 512 characters and more, which the cases of a subject's letter may lie in
          // far from the letter itself: the Kelvin sign is a case of 'k'.
          "[\u2100-\u2400].png", "[\u2100-\u2400]", "[\u2000-\u22ff]", "[\u0100-\u2fff]", "[\u017e-\u037f]",
          "[\u00c0-\u10ff]", "[\u1e00-\u2fff]", "[\u0370-\uffff]", "[\u00df-\U0001F600]", "[0-\u2fff]"}) {
        expectSameAnswers(QString::fromUtf8(wildcard));
    }
}

// Every character with another case against ranges of every width, up to all of Unicode, that
// start or end at a letter with cases beyond one upper and one lower: a set finds a subject's
// cases however far from it they lie, as the expression did.
TEST(PathWildcard, answersAsTheExpressionForRangesOfEveryWidth)
{
    QStringList cased{QStringLiteral("7")};
    for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
        if (!QChar::isSurrogate(c)
            && (QChar::toCaseFolded(c) != c || QChar::toUpper(c) != c || QChar::toLower(c) != c))
            cased << QString::fromUcs4(&c, 1);
    }
    // An end the pattern would read as syntax, or half of a surrogate pair, moves one further out.
    const auto usable = [](char32_t c) { return !QChar::isSurrogate(c) && (c > 127 || QChar(c).isLetterOrNumber()); };
    for (const char32_t letter : {U'K', U'k', U's', U'\u00b5', U'\u00c5', U'\u0130', U'\u0131', U'\u017f', U'\u01c5',
                                  U'\u0345', U'\u03c2', U'\u1e9e', U'\u2126', U'\u212a', U'\u212b', U'\U00010400'}) {
        for (const char32_t width : {1u, 3u, 511u, 512u, 513u, 4096u, 0x110000u}) {
            for (const bool startsAtLetter : {true, false}) {
                const char32_t last = QChar::LastValidCodePoint;
                char32_t low = startsAtLetter ? letter : (letter >= width + '0' ? letter - width + 1 : U'0');
                char32_t high = startsAtLetter ? std::min<char32_t>(letter + width - 1, last) : letter;
                while (!usable(low))
                    --low;
                while (!usable(high))
                    ++high;
                const char32_t ends[] = {low, high};
                const QString wildcard = '[' + QString::fromUcs4(ends, 1) + '-' + QString::fromUcs4(ends + 1, 1) + ']';
                SCOPED_TRACE(testtext::shown(wildcard));
                expectSameAnswers(wildcard, cased);
            }
        }
    }
}

TEST(PathWildcard, aDefaultWildcardMatchesNothing)
{
    EXPECT_FALSE(PathWildcard().isValid());
    EXPECT_FALSE(PathWildcard().matches(QStringLiteral("a")));
}

} // namespace
