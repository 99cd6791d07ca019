// The label column that the settings forms share: one width for every form, as wide as the
// widest label on one line where the forms have room beside their fields, else narrower down to
// the widest piece a line may not break (a word, or a character or two of Japanese; a Korean
// word is one piece), where longer labels wrap; a wider page unwraps them again.
#include "UiTestSupport.h"

#include "qrv_tools/widgets/GComboBox.h"
#include "ui/LabelColumn.h"
#include "ui/SettingsBoxTools.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

// How much room the page gives the column beside the fields' minimum.
enum class Room { Plenty, Half, None };

struct ColumnCase
{
    const char *name;
    QStringList firstForm;
    QStringList secondForm;
    Room room;
    // The labels that take more than one line.
    QStringList wrapped;
};

void PrintTo(const ColumnCase &c, std::ostream *out)
{
    *out << c.name;
}

// Two forms of the side bar's kind stacked on a page: labels in column 0, a field of a fixed
// minimum in column 1.
class LabelPage
{
public:
    LabelPage(const QStringList &firstForm, const QStringList &secondForm)
    {
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        for (const QStringList &texts : {firstForm, secondForm}) {
            auto *form = new QWidget(&page);
            auto *grid = new QGridLayout(form);
            for (int row = 0; row < texts.size(); ++row) {
                auto *label = new QLabel(texts[row], form);
                auto *field = new QLineEdit(form);
                field->setMinimumWidth(fieldMinimum);
                grid->addWidget(label, row, 0);
                grid->addWidget(field, row, 1);
                labels << label;
            }
            column->addWidget(form);
            forms << form;
        }
        labelColumn = new LabelColumn(&page, [this] { return labels; });
        labelColumn->fit();
    }

