#include "ui/MainWindow.h"

#include "qrv_tools/shell/ApplicationTheme.h"
#include "qrv_tools/shell/GAction.h"
#include "qrv_tools/shell/GApplication.h"
#include "qrv_tools/core/GLogServer.h"
#include "qrv_tools/core/GLogStream.h"
#include "qrv_tools/shell/GSvgIconEngine.h"
#include "qrv_tools/shell/GToolBar.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/online/Metrics.h"
#include "qrv_tools/widgets/WidgetUtils.h"
#include "qrv_tools/widgets/WindowScreenFit.h"
#include "settings/Settings.h"
#include "splitter/TextureSplitterWindow.h"
#include "tracking/OnboardingTracker.h"
#include "ui/AnimationPreviewer.h"
#include "ui/ItemSelectionModel.h"
#include "ui/MainWindowController.h"
#include "ui/PresentationModel.h"
#include "ui/SpriteEditor.h"
#include "ui/SpriteSheetEditor.h"
#include "ui/SpriteSidebar.h"
#include "ui/StatusBar.h"
#include "ui/WarningOverlayWidget.h"
#include "ui/TreeModel.h"
#include "ui/UiProjectController.h"

#include <QMenuBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QWindow>
#include <QStatusBar>
#include <QToolBar>

namespace {

QString mainWindowSplitterSheet()
{
    return QStringLiteral("QSplitter { width: 2px; height: 2px }QSplitter::handle { background: %1; }")
        .arg(ThemeColors::shade4);
}

GApplication *mainWindowApplication()
{
    return dynamic_cast<GApplication *>(QCoreApplication::instance());
}

} // namespace

MainWindow::MainWindow() : GMainWindow(nullptr)
{
    mController = new MainWindowController(this);
    mProjectController = mController->projectController();
    mPresentationModel = mProjectController->presentationModel();
    connect(mProjectController->settings().data(), &GSerializable::propertyChanged, this,
            &GMainWindow::refreshModifiedMarker);

    mSplitter = new QSplitter(Qt::Horizontal, this);
    mSplitter->setObjectName(QStringLiteral("mainWindowSplitter"));
    mSplitter->setChildrenCollapsible(false);
    setThemedStyleSheet(mSplitter, mainWindowSplitterSheet);
    setCentralWidgetFramed(this, mSplitter, 1);

    createActions();

    mStatusBar = new StatusBar(this);
    setStatusBar(mStatusBar);
    mAnimationPreviewer = new AnimationPreviewer(this, mPresentationModel);
    mSpriteSidebar = new SpriteSidebar(this, mProjectController);
    mSheetEditor = new SpriteSheetEditor(this, mProjectController, mStatusBar);
    mSpriteEditor = new SpriteEditor(this, mPresentationModel, mStatusBar);
    mController->setSheetEditor(mSheetEditor, mStatusBar);
    mSheetEditor->setExportAction(mPublishAction);

    mCentreStack = new QStackedWidget(this);
    setExpandingPolicy(mCentreStack, true, true);
    mWarningOverlay = new WarningOverlayWidget(mCentreStack);
    mWarningOverlay->hide();
    mCentreStack->addWidget(mSheetEditor);
    mCentreStack->addWidget(mSpriteEditor);
    // Only the page shown asks for width: the sprite editor's side bar does not hold the window
    // wider than a small screen at a large scale while the sheet is shown.
    letOnlyTheShownPageAskForWidth(mCentreStack);
    connect(mCentreStack, &QStackedWidget::currentChanged, this, &MainWindow::scheduleCentreFit);
    // A hint shown or a side bar page switched makes the editor ask for another width.
    mCentreStack->installEventFilter(this);
    // Dragged by the user, the tree keeps the width given.
    connect(mSplitter, &QSplitter::splitterMoved, this, [this] { mTreeWidthLent = 0; });

    connect(mSpriteSidebar, &SpriteSidebar::showWarning, mWarningOverlay, &WarningOverlayWidget::showWarning);
    connect(mSpriteSidebar, &SpriteSidebar::clearWarning, mWarningOverlay, &QWidget::hide);
    connect(mPresentationModel->selectionModel(), &ItemSelectionModel::selectionChanged, this,
            &MainWindow::updateWidgetState);
    // A sync can add a second sheet under an unchanged selection.
    connect(mPresentationModel->treeModel().data(), &TreeModel::syncDone, this, &MainWindow::updateWidgetState);
    connect(mPresentationModel, &PresentationModel::spriteEditorVisibilityChanged, this,
            &MainWindow::showSpriteEditor);

    createMenus();
    createToolBar();
    nameTrackedActions();
    OnboardingTracker::install(this);
    setContextMenuPolicy(Qt::NoContextMenu);

    mSplitter->addWidget(mSpriteSidebar);
    mSplitter->addWidget(mCentreStack);
    mSplitter->setStretchFactor(1, 1);

    // The window never asks for more than its screen gives: beside the tree at its minimum, the
    // settings column gives way and scrolls, on whichever page the editor opens.
    mSheetEditor->setRoom([this] {
        const QSize room = windowClientRoom(this);
        if (room.width() >= QWIDGETSIZE_MAX)
            return int(QWIDGETSIZE_MAX);
        const QMargins central = centralWidget()->contentsMargins();
        const int tree = qMax(mSpriteSidebar->minimumSizeHint().width(), mSpriteSidebar->minimumWidth());
        return room.width() - central.left() - central.right() - tree - mSplitter->handle(1)->sizeHint().width();
    });
    mEditorRoom = windowClientRoom(this);
    setGuardsDocumentOnDisk(true);
    setWindowFilePath(QString());
    resizeWindowToScreen(this, 1300, 750);
    restoreWindowSettings(QString());

    showSpriteEditor(mPresentationModel->isSpriteEditorVisible());
    updateWidgetState();
    mSheetEditor->setFocus();

    const QString language = GlobalSettings().uiLanguage();
    Metrics::trackProperty(QStringLiteral("mw-language"), language.isEmpty() ? QStringLiteral("auto") : language);
}

