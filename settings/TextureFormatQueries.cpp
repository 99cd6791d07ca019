// Texture and pixel format queries. The tables are indexed by enumeration value; values
// outside them get the answer of an unknown format rather than a read past the end.

#include "qrv_tools/core/OutOfMemorySafe.h"
#include "settings/TextureFormatQueries.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

using TexQueryEnums = SettingsBaseEnums;

constexpr std::array<const char *, 17> kExtensions = {
    "png", "png", "pvr", "pvr.gz", "pvr.ccz", "jpg", "bmp", "tga", "tiff",
    "pkm", "webp", "ktx", "ktx2", "zktx", "astc", "basis", "dds"};

struct PixelFormatInfo
{
    bool alpha;
    bool sixteenBit;
    int blockWidth;
    int blockHeight;
};

// Compression, PVRTC and DXT follow from the value ranges; see the predicates below.
constexpr std::array<PixelFormatInfo, 37> kPixelFormats = {{
    {true, false, 1, 1},   // RGBA8888
    {true, true, 1, 1},    // RGBA4444
    {true, true, 1, 1},    // RGBA5551
    {true, false, 1, 1},   // RGBA5555: 20 bits, not a 16-bit format
    {true, false, 1, 1},   // BGRA8888
    {false, false, 1, 1},  // RGB888
    {false, true, 1, 1},   // RGB565
    {true, false, 8, 4},   // PVRTCI_2BPP_RGBA
    {true, false, 4, 4},   // PVRTCI_4BPP_RGBA
    {false, false, 8, 4},  // PVRTCI_2BPP_RGB
    {false, false, 4, 4},  // PVRTCI_4BPP_RGB
    {true, false, 8, 4},   // PVRTCII_2BPP
    {true, false, 4, 4},   // PVRTCII_4BPP
    {false, false, 4, 4},  // ETC1_RGB
    {false, false, 4, 4},  // ETC1_A: alpha stored as a separate texture, none in this one
    {false, false, 4, 4},  // ETC2_RGB
    {true, false, 4, 4},   // ETC2_RGBA
    {true, false, 4, 4},   // DXT1
    {true, false, 4, 4},   // DXT5
    {true, false, 4, 4},   // ASTC_4x4
    {true, false, 5, 4},   // ASTC_5x4
    {true, false, 5, 5},   // ASTC_5x5
    {true, false, 6, 5},   // ASTC_6x5
    {true, false, 6, 6},   // ASTC_6x6
    {true, false, 8, 5},   // ASTC_8x5
    {true, false, 8, 6},   // ASTC_8x6
    {true, false, 8, 8},   // ASTC_8x8
    {true, false, 10, 5},  // ASTC_10x5
    {true, false, 10, 6},  // ASTC_10x6
    {true, false, 10, 8},  // ASTC_10x8
    {true, false, 10, 10}, // ASTC_10x10
    {true, false, 12, 10}, // ASTC_12x10
    {true, false, 12, 12}, // ASTC_12x12
    {true, false, 4, 4},   // BASISU_ETC1S
    {true, false, 4, 4},   // BASISU_UASTC
    {false, false, 1, 1},  // ALPHA
    {true, true, 1, 1},    // ALPHA_INTENSITY
}};

const PixelFormatInfo *pixelFormatInfo(TexQueryEnums::OutputFormat format)
{
    const auto index = static_cast<size_t>(format);
    return index < kPixelFormats.size() ? &kPixelFormats[index] : nullptr;
}

bool inRange(TexQueryEnums::OutputFormat format, TexQueryEnums::OutputFormat first, TexQueryEnums::OutputFormat last)
{
    return format >= first && format <= last;
}

// The order decides which endings one pass strips one after another. "ppm" and "atf" stay
// recognised for names that older versions wrote.
const QStringList &knownImageExtensions()
{
    static const QStringList extensions = {
        QStringLiteral("pvr.ccz"), QStringLiteral("pvr.gz"), QStringLiteral("pvr"),
        QStringLiteral("png"),     QStringLiteral("jpg"),    QStringLiteral("jpeg"),
        QStringLiteral("bmp"),     QStringLiteral("tga"),    QStringLiteral("tiff"),
        QStringLiteral("pkm"),     QStringLiteral("ppm"),    QStringLiteral("webp"),
        QStringLiteral("atf"),     QStringLiteral("ktx"),    QStringLiteral("ktx2"),
        QStringLiteral("zktx"),    QStringLiteral("basis"),  QStringLiteral("astc"),
        QStringLiteral("dds")};
    return extensions;
}

} // namespace

QString textureFormatExtensions(SettingsBaseEnums::TextureFormat format)
{
    const auto index = static_cast<size_t>(format);
    return index < kExtensions.size() ? QString::fromLatin1(kExtensions[index]) : QString();
}

QString imageFormatLabel(SettingsBaseEnums::TextureFormat)
{
    return QCoreApplication::translate("QCoreApplication", "Image format");
}

