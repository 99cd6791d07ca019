#include "qrv_tools/lib_imageio/ImageSignatures.h"

#include <iterator>

namespace QtUniversalImageLoader {

namespace {

struct Part
{
    qsizetype at = 0;
    QByteArrayView bytes;
};

struct Signature
{
    const char *format;
    Part first;
    Part second = {};
};

bool matches(QByteArrayView data, const Part &part)
{
    return part.bytes.isEmpty() || data.sliced(qMin(part.at, data.size())).startsWith(part.bytes);
}

// The whole literal, embedded zero bytes included.
template<qsizetype N>
constexpr QByteArrayView bytes(const char (&literal)[N])
{
    return QByteArrayView(literal, N - 1);
}

// Only signatures that no other format of Qt's reader starts with. The two bytes of BMP and of
// the Netpbm formats are all their decoders look for themselves.
const Signature kSignatures[] = {
    {"png", {0, bytes("\x89PNG\r\n\x1a\n")}},
    {"jpeg", {0, bytes("\xff\xd8\xff")}},
    {"gif", {0, bytes("GIF87a")}},
    {"gif", {0, bytes("GIF89a")}},
    {"webp", {0, bytes("RIFF")}, {8, bytes("WEBP")}},
    {"tiff", {0, bytes("II*\0")}},
    {"tiff", {0, bytes("MM\0*")}},
    // BigTIFF
    {"tiff", {0, bytes("II+\0")}},
    {"tiff", {0, bytes("MM\0+")}},
    {"bmp", {0, bytes("BM")}},
    {"ico", {0, bytes("\0\0\1\0")}},
    {"cur", {0, bytes("\0\0\2\0")}},
    {"icns", {0, bytes("icns")}},
    {"mng", {0, bytes("\x8aMNG\r\n\x1a\n")}},
    {"pbm", {0, bytes("P1")}},
    {"pbm", {0, bytes("P4")}},
    {"pgm", {0, bytes("P2")}},
    {"pgm", {0, bytes("P5")}},
    {"ppm", {0, bytes("P3")}},
    {"ppm", {0, bytes("P6")}},
};

} // namespace

const char *formatOfSignature(QByteArrayView data)
{
    for (const Signature &signature : kSignatures) {
        if (matches(data, signature.first) && matches(data, signature.second))
            return signature.format;
    }
    return nullptr;
}

} // namespace QtUniversalImageLoader
