/*
 * Supplies the image tests with shared helpers. PNG bytes are walked chunk by chunk using
 * big-endian length fields, and chunkTypes reduces that walk to type names. errorMessage turns a
 * thrown Error into text. noiseImage builds repeatable pixel fixtures from a seed. runTool starts
 * outside programs located by tool and pillowPython. Only pillowPython keeps state: it probes once
 * and keeps the answer for the rest of the process.
 */
#include "ImageTestUtils.h"

#include "common/TestUtils.h"

#include "qrv_tools/core/Error.h"

#include <QProcess>
#include <QStandardPaths>

namespace imagetest {

quint32 bigEndian32(const QByteArray &d, int o)
{
    // The uchar casts keep bytes of 0x80 and above from sign-extending before they are shifted.
    return (quint32(uchar(d[o])) << 24) | (quint32(uchar(d[o + 1])) << 16)
           | (quint32(uchar(d[o + 2])) << 8) | quint32(uchar(d[o + 3]));
}

QString errorMessage(const std::function<void()> &call)
{
    try {
        call();
    } catch (const Error &e) {
        return e.fullMessage();
    }
    return QStringLiteral("<no error>");
}

QtUniversalImageLoader::WriteOptions withQuality(int quality)
{
    QtUniversalImageLoader::WriteOptions options;
    options.quality = quality;
    return options;
}

QList<PngChunk> pngChunks(const QByteArray &file)
{
    QList<PngChunk> chunks;
    if (!file.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)))
        return chunks;
    int pos = 8;
    // Each chunk is a 4-byte length, a 4-byte type, len data bytes and a 4-byte CRC, so 12 bytes
    // plus its data; the CRC is skipped unread, and a truncated last chunk keeps whatever data
    // remains.
    while (pos + 12 <= file.size()) {
        const int len = int(bigEndian32(file, pos));
        chunks.append({file.mid(pos + 4, 4), file.mid(pos + 8, len)});
        pos += 12 + len;
    }
    return chunks;
}

QStringList chunkTypes(const QByteArray &file)
{
    QStringList types;
    for (const PngChunk &c : pngChunks(file))
        types << QString::fromLatin1(c.type);
    return types;
}

QImage noiseImage(int width, int height, quint32 seed, QImage::Format format, bool smooth)
{
    QImage image(width, height, QImage::Format_ARGB32);
    quint32 state = seed * 2654435761u + 1;
    auto next = [&state] {
        // Xorshift steps on the seeded state, so the same seed always gives the same pixels.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (smooth) {
                const quint32 r = next();
                // Smooth pixels follow x and y, with two bits of noise on red and green, and alpha
                // is either 255 or 128.
                row[x] = qRgba((x + (r & 3)) & 255, (y + ((r >> 2) & 3)) & 255, (x ^ y) & 255,
                               (r >> 8) & 1 ? 255 : 128);
            } else {
                row[x] = next();
            }
        }
    }
    return format == QImage::Format_ARGB32 ? image : image.convertToFormat(format);
}

QString tool(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

ToolResult runTool(const QString &program, const QStringList &args)
{
    ToolResult r;
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return r;
    p.waitForFinished(120000);
    // A process that crashed reports -1, as does one that never started, since r keeps its
    // default.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QString pillowPython()
{
    // The static initialiser probes once per process; a candidate is taken only if running import
    // PIL with it exits with code 0.
    static const QString found = [] {
        for (const QString &candidate : {testutils::python(), tool("python3")}) {
            if (candidate.isEmpty())
                continue;
            if (runTool(candidate, {"-c", "import PIL"}).exitCode == 0)
                return candidate;
        }
        return QString();
    }();
    return found;
}

} // namespace imagetest
