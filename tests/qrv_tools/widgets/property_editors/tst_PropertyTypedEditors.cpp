#include "PropertyEditorTestSupport.h"

#include "qrv_tools/properties/PropertyDescription.h"
#include "qrv_tools/widgets/property_editors/PropertyColorEdit.h"
#include "qrv_tools/widgets/property_editors/PropertyEditRange.h"
#include "qrv_tools/widgets/property_editors/PropertyEnumEdit.h"
#include "qrv_tools/widgets/property_editors/PropertyStringEdit.h"
#include "qrv_tools/widgets/property_editors/PropertyVector3DEdit.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <limits>

namespace TypedEditorTests {
using namespace PropertyEditorTests;

struct RangeCase
{
    const char *name;
    long long minimum, maximum;
    bool unsignedEditor, percent, powerOfTwo;
    PropertyEditRangeChoice expected;
};
void PrintTo(const RangeCase &c, std::ostream *os) { *os << c.name; }

class RangeRuleTest : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(RangeRuleTest, choosesTheStepTableFromTheLimits)
{
    const RangeCase &c = GetParam();
    const PropertyEditRangeChoice got =
        c.unsignedEditor ? chooseUnsignedEditRange(unsigned(c.minimum), unsigned(c.maximum), c.percent)
                         : chooseIntEditRange(int(c.minimum), int(c.maximum), c.percent, c.powerOfTwo);
    EXPECT_EQ(got.kind, c.expected.kind);
    EXPECT_EQ(got.minimum, c.expected.minimum);
    EXPECT_EQ(got.maximum, c.expected.maximum);
    if (c.expected.kind == PropertyEditRangeChoice::Centred) {
        EXPECT_EQ(got.centre, 100);
    }
}

using K = PropertyEditRangeChoice;
constexpr long long intMin = std::numeric_limits<int>::min();
constexpr long long intMax = std::numeric_limits<int>::max();
INSTANTIATE_TEST_SUITE_P(
    Limits, RangeRuleTest,
    ::testing::Values(
        RangeCase{"percentAround100IsCentred", 0, 200, false, true, false, {K::Centred, 0, 100, 200}},
        RangeCase{"shortSpanIsLinear", 0, 200, false, false, false, {K::Linear, 0, 0, 200}},
        RangeCase{"span255IsLinear", 0, 255, false, false, false, {K::Linear, 0, 0, 255}},
        RangeCase{"wideSpanIsSegmented", 0, 1000, false, false, false, {K::Segmented, 0, 0, 1000}},
        RangeCase{"percentNotAround100", 90, 1000, false, true, false, {K::Segmented, 90, 0, 1000}},
        RangeCase{"powerOfTwoWins", 0, 200, false, true, true, {K::PowerOfTwo, 0, 0, 200}},
        RangeCase{"spanBeyondInt", intMin, intMax, false, false, false, {K::Segmented, int(intMin), 0, int(intMax)}},
        RangeCase{"unsignedCutToInt", 0, 4294967295LL, true, false, false, {K::Segmented, 0, 0, int(intMax)}},
        RangeCase{"unsignedPercentCentred", 0, 4294967295LL, true, true, false, {K::Centred, 0, 100, int(intMax)}}),
    [](const ::testing::TestParamInfo<RangeCase> &info) { return std::string(info.param.name); });

class StringEditFixture : public ProjectFixture
{
protected:
    PropertyString *text(const QString &v)
    {
        return project.addProperty(QStringLiteral("s%1").arg(++mCount), new PropertyString(&project, v));
    }
    QLineEdit *field() { return static_cast<QLineEdit *>(edit.widget()); }

