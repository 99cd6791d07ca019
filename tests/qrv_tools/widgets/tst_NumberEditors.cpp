#include "qrv_tools/widgets/GNumberEdit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

#include <limits>

namespace {

// ---- step tables ----------------------------------------------------------------------------

struct StepCase
{
    const char *name;
    GIntEditRange range;
    std::vector<std::pair<int, int>> stepValues; // step, expected value
};
void PrintTo(const StepCase &c, std::ostream *os) { *os << c.name; }

class IntEditRangeTable : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(IntEditRangeTable, entriesAtSteps)
{
    const StepCase &c = GetParam();
    for (const auto &[step, value] : c.stepValues)
        EXPECT_EQ(c.range.valueAt(step), value) << "step " << step;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, IntEditRangeTable,
    ::testing::Values(
        StepCase{"defaultLinear", GIntEditRange(), {{0, 1}, {1, 1}, {100, 1}, {9998, 99}, {9999, 100}}},
        StepCase{"centred", GIntEditRange(10, 100, 1000), {{0, 10}, {4999, 100}, {5000, 100}, {9999, 1000}}},
        StepCase{"segmented",
                 GIntEditRange(10, 5000, 4, 20, 25, 50, 100),
                 {{0, 10}, {2499, 109}, {2500, 129}, {7499, 1128}, {7500, 1129}, {9999, 5000}}},
        // The third segment's gap is 0 here, so its first step repeats the second's last.
        StepCase{"segmentedWithoutGap",
                 GIntEditRange(0, 1000, 1, 2, 40, 20, 100),
                 {{3999, 39}, {4000, 41}, {5999, 80}, {6000, 80}, {9999, 1000}}},
        StepCase{"powerOfTwo", GIntEditRange::powerOfTwo(16, 100), {{0, 16}, {1, 32}, {2, 64}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(IntEditRange, stepForValueFindsTheFirstStepAtOrAbove)
{
    EXPECT_EQ(GIntEditRange().stepForValue(50), 4949);
    EXPECT_EQ(GIntEditRange(10, 100, 1000).stepForValue(100), 4999);
    EXPECT_EQ(GIntEditRange().stepForValue(-5), 0);
    EXPECT_EQ(GIntEditRange().stepForValue(500), 9999);
    const GIntEditRange powers = GIntEditRange::powerOfTwo(1, 4096);
    EXPECT_EQ(powers.count(), 13);
    EXPECT_EQ(powers.valueAt(12), 4096);
    EXPECT_EQ(powers.stepForValue(100), 7); // 128
}

// Spans whose product with a step index leaves 32 bits used to fold over into negative values.
TEST(IntEditRange, wholeIntSpansGiveNonDecreasingTablesEndingAtTheMaximum)
{
    const int top = std::numeric_limits<int>::max();
    const GIntEditRange ranges[] = {GIntEditRange(0, top), GIntEditRange(std::numeric_limits<int>::min(), top),
                                    GIntEditRange(0, 1000, top), GIntEditRange(0, top, 100, 10000, 25, 50, 100)};
    for (const GIntEditRange &range : ranges) {
        EXPECT_EQ(range.valueAt(0), range.minimum());
        EXPECT_EQ(range.valueAt(range.count() - 1), top);
        for (int i = 1; i < range.count(); ++i)
            ASSERT_LE(range.valueAt(i - 1), range.valueAt(i)) << "step " << i;
    }
    const GIntEditRange powers = GIntEditRange::powerOfTwo(1, top);
    EXPECT_EQ(powers.count(), 31);
    EXPECT_EQ(powers.valueAt(30), 1 << 30);
}

TEST(IntEditRange, powerOfTwoBelowOneIsRefusedAndTheEditorKeepsItsRange)
{
    EXPECT_TRUE(GIntEditRange::powerOfTwo(0, 100).isEmpty());
    EXPECT_TRUE(GIntEditRange::powerOfTwo(-4, 100).isEmpty());
    EXPECT_TRUE(GIntEditRange::powerOfTwo(200, 100).isEmpty());
    GIntEdit edit(nullptr, false, true);
    edit.setRange(GIntEditRange::powerOfTwo(16, 100));
    edit.setRange(GIntEditRange::powerOfTwo(0, 100));
    EXPECT_EQ(edit.range().minimum(), 16);
    EXPECT_EQ(edit.slider()->maximum(), 2);
    EXPECT_EQ(edit.slider()->singleStep(), 0);
    EXPECT_EQ(edit.slider()->pageStep(), 0);
}

TEST(DoubleEditRange, tablesMatchTheIntegerForms)
{
    const GDoubleEditRange centred(0.1, 1.0, 10.0);
    EXPECT_DOUBLE_EQ(centred.valueAt(0), 0.1);
    EXPECT_DOUBLE_EQ(centred.valueAt(4999), 1.0);
    EXPECT_DOUBLE_EQ(centred.valueAt(5000), 1.0);
    EXPECT_DOUBLE_EQ(centred.valueAt(9999), 10.0);
    const GDoubleEditRange segmented(10, 5000, 4, 20, 25, 50, 100);
    EXPECT_DOUBLE_EQ(segmented.valueAt(2500), 20 + 10 + 2499 * 100.0 / 2500);
    EXPECT_NEAR(segmented.valueAt(9999), 5000, 1e-9);
    EXPECT_EQ(GDoubleEditRange().stepForValue(1000.0), 9999);
}

TEST(DoubleEditRange, theWholeDoubleRangeGivesAFiniteRisingTable)
{
    // A description left at its default limits spans lowest() to max(): the span overflows.
    const double lowest = std::numeric_limits<double>::lowest(), highest = std::numeric_limits<double>::max();
    const GDoubleEditRange range(lowest, highest);
    EXPECT_EQ(range.valueAt(0), lowest);
    EXPECT_EQ(range.valueAt(range.count() - 1), highest);
    for (int step = 1; step < range.count(); ++step) {
        ASSERT_TRUE(std::isfinite(range.valueAt(step))) << step;
        ASSERT_LE(range.valueAt(step - 1), range.valueAt(step)) << step;
    }
    EXPECT_EQ(range.stepForValue(0.0), range.count() / 2);
}

// ---- validators -----------------------------------------------------------------------------

struct IntValidatorCase
{
    const char *name;
    bool percent, powerOfTwo;
    int minimum, maximum;
    const char *text;
    QValidator::State state;
    int value; // read value, when Acceptable or Intermediate by range
};
void PrintTo(const IntValidatorCase &c, std::ostream *os) { *os << c.name; }

class IntValidatorTable : public ::testing::TestWithParam<IntValidatorCase>
{
};

TEST_P(IntValidatorTable, validatesAndReads)
{
    const IntValidatorCase &c = GetParam();
    GIntValidator validator(c.percent, c.powerOfTwo);
    validator.setRange(c.minimum, c.maximum);
    QString text = QString::fromUtf8(c.text);
    int pos = 0;
    EXPECT_EQ(validator.validate(text, pos), c.state);
    EXPECT_EQ(text, QString::fromUtf8(c.text));
    if (c.state != QValidator::Invalid && !text.isEmpty()) {
        EXPECT_EQ(validator.valueFromText(text), c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntValidatorTable,
    ::testing::Values(IntValidatorCase{"empty", false, false, 0, 1000, "", QValidator::Intermediate, 0},
                      IntValidatorCase{"inRange", false, false, 0, 1000, "12", QValidator::Acceptable, 12},
                      IntValidatorCase{"aboveRange", false, false, 0, 1000, "1001", QValidator::Intermediate, 1001},
                      IntValidatorCase{"minusWithoutNegatives", false, false, 0, 1000, "-1", QValidator::Invalid, 0},
                      IntValidatorCase{"letter", false, false, 0, 1000, "12a", QValidator::Invalid, 0},
                      IntValidatorCase{"loneMinus", false, false, -5, 10, "-", QValidator::Intermediate, 0},
                      IntValidatorCase{"negative", false, false, -5, 10, "-3", QValidator::Acceptable, -3},
                      IntValidatorCase{"belowNegative", false, false, -5, 10, "-6", QValidator::Intermediate, -6},
                      IntValidatorCase{"percentPlain", true, false, 0, 1000, "50", QValidator::Acceptable, 50},
                      IntValidatorCase{"percentSign", true, false, 0, 1000, "50%", QValidator::Acceptable, 50},
                      IntValidatorCase{"percentSpaced", true, false, 0, 1000, "50 %", QValidator::Acceptable, 50},
                      IntValidatorCase{"percentTwoSpaces", true, false, 0, 1000, "50  %", QValidator::Invalid, 0},
                      IntValidatorCase{"lonePercent", true, false, 0, 1000, "%", QValidator::Intermediate, 0},
                      IntValidatorCase{"powerRoundsUp", false, true, 1, 4096, "100", QValidator::Acceptable, 128},
                      IntValidatorCase{"powerTieGoesUp", false, true, 1, 4096, "96", QValidator::Acceptable, 128},
                      IntValidatorCase{"powerRoundsDown", false, true, 1, 4096, "5000", QValidator::Acceptable, 4096},
                      IntValidatorCase{"powerAbove", false, true, 1, 4096, "7000", QValidator::Intermediate, 8192},
                      IntValidatorCase{"powerZero", false, true, 0, 4096, "0", QValidator::Acceptable, 0},
                      // 2^31 does not fit an int: the largest power of two that does is given.
                      IntValidatorCase{"powerAtTheTop", false, true, 1, std::numeric_limits<int>::max(),
                                       "2147483647", QValidator::Acceptable, 1 << 30},
                      IntValidatorCase{"tooLongReadsZero", false, false, 0, 1000, "99999999999",
                                       QValidator::Acceptable, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DoubleValidator, commaBecomesAPointAndPartialNumbersAreIntermediate)
{
    GDoubleValidator validator(false);
    validator.setRange(-10, 10);
    int pos = 0;
    QString text = QStringLiteral("1,5");
    EXPECT_EQ(validator.validate(text, pos), QValidator::Acceptable);
    EXPECT_EQ(text, QStringLiteral("1.5"));
    for (const char *partial : {"1.", ".5", "-", ""}) {
        QString t = QString::fromUtf8(partial);
        EXPECT_EQ(validator.validate(t, pos), QValidator::Intermediate) << partial;
    }
    QString exponent = QStringLiteral("1e5");
    EXPECT_EQ(validator.validate(exponent, pos), QValidator::Invalid);
    QString negative = QStringLiteral("-2.5");
    EXPECT_EQ(validator.validate(negative, pos), QValidator::Acceptable);
    QString outside = QStringLiteral("12.5");
    EXPECT_EQ(validator.validate(outside, pos), QValidator::Intermediate);
}

TEST(DoubleValidator, typingACommaIntoTheEditorShowsAPoint)
{
    GDoubleEdit edit;
    edit.setRange(GDoubleEditRange(0, 10));
    edit.lineEdit()->clear();
    QTest::keyClicks(edit.lineEdit(), QStringLiteral("1,5"));
    EXPECT_EQ(edit.lineEdit()->text(), QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(edit.value(), 1.5);
}

// ---- editors --------------------------------------------------------------------------------

TEST(DoubleEdit, showsOneDecimalBelowOneHundredAndNoneAbove)
{
    const std::pair<double, const char *> cases[] = {{12.34, "12.3"}, {5.0, "5"},   {99.96, "100"},
                                                     {150.6, "151"},  {-3.0, "-3"}, {-0.04, "0"}};
    GDoubleEdit edit;
    edit.setRange(GDoubleEditRange(-1000, 1000));
    for (const auto &[value, shown] : cases) {
        edit.setValue(value);
        EXPECT_EQ(edit.lineEdit()->text(), QString::fromUtf8(shown)) << value;
    }
    GDoubleEdit percent(nullptr, true);
    percent.setRange(GDoubleEditRange(0, 100));
    percent.setValue(50);
    EXPECT_EQ(percent.lineEdit()->text(), QStringLiteral("50 %"));
}

TEST(IntEdit, onlyUserChangesEmit)
{
    GIntEdit edit;
    edit.setRange(GIntEditRange(10, 100, 1000));
    QSignalSpy changed(&edit, &GIntEdit::valueChanged);
    edit.setValue(100);
    EXPECT_EQ(edit.lineEdit()->text(), QStringLiteral("100"));
    EXPECT_EQ(edit.slider()->value(), 4999);
    edit.setValue(5000); // clamped
    EXPECT_EQ(edit.value(), 1000);
    EXPECT_EQ(changed.size(), 0);

    edit.slider()->setValue(0);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 10);
    EXPECT_EQ(edit.lineEdit()->text(), QStringLiteral("10"));

    edit.lineEdit()->clear();
    QTest::keyClicks(edit.lineEdit(), QStringLiteral("250"));
    EXPECT_EQ(edit.value(), 250);
    EXPECT_EQ(changed.last().at(0).toInt(), 250);
    EXPECT_EQ(edit.slider()->value(), GIntEditRange(10, 100, 1000).stepForValue(250));
}

TEST(IntEdit, keyUpAtTheMaximumStillEmitsOnce)
{
    QWidget window;
    GIntEdit edit(&window);
    edit.setRange(GIntEditRange(1, 100));
    edit.setValue(100);
    window.show();
    QApplication::setActiveWindow(&window);
    edit.lineEdit()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit.lineEdit()->hasFocus(); }));
    QSignalSpy changed(&edit, &GIntEdit::valueChanged);
    QTest::keyClick(edit.lineEdit(), Qt::Key_Up);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 100);
    QTest::keyClick(edit.lineEdit(), Qt::Key_PageDown);
    EXPECT_EQ(edit.value(), 90);
}

TEST(IntEdit, setValueLeavesTheTypedTextAlone)
{
    GIntEdit edit(nullptr, true, false);
    edit.setRange(GIntEditRange(10, 500));
    edit.lineEdit()->clear();
    QTest::keyClicks(edit.lineEdit(), QStringLiteral("50"));
    QSignalSpy changed(&edit, &GIntEdit::valueChanged);
    edit.setValue(50);
    EXPECT_EQ(edit.lineEdit()->text(), QStringLiteral("50"));
    EXPECT_EQ(changed.size(), 0);
}

TEST(IntEdit, leavingTheFieldShowsTheStoredValueAndTheBackgroundMarksBadInput)
{
    QWidget window;
    GIntEdit edit(&window, true, false);
    QLineEdit other(&window);
    edit.setRange(GIntEditRange(10, 500));
    edit.setValue(100);
    window.show();
    QApplication::setActiveWindow(&window);
    edit.lineEdit()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit.lineEdit()->hasFocus(); }));
    edit.lineEdit()->clear();
    QTest::keyClicks(edit.lineEdit(), QStringLiteral("5"));
    EXPECT_TRUE(edit.lineEdit()->styleSheet().contains(QLatin1String("#e0a0a0")));
    other.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.hasFocus(); }));
    EXPECT_EQ(edit.lineEdit()->text(), QStringLiteral("100 %"));
    EXPECT_TRUE(edit.lineEdit()->styleSheet().contains(QLatin1String("border:none")));
}

