#pragma once
// Helpers of the image tests: PNG chunk parsing, deterministic fixtures and the independent
// tools (ImageMagick, pngcheck, Pillow) that check our files.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include "qrv_tools/lib_imageio/ImageLoaderPlugin.h"

#include <functional>

namespace imagetest {

struct PngChunk
{
    QByteArray type;
    QByteArray data;
};

// Chunks of a PNG file after its signature; empty when the signature is wrong.
QList<PngChunk> pngChunks(const QByteArray &file);
QStringList chunkTypes(const QByteArray &file);
quint32 bigEndian32(const QByteArray &data, int offset);

// The full message of the Error that call throws, or "<no error>".
QString errorMessage(const std::function<void()> &call);
QtUniversalImageLoader::WriteOptions withQuality(int quality);

// Deterministic pseudo-random pixels; with smooth on, neighbouring pixels are similar, so the
// image compresses like a real sheet.
QImage noiseImage(int width, int height, quint32 seed, QImage::Format format, bool smooth = false);

// Path of a program, or empty when it is not installed.
QString tool(const QString &name);
// A Python interpreter that has Pillow, or empty.
QString pillowPython();

// Output of a tool run; exit code -1 when it could not start.
struct ToolResult
{
    int exitCode = -1;
    QString out;
    QString err;
};
ToolResult runTool(const QString &program, const QStringList &args);

} // namespace imagetest
