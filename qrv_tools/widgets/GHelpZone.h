#pragma once
// The strip of help and warning boxes in the sheet editor. Providers publish complete lists
// per category; every publication rebuilds all boxes, ordered by category name, leaving out
// the ids of the global and the project ignore lists. The zone forwards what the user does
// with a box and reports which ids became visible or invisible.

#include "qrv_tools/online/GHelpItem.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class GHelpBox;
class GHelpItemProvider;
class IProjectIgnoreList;
class QVBoxLayout;

class GHelpZone : public QWidget
{
    Q_OBJECT
public:
    // The project list is borrowed and may be null.
    GHelpZone(QWidget *parent, IProjectIgnoreList *projectIgnoreList);
    ~GHelpZone() override;

    // Takes the provider over. The zone does not ask for items; the provider publishes.
    void addProvider(GHelpItemProvider *provider);

    // The boxes of the last rebuild, top to bottom.
    QList<GHelpBox *> helpBoxes() const { return mHelpBoxes; }
    QHash<QString, int> shownItems() const { return mShownItems; }

    // As wide as the widest box could need, with or without boxes: a hint that comes up then
    // finds its room already given and shows whole at once, not cut until the window around it
    // has made room.
    QSize minimumSizeHint() const override;

signals:
    void helpItemShown(const QString &id, int type);
    void helpItemHidden(const QString &id);
    void helpItemSolutionTriggered(const QString &id, int index);
    void helpItemDismissed(const QString &id, const QString &how);
    void helpItemUrlClicked(const QString &id, const QString &url);

private slots:
    void onHelpItemsUpdated(const QString &category, const QList<GHelpItem> &items);

private:
    void rebuild();
    bool addHelpItem(const GHelpItem &item);
    void updateShownItems(const QHash<QString, int> &shown);

    IProjectIgnoreList *mProjectIgnoreList;
    QVBoxLayout *mLayout;
    QList<GHelpBox *> mHelpBoxes;
    QList<GHelpItemProvider *> mProviders;
    QHash<QString, QList<GHelpItem>> mHelpItems;
    QHash<QString, int> mShownItems;
};
