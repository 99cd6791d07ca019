#include "EditorScene.h"

#include <QGraphicsSceneDragDropEvent>

EditorScene::EditorScene() : QGraphicsScene(nullptr) {}

EditorScene::~EditorScene() = default;

void EditorScene::viewResized(const QSize &) {}

void EditorScene::viewEntered() {}

void EditorScene::viewLeft() {}

void EditorScene::scaleFactorChanged(float) {}

void EditorScene::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    QGraphicsScene::dragEnterEvent(event);
    event->ignore();
}
