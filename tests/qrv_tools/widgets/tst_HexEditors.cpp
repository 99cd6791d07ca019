#include "qrv_tools/widgets/GHexLineEdit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

struct HexCase
{
    const char *name;
    int minLength, maxLength;
    const char *text;
    QStringList messages;
};
void PrintTo(const HexCase &c, std::ostream *os) { *os << c.name; }

const QString kInvalidHex = QStringLiteral("Not a valid hexadecimal value. Allowed characters are 0-9 a-f.");

class HexValidation : public ::testing::TestWithParam<HexCase>
{
};

TEST_P(HexValidation, reportsEachProblem)
{
    const HexCase &c = GetParam();
    GHexLineEdit edit;
    edit.setMinLength(c.minLength);
    edit.setMaxLength(c.maxLength);
    QStringList texts;
    for (const GValidationState &s : edit.validate(QString::fromUtf8(c.text))) {
        EXPECT_EQ(s.severity(), GValidationState::SeverityError);
        texts << s.text();
    }
    EXPECT_EQ(texts, c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HexValidation,
    ::testing::Values(
        HexCase{"emptyIsValid", 32, 32, "", {}},
        HexCase{"blankIsValid", 32, 32, "   ", {}},
        HexCase{"exactLength", 32, 32, "0123456789abcdef0123456789ABCDEF", {}},
        HexCase{"oneShort", 32, 32, "0123456789abcdef0123456789abcde",
                {QStringLiteral("The value must consist of 32 hex characters (currently: 31)")}},
        HexCase{"badCharacterAndTooLong", 1, 8, "12345g789",
                {kInvalidHex, QStringLiteral("Maximum length: 8 hex characters (currently: 9)")}},
        // The pattern sees the text as typed; the length counts it trimmed.
        HexCase{"leadingBlank", 1, 8, " abcd", {kInvalidHex}},
        HexCase{"tooShort", 4, 8, "abc", {QStringLiteral("Minimum length: 4 hex characters (currently: 3)")}}),
    [](const auto &info) { return std::string(info.param.name); });

class KeyHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
public:
    QString key() const { return mKey; }
    void setKey(const QString &k)
    {
        ++writes;
        if (k != mKey) {
            mKey = k;
            emit keyChanged(k);
        }
    }
    int writes = 0;
signals:
    void keyChanged(QString);

private:
    QString mKey = QStringLiteral("ABCD");
};

TEST(HexLineEdit, bindingShowsTheTextAndWritesItLowerCaseOnce)
{
    KeyHolder holder;
    GHexLineEdit edit;
    QSignalSpy changed(&edit, &GHexLineEdit::stringValueChanged);
    edit.bindProperty(&holder, "key");
    EXPECT_EQ(edit.text(), QStringLiteral("ABCD"));
    EXPECT_EQ(holder.key(), QStringLiteral("abcd"));
    EXPECT_EQ(holder.writes, 1);
    EXPECT_EQ(edit.text(), QStringLiteral("ABCD"));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.first().at(0).toString(), QStringLiteral("abcd"));

    edit.setText(QStringLiteral("xyz"));
    EXPECT_EQ(holder.key(), QStringLiteral("abcd"));
    edit.setText(QStringLiteral("   "));
    EXPECT_EQ(holder.key(), QString());
}

TEST(BitEditor, buttonsBoxesAndFieldStayInStep)
{
    GBitEditor editor(nullptr, 1, 32);
    QSignalSpy changed(&editor, &GBitEditor::valueChanged);
    editor.button(0, QStringLiteral("All"))->click();
    EXPECT_EQ(editor.hexEdit(0)->text(), QStringLiteral("ffffffff"));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    EXPECT_EQ(changed.at(0).at(1).toUInt(), 0xFFFFFFFFu);
    editor.button(0, QStringLiteral("All"))->click();
    EXPECT_EQ(changed.size(), 1);
    editor.button(0, QStringLiteral("Inv."))->click();
    EXPECT_EQ(editor.hexEdit(0)->text(), QStringLiteral("00000000"));
    EXPECT_EQ(changed.last().at(1).toUInt(), 0u);

    changed.clear();
    editor.hexEdit(0)->selectAll();
    QTest::keyClicks(editor.hexEdit(0), QStringLiteral("1f"));
    EXPECT_EQ(editor.hexEdit(0)->text(), QStringLiteral("1f"));
    EXPECT_EQ(changed.last().at(1).toUInt(), 31u);
    for (int bit = 0; bit < 32; ++bit)
        EXPECT_EQ(editor.checkBox(0, bit)->isChecked(), bit < 5) << bit;
}

TEST(BitEditor, sixteenBitMasksShowFourDigits)
{
    GBitEditor editor(nullptr, 2, 16);
    QSignalSpy changed(&editor, &GBitEditor::valueChanged);
    editor.checkBox(1, 3)->click();
    EXPECT_EQ(editor.hexEdit(1)->text(), QStringLiteral("0008"));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.first().at(0).toInt(), 1);
    editor.button(1, QStringLiteral("All"))->click();
    EXPECT_EQ(editor.hexEdit(1)->text(), QStringLiteral("ffff"));
    EXPECT_EQ(editor.hexEdit(0)->text(), QString());
}

TEST(BitEditor, namesDefaultAndEditsAnnounceAllOfThem)
{
    GBitEditor editor(nullptr, 1, 16);
    EXPECT_EQ(editor.bitNameEdit(5)->text(), QStringLiteral("bit_5"));
    QSignalSpy labels(&editor, &GBitEditor::labelsChanged);
    editor.setLabels({QStringLiteral("red"), QStringLiteral("green")});
    EXPECT_EQ(labels.size(), 0);
    EXPECT_EQ(editor.bitNameEdit(1)->text(), QStringLiteral("green"));
    EXPECT_EQ(editor.bitNameEdit(2)->text(), QStringLiteral("bit_2"));
    QTest::keyClicks(editor.bitNameEdit(2), QStringLiteral("x"));
    ASSERT_EQ(labels.size(), 1);
    const QStringList names = labels.first().at(0).toStringList();
    EXPECT_EQ(names.size(), 16);
    EXPECT_EQ(names.at(2), QStringLiteral("bit_2x"));
}

} // namespace

#include "tst_HexEditors.moc"
