#include "qrv_tools/widgets/GGlobalIgnoreList.h"
#include "qrv_tools/core/GSettingsBase.h"
#include "qrv_tools/widgets/GCheckBox.h"
#include "qrv_tools/widgets/GComboBox.h"
#include "qrv_tools/widgets/GPopupIcon.h"
#include "qrv_tools/widgets/GSpinBox.h"
#include "settings/GEnumInfo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <functional>
#include <limits>

namespace {

// The global ignore list lives in the settings: every case gets its own INI.
class FormWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mTmp.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mTmp.path() + QStringLiteral("/native"));
        GSettingsBase::setIniFilePath(mTmp.path() + QStringLiteral("/s.ini"));
        GGlobalIgnoreList::instance()->clear();
    }
    void TearDown() override
    {
        GGlobalIgnoreList::instance()->clear();
        GSettingsBase::setIniFilePath(QString());
    }
    QTemporaryDir mTmp;
};

QStringList messageTexts(const GValidationStateList &states)
{
    QStringList texts;
    for (const GValidationState &s : states)
        texts << s.text();
    return texts;
}

bool showsRedText(QComboBox *box)
{
    return box->lineEdit()->palette().color(QPalette::Text) == QColor(Qt::red);
}

// Gives every number a warning; 13 also an error.
class NumberChecks : public QObject
{
public:
    GValidationStateList warnAlways(QWidget *, int value)
    {
        GValidationStateList states = GValidationState::warningList(QStringLiteral("gallery-odd"), QStringLiteral("odd"));
        if (value == 13)
            states += GValidationState::errorList(QStringLiteral("unlucky"));
        return states;
    }
};

using IntComboBoxTest = FormWidgetTest;

TEST_F(IntComboBoxTest, parseErrorsBlockAndNumbersEmit)
{
    GIntComboBox box;
    QSignalSpy plain(&box, qOverload<>(&GComboBox::valueChanged));
    QSignalSpy typed(&box, qOverload<int>(&GIntComboBox::valueChanged));
    box.setEditText(QStringLiteral("12a"));
    EXPECT_EQ(messageTexts(box.validationStates()), QStringList{QStringLiteral("Value must be an integer number")});
    EXPECT_TRUE(showsRedText(&box));
    EXPECT_EQ(plain.size(), 0);
    EXPECT_EQ(typed.size(), 0);

    box.setEditText(QStringLiteral("12"));
    EXPECT_TRUE(box.validationStates().isEmpty());
    EXPECT_FALSE(showsRedText(&box));
    EXPECT_EQ(plain.size(), 1);
    ASSERT_EQ(typed.size(), 1);
    EXPECT_EQ(typed.at(0).at(0).toInt(), 12);
}

TEST_F(IntComboBoxTest, blankTextNeedsPermissionOrTheMultiValueState)
{
    GIntComboBox fresh;
    EXPECT_EQ(fresh.currentText(), QString());
    EXPECT_EQ(messageTexts(fresh.validationStates()), QStringList{QStringLiteral("Value must not be empty")});

    GIntComboBox box;
    box.setEditText(QStringLiteral("   "));
    EXPECT_EQ(messageTexts(box.validationStates()), QStringList{QStringLiteral("Value must not be empty")});
    box.setEmptyValue(true, -1);
    box.setEditText(QStringLiteral("  "));
    EXPECT_TRUE(box.validationStates().isEmpty());
    EXPECT_EQ(box.value(), -1);

    GIntComboBox multi;
    multi.setEditText(QStringLiteral("4"));
    multi.setMultiState(true, QStringLiteral("(various)"));
    EXPECT_EQ(multi.currentText(), QString());
    EXPECT_EQ(multi.lineEdit()->placeholderText(), QStringLiteral("(various)"));
    EXPECT_FALSE(multi.popupIcon()->isVisibleTo(&multi));
    EXPECT_TRUE(multi.validationStates().isEmpty());
    QTest::keyClicks(multi.lineEdit(), QStringLiteral("7"));
    EXPECT_FALSE(multi.isMultiState());
    EXPECT_EQ(multi.lineEdit()->placeholderText(), QString());
}

