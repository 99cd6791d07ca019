#pragma once
// Reading and writing the PowerVR texture containers: plain PVR, pvr.gz (gzip around a PVR
// file), pvr.ccz (a 16-byte header and a zlib stream, optionally content-protected), and the
// DDS, KTX, KTX2 and zipped KTX files that the GPU texture layer writes. The pvr.ccz layout and
// cipher are those that the cocos2d family of engines reads, so they must stay bit-exact.
// Writers encode the whole file first and write it atomically; readers check every header
// field before use.

#include "qrv_tools/core/Error.h"
#include "qrv_tools/lib_imageio/ImageLoaderPlugin.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>

class GPvrTexture;

namespace QtUniversalImageLoader {

// A protected pvr.ccz file read without its key or with a wrong one.
class EncryptedPvrError : public Error
{
public:
    explicit EncryptedPvrError(const QString &message) : Error(message) {}
};

// The four key words of a content-protection key: exactly 32 hexadecimal digits (either case).
// Anything else throws Error, so a typing mistake never protects a file with a zero key.
void parseCczKey(const QString &key, quint32 words[4]);
// Enciphers or deciphers count words in place (its own inverse): the first 512 words, then
// every 64th.
void applyCczKeyStream(quint32 *words, int count, const quint32 key[4]);
// Exclusive-or of the first min(count, 128) words.
quint32 cczChecksum(const quint32 *words, int count);
// The pvr.ccz file of the PVR bytes; an empty key writes an unprotected file.
QByteArray encodeCcz(const QByteArray &pvr, const QString &key);
// The PVR bytes inside a pvr.ccz file. Throws EncryptedPvrError for a missing or wrong key.
QByteArray decodeCcz(const QByteArray &file, const QString &fileName, const QString &key);

class PvrTexLibWriter
{
public:
    // format: "pvr", "pvr.ccz", "pvr.gz", "dds", "ktx", "ktx2", "zktx", "astc" or "basis", in
    // any letter case.
    void write(const QString &fileName, const QImage &image, const QString &format,
               const WriteOptions &options) const;
    static void createTexture(GPvrTexture &texture, const WriteOptions &options);
};

class PvrTexLibReader
{
    Q_DECLARE_TR_FUNCTIONS(PvrTexLibReader)
public:
    QImage read(const QString &fileName, const QString &key, ReadInfo *info) const;
};

} // namespace QtUniversalImageLoader
