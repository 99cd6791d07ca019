#include "ui/PresentationModel.h"

#include "settings/Settings.h"
#include "settings/StringList.h"
#include "ui/ItemSelectionModel.h"
#include "ui/TreeModel.h"

PresentationModel::PresentationModel(QSharedPointer<Settings> settings)
    : mSettings(std::move(settings)), mTreeModel(new TreeModel), mSelectionModel(new ItemSelectionModel)
{
    connect(mTreeModel.data(), &TreeModel::treeItemsDestroyed, mSelectionModel.data(),
            &ItemSelectionModel::removeItems);
}

PresentationModel::~PresentationModel()
{
    // Views may still hold selected items: the selection goes before the tree.
    mSelectionModel.reset();
    mTreeModel.reset();
}

void PresentationModel::setSpriteEditorVisible(bool visible)
{
    if (visible == mSpriteEditorVisible)
        return;
    mSpriteEditorVisible = visible;
    emit spriteEditorVisibilityChanged(visible);
}

void PresentationModel::setSelectedVariant(int variantIndex)
{
    if (variantIndex == mSelectedVariant)
        return;
    mSelectedVariant = variantIndex;
    emit selectedVariantChanged(variantIndex);
}

HelpZoneProjectIgnoreList::HelpZoneProjectIgnoreList() = default;

bool HelpZoneProjectIgnoreList::isIgnored(const QString &id)
{
    return mSettings && mSettings->ignoredWarnings()->contains(id);
}

void HelpZoneProjectIgnoreList::ignore(const QString &id)
{
    if (!mSettings || mSettings->ignoredWarnings()->contains(id))
        return;
    mSettings->ignoredWarnings()->append(id);
}
