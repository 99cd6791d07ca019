#pragma once
// The tree view of the sprite side bar: keyboard expansion, and a warning that explains why
// sheets and sprites inside smart folders cannot be dragged.

#include "qrv_tools/widgets/GTreeView.h"

#include <QPoint>

class SpriteTreeView : public GTreeView
{
    Q_OBJECT
public:
    explicit SpriteTreeView(QWidget *parent = nullptr);

    void expandSelected();
    void collapseSelected();
    void countSelection(int *movable, int *locked, int *emptySheets) const;

signals:
    void showWarning(QString msg);
    void clearWarning();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    QPoint mPressPos;
    bool mDragRefused = false;
    bool mDropAccepted = false;
};

// Opens every branch below which an item carries an error or warning; collapses nothing.
void expandItemsWithErrors(QTreeView *view);
// Opens the index and all its ancestors.
void expandToIndex(QTreeView *view, const QModelIndex &index);