MainWindow::~MainWindow()
{
    delete mToolBar;
    delete mAnimationPreviewer;
    // The views hold the controller's models: they go before it does.
    delete mSpriteEditor;
    delete mSheetEditor;
    delete mSpriteSidebar;
    delete mController;
    delete mWarningOverlay;
}

GAction *MainWindow::newAction(const QString &text, const QString &icon, const QString &statusTip)
{
    auto *action = new GAction(text, this);
    if (!icon.isEmpty())
        action->setIcon(createSvgIcon(icon));
    action->setStatusTip(statusTip);
    return action;
}

void MainWindow::createActions()
{
    //: Menu command: saves the current settings as the defaults for new projects
    mSaveDefaultsAction = newAction(tr("Save defaults"), QString(), tr("Save the current settings as default values"));
    connect(mSaveDefaultsAction, &QAction::triggered, mController, &MainWindowController::saveDefaults);

    mPublishAction = newAction(tr("Publish sprite sheet"), QStringLiteral(":qrv_icons/toolbar/publish-sprite-sheet.svg"),
                               tr("Publish current sprite sheet"));
    mPublishAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(mPublishAction, &QAction::triggered, mController, &MainWindowController::simplePublish);

    mForcePublishAction = newAction(tr("Force publish sprite sheet"), QString(),
                                    tr("Forces publishing of current sprite sheet"));
    mForcePublishAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(mForcePublishAction, &QAction::triggered, mController, &MainWindowController::forcePublish);

    mAddSpritesAction = newAction(tr("Add sprites..."), QStringLiteral(":qrv_icons/toolbar/add-sprite.svg"),
                                  tr("Add a new sprite to the sheet"));
    connect(mAddSpritesAction, &QAction::triggered, mController, &MainWindowController::addSprites);
    mAddSmartFolderAction = newAction(tr("Add smart folder..."), QStringLiteral(":qrv_icons/toolbar/add-folder.svg"),
                                      tr("Add a folder containing sprites"));
    connect(mAddSmartFolderAction, &QAction::triggered, mController, &MainWindowController::addSmartFolder);

    mRemoveSpritesAction = newAction(tr("Remove sprites"), QStringLiteral(":qrv_icons/toolbar/remove-sprite.svg"),
                                     tr("Remove selected sprites from sprite sheet"));
    connect(mRemoveSpritesAction, &QAction::triggered, mProjectController, &UiProjectController::removeSelectedItems);

    mImageViewerAction = newAction(tr("PVR Viewer..."), QString(), tr("PVR Viewer"));
    connect(mImageViewerAction, &QAction::triggered, mController, &MainWindowController::imageViewer);

    mSplitSheetAction = newAction(tr("Split sheet..."), QStringLiteral(":qrv_icons/toolbar/split-sprite-sheet.svg"),
                                  tr("Texture splitter"));
    mSplitSheetAction->setShortcut(QKeySequence(Qt::Key_F4));
    connect(mSplitSheetAction, &QAction::triggered, this, &MainWindow::showTextureSplitter);

    mSpriteSettingsAction = newAction(tr("Sprite settings"), QStringLiteral(":qrv_icons/toolbar/sprite-settings.svg"),
                                      tr("Pivot points, sprite scaling"));
    connect(mSpriteSettingsAction, &QAction::triggered, this, &MainWindow::toggleSpriteEditor);

    //: Toolbar button: previews the animations ("Anims" is short for animations)
    mPreviewAnimationsAction = newAction(tr("Preview Anims"), QStringLiteral(":qrv_icons/toolbar/preview-animations.svg"),
                                         tr("Preview animations"));
    connect(mPreviewAnimationsAction, &QAction::triggered, this, &MainWindow::toggleAnimationEditor);
}

