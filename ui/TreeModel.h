#pragma once
// The sprite tree of one main window: sheets at the top, then smart folders, subfolders and
// sprites, kept in step with the packer's sprite tree after every sprite-list update. The
// model never changes the project itself: every edit the user makes here leaves as a request
// signal for the project controller, and the changed project comes back through a sync.

#include <QHash>
#include <QList>
#include <QStandardItemModel>
#include <QStringList>

#include "sprites/PackedResult.h"

class IndividualSpriteSettingsMap;
class ItemSelectionModel;
class SpriteBranchNode;
class SpriteFileTreeModel;
#include "ui/TreeItem.h"

class TreeModel : public QStandardItemModel
{
    Q_OBJECT
public:
    static constexpr const char *SpriteMimeType = "application/mosaicry-sprites";

    TreeModel();
    ~TreeModel() override;

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;
    // Rows change only through a sync, so a move drag's clean-up of its source rows does nothing.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    QString currentSheetName(ItemSelectionModel *selection) const;
    // Returns the texts of selected items inside smart folders, which are left alone.
    QStringList removeSelected(ItemSelectionModel *selection, int *count);
    QList<TreeItem *> allItems() const;
    TreeItem *itemForNodeId(int id) const { return mNodeIndex.value(id); }
    TreeItem *treeItem(const QModelIndex &index) const;
    bool isEmpty() const { return mNodeIndex.isEmpty(); }
    qint32 modelId() const { return mModelId; }

    // The drag data of sprites: the model's id, then sheet name to paths.
    static QByteArray encodeSpriteDrag(qint32 modelId, const QHash<QString, QStringList> &sheets);
    static bool decodeSpriteDrag(const QByteArray &bytes, qint32 *modelId, QHash<QString, QStringList> *sheets);

public slots:
    void syncSpriteList(SpriteFileTreeModel *model, IndividualSpriteSettingsMap *settings);
    void checkPackedResult(PackedResult result);

signals:
    void addFilesToCurrentSheet(QStringList fileList);
    void addFiles(QString sheetName, QStringList fileList);
    void removeFiles(QString sheetName, QStringList fileList);
    void addSheet(QString name);
    void renameSheet(QString oldName, QString newName);
    void removeSheet(QString name);
    void syncStarted();
    void treeItemsDestroyed(QList<TreeItem *> items);
    void treeItemsChanged(QList<TreeItem *> addedItems, QList<TreeItem *> updatedItems,
                          QList<TreeItem *> removedItems);
    void syncDone();

private:
    void syncBranch(SpriteBranchNode *branch, QStandardItem *parentItem, QList<TreeItem *> &added,
                    QList<TreeItem *> &updated, QList<TreeItem *> &removed, IndividualSpriteSettingsMap *settings);
    bool moveSprites(const QHash<QString, QStringList> &sheets, TreeItem *target, Qt::DropAction action);

    QHash<int, TreeItem *> mNodeIndex;
    // A random token rather than a counter, so another window's or process's drag data is
    // never taken for this model's own.
    qint32 mModelId;
};
