#!/usr/bin/env python3
"""Independent decoder of pvr.ccz files as the cocos2d engines read them: checks the header,
deciphers a protected file with its 128-bit key (XXTEA key stream, first 512 words then every
64th), verifies the checksum and inflates the zlib stream. Writes the PVR bytes to the output.
Usage: decode_ccz.py FILE.pvr.ccz OUTPUT [KEY]"""
import struct
import sys
import zlib

MASK = 0xFFFFFFFF


def key_stream(key):
    s = [0] * 1024
    total = 0
    z = s[1023]
    for _ in range(6):
        total = (total + 0x9E3779B9) & MASK
        e = (total >> 2) & 3
        for p in range(1024):
            y = s[(p + 1) % 1024]
            mx = ((((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((total ^ y) + (key[(p & 3) ^ e] ^ z))) & MASK
            s[p] = (s[p] + mx) & MASK
            z = s[p]
    return s


def main(path, output, key_text=None):
    data = bytearray(open(path, "rb").read())
    magic = bytes(data[:4])
    compression, version, checksum, length = struct.unpack_from(">HHII", data, 4)
    assert compression == 0, "zlib compression expected"
    if magic == b"CCZp":
        assert key_text and len(key_text) == 32, "key required"
        key = [int(key_text[i:i + 8], 16) for i in range(0, 32, 8)]
        count = (len(data) - 12) // 4
        words = list(struct.unpack_from("<%dI" % count, data, 12))
        stream = key_stream(key)
        c = 0
        i = 0
        while i < count and i < 512:
            words[i] ^= stream[c]
            c += 1
            i += 1
        while i < count:
            words[i] ^= stream[c]
            c = (c + 1) % 1024
            i += 64
        total = 0
        for w in words[:128]:
            total ^= w
        assert total == checksum, "checksum mismatch: wrong key"
        struct.pack_into("<%dI" % count, data, 12, *words)
        length, = struct.unpack_from(">I", data, 12)
    else:
        assert magic == b"CCZ!" and version <= 2, "plain ccz header"
    pvr = zlib.decompress(bytes(data[16:]))
    assert len(pvr) == length, "length field"
    open(output, "wb").write(pvr)


if __name__ == "__main__":
    main(*sys.argv[1:])
