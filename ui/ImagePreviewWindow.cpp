#include "ui/ImagePreviewWindow.h"

#include "qrv_tools/GAction.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"

#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QScrollArea>
#include <QStatusBar>

ImagePreviewWindow::ImagePreviewWindow(QWidget *parent) : GMainWindow(parent)
{
    auto *scroll = new QScrollArea(this);
    scroll->setAlignment(Qt::AlignCenter);
    mImageLabel = new QLabel(scroll);
    mImageLabel->setObjectName(QStringLiteral("previewImage"));
    scroll->setWidget(mImageLabel);
    scroll->setWidgetResizable(true);
    mImageLabel->setAlignment(Qt::AlignCenter);
    setCentralWidgetFramed(this, scroll, 1);
    mInfoLabel = new QLabel(this);
    statusBar()->addWidget(mInfoLabel);
    mSaveAction->setEnabled(false);
    mSaveAsAction->setEnabled(false);
    resizeWindowToScreen(this, 800, 600);
}

ImagePreviewWindow::~ImagePreviewWindow() = default;

bool ImagePreviewWindow::readDocument(const QString &fileName)
{
    const QImage image = QtUniversalImageLoader::loadImage(fileName);
    if (image.isNull()) {
        QMessageBox::critical(this, tr("Can't open image"),
                              tr("%1: the file is missing or not an image that can be read.").arg(fileName));
        return false;
    }
    mImage = image;
    mImageLabel->setPixmap(QPixmap::fromImage(mImage));
    mInfoLabel->setText(tr("%1 × %2 pixels").arg(mImage.width()).arg(mImage.height()));
    return true;
}

bool ImagePreviewWindow::writeDocument(const QString &fileName)
{
    Q_UNUSED(fileName)
    return false;
}

void ImagePreviewWindow::saveViewState(GSettingsBase &settings)
{
    Q_UNUSED(settings)
}

void ImagePreviewWindow::restoreViewState(GSettingsBase &settings)
{
    Q_UNUSED(settings)
}
