#include "png_optimiser/codec/KestrinTypes.h"

#include <cstdlib>
#include <cstring>

static char *kestrinDuplicateText(const char *text, size_t size)
{
    char *copy = static_cast<char *>(malloc(size + 1));
    if (!copy)
        return nullptr;
    if (size)
        memcpy(copy, text, size);
    copy[size] = 0;
    return copy;
}

static bool kestrinGrowTextList(char ***list, size_t count)
{
    char **grown = static_cast<char **>(realloc(*list, sizeof(char *) * (count + 1)));
    if (!grown)
        return false;
    *list = grown;
    return true;
}

static void kestrinFreeTextList(char **list, size_t count)
{
    if (!list)
        return;
    for (size_t i = 0; i < count; ++i)
        free(list[i]);
    free(list);
}


void kestrinColorFormatInit(KestrinColorFormat *format)
{
    *format = KestrinColorFormat();
}

void kestrinColorFormatCleanup(KestrinColorFormat *format)
{
    free(format->palette);
    format->palette = nullptr;
    format->palette_size = 0;
}

static unsigned kestrinAllocPalette(KestrinColorFormat *format)
{
    if (format->palette)
        return 0;
    format->palette = static_cast<unsigned char *>(malloc(1024));
    if (!format->palette)
        return kKestrinOutOfMemory;
    for (int i = 0; i < 256; ++i) {
        format->palette[i * 4 + 0] = 0;
        format->palette[i * 4 + 1] = 0;
        format->palette[i * 4 + 2] = 0;
        format->palette[i * 4 + 3] = 255;
    }
    return 0;
}

unsigned kestrinColorFormatCopy(KestrinColorFormat *dest, const KestrinColorFormat *source)
{
    if (dest == source)
        return 0;
    kestrinColorFormatCleanup(dest);
    *dest = *source;
    dest->palette = nullptr;
    if (source->palette) {
        if (kestrinAllocPalette(dest)) {
            dest->palette_size = 0;
            return kKestrinOutOfMemory;
        }
        memcpy(dest->palette, source->palette, source->palette_size * 4);
    }
    return 0;
}

bool kestrinColorFormatEqual(const KestrinColorFormat *a, const KestrinColorFormat *b)
{
    if (a->color_type != b->color_type || a->bit_depth != b->bit_depth)
        return false;
    if (a->has_color_key != b->has_color_key)
        return false;
    if (a->has_color_key
        && (a->key_red != b->key_red || a->key_green != b->key_green
            || a->key_blue != b->key_blue))
        return false;
    if (a->palette_size != b->palette_size)
        return false;
    for (size_t i = 0; i < a->palette_size * 4; ++i)
        if (a->palette[i] != b->palette[i])
            return false;
    return true;
}

void kestrinPaletteClear(KestrinColorFormat *format)
{
    free(format->palette);
    format->palette = nullptr;
    format->palette_size = 0;
}

unsigned kestrinPaletteAdd(KestrinColorFormat *format, unsigned char r, unsigned char g,
                           unsigned char b, unsigned char a)
{
    if (unsigned rc = kestrinAllocPalette(format))
        return rc;
    if (format->palette_size >= 256)
        return 108;
    unsigned char *entry = format->palette + format->palette_size * 4;
    entry[0] = r;
    entry[1] = g;
    entry[2] = b;
    entry[3] = a;
    ++format->palette_size;
    return 0;
}

void kestrinInfoInit(KestrinImageInfo *info)
{
    *info = KestrinImageInfo();
}

