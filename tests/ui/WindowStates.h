#pragma once
// States of the project window that the small-screen and translated-layout checks share: the
// help zone with two hints at once, and the sprite editor with every row of its side bar; and
// the window without background packing, so that nothing changes them while they are checked.

#include "SpriteTreeFixture.h"
#include "UiTestSupport.h"

#include "qrv_tools/online/GHelpBox.h"
#include "qrv_tools/widgets/GHelpZone.h"
#include "qrv_tools/widgets/GSpinner.h"
#include "qrv_tools/widgets/property_editors/PropertyStructEdit.h"
#include "settings/IndividualSpriteSettings.h"
#include "settings/IndividualSpriteSettingsMap.h"
#include "settings/Settings.h"
#include "settings/SpriteSettings.h"
#include "ui/Global.h"
#include "ui/ItemSelectionModel.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowController.h"
#include "ui/PresentationModel.h"
#include "ui/SpriteEditor.h"
#include "ui/SpriteEditorSideBar.h"
#include "ui/SpriteSheetEditor.h"
#include "ui/SpriteSheetScene.h"
#include "ui/StatusBar.h"
#include "ui/TreeItem.h"
#include "ui/TreeModel.h"
#include "ui/UiProjectController.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

namespace uitest {

// No preview pack comes in between: its result would rebuild the help zone mid-check, and new
// boxes show only once the event loop has run. Waits for a running one to end.
inline bool stopBackgroundPacking(MainWindow *window)
{
    window->controller()->global()->setRepackEnabled(false);
    const bool quiet = QTest::qWaitFor(
        [window] {
            return !window->controller()->global()->isScanning() && !window->mainStatusBar()->spinner()->isRunning()
                   && !window->sheetEditor()->sheetScene()->isBuilding();
        },
        30000);
    settle();
    return quiet;
}

// Looked up afresh each time: any provider's publication replaces the boxes.
inline QList<GHelpBox *> shownHelpBoxes(MainWindow *window)
{
    QList<GHelpBox *> shown;
    for (GHelpBox *box : window->sheetEditor()->helpZone()->helpBoxes())
        if (box->isVisible())
            shown << box;
    return shown;
}

// PVR for Unity without flipping, under a PNG name: two warnings at once.
inline void showTwoHints(MainWindow *window, SpriteProject &project)
{
    window->projectController()->setDataFormat(QStringLiteral("unity"), false);
    window->projectController()->setTextureFormat(SettingsBaseEnums::pvr3);
    project.settings->setFlipPVR(false);
    project.settings->setTextureFileName(GFileName(project.path(QStringLiteral("out/sheet.png"))));
    settle();
}

// The first sprite selected in a format with pivot points and nine-patch borders, both on: the
// pivot rows, the format's note on pivot points, the scale and the border rows all show.
inline void showSpriteEditorWithEveryRow(MainWindow *window, SpriteProject &project)
{
    project.settings->setDataFormat(QStringLiteral("pixijs4"));
    TreeItem *sprite = nullptr;
    for (TreeItem *item : window->presentationModel()->treeModel()->allItems())
        if (!item->isBranch() && !sprite)
            sprite = item;
    ASSERT_NE(sprite, nullptr);
    project.spriteSettings()->value(GFileName(sprite->filePath()))->setScale9Enabled(true);
    // The note shows from the switch's first change on.
    project.settings->globalSpriteSettings()->setWritePivotPoints(false);
    project.settings->globalSpriteSettings()->setWritePivotPoints(true);
    window->presentationModel()->selectionModel()->setSelectedItems({sprite});
    window->presentationModel()->setSpriteEditorVisible(true);
    settle();
    SpriteEditorSideBar *sideBar = window->spriteEditor()->sideBar();
    ASSERT_TRUE(sideBar->isVisible());
    ASSERT_TRUE(sideBar->pivotBox()->isVisible());
    ASSERT_TRUE(sideBar->infoLabel()->isVisible());
    ASSERT_TRUE(sideBar->scale9Container()->isEnabled());
    ASSERT_TRUE(sideBar->bordersEditor()->widget()->isVisible());
    ASSERT_EQ(sideBar->adapters().size(), 1);
}

} // namespace uitest
