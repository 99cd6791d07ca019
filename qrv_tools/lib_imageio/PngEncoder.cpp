#include "qrv_tools/lib_imageio/PngEncoder.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/OrderedRun.h"
#include "qrv_tools/core/WorkerPool.h"

#include <QColorSpace>
#include <QFuture>
#include <QIODevice>

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace QtUniversalImageLoader {

namespace {

constexpr qint64 kBandBytes = 2097152;
constexpr int kDictionaryBytes = 32768;

using Bytes = std::vector<uint8_t>;

void putBigEndian(QByteArray &out, quint32 v)
{
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

// The image with its PNG colour type.
struct PngSourceImage
{
    explicit PngSourceImage(const QImage &img) : image(img)
    {
        switch (img.format()) {
        case QImage::Format_Indexed8:
            colourType = 3;
            bytesPerPixel = 1;
            break;
        case QImage::Format_RGB32:
        case QImage::Format_RGB888:
        case QImage::Format_RGBX8888:
            colourType = 2;
            bytesPerPixel = 3;
            break;
        default:
            colourType = 6;
            bytesPerPixel = 4;
            break;
        }
        rowLength = qint64(img.width()) * bytesPerPixel;
    }

    // Unfiltered sample bytes of one row. Throws std::bad_alloc when a conversion fails.
    void convertRow(int y, uint8_t *out) const
    {
        const int w = image.width();
        const QImage::Format f = image.format();
        if (f == QImage::Format_Indexed8) {
            std::memcpy(out, image.constScanLine(y), size_t(w));
            return;
        }
        const QRgb *words = nullptr;
        QImage converted;
        if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32) {
            words = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        } else {
            // Wraps the row without copying; the conversion un-premultiplies.
            const QImage row(image.constScanLine(y), w, 1, image.bytesPerLine(), f);
            converted = row.convertToFormat(QImage::Format_ARGB32);
            if (converted.isNull())
                throw std::bad_alloc();
            words = reinterpret_cast<const QRgb *>(converted.constScanLine(0));
        }
        if (bytesPerPixel == 4) {
            for (int x = 0; x < w; ++x) {
                const QRgb p = words[x];
                out[0] = uint8_t(p >> 16);
                out[1] = uint8_t(p >> 8);
                out[2] = uint8_t(p);
                out[3] = uint8_t(p >> 24);
                out += 4;
            }
        } else {
            for (int x = 0; x < w; ++x) {
                const QRgb p = words[x];
                out[0] = uint8_t(p >> 16);
                out[1] = uint8_t(p >> 8);
                out[2] = uint8_t(p);
                out += 3;
            }
        }
    }

    QImage image;
    int colourType = 6;
    int bytesPerPixel = 4;
    qint64 rowLength = 0;
};

struct BandLayout
{
    BandLayout(int h, qint64 rowLength)
        : height(h), filteredRowLength(rowLength + 1),
          rowsPerBand(int(std::max<qint64>(1, kBandBytes / filteredRowLength)))
    {
    }
    int bandCount() const { return (height + rowsPerBand - 1) / rowsPerBand; }
    int bandStartRow(int band) const { return band * rowsPerBand; }
    int bandRowCount(int band) const { return std::min(rowsPerBand, height - bandStartRow(band)); }

    int height;
    qint64 filteredRowLength;
    int rowsPerBand;
};

// Chooses a filter per row by the minimum sum of absolute differences.
class PngRowFilter
{
public:
    PngRowFilter(int bytesPerPixel, qint64 rowLength, bool adaptive)
        : mBpp(bytesPerPixel), mLength(size_t(rowLength)), mAdaptive(adaptive),
          mScratch(mLength), mBest(mLength), mZeros(mLength, 0)
    {
    }

    const uint8_t *zeroRow() const { return mZeros.data(); }

    // Appends the filter-type byte and the filtered row.
    void filterRow(const uint8_t *cur, const uint8_t *prev, Bytes &out)
    {
        if (!mAdaptive) {
            out.push_back(0);
            out.insert(out.end(), cur, cur + mLength);
            return;
        }
        quint64 bestScore = score(cur);
        int bestType = 0;
        std::memcpy(mBest.data(), cur, mLength);
        for (int type = 1; type <= 4; ++type) {
            apply(type, cur, prev, mScratch.data());
            const quint64 s = score(mScratch.data());
            if (s < bestScore) {
                bestScore = s;
                bestType = type;
                std::swap(mBest, mScratch);
            }
        }
        out.push_back(uint8_t(bestType));
        out.insert(out.end(), mBest.begin(), mBest.end());
    }

private:
    quint64 score(const uint8_t *row) const
    {
        quint64 sum = 0;
        for (size_t i = 0; i < mLength; ++i) {
            const unsigned b = row[i];
            sum += b < 128 ? b : 256 - b;
        }
        return sum;
    }

    void apply(int type, const uint8_t *cur, const uint8_t *prev, uint8_t *out) const
    {
        const size_t bpp = size_t(mBpp);
        const size_t n = mLength;
        const size_t head = std::min(bpp, n);
        switch (type) {
        case 1:
            for (size_t i = 0; i < head; ++i)
                out[i] = cur[i];
            for (size_t i = bpp; i < n; ++i)
                out[i] = uint8_t(cur[i] - cur[i - bpp]);
            break;
        case 2:
            for (size_t i = 0; i < n; ++i)
                out[i] = uint8_t(cur[i] - prev[i]);
            break;
        case 3:
            for (size_t i = 0; i < head; ++i)
                out[i] = uint8_t(cur[i] - (prev[i] >> 1));
            for (size_t i = bpp; i < n; ++i)
                out[i] = uint8_t(cur[i] - ((unsigned(cur[i - bpp]) + prev[i]) >> 1));
            break;
        default:
            for (size_t i = 0; i < head; ++i)
                out[i] = uint8_t(cur[i] - prev[i]);  // Paeth with a = c = 0 picks b
            for (size_t i = bpp; i < n; ++i) {
                const int a = cur[i - bpp], b = prev[i], c = prev[i - bpp];
                const int p = a + b - c;
                const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                const int pred = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
                out[i] = uint8_t(cur[i] - pred);
            }
            break;
        }
    }

    int mBpp;
    size_t mLength;
    bool mAdaptive;
    Bytes mScratch;
    Bytes mBest;
    Bytes mZeros;
};

// What every band task reads; unchanged while tasks run.
class PngBandEncoder
{
public:
    PngBandEncoder(const PngSourceImage &source, const BandLayout &layout, int level)
        : mSource(source), mLayout(layout), mLevel(level)
    {
    }

    PngCompressedBand compressBand(int band) const
    {
        PngCompressedBand failed;
        try {
            return compress(band);
        } catch (...) {
            // Out of memory anywhere in the task: the writer reports it when it gets here.
            failed.outOfMemory = true;
            return failed;
        }
    }

    const BandLayout &layout() const { return mLayout; }

private:
    // Filtered bytes of rows [first, first + count).
    Bytes filterRows(int first, int count) const
    {
        const size_t len = size_t(mSource.rowLength);
        PngRowFilter filter(mSource.bytesPerPixel, mSource.rowLength, mSource.colourType != 3);
        Bytes prev(len), cur(len);
        const uint8_t *prevRow = filter.zeroRow();
        if (first > 0) {
            mSource.convertRow(first - 1, prev.data());
            prevRow = prev.data();
        }
        Bytes out;
        out.reserve(size_t(count) * size_t(mLayout.filteredRowLength));
        for (int y = first; y < first + count; ++y) {
            mSource.convertRow(y, cur.data());
            filter.filterRow(cur.data(), prevRow, out);
            std::swap(prev, cur);
            prevRow = prev.data();
        }
        return out;
    }

    // Filtering depends only on a row and the one above, so these bytes equal the end of the
    // previous band's input.
    Bytes dictionaryBefore(int startRow) const
    {
        if (startRow == 0)
            return {};
        const qint64 rowLen = mLayout.filteredRowLength;
        const int k = int(std::min<qint64>(startRow, (rowLen + kDictionaryBytes - 1) / rowLen));
        Bytes rows = filterRows(startRow - k, k);
        if (rows.size() > size_t(kDictionaryBytes))
            rows.erase(rows.begin(), rows.end() - kDictionaryBytes);
        return rows;
    }

    PngCompressedBand compress(int band) const
    {
        PngCompressedBand result;
        const int start = mLayout.bandStartRow(band);
        const bool last = band == mLayout.bandCount() - 1;
        const Bytes input = filterRows(start, mLayout.bandRowCount(band));
        const Bytes dictionary = dictionaryBefore(start);
        if (input.size() > UINT_MAX)
            return result;

        z_stream zs;
        std::memset(&zs, 0, sizeof(zs));
        const int strategy = mSource.colourType == 3 ? Z_DEFAULT_STRATEGY : Z_FILTERED;
        const int init = deflateInit2(&zs, mLevel, Z_DEFLATED, -15, 8, strategy);
        if (init != Z_OK) {
            result.outOfMemory = init == Z_MEM_ERROR;
            return result;
        }
        struct End { z_stream *s; ~End() { deflateEnd(s); } } end{&zs};
        if (!dictionary.empty()
            && deflateSetDictionary(&zs, dictionary.data(), uInt(dictionary.size())) != Z_OK)
            return result;

        const uLong bound = deflateBound(&zs, uLong(input.size())) + 64;
        QByteArray out(qsizetype(bound), Qt::Uninitialized);
        zs.next_in = const_cast<Bytef *>(input.data());
        zs.avail_in = uInt(input.size());
        zs.next_out = reinterpret_cast<Bytef *>(out.data());
        zs.avail_out = uInt(bound);
        const int rc = deflate(&zs, last ? Z_FINISH : Z_SYNC_FLUSH);
        if (last ? rc != Z_STREAM_END : (rc != Z_OK || zs.avail_in != 0 || zs.avail_out == 0))
            return result;
        out.truncate(qsizetype(bound - zs.avail_out));

        result.data = out;
        result.checksum = quint32(adler32_z(1, input.data(), input.size()));
        result.length = qint64(input.size());
        result.ok = true;
        return result;
    }

    const PngSourceImage &mSource;
    BandLayout mLayout;
    int mLevel;
};

// Bands in flight, at most one window of them; band i lives in ring slot i % window.
class BandPipeline
{
public:
    BandPipeline(const PngBandEncoder &encoder, int window, int priority)
        : mEncoder(encoder), mBandCount(encoder.layout().bandCount()), mPriority(priority),
          mRing(size_t(window))
    {
    }

    ~BandPipeline()
    {
        // No task may outlive the image and encoder it reads.
        for (int i = mTaken; i < mStarted; ++i)
            mRing[size_t(i) % mRing.size()].cancel();
        for (int i = mTaken; i < mStarted; ++i) {
            try {
                waitForOrderedRun(mRing[size_t(i) % mRing.size()]);
            } catch (...) {
                // A band no one takes: what ended it goes nowhere.
            }
        }
        threadchecker::handOverAcquire(&mEncoder);
    }

    QFuture<PngCompressedBand> spawnBand(int band)
    {
        const PngBandEncoder *encoder = &mEncoder;
        return orderedRun(
            pngThreadPool(), encoder, [encoder, band] { return encoder->compressBand(band); }, mPriority);
    }

    void spawnAhead()
    {
        while (mStarted < mBandCount && mStarted - mTaken < int(mRing.size())) {
            mRing[size_t(mStarted) % mRing.size()] = spawnBand(mStarted);
            ++mStarted;
        }
    }

    PngCompressedBand takeNext()
    {
        spawnAhead();
        QFuture<PngCompressedBand> &future = mRing[size_t(mTaken) % mRing.size()];
        ++mTaken;
        waitForOrderedRun(future);
        threadchecker::handOverAcquire(&mEncoder);
        return future.result();
    }

private:
    const PngBandEncoder &mEncoder;
    int mBandCount;
    int mPriority;
    int mStarted = 0;
    int mTaken = 0;
    std::vector<QFuture<PngCompressedBand>> mRing;
};

QByteArray zlibStreamHeader(int level)
{
    if (level <= 1)
        return QByteArray("\x78\x01", 2);
    if (level <= 5)
        return QByteArray("\x78\x5E", 2);
    if (level == 6)
        return QByteArray("\x78\x9C", 2);
    return QByteArray("\x78\xDA", 2);
}

void writeAll(QIODevice *device, const QByteArray &bytes)
{
    if (device->write(bytes) != bytes.size())
        throw Error(QStringLiteral("%1: %2").arg(QStringLiteral("Failed to write file"),
                                                 device->errorString()));
}

void writeHeaderChunks(QIODevice *device, const PngSourceImage &source)
{
    const QImage &image = source.image;
    QByteArray ihdr;
    putBigEndian(ihdr, quint32(image.width()));
    putBigEndian(ihdr, quint32(image.height()));
    ihdr.append(char(8));
    ihdr.append(char(source.colourType));
    ihdr.append(3, char(0));
    writePngChunk(device, "IHDR", ihdr);

    if (source.colourType == 3) {
        const QList<QRgb> table = image.colorTable();
        QByteArray plte, trns;
        int lastTransparent = -1;
        for (int i = 0; i < table.size(); ++i) {
            const QRgb c = table.at(i);
            plte.append(char(qRed(c)));
            plte.append(char(qGreen(c)));
            plte.append(char(qBlue(c)));
            trns.append(char(qAlpha(c)));
            if (qAlpha(c) < 255)
                lastTransparent = i;
        }
        writePngChunk(device, "PLTE", plte);
        if (lastTransparent >= 0)
            writePngChunk(device, "tRNS", trns.left(lastTransparent + 1));
    }

    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0) {
        QByteArray phys;
        putBigEndian(phys, quint32(std::max(0, image.dotsPerMeterX())));
        putBigEndian(phys, quint32(std::max(0, image.dotsPerMeterY())));
        phys.append(char(1));
        writePngChunk(device, "pHYs", phys);
    }
}

} // namespace

