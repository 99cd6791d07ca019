#pragma once
// A texture file shown as it is, read-only: the window a texture opens in.

#include "qrv_tools/GMainWindow.h"

#include <QImage>

class QLabel;
class QScrollArea;

class ImagePreviewWindow : public GMainWindow
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ImagePreviewWindow(QWidget *parent = nullptr);
    ~ImagePreviewWindow() override;

    bool readDocument(const QString &fileName) override;
    // Nothing is ever written: the preview never changes the file.
    bool writeDocument(const QString &fileName) override;
    bool isModified() const override { return false; }
    QImage image() const { return mImage; }

protected:
    void saveViewState(GSettingsBase &settings) override;
    void restoreViewState(GSettingsBase &settings) override;

private:
    QImage mImage;
    QLabel *mImageLabel = nullptr;
    QLabel *mInfoLabel = nullptr;
};