void MainWindow::createMenus()
{
    GApplication *app = mainWindowApplication();
    mFileMenu = menuBar()->addMenu(tr("&File"));
    mFileMenu->setObjectName(QStringLiteral("fileMenu"));
    if (app)
        mFileMenu->addActions(app->fileMenuActions());
    createRecentFileMenu(mFileMenu);
    mFileMenu->addSeparator();
    mFileMenu->addAction(mSaveAction);
    mFileMenu->addAction(mSaveAsAction);
    mFileMenu->addAction(mCloseAction);
    mFileMenu->addSeparator();
    mFileMenu->addAction(mSaveDefaultsAction);
    mFileMenu->addSeparator();
    mFileMenu->addAction(mPublishAction);
    mFileMenu->addAction(mForcePublishAction);

    mEditMenu = menuBar()->addMenu(tr("&Edit"));
    mEditMenu->setObjectName(QStringLiteral("editMenu"));
    mEditMenu->addAction(mAddSpritesAction);
    mEditMenu->addAction(mRemoveSpritesAction);
    mEditMenu->addAction(mAddSmartFolderAction);
    mEditMenu->addSeparator();
    mEditMenu->addAction(mSpriteSettingsAction);

    mViewMenu = menuBar()->addMenu(tr("&View"));
    mViewMenu->setObjectName(QStringLiteral("viewMenu"));
    mViewMenu->addAction(mPreviewAnimationsAction);

    mToolsMenu = menuBar()->addMenu(tr("&Tools"));
    mToolsMenu->setObjectName(QStringLiteral("toolsMenu"));
    mToolsMenu->addAction(mImageViewerAction);
    mToolsMenu->addAction(mSplitSheetAction);

    if (app && app->windowMenu())
        menuBar()->addMenu(app->windowMenu());

    mHelpMenu = menuBar()->addMenu(tr("&Help"));
    mHelpMenu->setObjectName(QStringLiteral("helpMenu"));
    if (app)
        mHelpMenu->addActions(app->helpMenuActions());
    addApplicationMenuActions(mFileMenu, mHelpMenu);
}

void MainWindow::createToolBar()
{
    GApplication *app = mainWindowApplication();
    mToolBar = new GToolBar(tr("Toolbar"), this);
    if (app)
        mToolBar->addAction(app->openAction());
    mToolBar->addAction(mSaveAction);
    mToolBar->toolBar()->addSeparator();
    mToolBar->addAction(mAddSpritesAction);
    mToolBar->addAction(mRemoveSpritesAction);
    mToolBar->addAction(mAddSmartFolderAction);
    mToolBar->toolBar()->addSeparator();
    mToolBar->addAction(mSpriteSettingsAction);
    mToolBar->addAction(mPreviewAnimationsAction);
    mToolBar->addAction(mPublishAction);
    mToolBar->toolBar()->addSeparator();
    mToolBar->addAction(mSplitSheetAction);
    mToolBar->toolBar()->addSeparator();
    if (app) {
        mToolBar->addAction(app->tutorialsAction());
        mToolBar->addAction(app->feedbackAction());
    }
    mToolBar->addTo(this);
}

void MainWindow::nameTrackedActions()
{
    // Usage tracking knows the actions by these names.
    markTracked(mPublishAction, QStringLiteral("publish"));
    markTracked(mForcePublishAction, QStringLiteral("forcePublish"));
    markTracked(mAddSpritesAction, QStringLiteral("addSprites"));
    markTracked(mAddSmartFolderAction, QStringLiteral("addSpriteFolder"));
    markTracked(mRemoveSpritesAction, QStringLiteral("deleteSprites"));
    markTracked(mImageViewerAction, QStringLiteral("pvrViewer"));
    markTracked(mSplitSheetAction, QStringLiteral("splitSheet"));
    markTracked(mSpriteSettingsAction, QStringLiteral("spriteSettings"));
    markTracked(mPreviewAnimationsAction, QStringLiteral("animPreview"));
}

void MainWindow::newProject()
{
    mController->newProject();
}

QString MainWindow::dataFormat() const
{
    return mController->dataFormat();
}

bool MainWindow::readDocument(const QString &fileName)
{
    if (!mController->loadProject(fileName))
        return false;
    // Loading replaces the sprite lists without a change notice the sheet editor hears, and an
    // opened project never needs the start screen.
    mSheetEditor->hideStartupScreen();
    return true;
}

bool MainWindow::writeDocument(const QString &fileName)
{
    return mController->saveProject(fileName);
}

bool MainWindow::isModified() const
{
    return mController->isModified();
}

