#pragma once
// The logic behind one main window: it owns the window's project controller and background
// packing, carries out publishing, adding sprites and the document operations, and hands every
// preview result to the sprite tree, the sheet editor and the status line.

#include "packer/PackerJobListener.h"
#include "sprites/PackedResult.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class Global;
class PresentationModel;
class Settings;
class SpriteFileTreeModel;
class SpriteSheetEditor;
class StatusBar;
class UiProjectController;
class QWidget;

class MainWindowController : public QObject, public PackerJobListener
{
    Q_OBJECT
public:
    explicit MainWindowController(QWidget *mainWindow);
    ~MainWindowController() override;

    UiProjectController *projectController() const { return mProjectController; }
    PresentationModel *presentationModel() const;
    Global *global() const { return mGlobal; }
    void setSheetEditor(SpriteSheetEditor *sheetEditor, StatusBar *statusBar);

    void newProject();
    bool loadProject(const QString &path);
    bool saveProject(const QString &path);
    bool isModified() const;
    QString dataFormat() const;
    void shutdown();
    void publish(bool force);
    void addSprites();
    void addSmartFolder();
    void saveDefaults();

    void modelUpdated(SpriteFileTreeModel *model, int numVariants) override;
    void newResultAvailable(PackedResult result) override;

    // Bits per pixel of the project's pixel format; empty when the format has no fixed rate.
    QList<double> bitsPerPixel() const;
    void variantProblems(const QStringList &problems) override;
    // The status line for a result: its sheets, or its unreadable images and sprites that did
    // not fit, and whether other scaling variants have problems.
    void showResultStatus(const PackedResult &result);
    bool isMaxTextureSizeTouched() const { return mMaxTextureSizeTouched; }

public slots:
    void forcePublish();
    void simplePublish();
    void imageViewer();

private slots:
    void textureUpdated(PackedResult result);

private:
    void deferredResultCheck(const PackedResult &result);
    // Before a project file is taken over: nothing of the project shown so far stays in view.
    void forgetShownProject();

    UiProjectController *mProjectController;
    Global *mGlobal;
    QSharedPointer<Settings> mSettings;
    QWidget *mMainWindow;
    SpriteSheetEditor *mSheetEditor = nullptr;
    bool mClosing = false;
    bool mMaxTextureSizeTouched = false;
    PackedResult mLastResult;
    // "Variant 50%: 3 not fitting sprites" for each other scaling variant with a problem.
    QStringList mOtherVariantProblems;
    bool mUnknownPixelFormatLogged = false;
};

// The size and memory text of the result's sheets: " WxH (RAM: 16384kB) " per sheet, one a
// line.
QString sheetSizeSummary(const PackedResult &result, const QList<double> &bitsPerPixel);
// The rich-text explanation why sprites did not fit; sprite names are escaped.
QString notFittingSpritesReport(const PackedResult &result);