QString textureFileNameForFormat(const QString &fileName, SettingsBaseEnums::TextureFormat format)
{
    if (fileName.isEmpty())
        return QString();
    const QString extension = QLatin1Char('.') + textureFormatExtensions(format);
    if (fileName.endsWith(extension)
        || (format == TexQueryEnums::jpg && fileName.endsWith(QLatin1String(".jpeg"))))
        return fileName;

    // One pass in list order, so "sheet.png.pvr" loses ".pvr" and then ".png".
    QString stem = fileName;
    for (const QString &known : knownImageExtensions()) {
        const qsizetype dot = stem.size() - known.size() - 1;
        if (dot >= 0 && stem.endsWith(known) && stem.at(dot) == QLatin1Char('.'))
            stem.truncate(dot);
    }
    return stem + extension;
}

bool isTextureContainerFormat(SettingsBaseEnums::TextureFormat format)
{
    switch (format) {
    case TexQueryEnums::pvr3:
    case TexQueryEnums::pvr3gz:
    case TexQueryEnums::pvr3ccz:
    case TexQueryEnums::pkm:
    case TexQueryEnums::ktx:
    case TexQueryEnums::ktx2:
    case TexQueryEnums::zktx:
    case TexQueryEnums::astc:
    case TexQueryEnums::basis:
    case TexQueryEnums::dds:
        return true;
    default:
        return false;
    }
}

QList<SettingsBaseEnums::OutputFormat> availableOutputFormats(SettingsBaseEnums::TextureFormat format)
{
    using OF = SettingsBaseEnums::OutputFormat;
    QList<OF> result;
    auto appendRange = [&result](OF first, OF last) {
        for (int value = first; value <= last; ++value)
            result.append(OF(value));
    };
    switch (format) {
    case TexQueryEnums::png8:
        result = {TexQueryEnums::RGBA8888, TexQueryEnums::RGB888, TexQueryEnums::ALPHA, TexQueryEnums::ALPHA_INTENSITY};
        break;
    case TexQueryEnums::pkm:
        appendRange(TexQueryEnums::ETC1_RGB, TexQueryEnums::ETC2_RGBA);
        break;
    case TexQueryEnums::ktx:
    case TexQueryEnums::zktx:
        result = {TexQueryEnums::RGBA8888};
        appendRange(TexQueryEnums::PVRTCI_2BPP_RGBA, TexQueryEnums::ASTC_12x12);
        break;
    case TexQueryEnums::ktx2:
        result = {TexQueryEnums::RGBA8888};
        appendRange(TexQueryEnums::PVRTCI_2BPP_RGBA, TexQueryEnums::PVRTCII_4BPP);
        appendRange(TexQueryEnums::ETC2_RGB, TexQueryEnums::BASISU_UASTC);
        break;
    case TexQueryEnums::astc:
        appendRange(TexQueryEnums::ASTC_4x4, TexQueryEnums::ASTC_12x12);
        break;
    case TexQueryEnums::basis:
        result = {TexQueryEnums::BASISU_ETC1S, TexQueryEnums::BASISU_UASTC};
        break;
    case TexQueryEnums::dds:
        result = {TexQueryEnums::RGBA8888, TexQueryEnums::DXT1, TexQueryEnums::DXT5};
        break;
    default: {
        const bool alpha = format != TexQueryEnums::jpg && format != TexQueryEnums::bmp;
        const bool pvr = format == TexQueryEnums::pvr3 || format == TexQueryEnums::pvr3gz || format == TexQueryEnums::pvr3ccz;
        if (alpha)
            appendRange(TexQueryEnums::RGBA8888, TexQueryEnums::BGRA8888);
        // RGBA5555 has no texture pixel format: the PVR containers cannot hold it.
        if (pvr)
            result.removeAll(TexQueryEnums::RGBA5555);
        result += OutOfMemorySafe::listOf({TexQueryEnums::RGB888, TexQueryEnums::RGB565, TexQueryEnums::ALPHA});
        if (pvr)
            appendRange(TexQueryEnums::PVRTCI_2BPP_RGBA, TexQueryEnums::BASISU_UASTC);
        if (alpha)
            result.append(TexQueryEnums::ALPHA_INTENSITY);
        break;
    }
    }
    std::sort(result.begin(), result.end());
    return result;
}

QSize textureFormatBlockSize(SettingsBaseEnums::OutputFormat format)
{
    const PixelFormatInfo *info = pixelFormatInfo(format);
    return info ? QSize(info->blockWidth, info->blockHeight) : QSize(1, 1);
}

bool outputFormatHasAlpha(SettingsBaseEnums::OutputFormat format)
{
    const PixelFormatInfo *info = pixelFormatInfo(format);
    return info && info->alpha;
}

bool is16BitOutputFormat(SettingsBaseEnums::OutputFormat format)
{
    const PixelFormatInfo *info = pixelFormatInfo(format);
    return info && info->sixteenBit;
}

bool isDxtFormat(SettingsBaseEnums::OutputFormat format)
{
    return format == TexQueryEnums::DXT1 || format == TexQueryEnums::DXT5;
}

bool isCompressedOutputFormat(SettingsBaseEnums::OutputFormat format)
{
    return inRange(format, TexQueryEnums::PVRTCI_2BPP_RGBA, TexQueryEnums::BASISU_UASTC);
}

bool isPvrtcOutputFormat(SettingsBaseEnums::OutputFormat format)
{
    return inRange(format, TexQueryEnums::PVRTCI_2BPP_RGBA, TexQueryEnums::PVRTCII_4BPP);
}

bool isPvrtcFormat(SettingsBaseEnums::OutputFormat format)
{
    return isPvrtcOutputFormat(format);
}
