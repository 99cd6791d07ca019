#include "ui/ImagePreviewWindow.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/shell/GAction.h"
#include "qrv_tools/shell/GApplication.h"
#include "qrv_tools/shell/GFileDialog.h"
#include "qrv_tools/shell/GSvgIconEngine.h"
#include "qrv_tools/shell/GToolBar.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/lib_imageio/PvrTexLibContainers.h"
#include "qrv_tools/widgets/ZoomWidget.h"
#include "ui/DisplayOutlinesButton.h"
#include "ui/ImagePreview.h"
#include "ui/KeyRequestDialog.h"
#include "ui/StatusBar.h"

#include <QDir>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

GApplication *previewApplication()
{
    return qobject_cast<GApplication *>(QCoreApplication::instance());
}

// The reader refuses a key that is not 32 hexadecimal digits with a plain Error, which would
// end in an error box instead of the key dialog; such a key opens nothing, so it is read as none.
QString usableCczKey(const QString &key)
{
    if (key.isEmpty())
        return key;
    try {
        quint32 words[4];
        QtUniversalImageLoader::parseCczKey(key, words);
        return key;
    } catch (const Error &) {
        return QString();
    }
}

} // namespace

ImagePreviewWindow::ImagePreviewWindow() : GMainWindow(nullptr)
{
    mOpenImageAction = new GAction(createSvgIcon(QStringLiteral(":qrv_icons/toolbar/open.svg")), tr("&Open image..."), this);
    mOpenImageAction->setShortcuts(QKeySequence::Open);
    mOpenImageAction->setStatusTip(tr("Open an image"));
    if (GApplication *app = previewApplication())
        connect(mOpenImageAction, &QAction::triggered, app, [app] {
            app->openDocumentOfWindowClass(QString::fromLatin1(ImagePreviewWindow::staticMetaObject.className()));
        });

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidgetFramed(this, central, 1);
    mPreview = new ImagePreview(central);
    layout->addWidget(mPreview);
    mPreview->setInteractionMode(EditorGraphicsView::PanMode);

    mStatusBar = new StatusBar(this);
    mStatusBar->displayOutlinesButton()->hide();
    mPreview->connectZoomWidget(mStatusBar->zoomWidget());
    setStatusBar(mStatusBar);

    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->addAction(mOpenImageAction);
    createRecentFileMenu(file);
    file->addSeparator();
    file->addAction(mSaveAsAction);
    file->addAction(mCloseAction);
    QMenu *view = menuBar()->addMenu(tr("&View"));
    mStatusBar->zoomWidget()->addShortcutActions(view);
    QMenu *help = menuBar()->addMenu(tr("&Help"));
    if (GApplication *app = previewApplication())
        help->addActions(app->helpMenuActions());

    //: Name of a toolbar
    mToolBar = new GToolBar(tr("File"), this);
    mToolBar->addAction(mOpenImageAction);
    mToolBar->addAction(mSaveAsAction);
    mToolBar->addTo(this);

    setWindowFilePath(QString());
    resizeWindowToScreen(this, 800, 600);

    mKey = GlobalSettings().lastContentProtectionKeyUsed();
    mKeyDialog = new KeyRequestDialog(this);
    connect(mKeyDialog, &QDialog::accepted, this, &ImagePreviewWindow::keyEntered, Qt::QueuedConnection);
    connect(mKeyDialog, &QDialog::rejected, this, &ImagePreviewWindow::keyDenied, Qt::QueuedConnection);
}

ImagePreviewWindow::~ImagePreviewWindow()
{
    delete mToolBar;
}

bool ImagePreviewWindow::readDocument(const QString &fileName)
{
    try {
        if (!mPreview->loadImage(fileName, usableCczKey(mKey))) {
            warn(tr("Failed to load image"), QDir::toNativeSeparators(fileName));
            return false;
        }
    } catch (const QtUniversalImageLoader::EncryptedPvrError &) {
        mFileName = fileName;
        show();
        mKeyDialog->show();
        // The application raises a newly opened window after this returns; keep the question on top.
        QTimer::singleShot(0, mKeyDialog, [dialog = mKeyDialog] { dialog->raise(); });
        return true;
    } catch (const Error &error) {
        warn(error.fullMessage());
        return false;
    } catch (...) {
        return false;
    }
    const QSize size = mPreview->imageSize();
    mStatusBar->showStatus(tr("Size: %1x%2").arg(size.width()).arg(size.height()), QIcon(), QString());
    mFileName = fileName;
    if (mKeyUntried) {
        mKeyUntried = false;
        KeyRequestDialog::rememberKey(mKey);
    }
    return true;
}

bool ImagePreviewWindow::writeDocument(const QString &fileName)
{
    return mPreview->saveImage(fileName);
}

QString ImagePreviewWindow::proposedSaveName(const QString &fileName)
{
    for (const QLatin1String suffix : {QLatin1String(".pvr.ccz"), QLatin1String(".pvr.gz"), QLatin1String(".pvr")}) {
        if (fileName.endsWith(suffix))
            return fileName.left(fileName.size() - suffix.size()) + QStringLiteral(".png");
    }
    return fileName;
}

void ImagePreviewWindow::saveAs()
{
    FileFilterTable types;
    types.extensions = {QStringLiteral(".jpg"), QStringLiteral(".png")};
    types.descriptions = {{QStringLiteral(".jpg"), QStringLiteral("JPG")}, {QStringLiteral(".png"), QStringLiteral("PNG")}};
    const QString target = GFileDialog::getSaveFileName(this, tr("Save image"), proposedSaveName(mFileName), types,
                                                        false, false, QFileDialog::Options());
    if (!target.isEmpty() && !writeDocument(target))
        warn(tr("Failed to save image"), target);
    saveWindowSettings(QString());
}

void ImagePreviewWindow::keyEntered()
{
    mKey = mKeyDialog->key().trimmed();
    mKeyUntried = true;
    readDocument(mFileName);
}

void ImagePreviewWindow::keyDenied()
{
    deleteLater();
}

void ImagePreviewWindow::saveViewState(GSettingsBase &settings)
{
    Q_UNUSED(settings)
}

void ImagePreviewWindow::restoreViewState(GSettingsBase &settings)
{
    Q_UNUSED(settings)
}

void ImagePreviewWindow::warn(const QString &text, const QString &informativeText)
{
    // File names and reader messages come from outside: shown as written, never as markup.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Mosaicry"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(informativeText);
    box.exec();
}