void kestrinInfoCleanup(KestrinImageInfo *info)
{
    kestrinColorFormatCleanup(&info->format);
    kestrinFreeTextList(info->text_keys, info->text_count);
    kestrinFreeTextList(info->text_strings, info->text_count);
    kestrinFreeTextList(info->itext_keys, info->itext_count);
    kestrinFreeTextList(info->itext_langtags, info->itext_count);
    kestrinFreeTextList(info->itext_transkeys, info->itext_count);
    kestrinFreeTextList(info->itext_strings, info->itext_count);
    info->text_keys = info->text_strings = nullptr;
    info->itext_keys = info->itext_langtags = info->itext_transkeys = info->itext_strings = nullptr;
    info->text_count = info->itext_count = 0;
    free(info->icc_profile_name);
    free(info->icc_profile);
    info->icc_profile_name = nullptr;
    info->icc_profile = nullptr;
    info->icc_profile_size = 0;
    info->has_icc_profile = 0;
    for (int i = 0; i < 3; ++i) {
        free(info->unknown_chunks_data[i]);
        info->unknown_chunks_data[i] = nullptr;
        info->unknown_chunks_size[i] = 0;
    }
}

unsigned kestrinAddTextSized(KestrinImageInfo *info, const char *key, const char *text,
                             size_t textSize)
{
    if (!kestrinGrowTextList(&info->text_keys, info->text_count)
        || !kestrinGrowTextList(&info->text_strings, info->text_count))
        return kKestrinOutOfMemory;
    char *k = kestrinDuplicateText(key, strlen(key));
    char *t = kestrinDuplicateText(text, textSize);
    if (!k || !t) {
        free(k);
        free(t);
        return kKestrinOutOfMemory;
    }
    info->text_keys[info->text_count] = k;
    info->text_strings[info->text_count] = t;
    ++info->text_count;
    return 0;
}

unsigned kestrinAddText(KestrinImageInfo *info, const char *key, const char *text)
{
    return kestrinAddTextSized(info, key, text, strlen(text));
}

unsigned kestrinAddInternationalText(KestrinImageInfo *info, const char *key,
                                     const char *langtag, const char *transkey,
                                     const char *text, size_t textSize)
{
    if (!kestrinGrowTextList(&info->itext_keys, info->itext_count)
        || !kestrinGrowTextList(&info->itext_langtags, info->itext_count)
        || !kestrinGrowTextList(&info->itext_transkeys, info->itext_count)
        || !kestrinGrowTextList(&info->itext_strings, info->itext_count))
        return kKestrinOutOfMemory;
    char *k = kestrinDuplicateText(key, strlen(key));
    char *l = kestrinDuplicateText(langtag, strlen(langtag));
    char *tk = kestrinDuplicateText(transkey, strlen(transkey));
    char *t = kestrinDuplicateText(text, textSize);
    if (!k || !l || !tk || !t) {
        free(k);
        free(l);
        free(tk);
        free(t);
        return kKestrinOutOfMemory;
    }
    info->itext_keys[info->itext_count] = k;
    info->itext_langtags[info->itext_count] = l;
    info->itext_transkeys[info->itext_count] = tk;
    info->itext_strings[info->itext_count] = t;
    ++info->itext_count;
    return 0;
}

unsigned kestrinSetIccProfile(KestrinImageInfo *info, const char *name,
                              const unsigned char *profile, unsigned size)
{
    free(info->icc_profile_name);
    free(info->icc_profile);
    info->icc_profile_name = nullptr;
    info->icc_profile = nullptr;
    info->icc_profile_size = 0;
    info->has_icc_profile = 0;
    if (size == 0)
        return 100;
    info->icc_profile_name = kestrinDuplicateText(name, strlen(name));
    info->icc_profile = static_cast<unsigned char *>(malloc(size));
    if (!info->icc_profile_name || !info->icc_profile)
        return kKestrinOutOfMemory;
    memcpy(info->icc_profile, profile, size);
    info->icc_profile_size = size;
    info->has_icc_profile = 1;
    return 0;
}

