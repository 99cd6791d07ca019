#pragma once
// The enumerations that project settings take. Each is declared in a small gadget that the
// settings record derives from, so `SettingsBase::png` or `SpriteSettings::Trim` name them
// while the descriptors, pixel operations and algorithms need not include the records.
// Enumerators carry exactly the canonical names and are numbered from 0 without gaps. Each is
// fixed to int, so a number that no enumerator names is still a value of the type (which the
// queries then refuse), not undefined behaviour.

#include <QMetaType>
#include <QObject>

class SettingsBaseEnums
{
    Q_GADGET
public:
    enum TextureFormat : int {
        png, png8, pvr3, pvr3gz, pvr3ccz, jpg, bmp, tga, tiff, pkm, webp, ktx, ktx2, zktx, astc, basis, dds
    };
    Q_ENUM(TextureFormat)

    enum OutputFormat : int {
        RGBA8888, RGBA4444, RGBA5551, RGBA5555, BGRA8888, RGB888, RGB565,
        PVRTCI_2BPP_RGBA, PVRTCI_4BPP_RGBA, PVRTCI_2BPP_RGB, PVRTCI_4BPP_RGB, PVRTCII_2BPP, PVRTCII_4BPP,
        ETC1_RGB, ETC1_A, ETC2_RGB, ETC2_RGBA, DXT1, DXT5,
        ASTC_4x4, ASTC_5x4, ASTC_5x5, ASTC_6x5, ASTC_6x6, ASTC_8x5, ASTC_8x6, ASTC_8x8,
        ASTC_10x5, ASTC_10x6, ASTC_10x8, ASTC_10x10, ASTC_12x10, ASTC_12x12,
        BASISU_ETC1S, BASISU_UASTC, ALPHA, ALPHA_INTENSITY
    };
    Q_ENUM(OutputFormat)

    enum DxtCompressionMode : int { DXT_LINEAR, DXT_PERCEPTUAL };
    Q_ENUM(DxtCompressionMode)

    enum JpegXrColorMode : int { JXR_YUV444, JXR_YUV422, JXR_YUV420 };
    Q_ENUM(JpegXrColorMode)

    enum PvrCompressionQuality : int {
        PVR_QUALITY_VERY_LOW, PVR_QUALITY_LOW, PVR_QUALITY_NORMAL, PVR_QUALITY_HIGH, PVR_QUALITY_BEST
    };
    Q_ENUM(PvrCompressionQuality)

    enum Etc1CompressionQuality : int {
        ETC1_QUALITY_LOW, ETC1_QUALITY_LOW_PERCEPTUAL, ETC1_QUALITY_HIGH, ETC1_QUALITY_HIGH_PERCEPTUAL
    };
    Q_ENUM(Etc1CompressionQuality)

    enum Etc2CompressionQuality : int {
        ETC2_QUALITY_LOW, ETC2_QUALITY_LOW_PERCEPTUAL, ETC2_QUALITY_HIGH, ETC2_QUALITY_HIGH_PERCEPTUAL
    };
    Q_ENUM(Etc2CompressionQuality)

    enum DitherType : int {
        NearestNeighbour, Linear, FloydSteinberg, FloydSteinbergAlpha, Atkinson, AtkinsonAlpha,
        PngQuantLow, PngQuantMedium, PngQuantHigh
    };
    Q_ENUM(DitherType)

    enum AlphaHandling : int {
        KeepTransparentPixels, ClearTransparentPixels, ReduceBorderArtifacts, PremultiplyAlpha, DiscardAlpha
    };
    Q_ENUM(AlphaHandling)

    enum MultiPackMode : int { MultiPackOff, MultiPackAuto, MultiPackManual };
    Q_ENUM(MultiPackMode)
};

class SpriteSettingsEnums
{
    Q_GADGET
public:
    enum TrimMode : int { None, Trim, Crop, CropKeepPos, Polygon };
    Q_ENUM(TrimMode)

    enum PivotPoint : int {
        TopLeft, TopCenter, TopRight, CenterLeft, Center, CenterRight, BottomLeft, BottomCenter, BottomRight
    };
    Q_ENUM(PivotPoint)
};

class AlgorithmSettingsEnums
{
    Q_GADGET
public:
    enum AlgorithmId : int { Basic, Grid, MaxRects, Polygon };
    Q_ENUM(AlgorithmId)

    enum AlgorithmFreeSizeMode : int { Fast, Good, Best };
    Q_ENUM(AlgorithmFreeSizeMode)

    enum SizeConstraints : int { POT, MultipleOf4, CompressionBlocksize, WordAligned, AnySize };
    Q_ENUM(SizeConstraints)
};

class AlgorithmMaxRectsSettingsEnums
{
    Q_GADGET
public:
    enum Heuristic : int { Best, ShortSideFit, LongSideFit, AreaFit, BottomLeft, ContactPoint };
    Q_ENUM(Heuristic)
};

class AlgorithmBasicSettingsEnums
{
    Q_GADGET
public:
    enum SortBy : int { Best, Name, Width, Height, Area, Circumference };
    Q_ENUM(SortBy)

    enum Order : int { Ascending, Descending };
    Q_ENUM(Order)
};

class LibGDXFilteringEnums
{
    Q_GADGET
public:
    enum Filtering : int {
        Nearest, Linear, MipMap, MipMapNearestNearest, MipMapLinearNearest, MipMapNearestLinear, MipMapLinearLinear
    };
    Q_ENUM(Filtering)
};

// Declared at namespace scope: its type name in project files is plain "ScaleMode".
enum ScaleMode : int { Smooth, Fast, Scale2x, Scale3x, Scale4x, Eagle, Hq2x };
Q_DECLARE_METATYPE(ScaleMode)

// Every settings enumeration, for code that must name each of them once (descriptor
// instantiations, per-enumeration tables).
#define MOSAICRY_FOR_EACH_SETTINGS_ENUM(X)              \
    X(SettingsBaseEnums::TextureFormat)                 \
    X(SettingsBaseEnums::OutputFormat)                  \
    X(SettingsBaseEnums::DxtCompressionMode)            \
    X(SettingsBaseEnums::JpegXrColorMode)               \
    X(SettingsBaseEnums::PvrCompressionQuality)         \
    X(SettingsBaseEnums::Etc1CompressionQuality)        \
    X(SettingsBaseEnums::Etc2CompressionQuality)        \
    X(SettingsBaseEnums::DitherType)                    \
    X(SettingsBaseEnums::AlphaHandling)                 \
    X(SettingsBaseEnums::MultiPackMode)                 \
    X(SpriteSettingsEnums::TrimMode)                    \
    X(SpriteSettingsEnums::PivotPoint)                  \
    X(AlgorithmSettingsEnums::AlgorithmId)              \
    X(AlgorithmSettingsEnums::AlgorithmFreeSizeMode)    \
    X(AlgorithmSettingsEnums::SizeConstraints)          \
    X(AlgorithmMaxRectsSettingsEnums::Heuristic)        \
    X(AlgorithmBasicSettingsEnums::SortBy)              \
    X(AlgorithmBasicSettingsEnums::Order)               \
    X(LibGDXFilteringEnums::Filtering)                  \
    X(ScaleMode)
