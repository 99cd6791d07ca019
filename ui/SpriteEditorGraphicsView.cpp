#include "ui/SpriteEditorGraphicsView.h"

#include "qrv_tools/shell/ApplicationTheme.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/shell/ShellStyleSheets.h"
#include "qrv_tools/shell/TranslationManager.h"
#include "qrv_tools/widgets/EditorScene.h"
#include "settings/Settings.h"

#include <QGraphicsItem>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QFontMetricsF>

#include <algorithm>
#include <iterator>

namespace {

// The pictures' sizes and where they leave room for their words, in picture units, and the
// words' colour.
constexpr QRectF kSelectPicture(20, 20, 133, 152);
constexpr QPointF kSelectCaptionBaseline(4, 60);
// The caption's room there: the arrow's tail comes down to x 85 at the caption's height, and the
// caption keeps 3 px from it.
constexpr double kSelectCaptionRoom = 78;
constexpr QSizeF kPivotPictureSize(570, 300);
// What the pivot-point picture draws: the sprite with its marker and lines and the arrow to the
// words; and the sprite alone, which is what shows where the words go below or beside it.
constexpr QRectF kPivotDrawn(29, 39, 318, 202);
constexpr QRectF kPivotSprite(29, 39, 202, 202);
constexpr double kPivotTextLeft = 360;
constexpr double kPivotTextTop = 75;
constexpr double kPivotTextWidth = 205;
// Narrower than this, words go elsewhere rather than into a column of their own.
constexpr double kNarrowestTextColumn = 100;
// Room kept to the view's edges and between pictures.
constexpr double kEdge = 10;
constexpr double kGap = 20;
const QColor kHintTextColor(0xe0, 0xe0, 0xe0);

QFont hintFont(const QFont &base, double pixelSize, bool bold)
{
    QFont font(base);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    return font;
}

QFont captionFont(const QFont &base)
{
    return hintFont(base, 11, false);
}

// Headings and instructions alternate; textScale makes both smaller where room is short.
QFont pivotTextFont(const QFont &base, int index, double textScale)
{
    const bool heading = index % 2 == 0;
    return hintFont(base, (heading ? 20 : 15) * textScale, heading);
}

double gapAfterPivotText(int index, double textScale)
{
    return (index % 2 == 0 ? 11 : 19) * textScale;
}

// A line may break after a hyphen, but "9-" alone at a line's end reads badly: a word joiner
// keeps a number and its hyphen with what follows, as in "9-patch".
QString withNumberedCompoundsJoined(const QString &text)
{
    constexpr QChar wordJoiner(0x2060);
    QString joined;
    joined.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        joined += text.at(i);
        if (text.at(i) == QLatin1Char('-') && i > 0 && text.at(i - 1).isDigit())
            joined += wordJoiner;
    }
    return joined;
}

