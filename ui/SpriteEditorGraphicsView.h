#pragma once
// The zoomable view of the sprite editor. It tells the scene how wide it is in scene units, so
// the rows of sprites wrap at the visible width, asks for a layout of its own shape before a
// fit, and shows hint pictures while no sprite is selected. It never fits by itself.

#include "qrv_tools/widgets/EditorGraphicsView.h"

#include <QSharedPointer>
#include <QTransform>

class QSvgRenderer;
class Settings;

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
};