// Red text is kept for what blocks the value; a warning shows its icon only.
TEST_F(IntComboBoxTest, warningsShowTheIconAloneAndStillEmit)
{
    NumberChecks checks;
    GIntComboBox box;
    box.addValidator(&checks, &NumberChecks::warnAlways);
    QSignalSpy typed(&box, qOverload<int>(&GIntComboBox::valueChanged));
    box.setEditText(QStringLiteral("5"));
    EXPECT_FALSE(showsRedText(&box));
    EXPECT_TRUE(box.popupIcon()->isVisibleTo(&box));
    EXPECT_EQ(box.lineEdit()->textMargins().right(), 24);
    EXPECT_EQ(typed.size(), 1);
    box.setEditText(QStringLiteral("13"));
    EXPECT_TRUE(showsRedText(&box));
    EXPECT_EQ(typed.size(), 1);
}

TEST_F(IntComboBoxTest, ignoringAWarningValidatesEveryBoxAgain)
{
    NumberChecks checks;
    GIntComboBox box;
    box.addValidator(&checks, &NumberChecks::warnAlways);
    box.setEditText(QStringLiteral("5"));
    ASSERT_TRUE(box.popupIcon()->isVisibleTo(&box));
    GGlobalIgnoreList::instance()->add(QStringLiteral("gallery-odd"));
    EXPECT_FALSE(box.popupIcon()->isVisibleTo(&box));
}

TEST_F(IntComboBoxTest, ignoredChangesValidateButAnnounceNothing)
{
    GIntComboBox box;
    QSignalSpy typed(&box, qOverload<int>(&GIntComboBox::valueChanged));
    box.setIgnoreChanges(true);
    box.addItem(QStringLiteral("64"), 64);
    box.setEditText(QStringLiteral("x"));
    box.setIgnoreChanges(false);
    EXPECT_EQ(typed.size(), 0);
    EXPECT_FALSE(box.isValid());
}

using UIntComboBoxTest = FormWidgetTest;

TEST_F(UIntComboBoxTest, negativeTextFailsAndZeroPasses)
{
    GUIntComboBox box;
    QSignalSpy typed(&box, qOverload<uint>(&GUIntComboBox::valueChanged));
    box.setEditText(QStringLiteral("-1"));
    EXPECT_EQ(messageTexts(box.validationStates()),
              QStringList{QStringLiteral("Value must be a positive integer number")});
    EXPECT_EQ(typed.size(), 0);
    box.setEditText(QStringLiteral("0"));
    EXPECT_TRUE(box.validationStates().isEmpty());
    ASSERT_EQ(typed.size(), 1);
    EXPECT_EQ(typed.at(0).at(0).toUInt(), 0u);
}

TEST_F(UIntComboBoxTest, setValueRemembersTheLastValueItWasGiven)
{
    GUIntComboBox box;
    box.addItem(QStringLiteral("seven"), QVariant(7u));
    box.addItem(QStringLiteral("nine"), QVariant(9u));
    box.setCurrentIndex(1);
    box.setValue(7);
    EXPECT_EQ(box.currentText(), QStringLiteral("7"));
    QSignalSpy typed(&box, qOverload<uint>(&GUIntComboBox::valueChanged));
    box.setValue(7);
    EXPECT_EQ(typed.size(), 0);
    box.setCurrentIndex(1);
    box.setEditText(QStringLiteral("5"));
    typed.clear();
    box.setValue(7);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(box.currentText(), QStringLiteral("seven"));
}

using DoubleComboBoxTest = FormWidgetTest;

