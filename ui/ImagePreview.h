#pragma once
// The zoomable view of one image or texture file on the transparency checkerboard, as the
// texture preview window shows it. A failed load leaves the shown image in place for display,
// size and saving alike, so the window never saves or reports an image it does not show.

#include "qrv_tools/widgets/EditorGraphicsView.h"

#include <QImage>
#include <QSize>
#include <QString>

class CheckeredBackgroundRect;
class EditorScene;
class GGraphicsPixmapItem;

class ImagePreview : public EditorGraphicsView
{
    Q_OBJECT
public:
    explicit ImagePreview(QWidget *parent = nullptr);
    ~ImagePreview() override;

    // Reads through the image loader with the content-protection key (empty for none). False
    // when the file gave no image; the loader's Error (unknown type, damaged file, missing or
    // wrong key as EncryptedPvrError) passes to the caller. Either way the shown image stays.
    bool loadImage(const QString &fileName, const QString &key);
    // The shown image in the format of the name's suffix, written under a temporary name and
    // renamed into place. False when nothing is shown or encoding or writing failed.
    bool saveImage(const QString &fileName) const;
    QSize imageSize() const { return mImage.size(); }
    QImage image() const { return mImage; }

public slots:
    void syncGridColors();

private:
    QImage mImage;
    EditorScene *mScene = nullptr;
    GGraphicsPixmapItem *mPixmapItem = nullptr;
    CheckeredBackgroundRect *mCheckerboard = nullptr;
};
