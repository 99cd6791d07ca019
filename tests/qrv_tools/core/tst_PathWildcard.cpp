// A wildcard matched by hand answers as the regular expression that FileTools makes of it
// answered, for every short pattern of the characters that mean something in a wildcard or in
// the expression, and many longer ones, against paths and texts that those characters tell
// apart; letter case kept and ignored.

#include "common/EveryText.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/core/PathWildcard.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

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

void expectSameAnswers(const QString &wildcard)
{
    for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        const QRegularExpression expression = FileTools::wildcardToRegularExpression(wildcard, cs);
        const PathWildcard byHand(wildcard, cs);
        ASSERT_EQ(byHand.isValid(), expression.isValid()) << testtext::shown(wildcard) << " " << cs;
        for (const QString &subject : subjects()) {
            // An expression the library refused matched nothing (and warned on every try).
            const bool expected = expression.isValid() && expression.match(subject).hasMatch();
            ASSERT_EQ(byHand.matches(subject), expected)
                << testtext::shown(wildcard) << " on " << testtext::shown(subject) << " " << cs;
        }
    }
}

TEST(PathWildcard, answersAsTheExpressionForEveryShortPattern)
{
    testtext::forEachText(QStringLiteral("*?[]-a:.^\\k"), 4, expectSameAnswers);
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
          "[\u212b]", "[\u0391-\u03a9]", "[\u03b1-\u03c9]", "[a-z]", "[A-Z]"}) {
        expectSameAnswers(QString::fromUtf8(wildcard));
    }
}

TEST(PathWildcard, aDefaultWildcardMatchesNothing)
{
    EXPECT_FALSE(PathWildcard().isValid());
    EXPECT_FALSE(PathWildcard().matches(QStringLiteral("a")));
}

} // namespace
