#pragma once
// A diagnostic window: the log contexts the log server has seen, as a tree, with the DEBG,
// WARN and FUNC levels switched per context. A change goes straight into the server's mask
// of that one context.

#include <QWidget>

class QStandardItem;
class QStandardItemModel;
class QTreeView;

class GLogSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    GLogSettingsWidget();
    ~GLogSettingsWidget() override;

    QStandardItemModel *model() const { return mModel; }
    QStandardItem *rootItem() const { return mRootItem; }
    QTreeView *treeView() const;

private slots:
    void onItemChanged(QStandardItem *item);

private:
    void insertSegments(const QString &prefix, QStandardItem *parent, QStringList segments, const QString &separator);

    QStandardItemModel *mModel = nullptr;
    QStandardItem *mRootItem = nullptr;
};
