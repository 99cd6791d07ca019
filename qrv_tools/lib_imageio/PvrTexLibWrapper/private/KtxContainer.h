#pragma once
// KTX version 1 and version 2 files: header, key/value data, levels and, for version 2, the
// level index, the data format descriptor and Zstandard supercompression. Parsing checks every
// offset and length against the file and the size limits before use; writing returns the whole
// file in memory. The conversions to and from the texture model live here too, so the KTX
// wrapper and the PowerVR layer write the same files.

#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/TextureContainers.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace GpuTexture {

constexpr quint32 KtxSupercompressionNone = 0;
constexpr quint32 KtxSupercompressionBasisLz = 1;
constexpr quint32 KtxSupercompressionZstd = 2;
constexpr quint8 DfdModelRgbsda = 1;
constexpr quint8 DfdModelAstc = 162;
constexpr quint8 DfdModelEtc1s = 163;
constexpr quint8 DfdModelUastc = 166;
constexpr quint8 DfdFlagPremultiplied = 1;
constexpr quint8 DfdTransferLinear = 1;
constexpr quint8 DfdTransferSrgb = 2;

struct KtxFile
{
    int version = 1;
    quint32 width = 0;
    quint32 height = 0;
    // Version 1.
    quint32 glType = 0;
    quint32 glTypeSize = 1;
    quint32 glFormat = 0;
    quint32 glInternal = 0;
    quint32 glBaseInternal = 0;
    // Version 2.
    quint32 vkFormat = 0;
    quint32 typeSize = 1;
    quint32 supercompression = KtxSupercompressionNone;
    int zstdLevel = 0;  // used when writing with Zstandard supercompression
    QByteArray dfd;     // the whole descriptor, its total size included
    QByteArray supercompressionData;  // BasisLZ's global data, as stored
    // Keys without their terminating zero; values as stored.
    QList<QPair<QByteArray, QByteArray>> keyValues;
    // Level 0 first, inflated, rows without KTX 1 padding.
    QList<QByteArray> levels;

    QByteArray value(const QByteArray &key) const;
    void setValue(const QByteArray &key, const QByteArray &value);
};

bool looksLikeKtx1(const QByteArray &file);
bool looksLikeKtx2(const QByteArray &file);

// Throws Error with name in front of the message.
KtxFile parseKtx(const QByteArray &file, const QString &name);
QByteArray serializeKtx(const KtxFile &file);

// The basic data format descriptor of a pixel format.
QByteArray makeDfd(const FormatInfo &format, bool srgb, bool premultiplied);
quint8 dfdColourModel(const QByteArray &dfd);
quint8 dfdTransfer(const QByteArray &dfd);
quint8 dfdFlags(const QByteArray &dfd);
void setDfdFlags(QByteArray &dfd, quint8 flags);

// Orientation as the "KTXorientation" value says: true when rows go upwards.
bool ktxOrientationUp(const KtxFile &file);

// Texture model <-> KTX. version is 1 or 2. Throws Error when the format has no KTX form.
KtxFile ktxFromTexture(const Texture &texture, int version, const QByteArray &writer);
Texture textureFromKtx(const KtxFile &file, const QString &name);

} // namespace GpuTexture