    PropertyDescriptionString label{QStringLiteral("label"), QStringLiteral("Label"), QString()};
    PropertyStringEdit edit{&parent, &label, &project};

private:
    int mCount = 0;
};

TEST_F(StringEditFixture, typingIntoOnePropertyIsOneStepAndIntoTwoIsOneStepPerKey)
{
    auto *a = text(QString());
    edit.setProperties({a});
    QTest::keyClicks(field(), QStringLiteral("abc"));
    EXPECT_EQ(a->value(), QStringLiteral("abc"));
    EXPECT_EQ(stack()->count(), 1);

    stack()->clear();
    auto *b = text(QString());
    a->setValue(QString());
    edit.setProperties({a, b});
    QTest::keyClicks(field(), QStringLiteral("xyz"));
    EXPECT_EQ(b->value(), QStringLiteral("xyz"));
    ASSERT_EQ(stack()->count(), 3);
    EXPECT_EQ(stack()->text(2), QStringLiteral("'Label' change (2x)"));
    EXPECT_EQ(childTexts(stack(), 2).size(), 4);
}

TEST_F(StringEditFixture, differentTextsShowThePlaceholderAndTypingReplacesThemAll)
{
    EXPECT_FALSE(field()->isEnabled());
    EXPECT_EQ(field()->objectName(), QStringLiteral("PropertyStringEdit(label)"));
    auto *a = text(QStringLiteral("one"));
    auto *b = text(QStringLiteral("two"));
    edit.setProperties({a, b});
    EXPECT_TRUE(field()->text().isEmpty());
    EXPECT_EQ(field()->placeholderText(), QStringLiteral("multiple values"));
    EXPECT_TRUE(field()->isEnabled());
    QTest::keyClicks(field(), QStringLiteral("z"));
    EXPECT_EQ(a->value(), QStringLiteral("z"));
    EXPECT_EQ(b->value(), QStringLiteral("z"));
    runDeferredRefreshes();
    EXPECT_TRUE(field()->placeholderText().isEmpty());
}

TEST_F(StringEditFixture, showingTheSameTextKeepsTheCursor)
{
    auto *a = text(QStringLiteral("hello"));
    edit.setProperties({a});
    field()->setCursorPosition(2);
    edit.updateDisplay();
    EXPECT_EQ(field()->cursorPosition(), 2);
}

class EnumEditFixture : public ProjectFixture
{
protected:
    EnumEditFixture()
    {
        algorithm.addElement(QStringLiteral("Basic"), QStringLiteral("basic"));
        algorithm.addElement(QStringLiteral("Max rects"), QStringLiteral("maxrects"));
    }
    PropertyDescriptionEnum algorithm{QStringLiteral("algorithm"), QStringLiteral("Algorithm"), QString()};
};

TEST_F(EnumEditFixture, aValueTheDescriptionLacksShowsEmptyAndChoosingAppliesTheDescriptionsElement)
{
    PropertyEnumEdit edit(&parent, &algorithm, &project);
    auto *combo = static_cast<QComboBox *>(edit.widget());
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), -1);
    auto *a = project.addProperty(QStringLiteral("a"), new PropertyEnum(&project, &algorithm));
    a->PropertyT<PropertyEnumElement>::setValue(PropertyEnumElement(QStringLiteral("Old"), QStringLiteral("legacy")));
    edit.setProperties({a});
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_TRUE(combo->isEnabled());
    combo->setCurrentIndex(1);
    EXPECT_EQ(a->value(), PropertyEnumElement(QStringLiteral("Max rects"), QStringLiteral("maxrects")));
    EXPECT_EQ(stepTexts(stack()), QStringList{QStringLiteral("'Algorithm' change")});
}

TEST_F(EnumEditFixture, differingValuesShowNoItem)
{
    PropertyEnumEdit edit(&parent, &algorithm, &project);
    auto *a = project.addProperty(QStringLiteral("a"), new PropertyEnum(&project, &algorithm));
    auto *b = project.addProperty(QStringLiteral("b"), new PropertyEnum(&project, &algorithm));
    b->setValue(algorithm.elements().at(1));
    a->setValue(algorithm.elements().at(0));
    edit.setProperties({a});
    EXPECT_EQ(static_cast<QComboBox *>(edit.widget())->currentIndex(), 0);
    edit.setProperties({a, b});
    EXPECT_EQ(static_cast<QComboBox *>(edit.widget())->currentIndex(), -1);
    EXPECT_EQ(stack()->count(), 0);
}

