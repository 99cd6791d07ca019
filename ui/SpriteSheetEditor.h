#pragma once
// The centre of the main window while the packed sheet is shown: the sheet page (variant tabs,
// sheet view, help zone), the background information or the start screen on the left, the
// settings panels with the export button on the right. It wires them to the window's project
// controller; the main window controller feeds it results, variant lists and status texts.

#include "qrv_tools/core/DragDropHelper.h"
#include "sprites/PackedResult.h"
#include "ui/PresentationModel.h"

#include <QList>
#include <QWidget>

#include <functional>

class AutoSDSettings;
class AutoSDSettingsList;
class GHelpZone;
class GSettingsBase;
class QAction;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTabBar;
class SimpleTextureSettings;
class SplitterPaneFitter;
class SpriteSheetGraphicsView;
class SpriteSheetScene;
class StartupWidget;
class StatusBar;
class TextureSettings;
class TextureWindowBackgroundInformation;
class UiProjectController;
class UsageHints;
class IssuesFromWebpageReceiver;

class SpriteSheetEditor : public QWidget
{
    Q_OBJECT
public:
    enum CenterPage { SheetPage = 0, BackgroundPage = 1, StartScreenPage = 2 };

    SpriteSheetEditor(QWidget *parent, UiProjectController *controller, StatusBar *statusBar);
    ~SpriteSheetEditor() override;

    void updateFromResult(PackedResult result);
    void updateVariantTabs(const QList<bool> &used, const AutoSDSettingsList &variants);
    // One entry per scaling variant: what keeps it from publishing, empty when nothing does.
    // A tab whose variant has a problem carries an error icon with the problem as its tip.
    void markVariantProblems(const QStringList &problems);
    // "50%, @2x": how a tab names a variant.
    static QString variantLabel(const AutoSDSettings &variant);
    void setExportAction(QAction *action);
    // The widest the editor may ask for as its minimum, so that its window stays within the
    // screen: beyond it the settings column gives way and its page scrolls sideways. The window
    // calls columnRoomChanged when what room returns may have changed (another screen or frame).
    void setRoom(std::function<int()> room);
    void columnRoomChanged();
    void connectStatusBar();
    void disconnectStatusBar();

    void showStatus(const QString &text);
    void showOkStatus(const QString &text, const QString &toolTip);
    void showErrorStatus(const QString &text, const QString &toolTip);
    void showWarningStatus(const QString &text, const QString &toolTip);
    bool isSimpleSettingsShown() const;
    // Virtual so that a test can answer in place of the file dialogs.
    virtual void browseDataFile(const QString &kindName);
    virtual void browseTextureFile();

    void saveViewState(GSettingsBase &record) const;
    void restoreViewState(GSettingsBase &record);

    SpriteSheetScene *sheetScene() const { return mScene; }
    SpriteSheetGraphicsView *sheetView() const { return mView; }
    TextureSettings *advancedSettings() const { return mAdvancedSettings; }
    SimpleTextureSettings *simpleSettings() const { return mSimpleSettings; }
    StartupWidget *startScreen() const { return mStartupWidget; }
    TextureWindowBackgroundInformation *backgroundInformation() const { return mBackgroundInformation; }
    QStackedWidget *centerStack() const { return mCenterStack; }
    QTabBar *variantTabs() const { return mVariantTabs; }
    QPushButton *exportButton() const { return mExportButton; }
    GHelpZone *helpZone() const { return mHelpZone; }

public slots:
    void onTabChanged(int index);
    void showSimpleSettings();
    void showAdvancedSettings();
    void showFrameworkSelector();
    void hideStartupScreen();
    void updateCenterWidget();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createLayout(QWidget *sheetPage, QWidget *rightSide);
    void applyVariantProblemMarks();
    // The view and the status bar follow the scene once a new sheet is on it.
    void sheetShown(PackedResult result);

    QSplitter *mSplitter;
    QTabBar *mVariantTabs;
    StatusBar *mStatusBar;
    UiProjectController *mController;
    SpriteSheetScene *mScene;
    QStackedWidget *mSettingsStack;
    QPushButton *mExportButton;
    QAction *mExportAction = nullptr;
    SpriteSheetGraphicsView *mView;
    GHelpZone *mHelpZone;
    HelpZoneProjectIgnoreList mProjectIgnoreList;
    TextureSettings *mAdvancedSettings;
    SimpleTextureSettings *mSimpleSettings;
    QStackedWidget *mCenterStack;
    StartupWidget *mStartupWidget;
    TextureWindowBackgroundInformation *mBackgroundInformation;
    bool mShowStartScreen = true;
    UsageHints *mUsageHints;
    IssuesFromWebpageReceiver *mWebIssues;
    DragDropHelper mDragDrop;
    QList<QMetaObject::Connection> mStatusBarConnections;
    QStringList mVariantProblems;
    // Gives the settings column the width its shown page needs, as far as the sheet can give
    // way.
    SplitterPaneFitter *mColumnFitter = nullptr;
    // The settings column with the Export button under it.
    QWidget *mRightSide = nullptr;
    std::function<int()> mRoom;
};