class BoundScale : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(QString format READ format WRITE setFormat NOTIFY formatChanged)
    Q_PROPERTY(bool flag READ flag WRITE setFlag NOTIFY flagChanged)
    Q_PROPERTY(uint quality READ quality WRITE setQuality NOTIFY qualityChanged)
public:
    double scale() const { return mScale; }
    void setScale(double s)
    {
        ++scaleWrites;
        if (s != mScale) {
            mScale = s;
            emit scaleChanged(s);
        }
    }
    QString format() const { return mFormat; }
    void setFormat(const QString &f)
    {
        ++formatWrites;
        if (f != mFormat) {
            mFormat = f;
            emit formatChanged(f);
        }
    }
    bool flag() const { return mFlag; }
    void setFlag(bool f)
    {
        ++flagWrites;
        if (f != mFlag) {
            mFlag = f;
            emit flagChanged(f);
        }
    }
    uint quality() const { return mQuality; }
    void setQuality(uint q)
    {
        ++qualityWrites;
        if (q != mQuality) {
            mQuality = q;
            emit qualityChanged(q);
        }
    }
    int scaleWrites = 0, formatWrites = 0, flagWrites = 0, qualityWrites = 0;

signals:
    void scaleChanged(double);
    void formatChanged(QString);
    void flagChanged(bool);
    void qualityChanged(uint);

private:
    double mScale = 1.0;
    QString mFormat = QStringLiteral("png");
    bool mFlag = false;
    uint mQuality = 5;
};

TEST_F(DoubleComboBoxTest, entriesShowTheirDataAndWriteTheProperty)
{
    BoundScale object;
    GDoubleComboBox box;
    box.setEditable(true);
    box.addItem(QStringLiteral("half"), QVariant(0.5));
    box.addItem(QStringLiteral("tiny"), QVariant(0.0000001));
    box.bindProperty(&object, "scale");
    box.setCurrentIndex(0);
    EXPECT_EQ(box.currentText(), QStringLiteral("0.5"));
    EXPECT_DOUBLE_EQ(object.scale(), 0.5);
    box.setCurrentIndex(1);
    EXPECT_EQ(box.currentText(), QString::number(0.0000001, 'g', 6));
    box.setEditText(QStringLiteral("x"));
    EXPECT_EQ(messageTexts(box.validationStates()),
              QStringList{QStringLiteral("Value must be an floating point number")});
    EXPECT_DOUBLE_EQ(object.scale(), 0.0000001);
}

// A box the user cannot type into carries a choice through its entries alone.
TEST_F(DoubleComboBoxTest, aFixedListBoxReportsTheChosenEntry)
{
    GDoubleComboBox box;
    box.addItem(QStringLiteral("0.5"), QVariant(0.5));
    box.addItem(QStringLiteral("2"), QVariant(2.0));
    QSignalSpy typed(&box, qOverload<double>(&GDoubleComboBox::valueChanged));
    box.setCurrentIndex(1);
    ASSERT_FALSE(typed.isEmpty());
    EXPECT_DOUBLE_EQ(typed.last().at(0).toDouble(), 2.0);
}

using EnumComboBoxTest = FormWidgetTest;

TEST_F(EnumComboBoxTest, fillsFromTheDescriptorAndWritesCanonicalNames)
{
    auto *info = GEnumInfo<SpriteSettingsEnums::TrimMode>::instance();
    BoundScale object;
    GEnumComboBox box;
    fillEnumComboBox(&box, info);
    ASSERT_EQ(box.count(), info->names().size());
    EXPECT_EQ(box.itemData(1).toString(), info->names().at(1));
    EXPECT_EQ(box.itemText(1), info->displayText(info->names().at(1)));

    box.bindProperty(&object, "format", true);
    QSignalSpy named(&box, qOverload<QString>(&GEnumComboBox::valueChanged));
    box.setCurrentIndex(2);
    EXPECT_EQ(object.format(), info->names().at(2));
    box.setValue(QStringLiteral("no such name"));
    EXPECT_EQ(box.currentIndex(), -1);

    // An entry without data announces the empty name and writes nothing.
    box.addItem(QStringLiteral("(none)"));
    const int writes = object.formatWrites;
    box.setCurrentIndex(box.count() - 1);
    EXPECT_EQ(named.last().at(0).toString(), QString());
    EXPECT_EQ(object.formatWrites, writes);
}

