#!/usr/bin/env python3
"""Checks a KTX 2.0 file against the structure rules of the KTX 2.0 format: header, level index,
data format descriptor, key/value data and level layout. Independent of the program's reader.
Exit code 0 when every rule holds; the broken rules are printed otherwise."""
import math
import struct
import sys

import zlib  # noqa: F401  (standard library only)

IDENTIFIER = b"\xabKTX 20\xbb\r\n\x1a\n"
SRGB_FORMATS = {29, 43, 50, 132, 134, 136, 138, 146, 148, 150, 152} | set(range(158, 185, 2))
PACKED16 = {2, 3, 4, 5, 6, 7, 8}
MODEL_BY_FORMAT = {37: 1, 43: 1, 23: 1, 29: 1, 44: 1, 50: 1, 2: 1, 4: 1, 6: 1,
                   133: 128, 134: 128, 135: 129, 136: 129, 137: 130, 138: 130}

errors = []


def check(condition, message):
    if not condition:
        errors.append(message)


def main(path):
    data = open(path, "rb").read()
    check(data[:12] == IDENTIFIER, "identifier")
    (vk, type_size, width, height, depth, layers, faces, levels, scheme) = struct.unpack_from("<9I", data, 12)
    dfd_off, dfd_len, kvd_off, kvd_len, sgd_off, sgd_len = struct.unpack_from("<4I2Q", data, 48)
    check(vk != 0, "vkFormat must be set for non-Basis data")
    check(width > 0 and height > 0, "pixel size")
    check(depth == 0 and layers == 0 and faces == 1, "2D texture: depth 0, layers 0, faces 1")
    check(levels >= 1, "levelCount")
    check(scheme in (0, 1, 2, 3), "supercompressionScheme")
    check(type_size == (2 if vk in PACKED16 else 1), "typeSize %d for format %d" % (type_size, vk))
    check(dfd_off == 80 + 24 * levels, "DFD must follow the level index")
    check(kvd_off == (dfd_off + dfd_len if kvd_len else 0), "KVD must follow the DFD")
    check(sgd_off == 0 and sgd_len == 0, "no supercompression global data expected")

    # Data format descriptor.
    dfd = data[dfd_off:dfd_off + dfd_len]
    total, = struct.unpack_from("<I", dfd, 0)
    check(total == dfd_len, "dfdTotalSize")
    vendor_type, version, block_size = struct.unpack_from("<IHH", dfd, 4)
    check(vendor_type == 0, "basic descriptor: vendor 0, type 0")
    check(version == 2, "descriptor version 2")
    samples = (block_size - 24) // 16
    check(block_size == 24 + 16 * samples and samples >= 1, "descriptorBlockSize")
    check(total == 4 + block_size, "one basic block")
    model, primaries, transfer, flags = struct.unpack_from("<4B", dfd, 12)
    dims = struct.unpack_from("<4B", dfd, 16)
    planes = struct.unpack_from("<8B", dfd, 20)
    check(transfer == (2 if vk in SRGB_FORMATS else 1), "transfer function matches the format")
    check(primaries == 1, "BT.709 primaries")
    check(flags in (0, 1), "flags")
    if vk in MODEL_BY_FORMAT:
        check(model == MODEL_BY_FORMAT[vk], "colour model %d" % model)
    if 157 <= vk <= 184:
        check(model == 162, "ASTC colour model")
    check(planes[0] > 0 and all(p == 0 for p in planes[1:]), "bytesPlane")
    bits = 0
    for i in range(samples):
        offset, length, channel = struct.unpack_from("<HBB", dfd, 28 + 16 * i)
        check(offset + length + 1 <= planes[0] * 8, "sample %d inside the texel block" % i)
        bits += length + 1
    check(bits == planes[0] * 8, "samples cover the texel block")
    block_w, block_h = dims[0] + 1, dims[1] + 1

    # Key/value data: sorted keys, NUL-terminated, padded.
    kvd = data[kvd_off:kvd_off + kvd_len]
    pos, keys = 0, []
    while pos < len(kvd):
        length, = struct.unpack_from("<I", kvd, pos)
        entry = kvd[pos + 4:pos + 4 + length]
        key = entry.split(b"\0", 1)[0]
        check(b"\0" in entry, "key terminated by NUL")
        keys.append(key)
        if key == b"KTXorientation":
            check(entry[len(key) + 1:] in (b"rd\0", b"ru\0"), "KTXorientation value")
        if key == b"KTXwriter":
            check(entry.endswith(b"\0"), "KTXwriter NUL-terminated")
        pad = (4 - length % 4) % 4
        check(kvd[pos + 4 + length:pos + 4 + length + pad] == b"\0" * pad, "KVD padding")
        pos += 4 + length + pad
    check(pos == len(kvd), "KVD length")
    check(keys == sorted(keys), "keys sorted")
    check(b"KTXwriter" in keys and b"KTXorientation" in keys, "KTXwriter and KTXorientation present")

    # Level index and level data.
    align = 1 if scheme else math.lcm(planes[0], 4)
    previous_offset = None
    end = 0
    for level in range(levels):
        off, length, raw = struct.unpack_from("<3Q", data, 80 + 24 * level)
        w, h = max(1, width >> level), max(1, height >> level)
        expected = ((w + block_w - 1) // block_w) * ((h + block_h - 1) // block_h) * planes[0]
        check(raw == expected, "level %d uncompressedByteLength %d != %d" % (level, raw, expected))
        if scheme == 0:
            check(length == raw, "level %d byteLength" % level)
        check(off % align == 0, "level %d alignment" % level)
        check(off + length <= len(data), "level %d inside the file" % level)
        if previous_offset is not None:
            check(off < previous_offset, "smaller levels come first")
        previous_offset = off
        end = max(end, off + length)
    check(end == len(data), "the file ends with level 0")


if __name__ == "__main__":
    main(sys.argv[1])
    for e in errors:
        print(e)
    sys.exit(1 if errors else 0)