void MainWindow::saveViewState(GSettingsBase &settings)
{
    mSheetEditor->saveViewState(settings);
}

void MainWindow::restoreViewState(GSettingsBase &settings)
{
    mSheetEditor->restoreViewState(settings);
}

void MainWindow::showEvent(QShowEvent *event)
{
    GMainWindow::showEvent(event);
    // One line per window in the log: support (and the launcher's test) can tell that the
    // program got as far as its window.
    if (!mShownOnce) {
        mShownOnce = true;
        GLogStream("MainWindow", GLogServer::INFO) << "main window shown";
    }
}

bool MainWindow::event(QEvent *event)
{
    // Framed or moved: the room for the editor may be another.
    if (event->type() == QEvent::Move || event->type() == QEvent::Show)
        roomMayHaveChanged(false);
    // The native window exists from the first show on, and anew after a platform change.
    if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
        followScreenChanges();
    return GMainWindow::event(event);
}

void MainWindow::followScreenChanges()
{
    QWindow *handle = windowHandle();
    if (!handle || handle == mScreenWatched)
        return;
    if (mScreenWatched)
        disconnect(mScreenWatched, &QWindow::screenChanged, this, nullptr);
    mScreenWatched = handle;
    // On another screen the same room may stand for another scale: the editor asks again.
    connect(handle, &QWindow::screenChanged, this, [this] { roomMayHaveChanged(true); });
}

void MainWindow::roomMayHaveChanged(bool otherScreen)
{
    const QSize room = windowClientRoom(this);
    if (room == mEditorRoom && !otherScreen)
        return;
    mEditorRoom = room;
    mSheetEditor->columnRoomChanged();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    GMainWindow::resizeEvent(event);
    scheduleCentreFit();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mCentreStack && event->type() == QEvent::LayoutRequest)
        scheduleCentreFit();
    return GMainWindow::eventFilter(watched, event);
}

void MainWindow::scheduleCentreFit()
{
    if (mCentreFitPending)
        return;
    mCentreFitPending = true;
    // After the splitter has shared out the new width.
    QMetaObject::invokeMethod(
        this,
        [this] {
            mCentreFitPending = false;
            fitCentre();
        },
        Qt::QueuedConnection);
}

void MainWindow::fitCentre()
{
    const QList<int> sizes = mSplitter->sizes();
    if (!mSplitter->isVisible() || sizes.size() != 2)
        return;
    const int wanted = mCentreStack->sizeHint().width();
    const int treeMinimum = qMax(mSpriteSidebar->minimumSizeHint().width(), mSpriteSidebar->minimumWidth());
    int tree = sizes.at(0);
    int centre = sizes.at(1);
    if (centre < wanted) {
        const int lent = qMax(qMin(wanted - centre, tree - treeMinimum), 0);
        tree -= lent;
        centre += lent;
        mTreeWidthLent += lent;
    } else {
        // The tree gets back what it lent once the window has room again.
        const int back = qMin(mTreeWidthLent, centre - wanted);
        tree += back;
        centre -= back;
        mTreeWidthLent -= back;
    }
    if (tree != sizes.at(0))
        mSplitter->setSizes({tree, centre});
}

void MainWindow::shutdown()
{
    mController->shutdown();
}

void MainWindow::updateWidgetState()
{
    ItemSelectionModel *selection = mPresentationModel->selectionModel();
    const bool oneSheet = !mPresentationModel->treeModel()->currentSheetName(selection).isEmpty();
    mAddSpritesAction->setEnabled(oneSheet);
    mAddSmartFolderAction->setEnabled(oneSheet);
    mRemoveSpritesAction->setEnabled(!selection->isEmpty());
}

void MainWindow::toggleSpriteEditor()
{
    mPresentationModel->setSpriteEditorVisible(!mPresentationModel->isSpriteEditorVisible());
}

void MainWindow::showSpriteEditor(bool show)
{
    if (show) {
        mCentreStack->setCurrentWidget(mSpriteEditor);
        mSheetEditor->disconnectStatusBar();
        mSpriteEditor->activate();
        if (mPresentationModel->selectionModel()->isEmpty())
            mSpriteSidebar->setFocus(Qt::OtherFocusReason);
        Metrics::track(QStringLiteral("opened sprite editor"));
    } else {
        mCentreStack->setCurrentWidget(mSheetEditor);
        mSpriteEditor->deactivate();
        mSheetEditor->connectStatusBar();
    }
}

void MainWindow::toggleAnimationEditor()
{
    mAnimationPreviewer->setVisible(!mAnimationPreviewer->isVisible());
}

void MainWindow::showTextureSplitter()
{
    // Independent of this window: it lives on when the project closes.
    auto *splitter = new TextureSplitterWindow;
    splitter->show();
}