WorkerPool *pngThreadPool()
{
    // Never destroyed: idle workers must not be joined during static destruction.
    static WorkerPool *pool = new WorkerPool;
    return pool;
}

bool pngEncoderHasFastPath(const QImage &image)
{
    if (image.isNull())
        return false;
    switch (image.format()) {
    case QImage::Format_Indexed8:
        if (image.isGrayscale())
            return false;
        break;
    case QImage::Format_RGB32:
    case QImage::Format_RGB888:
    case QImage::Format_RGBX8888:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        break;
    default:
        return false;
    }
    return !image.colorSpace().isValid() && image.textKeys().isEmpty()
           && image.offset() == QPoint(0, 0);
}

void writePngSignature(QIODevice *device)
{
    writeAll(device, QByteArray("\x89PNG\r\n\x1a\n", 8));
}

void writePngChunk(QIODevice *device, const char type[4], const QByteArray &data)
{
    QByteArray chunk;
    chunk.reserve(data.size() + 12);
    putBigEndian(chunk, quint32(data.size()));
    chunk.append(type, 4);
    chunk.append(data);
    const auto *typed = reinterpret_cast<const Bytef *>(chunk.constData() + 4);
    putBigEndian(chunk, quint32(crc32_z(0, typed, size_t(data.size()) + 4)));
    writeAll(device, chunk);
}