unsigned kestrinInfoCopy(KestrinImageInfo *dest, const KestrinImageInfo *source)
{
    if (dest == source)
        return 0;
    kestrinInfoCleanup(dest);
    *dest = *source;
    // Drop every borrowed pointer before rebuilding the owned parts.
    dest->format.palette = nullptr;
    dest->text_keys = dest->text_strings = nullptr;
    dest->itext_keys = dest->itext_langtags = dest->itext_transkeys = dest->itext_strings = nullptr;
    dest->text_count = dest->itext_count = 0;
    dest->icc_profile_name = nullptr;
    dest->icc_profile = nullptr;
    dest->icc_profile_size = 0;
    dest->has_icc_profile = 0;
    for (int i = 0; i < 3; ++i) {
        dest->unknown_chunks_data[i] = nullptr;
        dest->unknown_chunks_size[i] = 0;
    }
    KestrinColorFormat blank;
    dest->format = blank;
    if (unsigned rc = kestrinColorFormatCopy(&dest->format, &source->format))
        return rc;
    for (size_t i = 0; i < source->text_count; ++i)
        if (unsigned rc = kestrinAddTextSized(dest, source->text_keys[i], source->text_strings[i],
                                              strlen(source->text_strings[i])))
            return rc;
    for (size_t i = 0; i < source->itext_count; ++i)
        if (unsigned rc = kestrinAddInternationalText(
                dest, source->itext_keys[i], source->itext_langtags[i],
                source->itext_transkeys[i], source->itext_strings[i],
                strlen(source->itext_strings[i])))
            return rc;
    if (source->has_icc_profile)
        if (unsigned rc = kestrinSetIccProfile(dest, source->icc_profile_name,
                                               source->icc_profile, source->icc_profile_size))
            return rc;
    for (int i = 0; i < 3; ++i) {
        if (!source->unknown_chunks_size[i])
            continue;
        dest->unknown_chunks_data[i] =
            static_cast<unsigned char *>(malloc(source->unknown_chunks_size[i]));
        if (!dest->unknown_chunks_data[i])
            return kKestrinOutOfMemory;
        memcpy(dest->unknown_chunks_data[i], source->unknown_chunks_data[i],
               source->unknown_chunks_size[i]);
        dest->unknown_chunks_size[i] = source->unknown_chunks_size[i];
    }
    return 0;
}

void kestrinStateInit(KestrinCodecStateRecord *state)
{
    state->decoder = KestrinDecoderSettings();
    state->encoder = KestrinEncoderSettings();
    kestrinColorFormatInit(&state->raw_format);
    kestrinInfoInit(&state->png_info);
    state->error = 1;
}

void kestrinStateCleanup(KestrinCodecStateRecord *state)
{
    kestrinColorFormatCleanup(&state->raw_format);
    kestrinInfoCleanup(&state->png_info);
}

void kestrinStateCopy(KestrinCodecStateRecord *dest, const KestrinCodecStateRecord *source)
{
    if (dest == source)
        return;
    kestrinStateCleanup(dest);
    dest->decoder = source->decoder;
    dest->encoder = source->encoder;
    kestrinColorFormatInit(&dest->raw_format);
    kestrinInfoInit(&dest->png_info);
    dest->error = kestrinColorFormatCopy(&dest->raw_format, &source->raw_format);
    if (!dest->error)
        dest->error = kestrinInfoCopy(&dest->png_info, &source->png_info);
}

KestrinCodecState::KestrinCodecState()
{
    kestrinStateInit(this);
}

KestrinCodecState::~KestrinCodecState()
{
    kestrinStateCleanup(this);
}

KestrinCodecState::KestrinCodecState(const KestrinCodecState &other)
{
    kestrinStateInit(this);
    kestrinStateCopy(this, &other);
}

KestrinCodecState &KestrinCodecState::operator=(const KestrinCodecState &other)
{
    kestrinStateCopy(this, &other);
    return *this;
}

unsigned kestrinChannels(unsigned colorType)
{
    switch (colorType) {
    case 0: return 1;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    case 6: return 4;
    default: return 0;
    }
}

