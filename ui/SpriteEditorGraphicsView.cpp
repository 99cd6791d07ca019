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

#include <algorithm>

namespace {

// Where the pictures leave room for their words, in picture units, and the words' colour.
constexpr QPointF kSelectCaptionBaseline(4, 60);
constexpr double kPivotTextLeft = 360;
constexpr double kPivotTextTop = 75;
constexpr double kPivotTextWidth = 205;
const QColor kHintTextColor(0xe0, 0xe0, 0xe0);

QFont hintFont(const QFont &base, int pixelSize, bool bold)
{
    QFont font(base);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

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

void SpriteEditorGraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    EditorGraphicsView::drawBackground(painter, rect);
    if (scene() && !scene()->items().isEmpty())
        return;
    painter->save();
    painter->resetTransform();
    // The pictures hold no words, so the words follow the interface's language.
    const QStringList texts = hintTexts();
    const QRectF selectBox = QRectF(mSelectHint->viewBoxF()).translated(20, 20);
    mSelectHint->render(painter, selectBox);
    painter->setPen(kHintTextColor);
    painter->setFont(hintFont(font(), 11, false));
    painter->drawText(selectBox.topLeft() + kSelectCaptionBaseline, texts.at(0));
    if (mSettings && mSettings->pivotPointsEnabled()) {
        const QSize hint = mPivotHint->defaultSize();
        const double x = std::max((viewport()->width() - hint.width()) * 0.5, 40.0);
        const double y = std::max((viewport()->height() - hint.height()) * 0.5, 120.0);
        QRectF box = mPivotHint->viewBoxF();
        box.moveTo(x, y);
        mPivotHint->render(painter, box);
        // Heading, instruction, heading, instruction, each wrapped to the room beside the picture.
        double top = y + kPivotTextTop;
        for (int i = 1; i < texts.size(); ++i) {
            const bool heading = i % 2 == 1;
            painter->setFont(hintFont(font(), heading ? 20 : 15, heading));
            QRectF used;
            painter->drawText(QRectF(x + kPivotTextLeft, top, kPivotTextWidth, 1000),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texts.at(i), &used);
            top = used.bottom() + (heading ? 11 : 19);
        }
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
