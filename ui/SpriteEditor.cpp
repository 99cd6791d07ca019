#include "ui/SpriteEditor.h"

#include "app/StyleSheets.h"
#include "qrv_tools/shell/ApplicationTheme.h"
#include "qrv_tools/shell/GSvgIconEngine.h"
#include "qrv_tools/shell/ShellStyleSheets.h"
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
