// Masking the paths in a tracked text finds its words by a hand scan; it gives what the regular
// expressions it replaced gave, for every short text and many longer ones drawn from letters,
// digits, separators, dots, blanks and the characters they must not take for either.

#include "common/EveryText.h"
#include "tracking/PathAnonymizer.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// anonymizeFilePaths as it was, with its expressions.
QString anonymizedWithTheExpressions(const QString &text)
{
    static const QRegularExpression word(QStringLiteral(R"(\S*[/\\]\S*|\S*\.[A-Za-z][A-Za-z0-9]{1,8}\b)"));
    static const QRegularExpression extension(QStringLiteral(R"(\.[A-Za-z][A-Za-z0-9]{1,8}$)"));
    QString result = text;
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QString masked = match.captured(0);
        for (QChar &c : masked)
            if (c != QLatin1Char('/') && c != QLatin1Char('\\') && c != QLatin1Char('.'))
                c = QLatin1Char('x');
        const QRegularExpressionMatch ext = extension.match(match.captured(0));
        if (ext.hasMatch())
            masked.replace(ext.capturedStart(0), ext.capturedLength(0), ext.captured(0));
        result.replace(match.capturedStart(0), match.capturedLength(0), masked);
    }
    return result;
}

TEST(PathWordScan, masksWhatTheExpressionsMasked)
{
    testtext::forEachText(QStringLiteral("a9/\\. _\u00e9\t\n"), 5, [](const QString &text) {
        ASSERT_EQ(anonymizeFilePaths(text), anonymizedWithTheExpressions(text)) << testtext::shown(text);
    });
    // Extensions up to and past eight letters and digits.
    for (const char *text : {"a.png", "a.png1234567", "a.png12345678", "a.b.c", "x.tar.gz", "dir/a.b9z_", "a.9png",
                             "see a.json, b.txt.", "C:\\x\\y.PNG", "\u00e9.\u00e9", "a.b\u00e9", "x.abcdefghi",
                             "x.abcdefgh", ".hidden", "a..b", "v1.2"}) {
        EXPECT_EQ(anonymizeFilePaths(QString::fromUtf8(text)), anonymizedWithTheExpressions(QString::fromUtf8(text)))
            << text;
    }
}

} // namespace