unsigned kestrinBitsPerPixel(unsigned colorType, unsigned bitDepth)
{
    return kestrinChannels(colorType) * bitDepth;
}

unsigned kestrinBitsPerPixel(const KestrinColorFormat *format)
{
    return kestrinBitsPerPixel(format->color_type, format->bit_depth);
}

size_t kestrinRawSize(unsigned w, unsigned h, unsigned colorType, unsigned bitDepth)
{
    const uint64_t b = kestrinBitsPerPixel(colorType, bitDepth);
    const uint64_t n = uint64_t(w) * uint64_t(h);
    return size_t((n / 8) * b + ((n & 7) * b + 7) / 8);
}

size_t kestrinRawSize(unsigned w, unsigned h, const KestrinColorFormat *format)
{
    return kestrinRawSize(w, h, format->color_type, format->bit_depth);
}

size_t kestrinLineBytes(size_t w, unsigned bpp)
{
    return (w / 8) * bpp + ((w & 7) * bpp + 7) / 8;
}

unsigned kestrinCheckColorValidity(unsigned colorType, unsigned bitDepth)
{
    switch (colorType) {
    case 0:
        if (!(bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16))
            return 37;
        return 0;
    case 3:
        if (!(bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8))
            return 37;
        return 0;
    case 2:
    case 4:
    case 6:
        if (!(bitDepth == 8 || bitDepth == 16))
            return 37;
        return 0;
    default:
        return 31;
    }
}

