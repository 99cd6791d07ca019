#include "ui/SpriteEditor.h"

#include "app/StyleSheets.h"
#include "qrv_tools/shell/ApplicationTheme.h"
#include "qrv_tools/shell/GSvgIconEngine.h"
#include "qrv_tools/shell/ShellStyleSheets.h"
#include "qrv_tools/widgets/SplitterPaneFitter.h"
#include "qrv_tools/widgets/WidgetUtils.h"
#include "ui/PresentationModel.h"
#include "ui/SpriteEditorGraphicsView.h"
#include "ui/SpriteEditorScene.h"
#include "ui/SpriteEditorSideBar.h"
#include "ui/StatusBar.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>

namespace {
// Narrower than this the side bar's labels and fields are no longer readable side by side.
constexpr int sideBarMinimumWidth = 180;
} // namespace

SpriteEditor::SpriteEditor(QWidget *parent, PresentationModel *model, StatusBar *statusBar)
    : QWidget(parent), mModel(model), mStatusBar(statusBar)
{
    mView = new SpriteEditorGraphicsView(nullptr, model->settings());
    mScene = new SpriteEditorScene(model);
    mScene->setParent(this);
    mSideBar = new SpriteEditorSideBar(nullptr, model);

    QObject::connect(mView, &SpriteEditorGraphicsView::widthChanged, mScene, &SpriteEditorScene::setPreferredSceneWidth);
    QObject::connect(mView, &SpriteEditorGraphicsView::requestContentForAspectRatio, mScene,
                     &SpriteEditorScene::setPreferredAspectRatio);
    QObject::connect(mView, &SpriteEditorGraphicsView::transformChanged, mScene,
                     &SpriteEditorScene::onViewTransformChanged);
    QObject::connect(mScene, &SpriteEditorScene::selectionChanged, mSideBar, &SpriteEditorSideBar::onSelectionChanged);
    mView->setScene(mScene);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mSplitter = new QSplitter(Qt::Horizontal, this);
    mSplitter->setObjectName(QStringLiteral("spriteEditorSplitter"));
    mSplitter->setChildrenCollapsible(false);
    setThemedStyleSheet(mSplitter, splitterStyleSheet);
    layout->addWidget(mSplitter);

    auto *topBar = new QFrame;
    topBar->setObjectName(QStringLiteral("spriteEditorTopBar"));
    auto *topLayout = new QHBoxLayout(topBar);
    topLayout->setContentsMargins(0, 0, 0, 0);
    auto *back = new QPushButton(createSvgIcon(QStringLiteral(":qrv_icons/small/clear.svg")),
                                 QCoreApplication::translate("SpriteEditor", "Back to sheet"), topBar);
    back->setObjectName(QStringLiteral("backToSheetButton"));
    topLayout->addWidget(back);
    topLayout->addStretch(100);
    setThemedStyleSheet(topBar, toolBarFrameStyleSheet);
    QObject::connect(back, &QPushButton::clicked, this, [this] { backToSheet(); });

    mColumn = wrapWidgetsInColumn(nullptr, topBar, mView, nullptr, 0, 0);
    setExpandingPolicy(mColumn, true, true);
    mSplitter->addWidget(mColumn);
    mSplitter->addWidget(mSideBar);
    mSplitter->setStretchFactor(0, 1);

    // On a small screen or at a large scale the side bar scrolls rather than push the window
    // past the screen; with room it gets the width its rows need, and the view gives way.
    mSideBar->setMinimumWidth(sideBarMinimumWidth);
    // The rows' own width with room for the vertical bar, not the width held down for small
    // screens.
    mSideBarFitter = new SplitterPaneFitter(mSplitter, mSideBar, [this] {
        return qMax(mSideBar->sizeHint().width(), mSideBar->minimumSizeHint().width());
    });
}

SpriteEditor::~SpriteEditor()
{
    // The view goes with the splitter; it must not paint a scene that is already gone.
    mView->setScene(nullptr);
}

void SpriteEditor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The splitter has sizes only now; hidden, the editor cannot fit the side bar. A width
    // restored from a small screen is widened too, unless the user set one since.
    mSideBarFitter->schedule(!mSideBarFitter->wasDragged());
}

void SpriteEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A side bar held back by a small window gets its width once the window has room.
    mSideBarFitter->scheduleIfHeldBack();
}

void SpriteEditor::activate()
{
    if (!mStatusBar)
        return;
    mView->connectZoomWidget(mStatusBar->zoomWidget());
    // Only the zoom control stays: packer statuses belong to the sheet.
    mStatusBar->setSheetMode(false, true);
}

void SpriteEditor::deactivate()
{
    if (mStatusBar)
        mView->disconnectZoomWidget(mStatusBar->zoomWidget());
}

void SpriteEditor::backToSheet()
{
    mModel->setSpriteEditorVisible(false);
}
