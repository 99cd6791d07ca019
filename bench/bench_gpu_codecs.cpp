// ETC and PVRTC encoders on a sheet of real sprites (MOSAICRY_CORPUS, or mosaicry-dev-corpus in
// the temporary folder): megapixels per second and PSNR of our decoder's output against the
// source, per format and effort level; the ETC1 reference is the exhaustive base-colour search.
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/EtcCodec.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/GpuTextureFormat.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/PvrtcCodec.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

namespace gpucodecbench {

QImage codecSheet(int side)
{
    QString dir = qEnvironmentVariable("MOSAICRY_CORPUS");
    if (dir.isEmpty())
        dir = QDir::temp().filePath(QStringLiteral("mosaicry-dev-corpus"));
    QImage sheet(side, side, QImage::Format_RGBA8888);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    int x = 0, y = 0, rowH = 0;
    for (const QString &name : QDir(dir).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        const QImage image(QDir(dir).filePath(name));
        if (image.isNull() || image.width() > side)
            continue;
        if (x + image.width() > side) {
            x = 0;
            y += rowH;
            rowH = 0;
        }
        if (y + image.height() > side)
            break;
        painter.drawImage(x, y, image);
        x += image.width();
        rowH = std::max(rowH, image.height());
    }
    return sheet;
}

double codecBenchPsnr(const QImage &source, const QByteArray &decoded, bool alpha)
{
    const uchar *a = source.constBits();
    double sum = 0;
    qint64 n = 0;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        if (!alpha && i % 4 == 3)
            continue;
        const double d = double(a[i]) - double(uchar(decoded[i]));
        sum += d * d;
        ++n;
    }
    return sum == 0 ? 99 : 10 * std::log10(255.0 * 255.0 * double(n) / sum);
}

void BM_EtcEncode(benchmark::State &state)
{
    const int format = int(state.range(0));
    const int effort = int(state.range(1));
    const QImage sheet = codecSheet(512);
    QByteArray blocks;
    for (auto _ : state)
        blocks = GpuTexture::encodeEtcImage(sheet.constBits(), sheet.width(), sheet.height(), format, effort);
    const QByteArray decoded = GpuTexture::decodeEtcImage(
        reinterpret_cast<const uchar *>(blocks.constData()), sheet.width(), sheet.height(), format);
    state.counters["MPix/s"] = benchmark::Counter(double(sheet.width()) * sheet.height() / 1e6,
                                                  benchmark::Counter::kIsIterationInvariantRate);
    state.counters["PSNR"] = codecBenchPsnr(sheet, decoded, format == GpuTexture::EtcFormatRgba8);
}
BENCHMARK(BM_EtcEncode)
    ->ArgsProduct({{GpuTexture::EtcFormatEtc1, GpuTexture::EtcFormatRgb8, GpuTexture::EtcFormatRgba8},
                   {0, 50, 100}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Top effort against the exhaustive search on the same 128 x 64 crop.
void BM_Etc1Exhaustive(benchmark::State &state)
{
    const QImage crop = codecSheet(512).copy(0, 0, 128, 64);
    QByteArray blocks;
    for (auto _ : state)
        blocks = GpuTexture::encodeEtc1Exhaustive(crop.constBits(), crop.width(), crop.height());
    const QByteArray best = GpuTexture::encodeEtcImage(crop.constBits(), crop.width(), crop.height(),
                                                       GpuTexture::EtcFormatEtc1, 100);
    auto psnr = [&](const QByteArray &b) {
        return codecBenchPsnr(crop, GpuTexture::decodeEtcImage(reinterpret_cast<const uchar *>(b.constData()),
                                                               crop.width(), crop.height(),
                                                               GpuTexture::EtcFormatEtc1),
                              false);
    };
    state.counters["PSNR_exhaustive"] = psnr(blocks);
    state.counters["PSNR_effort100"] = psnr(best);
}
BENCHMARK(BM_Etc1Exhaustive)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_PvrtcEncode(benchmark::State &state)
{
    const quint64 pvr = quint64(state.range(0));
    const unsigned quality = unsigned(state.range(1));
    const QImage sheet = codecSheet(512);
    QByteArray blocks;
    for (auto _ : state)
        blocks = GpuTexture::encodePvrtcImage(pvr, sheet.constBits(), sheet.width(), sheet.height(), quality);
    const QByteArray decoded = GpuTexture::decodePvrtcImage(
        pvr, reinterpret_cast<const uchar *>(blocks.constData()), sheet.width(), sheet.height());
    state.counters["MPix/s"] = benchmark::Counter(double(sheet.width()) * sheet.height() / 1e6,
                                                  benchmark::Counter::kIsIterationInvariantRate);
    state.counters["PSNR"] = codecBenchPsnr(sheet, decoded, true);
}
BENCHMARK(BM_PvrtcEncode)
    ->ArgsProduct({{qint64(GpuTexture::PvrPVRTCI_4BPP_RGBA), qint64(GpuTexture::PvrPVRTCI_2BPP_RGBA),
                    qint64(GpuTexture::PvrPVRTCII_4BPP)},
                   {0, 3, 7}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace gpucodecbench