const char *kestrinErrorText(unsigned code)
{
    switch (code) {
    case 0: return "no error, everything went ok";
    case 1: return "nothing done yet";
    case 10: return "end of input memory reached without huffman end code";
    case 11: return "error in code tree made it jump outside of huffman tree";
    case 13: case 14: case 15: return "problem while processing dynamic deflate block";
    case 16: return "invalid code while processing dynamic deflate block";
    case 17: case 19: case 22: return "end of out buffer memory reached while inflating";
    case 18: return "invalid distance code while inflating";
    case 20: return "invalid deflate block BTYPE encountered while decoding";
    case 21: return "NLEN is not ones complement of LEN in a deflate block";
    case 23: return "end of in buffer memory reached while inflating";
    case 24: return "invalid FCHECK in zlib header";
    case 25: return "invalid compression method in zlib header";
    case 26: return "FDICT encountered in zlib header while it's not used for PNG";
    case 27: return "PNG file is smaller than a PNG header";
    case 28: return "incorrect PNG signature, it's no PNG or corrupted";
    case 29: return "first chunk is not the header chunk";
    case 30: return "chunk length too large, chunk broken off at end of file";
    case 31: return "illegal PNG color type or bpp";
    case 32: return "illegal PNG compression method";
    case 33: return "illegal PNG filter method";
    case 34: return "illegal PNG interlace method";
    case 35: return "chunk length of a chunk is too large or the chunk too small";
    case 36: return "illegal PNG filter type encountered";
    case 37: return "illegal bit depth for this color type given";
    case 38: return "the palette is too small or too big";
    case 39: return "tRNS chunk before PLTE or has more entries than palette size";
    case 40: return "tRNS chunk has wrong size for grayscale image";
    case 41: return "tRNS chunk has wrong size for RGB image";
    case 42: return "tRNS chunk appeared while it was not allowed for this color type";
    case 43: return "bKGD chunk has wrong size for palette image";
    case 44: return "bKGD chunk has wrong size for grayscale image";
    case 45: return "bKGD chunk has wrong size for RGB image";
    case 48: return "empty input buffer given to decoder. Maybe caused by non-existing file?";
    case 49: case 50: return "jumped past memory while generating dynamic huffman tree";
    case 51: return "jumped past memory while inflating huffman block";
    case 52: return "jumped past memory while inflating";
    case 53: return "size of zlib data too small";
    case 54: return "repeat symbol in tree while there was no value symbol yet";
    case 55: return "jumped past tree while generating huffman tree";
    case 56: return "given output image colortype or bitdepth not supported for color conversion";
    case 57: return "invalid CRC encountered (checking CRC can be disabled)";
    case 58: return "invalid ADLER32 encountered (checking ADLER32 can be disabled)";
    case 59: return "requested color conversion not supported";
    case 60: return "invalid window size given in the settings of the encoder (must be 0-32768)";
    case 61: return "invalid BTYPE given in the settings of the encoder (only 0, 1 and 2 are allowed)";
    case 62: return "conversion from color to grayscale not supported";
    case 63: return "length of a chunk too long, max allowed for PNG is 2147483647 bytes per chunk";
    case 64: return "the length of the END symbol 256 in the Huffman tree is 0";
    case 66: return "the length of a text chunk keyword given to the encoder is longer than the maximum of 79 bytes";
    case 67: return "the length of a text chunk keyword given to the encoder is smaller than the minimum of 1 byte";
    case 68: return "tried to encode a PLTE chunk with a palette that has less than 1 or more than 256 colors";
    case 69: return "unknown chunk type with 'critical' flag encountered by the decoder";
    case 71: return "invalid interlace mode given to encoder (must be 0 or 1)";
    case 72: return "while decoding, invalid compression method encountering in zTXt or iTXt chunk (it must be 0)";
    case 73: return "invalid tIME chunk size";
    case 74: return "invalid pHYs chunk size";
    case 75: return "no null termination char found while decoding text chunk";
    case 76: return "iTXt chunk too short to contain required bytes";
    case 77: return "integer overflow in buffer size";
    case 78: return "failed to open file for reading";
    case 79: return "failed to open file for writing";
    case 80: return "tried creating a tree of 0 symbols";
    case 81: return "lazy matching at pos 0 is impossible";
    case 82: return "color conversion to palette requested while a color isn't in palette, or index out of bounds";
    case 83: return "memory allocation failed";
    case 84: return "given image too small to contain all pixels to be encoded";
    case 86: return "impossible offset in lz77 encoding (internal bug)";
    case 87: return "must provide custom zlib function pointer if KESTRIN_COMPILE_ZLIB is not defined";
    case 88: return "invalid filter strategy given for KestrinEncoderSettings.filter_strategy";
    case 89: return "text chunk keyword too short or long: must have size 1-79";
    case 90: return "windowsize must be a power of two";
    case 91: return "invalid decompressed idat size";
    case 92: return "integer overflow due to too many pixels";
    case 93: return "zero width or height is invalid";
    case 94: return "header chunk must have a size of 13 bytes";
    case 95: return "integer overflow with combined idat chunk size";
    case 96: return "invalid gAMA chunk size";
    case 97: return "invalid cHRM chunk size";
    case 98: return "invalid sRGB chunk size";
    case 99: return "invalid sRGB rendering intent";
    case 100: return "invalid ICC profile color type, PNG only allows RGB or GRAY";
    case 101: return "PNG does not allow RGB ICC profile on gray color types and vice versa";
    case 102: return "not allowed to set grayscale ICC profile with colored pixels in PNG";
    case 103: return "invalid palette index in bKGD chunk. Maybe it came before PLTE chunk?";
    case 104: return "invalid bKGD color while encoding (e.g. palette index out of range)";
    case 105: return "integer overflow of bitsize";
    case 106: return "PNG file must have PLTE chunk if color type is palette";
    case 107: return "color convert from palette mode requested without setting the palette data in it";
    case 108: return "tried to add more than 256 values to a palette";
    case 109: return "tried to decompress zlib or deflate data larger than desired max_output_size";
    case 110: return "custom zlib or inflate decompression failed";
    case 111: return "custom zlib or deflate compression failed";
    case 112: return "compressed text unreasonably large";
    case 113: return "ICC profile unreasonably large";
    case 114: return "deflate cancelled";
    default: return "unknown error code";
    }
}
