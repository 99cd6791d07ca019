#pragma once
// Base of the scenes shown in EditorGraphicsViews: hooks for the view's size, the mouse entering
// or leaving it and its zoom factor, and drags that pass through to the widgets around the view.

#include <QGraphicsScene>

class QSize;

class EditorScene : public QGraphicsScene
{
    Q_OBJECT
public:
    EditorScene();
    ~EditorScene() override;

    // Called by the view after every resize with the viewport's size.
    virtual void viewResized(const QSize &size);
    virtual void viewEntered();
    virtual void viewLeft();

public slots:
    virtual void scaleFactorChanged(float factor);

protected:
    // Never accepts a drag for the view, so a drop of files reaches the window around it.
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
};
