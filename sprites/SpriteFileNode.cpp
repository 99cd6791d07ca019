// Loading of image files into the tree.

#include "sprites/SpriteFileNode.h"

#include "qrv_tools/Error.h"
#include "sprites/ImageFileSuffix.h"
#include "sprites/SpriteTreeVisitor.h"

#include <QCoreApplication>
#include <QImageReader>

#include <exception>

namespace {

// Stand-in until the image plug-in registry is linked in.
QImage readImageFile(const QString &fileName)
{
    if (imageFileSuffix(fileName).isEmpty())
        throw Error(QCoreApplication::translate("QCoreApplication", "%1: Unknown file type").arg(fileName));
    QImageReader reader(fileName);
    return reader.read();
}

} // namespace

SpriteFileNode::SpriteFileNode(const QString &relativePath, const QString &fileName, const FileData &fileData,
                               bool keepFullName)
    : SpriteImageNode(relativePath, fileName, fileData, keepFullName)
{
}

SpriteFileNode::~SpriteFileNode() = default;

void SpriteFileNode::accept(SpriteTreeVisitor &visitor)
{
    visitor.visitFile(this);
}

void SpriteFileNode::load()
{
    if (!refreshFileData()) {
        setChanged(false);
        return;
    }
    const QString file = filePath();
    QImage image;
    try {
        image = readImageFile(file);
        if (image.isNull())
            setError(FileError, QCoreApplication::translate("QCoreApplication", "Failed to load image: %1").arg(file));
        else
            clearError(FileError);
    } catch (const Error &e) {
        image = QImage();
        setError(FileError, e.fullMessage());
    } catch (const std::exception &) {
        image = QImage();
        setError(FileError, QCoreApplication::translate("QCoreApplication", "Failed to load image: %1").arg(file));
    }
    setImage(image);
    setSeen(true);
}
