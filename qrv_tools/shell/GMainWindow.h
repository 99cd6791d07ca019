#pragma once
// Base of every document window: the file name, save / save as / close with the "save your
// changes" prompt, registration with the application, per-document window state in the
// settings, the "Open recent" submenu and the merging of the application's menu actions. A
// window that guards its file on disk watches it: a change made elsewhere is reloaded while the
// window has no unsaved edits, and is never overwritten by a save without asking.

#include "qrv_tools/core/FileSnapshot.h"

#include <QMainWindow>

class GAction;
class QFileSystemWatcher;
class QTimer;
class GSettingsBase;
class QMenu;

class GMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit GMainWindow(QWidget *parent = nullptr);
    ~GMainWindow() override;

    QString currentFileName() const { return mCurrentFileName; }
    virtual void setCurrentFileName(const QString &fileName);
    virtual QString dataFormat() const { return QString(); }
    virtual void saveWindowSettings(const QString &key);
    // Also moves the window on by a title bar's height from a shown window of its class at the
    // same place.
    virtual void restoreWindowSettings(const QString &key);
    virtual bool readDocument(const QString &fileName) = 0;
    virtual bool writeDocument(const QString &fileName) = 0;
    virtual bool isModified() const = 0;

    // "untitled document", "untitled document 2", ...: the name of a window without a file,
    // numbered among the untitled windows open when it was made.
    QString untitledName() const;
    int untitledNumber() const { return mUntitledNumber; }
    void setUntitledNumber(int number) { mUntitledNumber = number; }
    // The title bar names the document and marks unsaved changes; documents call this when
    // their modified state may have changed.
    void refreshModifiedMarker();
    // Reads the file and names the window after it; false when the read failed.
    bool loadDocument(const QString &fileName);
    // Compares the file with what the window last read or wrote: an unmodified window reloads
    // it; a modified one asks (askWhenModified) whether to reload and drop its edits, or notes
    // in the status bar that the next save will ask. True when the window now shows the disk.
    bool checkDocumentOnDisk(bool askWhenModified);
    bool guardsDocumentOnDisk() const { return mGuardDisk; }

    bool isInUse() const;
    bool acceptsFile(const QString &fileName) const;
    bool maybeSave();
    QMenu *editMenu();
    GAction *saveAction() const { return mSaveAction; }
    GAction *saveAsAction() const { return mSaveAsAction; }
    void addApplicationMenuActions(QMenu *fileMenu, QMenu *helpMenu);

    // The group key below "windowSettings" for a file: the name without any other character
    // than ASCII letters and digits.
    static QString windowSettingsKey(const QString &fileName);

public slots:
    virtual void save();
    virtual void saveAs();
    virtual bool closeWindow();
    void createRecentFileMenu(QMenu *fileMenu);
    void showRaiseActivateWindow();

protected slots:
    void editMenuAboutToShow();

protected:
    virtual void saveViewState(GSettingsBase &settings) = 0;
    virtual void restoreViewState(GSettingsBase &settings) = 0;
    virtual void shutdown() {}
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void setGuardsDocumentOnDisk(bool guard);

    GAction *mSaveAction = nullptr;
    GAction *mSaveAsAction = nullptr;
    GAction *mCloseAction = nullptr;
    QMenu *mEditMenu = nullptr;

private:
    void refreshTitle();
    bool reloadDocument();
    // Before a save over the window's own file: true to go ahead.
    bool confirmOverwriteOfDiskChange();
    void watchDocument();
    void showDocumentMessage(const QString &text);

    QString mCurrentFileName;
    bool mCloseConfirmed = false;
    int mUntitledNumber = 1;
    bool mGuardDisk = false;
    FileSnapshot mDiskSnapshot;
    FileSnapshot mNoticedDisk;
    QFileSystemWatcher *mDiskWatcher = nullptr;
    QTimer *mDiskCheckTimer = nullptr;
};

// Frame mode 1 puts the widget into a frame with a top border line.
void setCentralWidgetFramed(QMainWindow *window, QWidget *widget, int mode);
// The window's frame at most the available screen size minus 20 pixels each way, centred on the
// screen, and placed so again once the window manager has framed the window.
void resizeWindowToScreen(QWidget *widget, int width, int height);