    void showAt(int width)
    {
        page.resize(width, 400);
        page.show();
        uitest::settle();
    }
    QLabel *label(const QString &text) const
    {
        for (QLabel *label : labels)
            if (label->text() == text)
                return label;
        return nullptr;
    }
    // More than one line high at the width the label has.
    static bool takesLines(const QLabel *label)
    {
        const QRect lines = label->fontMetrics().boundingRect(QRect(0, 0, label->contentsRect().width(), 1000),
                                                              Qt::TextWordWrap, label->text());
        return label->wordWrap() && lines.height() > label->fontMetrics().lineSpacing();
    }
    // The widest line of the label as it paints its text at the width it has: wider than that
    // width, the text is cut.
    static int widestShownLine(const QLabel *label)
    {
        const int flags = (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
        return label->fontMetrics().boundingRect(QRect(0, 0, label->contentsRect().width(), 1000), flags, label->text()).width();
    }

    static constexpr int fieldMinimum = 120;
    QWidget page;
    QList<QWidget *> forms;
    QList<QLabel *> labels;
    LabelColumn *labelColumn = nullptr;
};

class LabelColumnRule : public ::testing::TestWithParam<ColumnCase>
{
};

TEST_P(LabelColumnRule, labelsWrapOnlyWhereTheFormsHaveNoRoom)
{
    const ColumnCase &c = GetParam();
    LabelPage page(c.firstForm, c.secondForm);
    const int narrowest = uniformLabelWidth(page.labels, 0);
    const int widest = uniformLabelWidth(page.labels);
    const int minimum = page.page.minimumSizeHint().width();
    const int unwrapped = minimum + page.labelColumn->unwrappedExtraWidth();
    const int width = c.room == Room::Plenty ? unwrapped + 200 : c.room == Room::Half ? (minimum + unwrapped) / 2 : 0;
    page.showAt(width);

    const int column = page.labelColumn->width();
    if (c.room == Room::Plenty)
        EXPECT_EQ(column, widest);
    else if (c.room == Room::None)
        EXPECT_EQ(column, narrowest);
    else
        EXPECT_TRUE(column > narrowest && column < widest) << narrowest << " < " << column << " < " << widest;

    QStringList wrapped;
    for (QLabel *label : page.labels) {
        // One width for every form's labels, and no piece of a text wider than it.
        EXPECT_EQ(label->width(), column) << label->text().toStdString();
        EXPECT_LE(labelUnbreakableWidth(label), column) << label->text().toStdString();
        EXPECT_LE(LabelPage::widestShownLine(label), label->contentsRect().width()) << label->text().toStdString();
        if (LabelPage::takesLines(label))
            wrapped << label->text();
    }
    EXPECT_EQ(wrapped, c.wrapped);
    // The fields of both forms start at one x, beside the column.
    EXPECT_EQ(page.forms[0]->findChild<QLineEdit *>()->x(), page.forms[1]->findChild<QLineEdit *>()->x());
    for (QLineEdit *field : page.page.findChildren<QLineEdit *>())
        EXPECT_GE(field->width(), LabelPage::fieldMinimum);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LabelColumnRule,
    ::testing::Values(
        ColumnCase{"roomForEveryLabel",
                   {"Trim sprite names", "Prepend folder name"},
                   {"Texture path"},
                   Room::Plenty,
                   {}},
        ColumnCase{"lessRoomWrapsTheLongestAtABlank",
                   {"Auto-detect animations", "Extrude"},
                   {"Max size"},
                   Room::Half,
                   {"Auto-detect animations"}},
        ColumnCase{"noRoomWrapsDownToTheLongestWord",
                   {"Auto-detect animations", "Transparency handling"},
                   {"Max size"},
                   Room::None,
                   {"Auto-detect animations", "Transparency handling"}},
        ColumnCase{"japaneseBreaksBetweenCharacters",
                   {"テクスチャフォーマット", "透明部分の処理"},
                   {"最大サイズ"},
                   Room::None,
                   {"テクスチャフォーマット", "透明部分の処理", "最大サイズ"}},
        // Korean wraps at blanks only, never between the syllables of a word.
        ColumnCase{"koreanBreaksAtBlanksOnly",
                   {"애니메이션 자동 감지", "같은 레이아웃으로 패킹"},
                   {"익스트루드"},
                   Room::None,
                   {"애니메이션 자동 감지", "같은 레이아웃으로 패킹"}},
        ColumnCase{"aWordWithoutBreakStaysWhole", {"Größenbeschränkung"}, {"Extrudieren"}, Room::None, {}}),
    [](const ::testing::TestParamInfo<ColumnCase> &info) { return std::string(info.param.name); });

TEST(LabelColumn, japaneseGivesWayToACharacterOrTwo)
{
    LabelPage page({"テクスチャフォーマット"}, {});
    QLabel *label = page.labels.first();
    EXPECT_LE(labelUnbreakableWidth(label), labelLineWidth(label) / 3);
    // Without blanks the old rule found one word, the whole label.
    page.showAt(0);
    EXPECT_LT(page.labelColumn->width(), labelLineWidth(label) / 3);
}

TEST(LabelColumn, aWiderPageUnwrapsAndANarrowerWrapsAgain)
{
    LabelPage page({"Auto-detect animations", "Prepend folder name"}, {"Transparency handling"});
    const int minimum = page.page.minimumSizeHint().width();
    const int unwrapped = minimum + page.labelColumn->unwrappedExtraWidth();
    page.showAt(minimum);
    EXPECT_TRUE(LabelPage::takesLines(page.label("Auto-detect animations")));

    // The page's minimum asks for the narrowest column, whatever the column has now.
    page.showAt(unwrapped);
    for (QLabel *label : page.labels)
        EXPECT_FALSE(LabelPage::takesLines(label)) << label->text().toStdString();
    EXPECT_EQ(page.page.minimumSizeHint().width(), minimum);

    page.showAt(unwrapped - 10);
    EXPECT_TRUE(LabelPage::takesLines(page.label("Auto-detect animations")));
    EXPECT_EQ(page.labelColumn->width(), uniformLabelWidth(page.labels) - 10);
}

TEST(LabelColumn, rowsShownLaterJoinTheColumn)
{
    LabelPage page({"Extrude", "An option label wider than any other one"}, {"Max size"});
    QLabel *wide = page.label("An option label wider than any other one");
    wide->hide();
    page.showAt(800);
    EXPECT_EQ(page.labelColumn->width(),
              std::max(labelLineWidth(page.label("Max size")), labelLineWidth(page.label("Extrude"))));
    wide->show();
    uitest::settle();
    EXPECT_EQ(page.labelColumn->width(), labelLineWidth(wide));
    EXPECT_EQ(page.label("Extrude")->width(), labelLineWidth(wide));
}

TEST(LabelColumn, minimumWidthFollowsTheLayoutsOwnSum)
{
    // With every label fixed to the column, the layout's own minimum and the column's agree.
    LabelPage page({"Auto-detect animations", "Extrude"}, {"Max size"});
    page.showAt(600);
    const int column = page.labelColumn->width();
    for (QWidget *form : page.forms)
        EXPECT_EQ(LabelColumn::minimumWidthAt(form->layout(), page.labels, column),
                  form->layout()->minimumSize().width());
}

} // namespace

namespace {

// A drop-down narrower than its longest entry tells the page how much more the forms would take
// for it, beyond the unwrapped labels; one whose entries fit tells nothing.
TEST(LabelColumn, tellsWhatTheDropDownsLongestEntryWouldTakeBeyondTheLabels)
{
    QWidget page;
    auto *column = new QVBoxLayout(&page);
    auto *form = new QWidget(&page);
    auto *grid = new QGridLayout(form);
    auto *label = new QLabel(QStringLiteral("Transparency handling"), form);
    auto *box = new GEnumComboBox(form);
    box->addItems({QStringLiteral("None"), QStringLiteral("Clear transparent pixels and keep their colour")});
    grid->addWidget(label, 0, 0);
    grid->addWidget(box, 0, 1);
    column->addWidget(form);
    letFieldsGiveWay(form);
    LabelColumn labels(&page, [label] { return QList<QLabel *>{label}; });
    page.resize(600, 100);
    page.show();
    uitest::settle();
    labels.fit();
    ASSERT_GT(box->wholeEntriesWidth(), box->minimumSizeHint().width());
    EXPECT_EQ(labels.wholeEntriesExtraWidth(), box->wholeEntriesWidth() - box->minimumSizeHint().width());

    box->clear();
    box->addItems({QStringLiteral("A"), QStringLiteral("B")});
    labels.fit();
    EXPECT_EQ(labels.wholeEntriesExtraWidth(), 0);
}

} // namespace
