// The writers split a frame number off a sprite name by a hand scan; it gives what the regular
// expression it replaced gave, for every short name and many longer ones drawn from digits and
// what must not pass for them (an Arabic-Indic digit, 'é', line breaks).

#include "common/EveryText.h"
#include "exporters/DataExporter.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

TEST(FrameNameScan, splitTrailingFrameNumberSplitsAsTheFrameExpressionDid)
{
    static const QRegularExpression frame(QStringLiteral("^(.*[^0-9])(\\d+)$"));
    const QString alphabet = QStringLiteral("019-_/a\u0663\u00e9\n\r");
    testtext::forEachText(alphabet, 5, [](const QString &name) {
        const QRegularExpressionMatch match = frame.match(name);
        QString baseName = QStringLiteral("untouched");
        int frameNumber = -7;
        ASSERT_EQ(DataExporter::splitTrailingFrameNumber(name, baseName, frameNumber), match.hasMatch())
            << testtext::shown(name);
        ASSERT_EQ(baseName, match.hasMatch() ? match.captured(1) : QStringLiteral("untouched")) << testtext::shown(name);
        ASSERT_EQ(frameNumber, match.hasMatch() ? match.captured(2).toInt() : -7) << testtext::shown(name);
    });
    // A number too long for an int reads as 0, as it did.
    QString baseName;
    int frameNumber = -1;
    ASSERT_TRUE(DataExporter::splitTrailingFrameNumber(u"walk_99999999999", baseName, frameNumber));
    EXPECT_EQ(frameNumber, 0);
}

} // namespace
