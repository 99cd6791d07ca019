// The hand-written scans of the template filters give what the regular expressions they replaced
// gave, text by text: every text of up to four characters and many longer ones, drawn from the
// characters each scan looks for and those it must not mistake for them (a no-break space is no
// blank, 'é' no word character). Texts with half a surrogate pair are left out: Qt's expressions
// refused them and left them unchanged, the scans read them as text (the engine's cases pin it).

#include "common/EveryText.h"
#include "exporters/template_engine/TemplateTextScan.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

namespace {

using namespace tmpl;

// Both ends of the blank range (tab, carriage return) and the form feed inside it are there:
// the scans' blanks and \s must agree on each.
const QString Alphabet = QStringLiteral("<>/&#;%L\n\t\r\f \v\u00a0-ab1_\u00e9r");

// Every text of up to four characters of the alphabet, then seeded random ones of up to 14.
void forEachText(const std::function<void(const QString &)> &check)
{
    testtext::forEachText(Alphabet, 4, check);
}

using testtext::shown;

// A blank the alphabet lacks is a blank no comparison below ever sees.
TEST(TemplateTextScan, alphabetHoldsEveryBlankOfTheScansAndTheExpressions)
{
    static const QRegularExpression blank(QStringLiteral("^\\s$"));
    for (char16_t u = 0; u < 0xd800; ++u) {
        const QChar c(u);
        if (isBlank(c) || blank.match(QString(c)).hasMatch()) {
            EXPECT_TRUE(Alphabet.contains(c)) << "U+" << std::hex << int(u);
        }
    }
}

TEST(TemplateTextScan, blankSeparatedWordsSplitsAsWhitespaceRunsDid)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    forEachText([](const QString &text) {
        ASSERT_EQ(blankSeparatedWords(text), text.split(blanks, Qt::SkipEmptyParts)) << shown(text);
    });
}

TEST(TemplateTextScan, withoutBlanksBetweenTagsReplacesAsTheTagGapExpressionDid)
{
    static const QRegularExpression betweenTags(QStringLiteral(">\\s+<"));
    forEachText([](const QString &text) {
        ASSERT_EQ(withoutBlanksBetweenTags(text), QString(text).replace(betweenTags, QStringLiteral("><"))) << shown(text);
    });
}

TEST(TemplateTextScan, paragraphsOfSplitsAsLineFeedRunsDid)
{
    static const QRegularExpression paragraphs(QStringLiteral("\n{2,}"));
    forEachText([](const QString &text) { ASSERT_EQ(paragraphsOf(text), text.split(paragraphs)) << shown(text); });
}

TEST(TemplateTextScan, withoutTagsRemovesAsTheLazyTagExpressionDid)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*?>"));
    forEachText([](const QString &text) { ASSERT_EQ(withoutTags(text), QString(text).remove(tag)) << shown(text); });
}

TEST(TemplateTextScan, withBareAmpersandsEscapedReplacesAsTheEntityLookaheadDid)
{
    static const QRegularExpression bare(QStringLiteral("&(?!(\\w+|#\\d+);)"));
    forEachText([](const QString &text) {
        ASSERT_EQ(withBareAmpersandsEscaped(text), QString(text).replace(bare, QStringLiteral("&amp;"))) << shown(text);
    });
}

TEST(TemplateTextScan, hasArgPlaceholderFindsWhatThePlaceholderExpressionFound)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?[0-9]"));
    forEachText([](const QString &text) { ASSERT_EQ(hasArgPlaceholder(text), text.contains(placeholder)) << shown(text); });
}

TEST(TemplateTextScan, withDashRunsJoinedReplacesAsTheDashRunExpressionDid)
{
    static const QRegularExpression runs(QStringLiteral("[-\\s]+"));
    forEachText([](const QString &text) {
        ASSERT_EQ(withDashRunsJoined(text), QString(text).replace(runs, QStringLiteral("-"))) << shown(text);
    });
}

// Names that share a start, hold '>' or '/', or a blank the expression did not count as one.
TEST(TemplateTextScan, withoutNamedTagsRemovesAsTheAlternationOfNamesDid)
{
    const QList<QStringList> nameLists = {
        {QStringLiteral("b")},
        {QStringLiteral("b"), QStringLiteral("br")},
        {QStringLiteral("br"), QStringLiteral("b")},
        {QStringLiteral("a>b"), QStringLiteral("a")},
        {QStringLiteral("a"), QStringLiteral("a>b")},
        {QStringLiteral("b/"), QStringLiteral("\u00a0")},
        {QStringLiteral("a.*")},
    };
    for (const QStringList &names : nameLists) {
        QStringList escaped;
        for (const QString &name : names)
            escaped.append(QRegularExpression::escape(name));
        const QString alternatives = escaped.join(QLatin1Char('|'));
        const QRegularExpression start(QStringLiteral("<(?:%1)(?:/?>|\\s+[^>]*>)").arg(alternatives));
        const QRegularExpression end(QStringLiteral("</(?:%1)>").arg(alternatives));
        forEachText([&](const QString &text) {
            ASSERT_EQ(withoutNamedTags(text, names), QString(text).remove(start).remove(end))
                << shown(text) << " names " << names.join(QLatin1Char(' ')).toStdString();
        });
    }
}

} // namespace
