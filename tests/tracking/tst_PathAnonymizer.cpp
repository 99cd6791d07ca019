#include "tracking/PathAnonymizer.h"
#include "tracking/WindowInstanceRegistry.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QWidget>

#include <memory>

namespace {

struct AnonymizerCase
{
    const char *input;
    const char *expected;
};

class AnonymizerTable : public ::testing::TestWithParam<AnonymizerCase>
{
};

TEST_P(AnonymizerTable, masksNamesButKeepsShape)
{
    const QString input = QString::fromUtf8(GetParam().input);
    const QString result = anonymizeFilePaths(input);
    EXPECT_EQ(result.toStdString(), GetParam().expected);
    EXPECT_EQ(result.size(), input.size());
}

INSTANTIATE_TEST_SUITE_P(
    PathAnonymizer, AnonymizerTable,
    ::testing::Values(AnonymizerCase{R"(Saved C:\Work\Game\hero.png)", R"(Saved xx\xxxx\xxxx\xxxx.png)"},
                      AnonymizerCase{"Loading sprites/player/run_01.png now", "Loading xxxxxxx/xxxxxx/xxxxxx.png now"},
                      AnonymizerCase{"Wrote config.json, done", "Wrote xxxxxx.json, done"},
                      AnonymizerCase{"see out/a.png, then", "see xxx/x.xxxx then"},
                      AnonymizerCase{"archive.tar.gz", "xxxxxxx.xxx.gz"},
                      AnonymizerCase{"dir/x.c", "xxx/x.x"},
                      AnonymizerCase{"version 1.2.3", "version 1.2.3"},
                      AnonymizerCase{"Mr.Smith", "xx.Smith"},
                      AnonymizerCase{"sprites", "sprites"},
                      AnonymizerCase{"notes.abcdefghij", "notes.abcdefghij"},
                      AnonymizerCase{"", ""}));

TEST(PathAnonymizer, aCharacterOutsideTheBasicPlaneBecomesTwoMasks)
{
    const QString input = QStringLiteral("a/\U0001F600.png");
    EXPECT_EQ(anonymizeFilePaths(input), QStringLiteral("x/xx.png"));
}

TEST(FileDialogResult, aTrackedDialogIsReportedOnce)
{
    setFileDialogPending(false);
    EXPECT_FALSE(fileDialogResultText(true).has_value());
    setFileDialogPending(true);
    EXPECT_EQ(fileDialogResultText(false).value_or(QString()), QStringLiteral("cancelled"));
    EXPECT_FALSE(fileDialogResultText(false).has_value());
    setFileDialogPending(true);
    EXPECT_EQ(fileDialogResultText(true).value_or(QString()), QStringLiteral("selected"));
}

TEST(WindowInstanceRegistry, numbersAreHandedOutOnceAndFollowParentWindows)
{
    auto first = std::make_unique<QWidget>();
    auto second = std::make_unique<QWidget>();
    auto unregistered = std::make_unique<QWidget>();
    auto *label = new QLabel(second.get());
    resetWindowInstancesForTests();
    registerWindowInstance(first.get());
    registerWindowInstance(second.get());
    registerWindowInstance(second.get()); // changes nothing
    EXPECT_EQ(windowInstanceSuffix(first.get()), QString());
    EXPECT_EQ(windowInstanceSuffix(label), QStringLiteral("-2"));

    // A dialog of the second window reports the second window's suffix.
    auto *dialog = new QDialog(second.get());
    auto *inDialog = new QLabel(dialog);
    EXPECT_EQ(windowInstanceSuffix(inDialog), QStringLiteral("-2"));
    EXPECT_EQ(windowInstanceSuffix(unregistered.get()), QString());
    EXPECT_EQ(windowInstanceSuffix(nullptr), QString());

    // A closed window's number is not reused; its remaining widgets lose the suffix.
    unregisterWindowInstance(second.get());
    EXPECT_EQ(windowInstanceSuffix(label), QString());
    auto third = std::make_unique<QWidget>();
    registerWindowInstance(third.get());
    EXPECT_EQ(windowInstanceSuffix(third.get()), QStringLiteral("-3"));
    EXPECT_EQ(windowInstanceSuffix(first.get()), QString());
    unregisterWindowInstance(first.get());
    unregisterWindowInstance(third.get());
}

} // namespace
