#pragma once
// The project window: the sprite side bar beside the sheet or sprite editor, the status bar,
// the animation preview, the editor's actions, menus and tool bar, and the shell's document
// cycle (read, write, modified, view state, shut-down) handed to the window's controller.

#include "qrv_tools/shell/GMainWindow.h"

#include <QPointer>

class AnimationPreviewer;
class GAction;
class GToolBar;
class MainWindowController;
class PresentationModel;
class QMenu;
class QSplitter;
class QStackedWidget;
class QWindow;
class SpriteEditor;
class SpriteSheetEditor;
class SpriteSidebar;
class StatusBar;
class WarningOverlayWidget;
class UiProjectController;

class MainWindow : public GMainWindow
{
    Q_OBJECT
public:
    Q_INVOKABLE MainWindow();
    ~MainWindow() override;

    // A fresh project in the data format used last; repacking starts.
    void newProject();

    QString dataFormat() const override;
    bool readDocument(const QString &fileName) override;
    bool writeDocument(const QString &fileName) override;
    bool isModified() const override;

    UiProjectController *projectController() const { return mProjectController; }
    PresentationModel *presentationModel() const { return mPresentationModel; }
    AnimationPreviewer *animationPreviewer() const { return mAnimationPreviewer; }
    SpriteSidebar *spriteSidebar() const { return mSpriteSidebar; }
    SpriteEditor *spriteEditor() const { return mSpriteEditor; }
    SpriteSheetEditor *sheetEditor() const { return mSheetEditor; }
    MainWindowController *controller() const { return mController; }
    QStackedWidget *centreStack() const { return mCentreStack; }
    QMenu *fileMenu() const { return mFileMenu; }
    QMenu *helpMenu() const { return mHelpMenu; }
    GToolBar *toolBar() const { return mToolBar; }
    StatusBar *mainStatusBar() const { return mStatusBar; }
    WarningOverlayWidget *warningOverlay() const { return mWarningOverlay; }

private slots:
    void toggleSpriteEditor();
    void showSpriteEditor(bool show);
    void toggleAnimationEditor();
    void showTextureSplitter();
    void updateWidgetState();

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void saveViewState(GSettingsBase &settings) override;
    void restoreViewState(GSettingsBase &settings) override;
    void shutdown() override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void nameTrackedActions();
    GAction *newAction(const QString &text, const QString &icon, const QString &statusTip);
    // On a narrow window the sprite tree lends width, down to its minimum, before the centre
    // goes below the width it asks for; it gets it back once the window has room.
    void scheduleCentreFit();
    void fitCentre();
    // Tells the editor when the room its column may take has changed, or on another screen may
    // have; followScreenChanges connects the native window's screenChanged once it exists.
    void roomMayHaveChanged(bool otherScreen);
    void followScreenChanges();

    bool mShownOnce = false;
    bool mCentreFitPending = false;
    int mTreeWidthLent = 0;
    // The client size the window may ask for on its screen, as last told to the editor.
    QSize mEditorRoom;
    QPointer<QWindow> mScreenWatched;
    QMenu *mFileMenu = nullptr;
    QMenu *mEditMenu = nullptr;
    QMenu *mHelpMenu = nullptr;
    QMenu *mViewMenu = nullptr;
    QMenu *mToolsMenu = nullptr;
    GToolBar *mToolBar = nullptr;
    GAction *mImageViewerAction = nullptr;
    GAction *mSaveDefaultsAction = nullptr;
    GAction *mPublishAction = nullptr;
    GAction *mForcePublishAction = nullptr;
    GAction *mAddSpritesAction = nullptr;
    GAction *mAddSmartFolderAction = nullptr;
    GAction *mRemoveSpritesAction = nullptr;
    GAction *mSpriteSettingsAction = nullptr;
    GAction *mPreviewAnimationsAction = nullptr;
    GAction *mSplitSheetAction = nullptr;
    QSplitter *mSplitter = nullptr;
    SpriteSidebar *mSpriteSidebar = nullptr;
    SpriteSheetEditor *mSheetEditor = nullptr;
    SpriteEditor *mSpriteEditor = nullptr;
    StatusBar *mStatusBar = nullptr;
    AnimationPreviewer *mAnimationPreviewer = nullptr;
    QStackedWidget *mCentreStack = nullptr;
    WarningOverlayWidget *mWarningOverlay = nullptr;
    MainWindowController *mController = nullptr;
    UiProjectController *mProjectController = nullptr;
    PresentationModel *mPresentationModel = nullptr;
};