// Wraps only where a line may break: at blanks and hyphens, and between the characters of
// languages written without blanks. The rectangle is what the lines take; a word longer than the
// width would stick out of it whole, which the placer avoids by giving the words more room or a
// smaller font.
QRectF wrapText(QTextLayout &layout, const QString &text, const QFont &font, const QPointF &topLeft, double width)
{
    layout.setText(withNumberedCompoundsJoined(text));
    layout.setFont(font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    double height = 0;
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return {topLeft, QSizeF(widest, height)};
}

QRectF wrappedRect(const QString &text, const QFont &font, const QPointF &topLeft, double width)
{
    QTextLayout layout;
    return wrapText(layout, text, font, topLeft, width);
}

// The widest piece of text that no line may break, as Qt's layout breaks lines: in the
// narrowest lines each holds one piece. (Qt keeps Korean words whole, which the plain
// line-break rules would break between syllables.)
double widestWord(const QString &text, const QFont &font)
{
    return wrappedRect(text, font, QPointF(), 0).width();
}

// Builds one way of laying the hints out; the first that fits the view is shown.
class HintPlacer
{
public:
    HintPlacer(const QStringList &texts, const QFont &base, const QSizeF &view) : mTexts(texts), mBase(base), mView(view)
    {
    }

    bool reaches(double bottom) const { return bottom <= mView.height() - kEdge; }
    bool withinWidth(const QRectF &taken) const { return taken.right() <= mView.width() - kEdge; }

    // Every word no wider than the width its text wraps to.
    bool wordsWhole(const SpriteEditorHintLayout &layout) const
    {
        if (widestWord(mTexts.at(0), captionFont(mBase)) > layout.captionWrap)
            return false;
        for (int i = 0; i < layout.pivotTexts.size(); ++i)
            if (widestWord(mTexts.at(i + 1), pivotTextFont(mBase, i, layout.pivotTextScale)) > layout.pivotTextWraps.at(i))
                return false;
        return true;
    }

    // The select-sprites picture at scale in the top left corner with its caption: inside it,
    // between its arrow and its frames, while it has its own size and the caption one line
    // there; otherwise below it, wrapped to wrap. Returns what both take.
    QRectF placeSelect(SpriteEditorHintLayout &layout, double scale, double wrap) const
    {
        layout.selectPicture = QRectF(kSelectPicture.topLeft(), kSelectPicture.size() * scale);
        return placeCaption(layout, layout.selectPicture.bottom() + 6, wrap);
    }

    // The pivot-point picture centred beside its words, never closer to the view's left and top
    // edges than 40 and 120 pixels, and lower where it would lie over the select-sprites picture.
    bool wide(SpriteEditorHintLayout &layout) const
    {
        const QRectF selectTaken = placeSelect(layout, 1.0, mView.width() - kSelectPicture.left() - kEdge);
        const double x = std::max((mView.width() - kPivotPictureSize.width()) * 0.5, 40.0);
        const double textWidth = std::min(kPivotTextWidth, mView.width() - kEdge - (x + kPivotTextLeft));
        if (textWidth < kNarrowestTextColumn)
            return false;
        const double textsHeight = placeTexts(layout, 0, 0, textWidth, 1.0);
        const double height = std::max(kPivotPictureSize.height(), kPivotTextTop + textsHeight);
        double y = std::max((mView.height() - height) * 0.5, 120.0);
        if (kPivotDrawn.translated(x, y).intersects(selectTaken.adjusted(-kEdge, -kEdge, kEdge, kEdge)))
            y = selectTaken.bottom() + kEdge - kPivotDrawn.top();
        layout.pivotSource = QRectF(QPointF(0, 0), kPivotPictureSize);
        layout.pivotPicture = layout.pivotSource.translated(x, y);
        const double bottom = placeTexts(layout, x + kPivotTextLeft, y + kPivotTextTop, textWidth, 1.0);
        return fits(layout, std::max(bottom, y + kPivotDrawn.bottom()));
    }

    // Everything at the left, one under another: the select-sprites picture, the pivot-point
    // picture's sprite (when withSprite) and the words.
    bool column(SpriteEditorHintLayout &layout, double scale, bool withSprite, double textScale) const
    {
        // Without pictures the words take the room the pictures kept from the edges too.
        const double left = scale > 0 ? kSelectPicture.left() : kEdge;
        const double width = std::max(mView.width() - left - kEdge, 1.0);
        double top = 0;
        if (scale > 0) {
            top = placeSelect(layout, scale, width).bottom() + kGap;
        } else {
            layout.selectPicture = QRectF();
            top = placeCaption(layout, kEdge, width).bottom() + kEdge;
        }
        return fits(layout, placeSpriteAndTexts(layout, left, top, width, scale, withSprite, textScale));
    }

    // The select-sprites picture at the left, the pivot-point picture's sprite (when withSprite)
    // and the words in a column beside it.
    bool beside(SpriteEditorHintLayout &layout, double scale, bool withSprite, double textScale) const
    {
        const double selectWidth = kSelectPicture.width() * scale;
        const QRectF selectTaken = placeSelect(layout, scale, std::max(selectWidth, kNarrowestTextColumn));
        if (!reaches(selectTaken.bottom()))
            return false;
        const double left = selectTaken.right() + kGap;
        const double width = mView.width() - kEdge - left;
        if (width < kNarrowestTextColumn)
            return false;
        return fits(layout, placeSpriteAndTexts(layout, left, kSelectPicture.top(), width, scale, withSprite, textScale));
    }

private:
    QRectF placeCaption(SpriteEditorHintLayout &layout, double below, double wrap) const
    {
        const QFont font = captionFont(mBase);
        const QFontMetricsF metrics(font);
        const QPointF baseline = layout.selectPicture.topLeft() + kSelectCaptionBaseline;
        const double inside = mView.width() - baseline.x() - kEdge;
        layout.captionInPicture = layout.selectPicture.size() == kSelectPicture.size()
                                  && metrics.horizontalAdvance(mTexts.at(0)) <= std::min(inside, kSelectCaptionRoom);
        layout.captionWrap = std::max(layout.captionInPicture ? inside : wrap, 1.0);
        const double left = layout.selectPicture.isNull() ? kEdge : kSelectPicture.left();
        const QPointF topLeft = layout.captionInPicture ? QPointF(baseline.x(), baseline.y() - metrics.ascent())
                                                        : QPointF(left, below);
        layout.caption = wrappedRect(mTexts.at(0), font, topLeft, layout.captionWrap);
        return layout.selectPicture.isNull() ? layout.caption : layout.selectPicture.united(layout.caption);
    }

    // The words one under another from top, each wrapped to width; the bottom of the last.
    double placeTexts(SpriteEditorHintLayout &layout, double left, double top, double width, double textScale) const
    {
        layout.pivotTexts.clear();
        layout.pivotTextWraps.clear();
        layout.pivotTextScale = textScale;
        double y = top;
        double bottom = top;
        for (int i = 1; i < mTexts.size(); ++i) {
            const QRectF used = wrappedRect(mTexts.at(i), pivotTextFont(mBase, i - 1, textScale), QPointF(left, y), width);
            layout.pivotTexts << used;
            layout.pivotTextWraps << width;
            bottom = used.bottom();
            y = bottom + gapAfterPivotText(i - 1, textScale);
        }
        return bottom;
    }

    double placeSpriteAndTexts(SpriteEditorHintLayout &layout, double left, double top, double width, double scale,
                               bool withSprite, double textScale) const
    {
        layout.pivotPicture = QRectF();
        layout.pivotSource = QRectF();
        if (withSprite) {
            const double side = std::min(kPivotSprite.width() * scale, width);
            layout.pivotSource = kPivotSprite;
            layout.pivotPicture = QRectF(left, top, side, side);
            top += side + kGap;
        }
        return placeTexts(layout, left, top, width, textScale);
    }

    bool fits(const SpriteEditorHintLayout &layout, double bottom) const
    {
        return reaches(bottom) && withinWidth(layout.selectPicture) && wordsWhole(layout);
    }

    const QStringList &mTexts;
    const QFont &mBase;
    const QSizeF mView;
};

} // namespace

