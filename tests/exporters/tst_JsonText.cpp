#include "exporters/JsonText.h"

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
    EXPECT_EQ(jsonEscape("a\"b\\c"), "a\\\"b\\\\c");
    EXPECT_EQ(jsonEscape(QString(QChar(0x1f))), "\\u001f");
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