class ColorEditFixture : public ProjectFixture
{
protected:
    PropertyColor *color(const QColor &c)
    {
        return project.addProperty(QStringLiteral("c%1").arg(++mCount), new PropertyColor(&project, c));
    }
    // Clicks the button; while the dialog runs, walks through the colours and then ends it.
    void pickThenEnd(const QList<QColor> &walk, bool accept)
    {
        QColorDialog *dialog = edit.dialog();
        QTimer::singleShot(0, dialog, [dialog, walk, accept] {
            for (const QColor &c : walk)
                dialog->setCurrentColor(c);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        static_cast<QPushButton *>(edit.widget())->click();
    }

    PropertyDescriptionColor background{QStringLiteral("bg"), QStringLiteral("Background"), QString()};
    PropertyColorEdit edit{&parent, &background, &project};

private:
    int mCount = 0;
};

TEST_F(ColorEditFixture, cancellingGivesEachPropertyItsOwnColourBack)
{
    QList<PropertyColor *> bound{color(Qt::red), color(Qt::green), color(Qt::blue)};
    edit.setProperties({bound[0], bound[1], bound[2]});
    pickThenEnd({Qt::yellow, Qt::cyan}, false);
    EXPECT_EQ(bound[0]->value(), QColor(Qt::red));
    EXPECT_EQ(bound[1]->value(), QColor(Qt::green));
    EXPECT_EQ(bound[2]->value(), QColor(Qt::blue));
}

TEST_F(ColorEditFixture, openingTheDialogChangesNothingAndAcceptingKeepsTheLastColour)
{
    auto *a = color(Qt::red);
    auto *b = color(Qt::green);
    edit.setProperties({a, b});
    pickThenEnd({}, true);
    EXPECT_EQ(a->value(), QColor(Qt::red));
    EXPECT_EQ(b->value(), QColor(Qt::green));
    EXPECT_EQ(stack()->count(), 0);
    pickThenEnd({Qt::yellow, Qt::magenta}, true);
    EXPECT_EQ(a->value(), QColor(Qt::magenta));
    EXPECT_EQ(b->value(), QColor(Qt::magenta));
}

TEST_F(ColorEditFixture, buttonShowsNameOrMultipleValuesOnTheSwatch)
{
    auto *button = static_cast<QPushButton *>(edit.widget());
    EXPECT_FALSE(button->isEnabled());
    auto *a = color(QColor(QStringLiteral("#ffffff")));
    auto *b = color(QColor(QStringLiteral("#000000")));
    edit.setProperties({a});
    EXPECT_EQ(button->text(), QStringLiteral("#ffffff"));
    EXPECT_TRUE(button->styleSheet().contains(QStringLiteral("color: #000000; background-color: #ffffff")));
    edit.setProperties({b});
    EXPECT_TRUE(button->styleSheet().contains(QStringLiteral("color: #ffffff; background-color: #000000")));
    edit.setProperties({a, b});
    EXPECT_EQ(button->text(), QStringLiteral("multiple values"));
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(ProjectFixture, vectorLabelShowsComponentsOrMultipleValues)
{
    PropertyDescriptionVector3D normal(QStringLiteral("n"), QStringLiteral("Normal"), QString());
    PropertyVector3DEdit edit(&parent, &normal, &project);
    auto *label = static_cast<QLabel *>(edit.widget());
    auto *a = project.addProperty(QStringLiteral("a"), new PropertyVector3D(&project, QVector3D(1, 2.5f, 0)));
    auto *b = project.addProperty(QStringLiteral("b"), new PropertyVector3D(&project, QVector3D(1, 2, 3)));
    edit.setProperties({a});
    EXPECT_EQ(label->text(), QStringLiteral("(1, 2.5, 0)"));
    edit.setProperties({a, b});
    EXPECT_EQ(label->text(), QStringLiteral("multiple values"));
    edit.setProperties({});
    EXPECT_TRUE(label->text().isEmpty());
}

} // namespace TypedEditorTests
