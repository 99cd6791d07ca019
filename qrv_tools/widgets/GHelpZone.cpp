#include "GHelpZone.h"

#include "qrv_tools/online/GHelpItemProvider.h"
#include "qrv_tools/widgets/GGlobalIgnoreList.h"
#include "qrv_tools/online/GHelpBox.h"
#include "qrv_tools/widgets/IProjectIgnoreList.h"

#include <QLayout>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

GHelpZone::GHelpZone(QWidget *parent, IProjectIgnoreList *projectIgnoreList)
    : QWidget(parent), mProjectIgnoreList(projectIgnoreList), mLayout(new QVBoxLayout(this))
{
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
}

GHelpZone::~GHelpZone()
{
    qDeleteAll(mProviders);
    mProviders.clear();
}

QSize GHelpZone::minimumSizeHint() const
{
    const QSize boxes = QWidget::minimumSizeHint();
    return {std::max(boxes.width(), GHelpBox::largestMinimumWidth()), boxes.height()};
}

void GHelpZone::addProvider(GHelpItemProvider *provider)
{
    connect(provider, &GHelpItemProvider::updateHelpItems, this, &GHelpZone::onHelpItemsUpdated);
    mProviders.append(provider);
}

void GHelpZone::onHelpItemsUpdated(const QString &category, const QList<GHelpItem> &items)
{
    mHelpItems.remove(category);
    mHelpItems.insert(category, items);
    rebuild();
}

void GHelpZone::rebuild()
{
    setUpdatesEnabled(false);

    // A solution or a dismissal can make a provider publish while its box is still emitting,
    // so the old boxes leave the layout and the screen now and are deleted once control is
    // back in the event loop.
    const QList<GHelpBox *> oldBoxes = std::exchange(mHelpBoxes, {});
    for (GHelpBox *box : oldBoxes) {
        mLayout->removeWidget(box);
        box->hide();
        box->deleteLater();
    }

    QStringList categories = mHelpItems.keys();
    categories.sort(Qt::CaseSensitive);
    QHash<QString, int> shown;
    for (const QString &category : std::as_const(categories)) {
        const QList<GHelpItem> items = mHelpItems.value(category);
        for (const GHelpItem &item : items) {
            if (addHelpItem(item))
                shown.insert(item.id(), item.type());
        }
    }

    setUpdatesEnabled(true);
    updateShownItems(shown);

    // The parent gives the zone the height of its new boxes. A zone shown alone has no one to
    // ask, and one in a scroll area need not: its own layout tells the area.
    if (parentWidget() && parentWidget()->layout())
        parentWidget()->layout()->invalidate();
}

bool GHelpZone::addHelpItem(const GHelpItem &item)
{
    if (GGlobalIgnoreList::instance()->contains(item.id()))
        return false;
    if (mProjectIgnoreList && mProjectIgnoreList->isIgnored(item.id()))
        return false;
    auto *box = new GHelpBox(item, mProjectIgnoreList, this);
    mLayout->addWidget(box);
    mHelpBoxes.append(box);
    connect(box, &GHelpBox::solutionTriggered, this, &GHelpZone::helpItemSolutionTriggered);
    connect(box, &GHelpBox::dismissed, this, &GHelpZone::helpItemDismissed);
    connect(box, &GHelpBox::urlClicked, this, &GHelpZone::helpItemUrlClicked);
    return true;
}

void GHelpZone::updateShownItems(const QHash<QString, int> &shown)
{
    for (auto it = mShownItems.cbegin(); it != mShownItems.cend(); ++it) {
        if (!shown.contains(it.key()))
            emit helpItemHidden(it.key());
    }
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        if (!mShownItems.contains(it.key()))
            emit helpItemShown(it.key(), it.value());
    }
    mShownItems = shown;
}