TEST(ComboBoxHelpers, itemsAreDisabledOnlyInStandardModels)
{
    QComboBox box;
    box.addItem(QStringLiteral("A"), QStringLiteral("a"));
    box.addItem(QStringLiteral("B"), QStringLiteral("b"));
    setComboBoxItemEnabled(&box, QStringLiteral("b"), false);
    auto *model = qobject_cast<QStandardItemModel *>(box.model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(1)->isEnabled());
    setComboBoxCurrentData(&box, QStringLiteral("B")); // case matters
    EXPECT_EQ(box.currentIndex(), -1);

    QComboBox other;
    other.setModel(new QStringListModel(QStringList{QStringLiteral("x")}, &other));
    setComboBoxItemEnabled(&other, QStringLiteral("x"), false); // no effect, no crash
}

using ComboBoxEliding = FormWidgetTest;

// A drop-down narrower than its entry ends it in "…" and puts it whole in front of its tool tip,
// so nothing reads cut; with room it shows whole. A box with an edit field scrolls its text.
TEST_F(ComboBoxEliding, aNarrowBoxShortensItsEntryAndTellsItWholeInItsTip)
{
    const QString entry = QStringLiteral("Clear transparent pixels");
    const QString help = QStringLiteral("<h2>Transparency handling</h2><p>What happens to clear pixels</p>");
    const struct
    {
        const char *name;
        int width;
        bool elided;
    } cases[] = {{"wide enough", 600, false}, {"narrow", 90, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        GEnumComboBox box;
        box.addItem(entry, QStringLiteral("ClearTransparentPixels"));
        box.setToolTip(help);
        box.resize(c.width, box.sizeHint().height());
        box.show();
        EXPECT_EQ(box.isElided(), c.elided);
        if (!c.elided) {
            EXPECT_EQ(box.shownText(), entry);
            EXPECT_EQ(box.effectiveToolTip(), help);
            continue;
        }
        const QString shown = box.shownText();
        ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(entry.startsWith(shown.chopped(1))) << shown.toStdString();
        EXPECT_LT(box.fontMetrics().horizontalAdvance(shown), c.width - 20) << "leaves the arrow its room";
        EXPECT_TRUE(box.effectiveToolTip().startsWith(entry + QStringLiteral("<br><br>")));
        EXPECT_TRUE(box.effectiveToolTip().endsWith(help));
        QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&box, &tip);
        EXPECT_TRUE(QToolTip::text().startsWith(entry)) << QToolTip::text().toStdString();
        QToolTip::hideText();
    }

    GUIntComboBox number;
    number.addItem(QStringLiteral("4096"), 4096u);
    number.resize(30, number.sizeHint().height());
    EXPECT_FALSE(number.isElided());
    EXPECT_EQ(number.shownText(), QStringLiteral("4096"));
}

using CheckBoxTest = FormWidgetTest;

class RefusePartial : public QObject
{
public:
    bool refuse = false;
    GValidationStateList check(QWidget *, int state)
    {
        return refuse && state == Qt::Checked ? GValidationState::errorList(QStringLiteral("not now")) : GValidationStateList();
    }
};

TEST_F(CheckBoxTest, partialWritesTrueTextMustBeExactlyTrueAndErrorsBlock)
{
    QWidget parent;
    BoundScale object;
    RefusePartial checks;
    auto *box = new GCheckBox(&parent);
    box->setTristate(true);
    box->addValidator(&checks, &RefusePartial::check);
    box->bindProperty(&object, "flag");
    box->setCheckState(Qt::PartiallyChecked);
    EXPECT_TRUE(object.flag());
    box->setValue(QStringLiteral("True"));
    EXPECT_EQ(box->checkState(), Qt::Unchecked);
    EXPECT_FALSE(object.flag());

    checks.refuse = true;
    box->setValue(true);
    EXPECT_FALSE(object.flag());
    EXPECT_TRUE(box->popupIcon()->isVisibleTo(&parent));
    EXPECT_EQ(box->popupIcon()->parentWidget(), &parent);
}

