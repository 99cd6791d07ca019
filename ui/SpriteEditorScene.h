#pragma once
// The sprite editor's scene: one SpriteGraphicsItem per sprite selected in the sprite tree, in
// tree order and in rows that fit the view. It keeps its own selection and the side bar's in
// step and writes drags of pivot markers and border lines into the sprites' settings.

#include "qrv_tools/widgets/EditorScene.h"
#include "settings/IndividualSpriteSettings.h"

#include <QList>
#include <QPointF>
#include <QRect>
#include <QSharedPointer>
#include <QTransform>

class PresentationModel;
class Settings;
class SpriteGraphicsItem;
class TreeItem;

class SpriteEditorScene : public EditorScene
{
    Q_OBJECT
public:
    explicit SpriteEditorScene(PresentationModel *model);
    ~SpriteEditorScene() override;

    SpriteGraphicsItem *createSpriteItem(TreeItem *item);
    // Places the frames in rows (margin 30, gap 50) unless dryRun; true when all fit into
    // maxWidth × maxHeight (a maxHeight of 0 never fits a row, which only matters to the search).
    bool layoutItems(int maxWidth, int maxHeight, bool dryRun);
    // Throws Error when the sprite has no individual settings.
    IndividualSpriteSettingsPtr settingsFor(SpriteGraphicsItem *item) const;

    QList<TreeItem *> shownTreeItems() const { return mTreeItems; }
    QList<SpriteGraphicsItem *> spriteItems() const { return mSpriteItems; }
    int preferredSceneWidth() const { return mPreferredWidth; }

signals:
    void selectionChanged(QList<TreeItem *> selectedItems);

public slots:
    void setPreferredSceneWidth(int w);
    // Only a finite ratio above 0 starts the search; anything else changes nothing.
    void setPreferredAspectRatio(double ratio);
    void onViewTransformChanged(QTransform transform);

private slots:
    void onTreeItemsChanged(QList<TreeItem *> addedItems, QList<TreeItem *> updatedItems,
                            QList<TreeItem *> removedItems);
    void onTreeSelectionChanged(QList<TreeItem *> selection);
    void onPivotPointChangedInScene(SpriteGraphicsItem *item, QPointF pos);
    void onBordersChangedInScene(SpriteGraphicsItem *item, QRect borders);
    void updateAndEmitGraphicsItemSelection();
    void updateItemVisibility();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool scale9Supported() const;

    PresentationModel *mModel;
    QSharedPointer<Settings> mSettings;
    QList<TreeItem *> mTreeItems;
    QList<SpriteGraphicsItem *> mSpriteItems;
    int mPreferredWidth = 1024;
    QTransform mViewTransform;
};
