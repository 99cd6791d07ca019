/*
 * Writes PNG files along a ladder set by WriteOptions::pngOptimizationLevel, and refuses reading.
 * At every level the whole file is first encoded into memory through writePngToDevice, which uses
 * PngEncoder where it has a fast path for the image and QImageWriter otherwise. Levels above 1
 * then offer those bytes to the installed PNG optimiser. The result reaches disk only through
 * FileTools::writeFileAtomically, after encoding and optimising are done.
 */
#include "qrv_tools/lib_imageio/PNGLoaderPlugin.h"

#include "qrv_tools/core/AbortCheck.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/WorkerPool.h"
#include "qrv_tools/lib_imageio/ColorReduction.h"
#include "qrv_tools/lib_imageio/PngEncoder.h"
#include "qrv_tools/lib_imageio/PngOptimizerHook.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <cerrno>

namespace QtUniversalImageLoader {

PNGLoaderPlugin::PNGLoaderPlugin(ImageLoader *registry)
    : ImageLoaderPlugin(registry, OutOfMemorySafe::listOf({QStringLiteral("png")}), QStringLiteral("PNG"))
{
}

QMap<QString, QString> PNGLoaderPlugin::formats() const
{
    return {{QStringLiteral("png"), QStringLiteral("PNG file format")}};
}

QImage PNGLoaderPlugin::read(const QString &, const QString &, ReadInfo *) const
{
    throw Error(QStringLiteral("This plugin only supports writing PNG files."));
}

void PNGLoaderPlugin::write(const QString &fileName, const QImage &image, const QString &,
                            const WriteOptions &options) const
{
    const int level = options.pngOptimizationLevel;
    QImage copy = image;
    // Palette images are kept as they are; colour reduction runs only from level 1 up.
    if (level > 0 && copy.format() != QImage::Format_Indexed8)
        copy = reduceImageColors(copy);

    // Levels 0 and 1, and any negative level, take the plain writer together with its folder
    // check.
    if (level <= 1) {
        writePngFile(fileName, copy);
        return;
    }

    QByteArray bytes = encodePng(fileName, copy);
    // Without an installed optimiser the first encoding is the result.
    if (const PngOptimizerFunction optimize = pngOptimizer()) {
        const PngOptimizerSettings settings = pngOptimizerSettingsForLevel(
            level, copy.format() == QImage::Format_Indexed8, options.abortCheck);
        const std::vector<unsigned char> input(bytes.cbegin(), bytes.cend());
        std::vector<unsigned char> output;
        const int rc = optimize(input, settings, output);
        // Each failure code maps to its own exception, and cancellation surfaces as AbortException
        // rather than as an error of the file.
        if (rc == kPngOptimizerCancelled)
            throw AbortException();
        if (rc == kPngOptimizerOutOfMemory)
            throw OutOfMemoryError();
        if (rc != kPngOptimizerOk)
            throw Error(QStringLiteral("%1: PNG compression error").arg(fileName));
        // An empty or not smaller output is dropped, and the first encoding is written instead.
        if (!output.empty() && output.size() < input.size())
            bytes = QByteArray(reinterpret_cast<const char *>(output.data()),
                               qsizetype(output.size()));
    }
    FileTools::writeFileAtomically(fileName, bytes);
}

void writePngToDevice(const QString &fileName, const QImage &image, QIODevice *device)
{
    try {
        if (pngEncoderHasFastPath(image)) {
            PngEncoderOptions options;
            options.compressionLevel = 9;
            options.threadCount = 0;
            options.priority = 0;
            PngEncoder(options, image, device);
        } else {
            QImageWriter writer(device, "PNG");
            // Images without a fast path go through Qt's own PNG writer.
            writer.setCompression(100);
            if (!writer.write(image))
                throw Error(QStringLiteral("Failed to write file"));
        }
    } catch (const OutOfMemoryError &) {
        // The run names the step that ran out; the file is not at fault.
        throw;
    } catch (const ThreadStartError &) {
        throw;
    } catch (const Error &e) {
        // Any other Error is rethrown with its full message and fileName; the two handlers above
        // come first, so memory and thread-start failures pass unwrapped even if they derive from
        // Error.
        throw Error(e.fullMessage(), fileName, -1);
    }
}

QByteArray encodePng(const QString &fileName, const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes into bytes, so the returned array holds the complete PNG once
    // writePngToDevice returns.
    buffer.open(QIODevice::WriteOnly);
    writePngToDevice(fileName, image, &buffer);
    return bytes;
}

void writePngFile(const QString &fileName, const QImage &image)
{
    // Unlike the optimising levels, the plain writer never made missing folders.
    if (!QFileInfo(fileName).absoluteDir().exists())
        throw Error(QStringLiteral("Failed to write file: %1").arg(qt_error_string(ENOENT)), fileName, -1);
    // Encoded whole before anything is written: a failure keeps the old file, and a publish
    // stages the bytes with the rest of its outputs.
    FileTools::writeFileAtomically(fileName, encodePng(fileName, image));
}

} // namespace QtUniversalImageLoader