TEST_F(CheckBoxTest, theIconGoesWithTheBox)
{
    QWidget parent;
    QPointer<GPopupIcon> icon;
    {
        GCheckBox box(&parent);
        icon = box.popupIcon();
    }
    EXPECT_TRUE(icon.isNull());
}

// ---- the wheel --------------------------------------------------------------------------------

struct WheelCase
{
    const char *name;
    std::function<QWidget *(QWidget *)> make;
    std::function<QVariant(QWidget *)> read;
};
void PrintTo(const WheelCase &c, std::ostream *os) { *os << c.name; }

class WheelLeavesValues : public FormWidgetTest, public ::testing::WithParamInterface<WheelCase>
{
};

TEST_P(WheelLeavesValues, turningTheWheelChangesNothing)
{
    QWidget parent;
    QWidget *widget = GetParam().make(&parent);
    parent.show();
    const QVariant before = GetParam().read(widget);
    QWheelEvent wheel(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
    EXPECT_EQ(GetParam().read(widget), before);
}

QWidget *makeIntCombo(QWidget *parent)
{
    auto *box = new GIntComboBox(parent);
    box->addItem(QStringLiteral("1"), 1);
    box->addItem(QStringLiteral("2"), 2);
    return box;
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, WheelLeavesValues,
    ::testing::Values(
        WheelCase{"intComboBox", makeIntCombo, [](QWidget *w) { return QVariant(static_cast<QComboBox *>(w)->currentIndex()); }},
        WheelCase{"checkBox", [](QWidget *p) { return new GCheckBox(p); },
                  [](QWidget *w) { return QVariant(static_cast<QCheckBox *>(w)->checkState()); }},
        WheelCase{"spinBoxInt",
                  [](QWidget *p) {
                      auto *s = new GSpinBoxInt(p);
                      s->setValue(5);
                      return s;
                  },
                  [](QWidget *w) { return QVariant(static_cast<QSpinBox *>(w)->value()); }},
        WheelCase{"sliderUInt",
                  [](QWidget *p) {
                      auto *s = new GSliderUInt(p);
                      s->setRange(0, 10);
                      s->setValue(5);
                      return s;
                  },
                  [](QWidget *w) { return QVariant(static_cast<QSlider *>(w)->value()); }},
        WheelCase{"doubleSpinBox", [](QWidget *p) { return new GDoubleSpinBox(p); },
                  [](QWidget *w) { return QVariant(static_cast<QDoubleSpinBox *>(w)->value()); }}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- spin boxes and slider ------------------------------------------------------------------

using SpinBoxTest = FormWidgetTest;

TEST_F(SpinBoxTest, decimalSeparatorsAreRefused)
{
    GSpinBoxInt box;
    box.lineEdit()->clear();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("1.5"));
    EXPECT_EQ(box.lineEdit()->text(), QStringLiteral("15"));
    box.lineEdit()->clear();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("1,5"));
    EXPECT_EQ(box.lineEdit()->text(), QStringLiteral("15"));
}

TEST_F(SpinBoxTest, onlyErrorsTurnTheTextRed)
{
    GSpinBoxInt box;
    box.setError(GValidationState::warningList(QStringLiteral("w"), QStringLiteral("careful")));
    EXPECT_TRUE(box.isValid());
    EXPECT_EQ(box.styleSheet(), QString());
    EXPECT_EQ(box.lineEdit()->textMargins().right(), 0);
    EXPECT_FALSE(box.popupIcon()->validationStates().isEmpty());
    box.setError(GValidationState::errorList(QStringLiteral("wrong")));
    EXPECT_EQ(box.styleSheet(), QStringLiteral("color:red"));
    EXPECT_EQ(box.lineEdit()->textMargins().right(), 24);
    box.setError();
    EXPECT_EQ(box.styleSheet(), QString());
    EXPECT_EQ(box.lineEdit()->textMargins().right(), 0);
}

// A value the widget cannot show must not come back as a different value.
TEST_F(SpinBoxTest, unsignedValuesAboveTheSignedRangeAreShownCutAndNotWrittenBack)
{
    BoundScale object;
    object.setQuality(3000000000u);
    object.qualityWrites = 0;
    GSpinBoxUInt box;
    box.bindProperty(&object, "quality");
    EXPECT_EQ(box.value(), std::numeric_limits<int>::max());
    EXPECT_EQ(object.quality(), 3000000000u);
    EXPECT_EQ(object.qualityWrites, 0);
    box.setValue(7);
    EXPECT_EQ(object.quality(), 7u);

    GSliderUInt slider;
    slider.setRange(0, 100);
    slider.setValue(40);
    object.setQuality(3000000000u);
    slider.bindProperty(&object, "quality");
    EXPECT_EQ(object.quality(), 3000000000u);
}

TEST_F(SpinBoxTest, onlyDeclaredPropertiesAreWritten)
{
    BoundScale object;
    GSpinBoxInt box;
    box.bindProperty(&object, "noSuchProperty", true);
    box.setValue(12);
    EXPECT_FALSE(object.property("noSuchProperty").isValid());
    EXPECT_TRUE(object.dynamicPropertyNames().isEmpty());

    GSliderUInt slider;
    slider.setRange(0, 10);
    slider.bindProperty(&object, "quality", true);
    EXPECT_EQ(slider.value(), 0); // store-only: nothing read
    slider.setValue(4);
    EXPECT_EQ(object.quality(), 4u);
    object.qualityWrites = 0;
    slider.setUnsignedValue(4);
    EXPECT_EQ(object.qualityWrites, 0);
}

struct DoubleSpinCase
{
    const char *text;
    QValidator::State state;
};

TEST(DoubleSpinBox, validatesByPatternAndFixesSurplusDecimals)
{
    GDoubleSpinBox box;
    EXPECT_EQ(box.text(), QStringLiteral("0.00"));
    box.stepBy(1);
    EXPECT_DOUBLE_EQ(box.value(), 0.1);
    const DoubleSpinCase cases[] = {{"12.34", QValidator::Acceptable}, {"-0.5", QValidator::Acceptable},
                                    {".5", QValidator::Acceptable},    {"5.", QValidator::Acceptable},
                                    {"12.349", QValidator::Intermediate}, {"-", QValidator::Intermediate},
                                    {"", QValidator::Intermediate},   {"1e5", QValidator::Invalid},
                                    {"1,5", QValidator::Invalid},     {"--1", QValidator::Invalid}};
    for (const DoubleSpinCase &c : cases) {
        QString text = QString::fromUtf8(c.text);
        int pos = 0;
        EXPECT_EQ(box.validate(text, pos), c.state) << c.text;
    }
    QString surplus = QStringLiteral("12.349");
    box.fixup(surplus);
    EXPECT_EQ(surplus, QStringLiteral("12.35"));
}

TEST(DoubleSpinBox, fittingTheWidthFollowsTheText)
{
    GDoubleSpinBox box;
    box.setValueAndFitWidth(12345.5);
    const QSize fitted = box.minimumSize();
    EXPECT_GT(fitted.width(), 35);
    box.setMinimumSize(1, 1);
    box.setValueAndFitWidth(12345.5);
    EXPECT_EQ(box.minimumSize(), QSize(1, 1));
}

} // namespace

#include "tst_ComboAndSpinBoxes.moc"
