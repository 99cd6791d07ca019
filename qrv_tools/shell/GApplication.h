#pragma once
// Application object of the windowed program: a QApplication with the shared add-ons, the
// standard commands, the list of open document windows and the start-up file queue. Windows
// and providers reach it by casting QCoreApplication::instance(); code that also runs under
// another application object must allow the cast to fail.

#include "qrv_tools/shell/GApplicationAddons.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QList>
#include <QSharedPointer>
#include <QStringList>

class AutoUpdater;
class GAction;
class GMainWindow;
class QAction;
class QMenu;

class GApplication : public QApplication, public GApplicationAddons, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    GApplication(int &argc, char **argv, const char *applicationName, const char *organizationName,
                 const QString &shortName, bool withoutDocuments);
    ~GApplication() override;

    virtual QList<QAction *> applicationMenuActions() const;
    virtual QList<QAction *> fileMenuActions() const;
    virtual QList<QAction *> helpMenuActions() const;
    virtual QList<QAction *> toolBarFileActions() const;

    int windowCount() const { return int(mWindows.size()); }
    QList<GMainWindow *> windows() const { return mWindows; }
    bool isFirstStart() const { return mFirstStart; }
    bool isQuitting() const { return mQuitting; }
    // What the program should end with once its event loop is done: 10 when the last window
    // closed was one whose document could not be opened, else 0.
    int exitCode() const { return mExitCode; }
    GAction *feedbackAction() const { return mFeedbackAction; }
    GAction *openAction() const { return mOpenAction; }
    GAction *tutorialsAction() const { return mTutorialsAction; }
    QMenu *windowMenu() const { return mWindowMenu; }
    // One entry per document window: its file, or its untitled name.
    void updateWindowMenu();
    QStringList openQueue() const { return mOpenQueue; }
    QStringList reopenList() const { return mReopenList; }
    QSharedPointer<AutoUpdater> autoUpdater() const { return mAutoUpdater; }
    // The current folder when the program started, before the documents folder replaced it.
    QString startDirectory() const { return mStartDirectory; }

    void registerWindow(GMainWindow *window);
    void unregisterWindow(GMainWindow *window);
    void openQueuedFiles();

    bool notify(QObject *receiver, QEvent *event) override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    // The text shown for an exception that escaped an event handler (rich text, escaped).
    static QString criticalErrorText(const QString &heading, const QString &detail);

signals:
    // The application became the active one.
    void activate();
    // A window is about to read a file.
    void fileOpenRequest();
    // Application-wide settings changed; listeners re-read what they keep.
    void syncSettings();
    void paletteChanged();
    void criticalError(const QString &error);

public slots:
    void openFile(const QString &filename);
    void queueOpenFile(const QString &filename);
    bool closeAllWindowsAndQuit();
    virtual void newDocument();
    virtual void openDocument();
    // The open dialog offering only the files that windows of this class edit. It starts in a
    // folder with no file named; a typed name of another kind is refused in a box naming it.
    void openDocumentOfWindowClass(const QString &windowClassName);
    virtual void showFeedbackDialog() = 0;
    void emitSyncSettings();

protected slots:
    void delayedLaunchAsync();
    virtual void launchAsync() = 0;
    virtual void launchAsyncNetworkTasks();
    void recentFileListRefreshed();
    virtual void showPreferences() = 0;
    virtual void updateCheck() = 0;
    virtual void showAbout();
    virtual void showDocumentation();
    virtual void showTutorials();
    virtual void showLicenseAgreements();
    virtual void showAcknowledgements();

private slots:
    void displayCriticalError(const QString &error);

protected:
    bool event(QEvent *event) override;
    void createStandardActions();

private:
    QStringList mOpenQueue;
    QSharedPointer<AutoUpdater> mAutoUpdater;
    bool mWithoutDocuments = false;
    bool mStartupQueueing = true;
    GAction *mNewAction = nullptr;
    GAction *mOpenAction = nullptr;
    GAction *mPreferencesAction = nullptr;
    GAction *mExitAction = nullptr;
    GAction *mAboutAction = nullptr;
    GAction *mDocumentationAction = nullptr;
    GAction *mTutorialsAction = nullptr;
    GAction *mLicenseAction = nullptr;
    GAction *mAcknowledgementsAction = nullptr;
    GAction *mFeedbackAction = nullptr;
    GAction *mUpdateCheckAction = nullptr;
    QList<QAction *> mWindowMenuActions;
    QMenu *mWindowMenu = nullptr;
    bool mQuitWhenLastWindowCloses = false;
    QList<GMainWindow *> mWindows;
    QStringList mReopenList;
    bool mFirstStart = false;
    bool mQuitting = false;
    int mExitCode = 0;
    QString mStartDirectory;
};

// The active top-level window when it is a document window, else null.
GMainWindow *activeMainWindow();
