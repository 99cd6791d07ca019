// Replacing by a user's rule gives what QString::replace gives, back-references, empty matches
// and characters outside the Basic Multilingual Plane included; an expression with an error in
// it does not compile and throws nothing.

#include "qrv_tools/core/CheckedReplace.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckedReplace, replacesAsQStringReplaceDoes)
{
    const char *const rules[][2] = {{"([bc])\\.png", "x\\1.png"}, {"a", "b"}, {"", "-"}, {"x*", "<\\0>"},
                                    {"(a)(b)?", "[\\2\\1\\3]"}, {"^", "P_"}, {"$", "_S"},
                                    {"(.)(.)(.)(.)(.)(.)(.)(.)(.)(.)(.)(.)", "\\12\\11\\1x"}, {"\\b", "|"},
                                    {"(?<n>a)", "\\1\\1"}, {"\u00e9|\\x{1F600}", "E"}, {"(a)", "\\\\1"}};
    const char *const texts[] = {"", "in/b.png", "abcabc", "aaa", "abcdefghijklmnop", "x\U0001F600\u00e9y", "a\nb"};
    for (const auto &rule : rules) {
        const QRegularExpression expression(QString::fromUtf8(rule[0]));
        ASSERT_TRUE(compilesOrThrow(expression)) << rule[0];
        for (const char *text : texts) {
            QString expected = QString::fromUtf8(text);
            expected.replace(expression, QString::fromUtf8(rule[1]));
            EXPECT_EQ(replacedOrThrow(QString::fromUtf8(text), expression, QString::fromUtf8(rule[1])), expected)
                << rule[0] << " on " << text;
        }
    }
}

TEST(CheckedReplace, anExpressionWithAnErrorDoesNotCompile)
{
    EXPECT_FALSE(compilesOrThrow(QRegularExpression(QStringLiteral("[a"))));
    EXPECT_FALSE(compilesOrThrow(QRegularExpression(QStringLiteral("(a"))));
}

} // namespace
