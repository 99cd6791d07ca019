// Loading of image files into the tree.

#include "sprites/SpriteFileNode.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FaultInjection.h"
#include "qrv_tools/core/WorkerPool.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"
#include "sprites/SpriteTreeVisitor.h"

#include <QCoreApplication>

#include <exception>
#include <new>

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

namespace {

// Memory that ran out while the file was read ends the run naming the file.
QImage readImage(const QString &file)
{
    try {
        return QtUniversalImageLoader::ImageLoader::instance()->read(file, QString(), nullptr);
    } catch (const OutOfMemoryError &) {
        throw OutOfMemoryError::whileLoading(file);
    } catch (const std::bad_alloc &) {
        throw OutOfMemoryError::whileLoading(file);
    }
}

} // namespace

void SpriteFileNode::load()
{
    if (!refreshFileData()) {
        setChanged(false);
        return;
    }
    const QString file = filePath();
    QImage image;
    // A listed path that is gone, or never was (as the refresh above found it): a folder is not
    // known by its name, so the image readers would call it a file of an unknown type.
    if (!fileData().exists()) {
        //: %1 is the path of a sprite file or folder
        setError(FileError, QCoreApplication::translate("SpriteFileNode", "%1: No such file or folder").arg(file));
        setImage(image);
        setSeen(true);
        return;
    }
    try {
        FaultInjection::reach("load");
        image = readImage(file);
        if (image.isNull())
            setError(FileError, QCoreApplication::translate("QCoreApplication", "Failed to load image: %1").arg(file));
        else
            clearError(FileError);
    } catch (const OutOfMemoryError &) {
        // The run's failure, not the file's: the run ends and names it.
        throw;
    } catch (const ThreadStartError &) {
        throw;
    } catch (const std::bad_alloc &) {
        throw;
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