SpriteEditorGraphicsView::SpriteEditorGraphicsView(QWidget *parent, QSharedPointer<Settings> settings)
    : EditorGraphicsView(parent, false), mSettings(std::move(settings))
{
    setInteractionMode(RubberBandMode);
    QPalette p = palette();
    p.setBrush(QPalette::Window, GlobalSettings().backgroundBrush());
    p.setBrush(backgroundRole(), GlobalSettings().backgroundBrush());
    setPalette(p);
    setBackgroundBrush(GlobalSettings().backgroundBrush());
    const TranslationManager &translations = TranslationManager::instance();
    mSelectHint = new QSvgRenderer(translations.localizedFileName(QStringLiteral(":qrv_icons/mw/select-sprites.svg")), this);
    mPivotHint =
        new QSvgRenderer(translations.localizedFileName(QStringLiteral(":qrv_icons/mw/pivot-point-editor.svg")), this);
    setThemedStyleSheet(this, scrollAreaNoBorderStyleSheet);
    connect(this, &EditorGraphicsView::zoomChanged, this, &SpriteEditorGraphicsView::onZoomChanged);
}

SpriteEditorGraphicsView::~SpriteEditorGraphicsView() = default;

QStringList SpriteEditorGraphicsView::hintTexts()
{
    return {//: Caption of the picture shown while no sprite is selected in the sprite editor
            tr("Select sprites"),
            //: Heading in the sprite editor's picture on editing pivot points
            tr("Pivot points"),
            tr("Drag the marker or use the arrow keys (Shift: 10 px)."),
            //: Heading in the sprite editor's picture on editing 9-patch borders
            tr("9-patch borders"),
            //: The 9-patch borders are drawn as green lines over the sprite
            tr("Drag the green lines.")};
}

void SpriteEditorGraphicsView::onZoomChanged(double)
{
    emit widthChanged(int(width() / zoomValue()));
    emit transformChanged(transform());
}

void SpriteEditorGraphicsView::resizeEvent(QResizeEvent *event)
{
    emit widthChanged(int(event->size().width() / zoomValue()));
    // The base keeps the viewport and scroll bars right; auto-fit is not allowed here, so it
    // never refits.
    EditorGraphicsView::resizeEvent(event);
}

void SpriteEditorGraphicsView::fitInView()
{
    emit requestContentForAspectRatio(double(width()) / double(height()));
    EditorGraphicsView::fitInView();
}

