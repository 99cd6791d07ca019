// A label or check-box text longer than its room ends in "…" and moves whole into the tool tip;
// with room it shows whole, and either asks for its whole text's width but gives way to far less.
#include "qrv_tools/widgets/GElidingCheckBox.h"
#include "qrv_tools/widgets/GElidingLabel.h"

#include <gtest/gtest.h>

namespace {

const QChar ellipsis(0x2026);

struct ElidingCase
{
    const char *name;
    int width;
    QString ownToolTip;
    bool elided;
};

const QList<ElidingCase> elidingCases = {
    {"wide enough", 600, QStringLiteral("Sheet details"), false},
    {"narrow, with a tool tip of its own", 90, QStringLiteral("Sheet details"), true},
    {"narrow, without one", 90, QString(), true},
    {"narrow, with a rich tool tip", 90, QStringLiteral("<b>Sheet</b> details"), true},
};

// What both widgets promise, whatever they draw the text with.
template <typename Widget>
void checkEliding(const QString &text, const ElidingCase &c)
{
    Widget widget;
    widget.setText(text);
    widget.setToolTip(c.ownToolTip);
    widget.resize(c.width, widget.sizeHint().height());
    EXPECT_LT(widget.minimumSizeHint().width(), 60) << "gives way to little more than the ellipsis";
    EXPECT_GT(widget.sizeHint().width(), 150) << "asks for its whole text";
    EXPECT_EQ(widget.isElided(), c.elided);
    EXPECT_EQ(widget.text(), text) << "the text itself stays whole";
    if (!c.elided) {
        EXPECT_EQ(widget.shownText(), text);
        EXPECT_EQ(widget.effectiveToolTip(), c.ownToolTip);
        return;
    }
    const QString shown = widget.shownText();
    ASSERT_TRUE(shown.endsWith(ellipsis)) << shown.toStdString();
    EXPECT_TRUE(text.startsWith(shown.chopped(1))) << "the start of the text, not a cut in the middle";
    EXPECT_LE(widget.fontMetrics().horizontalAdvance(shown), widget.width());
    EXPECT_TRUE(widget.effectiveToolTip().startsWith(c.ownToolTip.contains('<') ? text.toHtmlEscaped() : text));
    EXPECT_TRUE(widget.effectiveToolTip().endsWith(c.ownToolTip));
}

TEST(GElidingLabel, shortensWithAnEllipsisAndOffersTheWholeTextAsToolTip)
{
    for (const ElidingCase &c : elidingCases) {
        SCOPED_TRACE(c.name);
        checkEliding<GElidingLabel>(QStringLiteral(" 2048x1024 (RAM: 8192kB/4096kB/2048kB) "), c);
    }
}

TEST(GElidingCheckBox, shortensWithAnEllipsisAndOffersTheWholeTextAsToolTip)
{
    for (const ElidingCase &c : elidingCases) {
        SCOPED_TRACE(c.name);
        checkEliding<GElidingCheckBox>(QStringLiteral("Automatyczne powiększenie widoku"), c);
    }
}

// A packer error spans lines: each keeps its own line, shortened on its own.
TEST(GElidingLabel, shortensEachLineOfAStatusOnItsOwn)
{
    GElidingLabel label;
    label.setText(QStringLiteral("Cannot write the sheet\nsheet-with-a-rather-long-name.png\nDisk full"));
    label.resize(label.fontMetrics().horizontalAdvance(QStringLiteral("Cannot write the sheet")) + 1, 60);
    const QStringList lines = label.shownText().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0), QStringLiteral("Cannot write the sheet"));
    EXPECT_TRUE(lines.at(1).endsWith(ellipsis)) << lines.at(1).toStdString();
    EXPECT_EQ(lines.at(2), QStringLiteral("Disk full"));
}

// File names reach the status bar: angle brackets in one are text, not markup.
TEST(GElidingLabel, showsMarkupAsText)
{
    GElidingLabel label(QStringLiteral("Loading <b>hero</b>.png"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

} // namespace
