#pragma once
// The zoomable view of the sprite editor. It tells the scene how wide it is in scene units, so
// the rows of sprites wrap at the visible width, asks for a layout of its own shape before a
// fit, and shows hint pictures while no sprite is selected. It never fits by itself.

#include "qrv_tools/widgets/EditorGraphicsView.h"

#include <QList>
#include <QRectF>
#include <QSharedPointer>
#include <QTransform>

class QSvgRenderer;
class QTextLayout;
class Settings;

// Where the hint pictures and their words go in a view of a given size, in viewport pixels. The
// words wrap to the view's width between words only, and no picture or word lies over another:
// where the view has no room for the pivot-point picture beside its words, its sprite goes beside
// or below the select-sprites picture with the words, the pictures smaller or left out, then the
// words smaller, before any word would leave the view or its column.
struct SpriteEditorHintLayout
{
    QRectF selectPicture;
    QRectF caption;
    bool captionInPicture = false;
    double captionWrap = 0;
    // Empty when the pivot-point picture is left out; pivotSource is the part of it shown there.
    QRectF pivotPicture;
    QRectF pivotSource;
    // Heading, instruction, heading, instruction.
    QList<QRectF> pivotTexts;
    QList<double> pivotTextWraps;
    double pivotTextScale = 1;

    // Where hint text index goes: 0 the caption, then the pivot picture's texts.
    QRectF textRect(int index) const { return index == 0 ? caption : pivotTexts.at(index - 1); }
};

class SpriteEditorGraphicsView : public EditorGraphicsView
{
    Q_OBJECT
public:
    SpriteEditorGraphicsView(QWidget *parent, QSharedPointer<Settings> settings);
    ~SpriteEditorGraphicsView() override;

    // The words painted over the hint pictures, in the interface's language: the caption of the
    // select-sprites picture, then the pivot picture's two headings, each followed by its
    // instruction.
    static QStringList hintTexts();

    // The layout drawBackground paints in a viewport of this size with the view's font.
    static SpriteEditorHintLayout hintLayout(const QSizeF &viewport, const QFont &base, bool withPivotHint);

    // Hint text index of hintTexts() broken into lines as drawBackground paints it in layout, the
    // first line at (0, 0). Its text may hold invisible word joiners that the hint text has not.
    static void layOutHintText(QTextLayout &text, const SpriteEditorHintLayout &layout, int index, const QFont &base);

signals:
    void widthChanged(int w);
    void requestContentForAspectRatio(double ratio);
    void transformChanged(QTransform transform);

public slots:
    void fitInView() override;
    void onZoomChanged(double value);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QSvgRenderer *mSelectHint;
    QSvgRenderer *mPivotHint;
    QSharedPointer<Settings> mSettings;
    QString mHintLayoutKey;
    SpriteEditorHintLayout mHintLayout;
};
