#pragma once
// The texture model of the GPU texture layer and its PVR v3 and DDS containers. A texture is
// one 2D image in one pixel format with its mip levels, colour space, premultiplied marking and
// orientation. Readers treat every header field as untrusted: sizes are checked against the
// file and against MaxDimension / MaxDataBytes before anything is allocated or read, and a
// failure is an Error naming the file. Writers return the complete file in memory.

#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/GpuTextureFormat.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace GpuTexture {

struct Texture
{
    quint64 pixelFormat = PvrRGBA8888;
    quint32 width = 0;
    quint32 height = 0;
    bool srgb = true;
    bool premultiplied = false;
    // Rows are stored bottom row first (the writer flipped the image).
    bool yUp = false;
    // Level 0 first; each exactly levelByteSize of its size.
    QList<QByteArray> levels;
};

// Throws Error("<name>: Illegal texture header") and the like for anything we cannot trust.
Texture decodePvr3(const QByteArray &file, const QString &name);
QByteArray encodePvr3(const Texture &texture);

Texture decodeDds(const QByteArray &file, const QString &name);
// Throws Error when the pixel format has no DDS form.
QByteArray encodeDds(const Texture &texture);

bool looksLikePvr3(const QByteArray &file);
bool looksLikeDds(const QByteArray &file);

// The format of a texture, or an Error naming the unknown code.
const FormatInfo &requireFormat(quint64 pvr, const QString &name);

// The parts of a texture file that a reader can refuse; each has its own whole sentence, so that
// translators can order and inflect it.
enum class Illegal {
    Header,
    FileSize,
    DataSize,
    MetadataSize,
    Metadata,
    KeyValueData,
    DataFormatDescriptor,
    SupercompressionData,
    LevelIndex,
    CczDataLength,
    ZippedKtxData,
};

// Error("<name>: Illegal texture header") and the like, translated.
[[noreturn]] void throwIllegal(const QString &name, Illegal what);

} // namespace GpuTexture
