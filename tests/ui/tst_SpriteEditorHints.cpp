// The pictures the empty sprite editor shows and the words over them, in every language and in
// views from the smallest the window leaves at 200 % on a small screen to a large one: every
// picture and word inside the view, no line ending inside a word, and no picture or word over
// another.
#include "SpriteEditorHintLines.h"
#include "UiTestSupport.h"

#include "ui/SpriteEditorGraphicsView.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <string>

namespace {

std::string rectText(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

class SpriteEditorHintsTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override { ASSERT_TRUE(mLanguage.loaded()) << GetParam(); }

private:
    uitest::ProgramLanguage mLanguage{QString::fromLatin1(GetParam())};
};

struct Named
{
    const char *name;
    QRectF rect;
};

// The view sizes: the sprite editor's view in the window at 200 % on 1366 x 768 (as it opens
// in Chinese, Japanese, Spanish and Portuguese, narrow and tall, short and wide with the side
// bars dragged), in a window of 1000 x 620 (in Spanish, Dutch, German, Korean and Chinese), at
// 100 % on 1920 x 1080 as it opens in Spanish and Chinese and beside a wide side bar, in a
// window of 600 x 400 (1200 x 800 at 200 %) and 800 x 480 in Chinese, Japanese and English,
// and tall between wide side bars, narrower than the select-sprites picture, and large ones.
const QSizeF viewSizes[] = {{110, 217}, {140, 217}, {155, 219}, {210, 219}, {160, 420}, {420, 160},
                            {110, 266}, {134, 266}, {145, 268}, {134, 346}, {151, 346}, {138, 640},
                            {250, 230}, {330, 200}, {291, 488}, {297, 488}, {306, 488}, {325, 486},
                            {351, 486}, {591, 618}, {651, 616}, {590, 470}, {580, 760}, {610, 540},
                            {900, 480}, {1300, 800}, {1700, 900}};

TEST_P(SpriteEditorHintsTest, everyPictureAndWordInsideTheViewAndNothingOverAnother)
{
    ASSERT_NE(SpriteEditorGraphicsView::hintTexts().at(2), QString()) << GetParam();
    const QFont font = QApplication::font();
    for (const QSizeF &size : viewSizes) {
        for (const bool withPivot : {true, false}) {
            SCOPED_TRACE(QStringLiteral("view %1x%2%3")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(withPivot ? QString() : QStringLiteral(" without pivot points"))
                             .toStdString());
            const SpriteEditorHintLayout layout = SpriteEditorGraphicsView::hintLayout(size, font, withPivot);
            const QRectF view(QPointF(0, 0), size);
            ASSERT_FALSE(layout.caption.isEmpty());
            EXPECT_TRUE(view.contains(layout.caption)) << "caption " << rectText(layout.caption);
            // In its picture the caption keeps 3 px from the arrow's tail, which comes down to
            // x 85 there.
            if (layout.captionInPicture) {
                EXPECT_LE(layout.caption.right(), layout.selectPicture.left() + 82) << "caption " << rectText(layout.caption);
            }
            QList<Named> parts{{"caption", layout.caption}};
            if (!layout.selectPicture.isEmpty()) {
                EXPECT_TRUE(view.contains(layout.selectPicture)) << "select-sprites picture " << rectText(layout.selectPicture);
                EXPECT_DOUBLE_EQ(layout.selectPicture.width() / layout.selectPicture.height(), 133.0 / 152.0);
                parts << Named{"select-sprites picture", layout.selectPicture};
            }
            if (!withPivot) {
                EXPECT_TRUE(layout.pivotTexts.isEmpty());
                EXPECT_TRUE(layout.pivotPicture.isEmpty());
                continue;
            }
            ASSERT_EQ(layout.pivotTexts.size(), 4);
            static const char *const textNames[] = {"pivot heading", "pivot instruction", "9-patch heading",
                                                    "9-patch instruction"};
            for (int i = 0; i < 4; ++i) {
                const QRectF &text = layout.pivotTexts.at(i);
                EXPECT_FALSE(text.isEmpty()) << textNames[i];
                EXPECT_TRUE(view.contains(text)) << textNames[i] << " " << rectText(text);
                parts << Named{textNames[i], text};
            }
            if (!layout.pivotPicture.isEmpty()) {
                // The whole pivot-point picture leaves room for its words at its right; what it
                // draws is the sprite and the arrow.
                QRectF drawn = layout.pivotPicture;
                if (layout.pivotSource.size() == QSizeF(570, 300))
                    drawn = QRectF(layout.pivotPicture.topLeft() + QPointF(29, 39), QSizeF(318, 202));
                EXPECT_TRUE(view.contains(drawn)) << "pivot-point picture " << rectText(drawn);
                parts << Named{"pivot-point picture", drawn};
            }
            for (qsizetype i = 0; i < parts.size(); ++i)
                for (qsizetype j = i + 1; j < parts.size(); ++j) {
                    const bool captionInItsPicture = layout.captionInPicture
                                                     && QByteArray(parts.at(i).name) == "caption"
                                                     && QByteArray(parts.at(j).name) == "select-sprites picture";
                    if (!captionInItsPicture) {
                        EXPECT_FALSE(parts.at(i).rect.intersects(parts.at(j).rect))
                            << parts.at(i).name << " " << rectText(parts.at(i).rect) << " over " << parts.at(j).name << " "
                            << rectText(parts.at(j).rect);
                    }
                }
        }
    }
}

// Where the view has room, the pictures keep their own size, the pivot-point picture beside its
// words, centred and never nearer the edges than 40 and 120 pixels, with the caption in its
// picture where it fits before the arrow's tail, and below it where it does not.
TEST_P(SpriteEditorHintsTest, aLargeViewShowsBothPicturesAtTheirSize)
{
    const SpriteEditorHintLayout layout =
        SpriteEditorGraphicsView::hintLayout(QSizeF(1700, 900), QApplication::font(), true);
    EXPECT_EQ(layout.selectPicture, QRectF(20, 20, 133, 152));
    // In the picture the caption starts at x 4.
    EXPECT_EQ(layout.captionInPicture, 4 + layout.caption.width() <= 82) << rectText(layout.caption);
    EXPECT_TRUE(layout.captionInPicture || layout.caption.top() >= layout.selectPicture.bottom())
        << rectText(layout.caption);
    EXPECT_EQ(layout.pivotPicture, QRectF(565, 300, 570, 300));
    EXPECT_EQ(layout.pivotTexts.value(0).topLeft(), QPointF(925, 375));
    EXPECT_DOUBLE_EQ(layout.pivotTextScale, 1.0);
}

// A line ends only where the language allows a break, and no word is wider than its room: a
// word too long for its column gets more room or a smaller font, never a break inside it.
TEST_P(SpriteEditorHintsTest, everyLineEndsBetweenWords)
{
    const QFont font = QApplication::font();
    for (const QSizeF &size : viewSizes) {
        for (const bool withPivot : {true, false}) {
            const SpriteEditorHintLayout layout = SpriteEditorGraphicsView::hintLayout(size, font, withPivot);
            const QStringList cut = hintlines::linesCuttingWords(layout, font);
            EXPECT_TRUE(cut.isEmpty()) << "view " << size.width() << "x" << size.height()
                                       << (withPivot ? ": " : " without pivot points: ")
                                       << cut.join(QStringLiteral("; ")).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, SpriteEditorHintsTest, ::testing::ValuesIn(uitest::programLanguages),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace
