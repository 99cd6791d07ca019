#pragma once
// Records, settings and result codes shared by every part of the Kestrin PNG codec. The codec is
// procedural: plain records with explicit initialise, copy and clean-up, functions returning an
// unsigned result code (0 success), buffers from the C allocator released by their receiver.
// No exception leaves the codec.

#include <cstddef>
#include <cstdint>

struct KestrinColorFormat
{
    unsigned color_type = 6;
    unsigned bit_depth = 8;
    unsigned char *palette = nullptr;  // 1024 bytes (256 RGBA entries) when present
    size_t palette_size = 0;
    unsigned has_color_key = 0;
    unsigned key_red = 0;
    unsigned key_green = 0;
    unsigned key_blue = 0;
};

void kestrinColorFormatInit(KestrinColorFormat *format);
void kestrinColorFormatCleanup(KestrinColorFormat *format);
unsigned kestrinColorFormatCopy(KestrinColorFormat *dest, const KestrinColorFormat *source);
bool kestrinColorFormatEqual(const KestrinColorFormat *a, const KestrinColorFormat *b);
void kestrinPaletteClear(KestrinColorFormat *format);
unsigned kestrinPaletteAdd(KestrinColorFormat *format, unsigned char r, unsigned char g,
                           unsigned char b, unsigned char a);

struct KestrinTimestamp
{
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

struct KestrinImageInfo
{
    unsigned compression_method = 0;
    unsigned filter_method = 0;
    unsigned interlace_method = 0;
    KestrinColorFormat format;

    unsigned has_background = 0;
    unsigned background_red = 0, background_green = 0, background_blue = 0;

    size_t text_count = 0;
    char **text_keys = nullptr;
    char **text_strings = nullptr;

    size_t itext_count = 0;
    char **itext_keys = nullptr;
    char **itext_langtags = nullptr;
    char **itext_transkeys = nullptr;
    char **itext_strings = nullptr;

    unsigned has_time = 0;
    KestrinTimestamp time;

    unsigned has_physical = 0;
    unsigned pixels_per_unit_x = 0, pixels_per_unit_y = 0, unit = 0;

    unsigned has_gamma = 0, gamma = 0;

    unsigned has_chromaticities = 0;
    unsigned white_x = 0, white_y = 0, red_x = 0, red_y = 0, green_x = 0, green_y = 0,
             blue_x = 0, blue_y = 0;

    unsigned has_srgb = 0, rendering_intent = 0;

    unsigned has_icc_profile = 0;
    char *icc_profile_name = nullptr;
    unsigned char *icc_profile = nullptr;
    unsigned icc_profile_size = 0;

    unsigned char *unknown_chunks_data[3] = {nullptr, nullptr, nullptr};
    size_t unknown_chunks_size[3] = {0, 0, 0};
};

void kestrinInfoInit(KestrinImageInfo *info);
void kestrinInfoCleanup(KestrinImageInfo *info);
unsigned kestrinInfoCopy(KestrinImageInfo *dest, const KestrinImageInfo *source);
unsigned kestrinAddText(KestrinImageInfo *info, const char *key, const char *text);
unsigned kestrinAddTextSized(KestrinImageInfo *info, const char *key, const char *text,
                             size_t textSize);
unsigned kestrinAddInternationalText(KestrinImageInfo *info, const char *key,
                                     const char *langtag, const char *transkey,
                                     const char *text, size_t textSize);
unsigned kestrinSetIccProfile(KestrinImageInfo *info, const char *name,
                              const unsigned char *profile, unsigned size);

struct KestrinInflateSettings;
struct KestrinDeflateSettings;

using KestrinInflateHook = unsigned (*)(unsigned char **out, size_t *outSize,
                                        const unsigned char *in, size_t inSize,
                                        const KestrinInflateSettings *settings);
using KestrinDeflateHook = unsigned (*)(unsigned char **out, size_t *outSize,
                                        const unsigned char *in, size_t inSize,
                                        const KestrinDeflateSettings *settings);
using KestrinCancelCheck = int (*)(const KestrinDeflateSettings *settings);

struct KestrinInflateSettings
{
    unsigned skip_checksum_check = 0;
    unsigned skip_stored_length_check = 0;
    size_t max_output_size = 0;
    KestrinInflateHook zlib_decoder_hook = nullptr;
    KestrinInflateHook inflate_hook = nullptr;
    const void *hook_context = nullptr;
};

struct KestrinDeflateSettings
{
    unsigned block_type = 2;
    unsigned lz77_enabled = 1;
    unsigned windowsize = 2048;
    unsigned min_match_length = 3;
    unsigned nice_match_length = 128;
    unsigned lazy_matching = 1;
    KestrinDeflateHook zlib_encoder_hook = nullptr;
    // The seam through which an optimising deflate replaces the built-in one.
    KestrinDeflateHook deflate_hook = nullptr;
    const void *hook_context = nullptr;
    KestrinCancelCheck cancel_check = nullptr;
};

struct KestrinDecoderSettings
{
    KestrinInflateSettings inflate;
    unsigned skip_crc_check = 0;
    unsigned allow_unknown_critical = 0;
    unsigned tolerate_broken_end = 0;
    unsigned convert_output = 1;
    unsigned decode_text_chunks = 1;
    unsigned keep_unknown_chunks = 0;
    size_t text_size_limit = 16777216;
    size_t icc_size_limit = 16777216;
};

struct KestrinEncoderSettings
{
    KestrinDeflateSettings deflate;
    unsigned choose_color_type = 1;
    unsigned zero_filter_for_palette = 1;
    unsigned filter_strategy = 5;
    const unsigned char *predefined_filter_types = nullptr;  // not owned
    unsigned write_suggested_palette = 0;
    unsigned add_id_text = 0;
    unsigned compress_text = 1;
};

struct KestrinCodecStateRecord
{
    KestrinDecoderSettings decoder;
    KestrinEncoderSettings encoder;
    KestrinColorFormat raw_format;
    KestrinImageInfo png_info;
    unsigned error = 1;
};

void kestrinStateInit(KestrinCodecStateRecord *state);
void kestrinStateCleanup(KestrinCodecStateRecord *state);
void kestrinStateCopy(KestrinCodecStateRecord *dest, const KestrinCodecStateRecord *source);

// The state as a class: constructed initialised, destroyed cleaned up, copied deeply.
class KestrinCodecState : public KestrinCodecStateRecord
{
public:
    KestrinCodecState();
    ~KestrinCodecState();
    KestrinCodecState(const KestrinCodecState &other);
    KestrinCodecState &operator=(const KestrinCodecState &other);
};

// Channels of a colour type (0 for an invalid one) and bits per pixel of a format.
unsigned kestrinChannels(unsigned colorType);
unsigned kestrinBitsPerPixel(const KestrinColorFormat *format);
unsigned kestrinBitsPerPixel(unsigned colorType, unsigned bitDepth);
// Bytes of a w x h buffer in a format, without row padding.
size_t kestrinRawSize(unsigned w, unsigned h, const KestrinColorFormat *format);
size_t kestrinRawSize(unsigned w, unsigned h, unsigned colorType, unsigned bitDepth);
// Bytes of one padded row of width w at b bits per pixel.
size_t kestrinLineBytes(size_t w, unsigned bpp);
// 0, 31 (bad colour type) or 37 (bad bit depth for the type).
unsigned kestrinCheckColorValidity(unsigned colorType, unsigned bitDepth);

const char *kestrinErrorText(unsigned code);

// Result codes callers treat specially.
constexpr unsigned kKestrinOutOfMemory = 83;
constexpr unsigned kKestrinDeflateCancelled = 114;
