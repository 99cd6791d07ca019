// Column layout of the help page and its generated tables.

#include "app/InformationModes.h"
#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "settings/GEnumInfo.h"

#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

namespace helptextstest {

template<typename E>
QStringList enumerationTable()
{
    QString text;
    QTextStream out(&text);
    writeEnumerationTable(out, *GEnumInfo<E>::instance());
    out.flush();
    return text.split('\n', Qt::SkipEmptyParts);
}

TEST(HelpTexts, enumerationTableNameColumnIsAtLeastFifteenWide)
{
    const QStringList shortNames = enumerationTable<AlgorithmBasicSettingsEnums::Order>();
    ASSERT_EQ(shortNames.size(), 2);
    EXPECT_EQ(shortNames.at(0).toStdString(),
              QString(36, ' ').append("Ascending         Sorts values from small to large").toStdString());

    // "ClearTransparentPixels" (22 characters) widens this table only.
    const QStringList longNames = enumerationTable<SettingsBaseEnums::AlphaHandling>();
    ASSERT_FALSE(longNames.isEmpty());
    for (const QString &line : longNames)
        EXPECT_EQ(line.indexOf(QRegularExpression("\\S"), 36 + 22 + 3), 36 + 22 + 3) << line.toStdString();
}

class HelpPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QTextStream out(&mText);
        printHelp(out);
        out.flush();
        mLines = mText.split('\n');
    }

    QString mText;
    QStringList mLines;
};

TEST_F(HelpPage, optionDescriptionsStartInColumn33)
{
    static const QRegularExpression optionRow("^(  |      )--\\S");
    int rows = 0;
    for (const QString &line : std::as_const(mLines)) {
        if (!optionRow.match(line).hasMatch() || line.startsWith("  --custom-exporters-directory"))
            continue;
        const qsizetype gap = line.indexOf(QRegularExpression("\\s{2,}\\S"), line.indexOf("--"));
        if (gap < 0 || gap >= 31 || line.contains("[true|false]") || line.contains(" <string>"))
            continue; // long options are followed by one blank; exporter properties have their own column
        ++rows;
        EXPECT_EQ(line.indexOf(QRegularExpression("\\S"), gap), 32) << line.toStdString();
    }
    EXPECT_GT(rows, 40);
}

TEST_F(HelpPage, listsEveryDataFormatByDisplayName)
{
    QStringList listed;
    static const QRegularExpression formatRow("^ {36}(\\S+) +");
    const qsizetype start = mLines.indexOf("  --format <format>             Format to write, default is cocos2d");
    ASSERT_GE(start, 0);
    for (qsizetype i = start + 2; i < mLines.size() && !mLines.at(i).isEmpty(); ++i)
        listed.append(formatRow.match(mLines.at(i)).captured(1));
    QStringList expected;
    for (const DataExporterInfo *info : DataExporterRegistry::instance()->sortedByName())
        expected.append(info->id());
    EXPECT_EQ(listed.join(' ').toStdString(), expected.join(' ').toStdString());
}

TEST_F(HelpPage, dataFileKindRowsNameTheirFormats)
{
    EXPECT_TRUE(mText.contains("\n  --header-file <filename>      Name of the header output file (cocos2d-x, spritekit)\n\n"))
        << mText.toStdString();
}

} // namespace helptextstest
