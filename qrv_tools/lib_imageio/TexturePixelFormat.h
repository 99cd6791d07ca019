#pragma once
// Pixel format of a texture to write; the values are stored in settings and passed to the
// texture encoders, so they never change.

namespace QtUniversalImageLoader {

enum class TexturePixelFormat : int {
    RGBA8888 = 0,
    BGRA8888 = 1,
    RGB888 = 2,
    RGB565 = 3,
    RGBA4444 = 4,
    RGBA5551 = 5,
    ALPHA = 6,
    ALPHA_INTENSITY = 7,
    ETC1 = 8,
    ETC2_RGB = 9,
    ETC2_RGBA = 10,
    ASTC_4x4 = 11,
    ASTC_5x4 = 12,
    ASTC_5x5 = 13,
    ASTC_6x5 = 14,
    ASTC_6x6 = 15,
    ASTC_8x5 = 16,
    ASTC_8x6 = 17,
    ASTC_8x8 = 18,
    ASTC_10x5 = 19,
    ASTC_10x6 = 20,
    ASTC_10x8 = 21,
    ASTC_10x10 = 22,
    ASTC_12x10 = 23,
    ASTC_12x12 = 24,
    BASISU_ETC1S = 25,
    BASISU_UASTC = 26,
    PVRTCI_2BPP_RGB = 27,
    PVRTCI_2BPP_RGBA = 28,
    PVRTCI_4BPP_RGB = 29,
    PVRTCI_4BPP_RGBA = 30,
    PVRTCII_2BPP = 31,
    PVRTCII_4BPP = 32,
    DXT1 = 33,
    DXT5 = 34,
};

} // namespace QtUniversalImageLoader