void PngEncoder(const PngEncoderOptions &options, const QImage &image, QIODevice *device)
{
    if (unsigned(options.compressionLevel) > 9u)
        throw Error(QStringLiteral("PNG compression error"));
    if (!pngEncoderHasFastPath(image))
        throw Error(QStringLiteral("PngEncoder: image has no fast path"));

    const PngSourceImage source(image);
    const BandLayout layout(image.height(), source.rowLength);

    writePngSignature(device);
    writeHeaderChunks(device, source);

    const int threads =
        options.threadCount > 0 ? options.threadCount : pngThreadPool()->maxThreadCount() + 2;
    const int window = std::max(1, std::min(threads, layout.bandCount()));
    const PngBandEncoder encoder(source, layout, options.compressionLevel);
    {
        BandPipeline pipeline(encoder, window, options.priority);
        quint32 checksum = 1;
        const int bands = layout.bandCount();
        for (int i = 0; i < bands; ++i) {
            const PngCompressedBand band = pipeline.takeNext();
            if (band.outOfMemory)
                throw OutOfMemoryError();
            if (!band.ok)
                throw Error(QStringLiteral("PNG compression error"));
            QByteArray data;
            if (i == 0) {
                data = zlibStreamHeader(options.compressionLevel);
                checksum = band.checksum;
            } else {
                checksum = quint32(adler32_combine(checksum, band.checksum, z_off_t(band.length)));
            }
            data.append(band.data);
            if (i == bands - 1)
                putBigEndian(data, checksum);
            writePngChunk(device, "IDAT", data);
        }
    }
    writePngChunk(device, "IEND", QByteArray());
}

} // namespace QtUniversalImageLoader
