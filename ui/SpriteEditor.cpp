#include "ui/SpriteEditor.h"

#include "app/StyleSheets.h"
#include "qrv_tools/ApplicationTheme.h"
#include "qrv_tools/GSvgIconEngine.h"
#include "qrv_tools/ShellStyleSheets.h"
#include "qrv_tools/widgets/WidgetUtils.h"
#include "ui/PresentationModel.h"
#include "ui/SpriteEditorGraphicsView.h"
#include "ui/SpriteEditorScene.h"
#include "ui/SpriteEditorSideBar.h"

#if __has_include("ui/StatusBar.h")
#include "ui/StatusBar.h"
#define MOSAICRY_SPRITE_EDITOR_STATUS_BAR 1
#endif

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>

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

    QWidget *column = wrapWidgetsInColumn(nullptr, topBar, mView, nullptr, 0, 0);
    setExpandingPolicy(column, true, true);
    mSplitter->addWidget(column);
    mSplitter->addWidget(mSideBar);
    mSplitter->setStretchFactor(0, 1);
}

SpriteEditor::~SpriteEditor()
{
    // The view goes with the splitter; it must not paint a scene that is already gone.
    mView->setScene(nullptr);
}

void SpriteEditor::activate()
{
#ifdef MOSAICRY_SPRITE_EDITOR_STATUS_BAR
    if (mStatusBar) {
        mView->connectZoomWidget(mStatusBar->zoomWidget());
        mStatusBar->setSheetMode(false, true);
    }
#endif
}

void SpriteEditor::deactivate()
{
#ifdef MOSAICRY_SPRITE_EDITOR_STATUS_BAR
    if (mStatusBar)
        mView->disconnectZoomWidget(mStatusBar->zoomWidget());
#endif
}

void SpriteEditor::backToSheet()
{
    mModel->setSpriteEditorVisible(false);
}
