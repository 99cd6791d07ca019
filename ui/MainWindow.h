#pragma once
// The project window: the project's inputs in the "Sprites" pane, its file name, data format,
// sheet and data file beside them, and the shell's document cycle around it.

#include "qrv_tools/GMainWindow.h"

#include <QSharedPointer>

class GRecentFileWidget;
class GToolBar;
class ProjectController;
class QLabel;
class QListWidget;
class QMenu;
class QSplitter;
class QVBoxLayout;

class MainWindow : public GMainWindow
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // A fresh project in the data format used last.
    void newProject();
    ProjectController *projectController() const { return mController; }
    QString dataFormat() const override;
    void setCurrentFileName(const QString &fileName) override;

    bool readDocument(const QString &fileName) override;
    bool writeDocument(const QString &fileName) override;
    bool isModified() const override;

    QMenu *fileMenu() const { return mFileMenu; }
    QMenu *helpMenu() const { return mHelpMenu; }

public slots:
    // The data-format selector; the chosen format replaces the project's.
    void chooseDataFormat();

protected:
    void saveViewState(GSettingsBase &settings) override;
    void restoreViewState(GSettingsBase &settings) override;

private:
    void createMenus();
    void createToolBar();
    void refreshView();

    ProjectController *mController = nullptr;
    QMenu *mFileMenu = nullptr;
    QMenu *mHelpMenu = nullptr;
    GToolBar *mToolBar = nullptr;
    QSplitter *mSplitter = nullptr;
    QListWidget *mSpriteList = nullptr;
    QLabel *mFileNameLabel = nullptr;
    QLabel *mDataFormatLabel = nullptr;
    QLabel *mSheetLabel = nullptr;
    QLabel *mDataFileLabel = nullptr;
    QVBoxLayout *mDetailsLayout = nullptr;
    GRecentFileWidget *mRecentFiles = nullptr;
};
