#include "exporters/JsonText.h"

#include "common/TestUtils.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Every code unit below 0x20, quotes, backslashes and a few non-ASCII characters must survive
// a JSON parser unchanged.
TEST(JsonText, escapedNamesParseBackToThemselves)
{
    QString name;
    for (char16_t c = 0; c < 0x20; ++c)
        name += QChar(c);
    name += QStringLiteral("\"\\/ \u00e4\u4e2d\U0001F600\x7f");
    const QByteArray json = ("{\"k\": \"" + jsonEscape(name) + "\"}").toUtf8();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(doc.object().value("k").toString(), name);
}

TEST(JsonText, usesShortEscapesAndNoCStyleOnes)
{
    EXPECT_EQ(jsonEscape(QString("\a\v\t\n")), "\\u0007\\u000b\\t\\n");
    EXPECT_EQ(jsonEscape(QString("\b\f\r")), "\\b\\f\\r");
    EXPECT_EQ(jsonEscape("a\"b\\c"), "a\\\"b\\\\c");
    EXPECT_EQ(jsonEscape(QString(QChar(0x1f))), "\\u001f");
}

// Python's reader stands in for every JSON consumer: what it reads is the name, exactly.
TEST(JsonText, surrogatesAndNonCharactersReadBackUnchanged)
{
    struct Case
    {
        const char *label;
        QString name;
        QString escaped;
    };
    for (const Case &c : {Case{"pair", testutils::utf16(u"a\xD83D\xDE00z"), testutils::utf16(u"a\xD83D\xDE00z")},
                          Case{"lone high", testutils::utf16(u"a\xD83Dz"), "a\\ud83dz"},
                          Case{"lone low", testutils::utf16(u"a\xDE00z"), "a\\ude00z"},
                          Case{"high at the end", testutils::utf16(u"a\xD83D"), "a\\ud83d"},
                          Case{"reversed pair", testutils::utf16(u"\xDE00\xD83D"), "\\ude00\\ud83d"},
                          Case{"non-characters", testutils::utf16(u"\xFFFE\xFFFF"), testutils::utf16(u"\xFFFE\xFFFF")}}) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(jsonEscape(c.name), c.escaped);
        const testutils::ProcessResult read = testutils::runProgram(
            testutils::python(),
            {"-c", "import json,sys; s=json.loads(sys.argv[1]); print(','.join('%04x' % ord(ch) for ch in s))",
             "\"" + jsonEscape(c.name) + "\""});
        ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
        QStringList units;
        for (const QChar ch : c.name)
            units << QStringLiteral("%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
        // Python counts code points: a pair is one.
        QString expected = units.join(',');
        expected.replace("d83d,de00", "1f600");
        EXPECT_EQ(QString::fromUtf8(read.out).trimmed(), expected);
    }
}

TEST(JsonText, numbersAreShortestAndAlwaysValid)
{
    EXPECT_EQ(jsonNumber(0.5), "0.5");
    EXPECT_EQ(jsonNumber(1), "1");
    EXPECT_EQ(jsonNumber(0), "0");
    EXPECT_EQ(jsonNumber(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(jsonNumber(qQNaN()), "0");
    EXPECT_EQ(jsonNumber(qInf()), "0");
}

} // namespace
