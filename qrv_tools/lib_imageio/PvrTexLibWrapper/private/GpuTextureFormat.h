#pragma once
// One table of the GPU pixel formats that our texture containers carry: the PVR v3 pixel format
// code, the block footprint, and how KTX, KTX2 and DDS name each format. Containers translate
// through it, so a format that one container can hold is read and written the same way by all.
// Whether pixels of a format can be encoded or decoded is the codecs' business (GpuTextureCodecs).

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace GpuTexture {

// PVR v3 pixel format codes. An uncompressed code holds its channel letters in the low four
// bytes (first channel lowest) and their bit widths in the high four.
constexpr quint64 PvrPVRTCI_2BPP_RGB = 0;
constexpr quint64 PvrPVRTCI_2BPP_RGBA = 1;
constexpr quint64 PvrPVRTCI_4BPP_RGB = 2;
constexpr quint64 PvrPVRTCI_4BPP_RGBA = 3;
constexpr quint64 PvrPVRTCII_2BPP = 4;
constexpr quint64 PvrPVRTCII_4BPP = 5;
constexpr quint64 PvrETC1 = 6;
constexpr quint64 PvrDXT1 = 7;
constexpr quint64 PvrDXT3 = 9;
constexpr quint64 PvrDXT5 = 11;
constexpr quint64 PvrETC2_RGB = 22;
constexpr quint64 PvrETC2_RGBA = 23;
constexpr quint64 PvrASTC_4x4 = 27;
constexpr quint64 PvrASTC_12x12 = 40;
constexpr quint64 PvrBASISU_ETC1S = 51;
constexpr quint64 PvrBASISU_UASTC = 52;
constexpr quint64 PvrRGBA8888 = 0x0808080861626772ULL;
constexpr quint64 PvrBGRA8888 = 0x0808080861726762ULL;
constexpr quint64 PvrRGB888 = 0x0008080800626772ULL;
constexpr quint64 PvrRGB565 = 0x0005060500626772ULL;
constexpr quint64 PvrRGBA4444 = 0x0404040461626772ULL;
constexpr quint64 PvrRGBA5551 = 0x0105050561626772ULL;
constexpr quint64 PvrA8 = 0x0000000800000061ULL;
constexpr quint64 PvrLA88 = 0x000008080000616CULL;

// Largest texture we accept from a file: a header that asks for more is refused before
// anything is allocated.
constexpr quint32 MaxDimension = 32768;
constexpr qint64 MaxDataBytes = qint64(1) << 30;

enum class Codec { Uncompressed, Dxt, Astc, Etc, Pvrtc, Basis };

struct FormatInfo
{
    quint64 pvr;
    const char *name;
    Codec codec;
    int blockWidth;
    int blockHeight;
    int bytesPerBlock;  // bytes per pixel when uncompressed
    // KTX 1: internal format (linear, sRGB; 0 = none), format, type, type size, base format.
    quint32 glInternal;
    quint32 glInternalSrgb;
    quint32 glFormat;
    quint32 glType;
    quint32 glTypeSize;
    quint32 glBaseInternal;
    // KTX 2 (0 = not storable).
    quint32 vk;
    quint32 vkSrgb;
    // DDS: FourCC, or 0 for a mask-described format (bits, flags, masks R G B A).
    quint32 ddsFourCC;
    quint32 ddsBits;
    quint32 ddsFlags;
    quint32 ddsMasks[4];
};

const FormatInfo *formatByPvr(quint64 pvr);
const FormatInfo *formatByGl(quint32 glInternal, quint32 glFormat, bool *srgb);
const FormatInfo *formatByVk(quint32 vk, bool *srgb);
const FormatInfo *formatByDds(quint32 fourCC, quint32 flags, quint32 bits, const quint32 masks[4]);

// Bytes of one level of width x height, or -1 when it would exceed MaxDataBytes.
qint64 levelByteSize(const FormatInfo &format, quint32 width, quint32 height);

// Name for messages: the table's name, or the code in hexadecimal.
QString pixelFormatName(quint64 pvr);

// The orientation block of PVR v3 metadata: x to the right, y up or down, z outwards.
QByteArray orientationBytes(bool yUp);

} // namespace GpuTexture