class BoundNumber : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
public:
    int zoom() const { return mZoom; }
    void setZoom(int z)
    {
        if (z == mZoom)
            return;
        mZoom = z;
        emit zoomChanged(z);
    }
signals:
    void zoomChanged(int);

private:
    int mZoom = 200;
};

TEST(IntEdit, boundEditorFollowsAndWritesItsProperty)
{
    BoundNumber object;
    GIntEdit edit;
    edit.setRange(GIntEditRange(10, 5000, 4, 20, 25, 50, 100));
    edit.bindProperty(&object, "zoom");
    EXPECT_EQ(edit.value(), 200);
    object.setZoom(300);
    EXPECT_EQ(edit.lineEdit()->text(), QStringLiteral("300"));
    edit.slider()->setValue(0);
    EXPECT_EQ(object.zoom(), 10);
}

TEST(NumberEdit, objectNameReachesTheLineEdit)
{
    GIntEdit edit;
    EXPECT_EQ(edit.lineEdit()->objectName(), QStringLiteral("GNumberEdit.lineedit"));
    edit.setObjectName(QStringLiteral("zoom"));
    EXPECT_EQ(edit.lineEdit()->objectName(), QStringLiteral("zoomLineEdit"));
}

TEST(NumberEdit, wheelOverTheSliderChangesNothing)
{
    GIntEdit edit;
    edit.setRange(GIntEditRange(1, 100));
    edit.setValue(50);
    QSignalSpy changed(&edit, &GIntEdit::valueChanged);
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit.slider(), &wheel);
    EXPECT_EQ(edit.value(), 50);
    EXPECT_EQ(changed.size(), 0);
}

} // namespace

#include "tst_NumberEditors.moc"