SpriteEditorHintLayout SpriteEditorGraphicsView::hintLayout(const QSizeF &viewport, const QFont &base, bool withPivotHint)
{
    const QStringList texts = hintTexts();
    const HintPlacer placer(texts, base, viewport);
    SpriteEditorHintLayout layout;
    static constexpr double pictureScales[] = {1.0, 0.85, 0.7, 0.6, 0.5, 0.4};
    if (!withPivotHint) {
        // A caption below the picture takes height of its own: the picture smaller where the
        // view is low or narrow, and at the smallest the caption alone.
        const double wrap = viewport.width() - kSelectPicture.left() - kEdge;
        for (const double scale : pictureScales) {
            const QRectF taken = placer.placeSelect(layout, scale, wrap);
            if (placer.reaches(taken.bottom()) && placer.withinWidth(taken))
                return layout;
        }
        placer.placeSelect(layout, 1.0, wrap);
        if (!layout.captionInPicture || !placer.withinWidth(layout.selectPicture)) {
            layout = SpriteEditorHintLayout();
            placer.column(layout, 0, false, 1.0);
        }
        return layout;
    }
    if (placer.wide(layout))
        return layout;
    // Where the view has no room for that: the pictures smaller, then the pivot-point picture
    // left out, then the words smaller, and last the select-sprites picture left out, so that
    // the words stay whole in the view.
    static constexpr double textScales[] = {1.0, 0.85, 0.75, 0.65, 0.6};
    for (const double textScale : textScales) {
        for (const bool withSprite : {true, false})
            for (const double scale : pictureScales)
                if (placer.beside(layout, scale, withSprite, textScale)
                    || placer.column(layout, scale, withSprite, textScale))
                    return layout;
        if (placer.column(layout, 0, false, textScale))
            return layout;
    }
    // A view too small for the words at all: the words from the top, cut at the bottom, smaller
    // still where a word is wider than the view; below headings of 6 px they are not legible.
    static constexpr double lastTextScales[] = {0.6, 0.55, 0.5, 0.45, 0.4, 0.35, 0.3};
    for (const double textScale : lastTextScales) {
        layout = SpriteEditorHintLayout();
        placer.column(layout, 0, false, textScale);
        if (placer.wordsWhole(layout))
            break;
    }
    return layout;
}

void SpriteEditorGraphicsView::layOutHintText(QTextLayout &text, const SpriteEditorHintLayout &layout, int index,
                                              const QFont &base)
{
    const QString words = hintTexts().at(index);
    if (index == 0)
        wrapText(text, words, captionFont(base), QPointF(), layout.captionWrap);
    else
        wrapText(text, words, pivotTextFont(base, index - 1, layout.pivotTextScale), QPointF(),
                 layout.pivotTextWraps.at(index - 1));
}

void SpriteEditorGraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    EditorGraphicsView::drawBackground(painter, rect);
    if (scene() && !scene()->items().isEmpty())
        return;
    painter->save();
    painter->resetTransform();
    // The pictures hold no words, so the words follow the interface's language.
    const QStringList texts = hintTexts();
    const bool withPivotHint = mSettings && mSettings->pivotPointsEnabled();
    // Worked out again only when what it depends on changed: the view repaints its background often.
    const QString key = QStringLiteral("%1x%2 %3 %4 ")
                            .arg(viewport()->width())
                            .arg(viewport()->height())
                            .arg(font().toString())
                            .arg(withPivotHint)
                        + texts.join(QLatin1Char('\n'));
    if (key != mHintLayoutKey) {
        mHintLayout = hintLayout(QSizeF(viewport()->size()), font(), withPivotHint);
        mHintLayoutKey = key;
    }
    const SpriteEditorHintLayout &layout = mHintLayout;
    if (!layout.selectPicture.isEmpty())
        mSelectHint->render(painter, layout.selectPicture);
    if (!layout.pivotPicture.isEmpty()) {
        // A view box does not clip: without the clip, the arrow beside the sprite would show
        // where only the sprite is to go.
        painter->save();
        painter->setClipRect(layout.pivotPicture);
        const QRectF wholeBox = mPivotHint->viewBoxF();
        mPivotHint->setViewBox(layout.pivotSource);
        mPivotHint->render(painter, layout.pivotPicture);
        mPivotHint->setViewBox(wholeBox);
        painter->restore();
    }
    painter->setPen(kHintTextColor);
    for (int i = 0; i <= layout.pivotTexts.size(); ++i) {
        QTextLayout text;
        layOutHintText(text, layout, i, font());
        text.draw(painter, layout.textRect(i).topLeft());
    }
    painter->restore();
}

void SpriteEditorGraphicsView::keyPressEvent(QKeyEvent *event)
{
    EditorGraphicsView::keyPressEvent(event);
    QGraphicsScene *s = scene();
    if (!s)
        return;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier && event->key() == Qt::Key_A) {
        const QList<QGraphicsItem *> all = s->items();
        for (QGraphicsItem *item : all)
            if (item->flags() & QGraphicsItem::ItemIsSelectable)
                item->setSelected(true);
    } else if (modifiers == Qt::ControlModifier && event->key() == Qt::Key_D) {
        s->clearSelection();
    } else if (modifiers == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        s->clearSelection();
    }
}
