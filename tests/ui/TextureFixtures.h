#pragma once
// Texture files written by the console program for the preview tests: a 512 x 256 sheet as a
// protected pvr.ccz, unprotected pvr.ccz and pvr.gz, a ktx, and a damaged pvr.ccz.

#include <QString>

namespace texturefixtures {

// The key the protected file was written with, as the console took it (upper case).
inline const char *const kKey = "00112233445566778899AABBCCDDEEFF";

struct Files
{
    QString protectedCcz;
    QString plainCcz;
    QString plainGz;
    QString ktx;
    QString damaged;
    // Empty when the files were written; else what went wrong.
    QString problem;
};

// Writes the files into folder with the console program at mosaicry.
Files make(const QString &folder, const QString &mosaicry);

} // namespace texturefixtures
