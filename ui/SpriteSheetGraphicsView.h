#pragma once
// The zoomable view of the sheet scene. The base view does the selecting itself (the view is
// not interactive), so context menus and keys are handed to the scene here; Delete and
// Backspace remove the selected tree items, a double click opens the sprite editor, and every
// new result repaints and fits the view.

#include "qrv_tools/widgets/EditorGraphicsView.h"
#include "sprites/PackedResult.h"

class QGraphicsScene;
class UiProjectController;

class SpriteSheetGraphicsView : public EditorGraphicsView
{
    Q_OBJECT
public:
    SpriteSheetGraphicsView(QWidget *parent, QGraphicsScene *scene, UiProjectController *controller);
    ~SpriteSheetGraphicsView() override;

public slots:
    void onSheetUpdated(PackedResult result);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    UiProjectController *mController;
};
