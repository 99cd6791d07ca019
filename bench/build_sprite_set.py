#!/usr/bin/env python3
"""Flatten the PNG sprites that match globs under BASE into OUT.

Usage: build_sprite_set.py BASE OUT MAX_SIDE GLOB [GLOB ...]

Keeps a file only if it has an alpha channel (RGBA, LA, or a palette with
tRNS), at least one transparent and one visible pixel, and no side above
MAX_SIDE. Pixel-identical duplicates are dropped (first in sorted order wins).
Files are copied byte for byte; the flat name is the path below BASE with
'/' replaced by '__'. Prints one JSON line of totals.
"""
import hashlib, json, shutil, sys
from pathlib import Path
from PIL import Image


def main():
    base, out, max_side, globs = Path(sys.argv[1]), Path(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]
    paths = sorted({p for g in globs for p in base.glob(g) if p.suffix.lower() == ".png"})
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    seen, kept, skipped = set(), [], {"no_alpha": 0, "too_big": 0, "opaque": 0, "empty": 0, "duplicate": 0}
    for p in paths:
        im = Image.open(p)
        if not (im.mode in ("RGBA", "LA") or (im.mode == "P" and "transparency" in im.info)):
            skipped["no_alpha"] += 1; continue
        w, h = im.size
        if w > max_side or h > max_side:
            skipped["too_big"] += 1; continue
        rgba = im.convert("RGBA")
        lo, _ = rgba.getchannel("A").getextrema()
        if lo == 255:
            skipped["opaque"] += 1; continue
        if rgba.getchannel("A").getbbox() is None:
            skipped["empty"] += 1; continue
        digest = hashlib.sha256(rgba.tobytes() + f"{w}x{h}".encode()).digest()
        if digest in seen:
            skipped["duplicate"] += 1; continue
        seen.add(digest)
        name = str(p.relative_to(base)).replace("/", "__")
        shutil.copyfile(p, out / name)
        kept.append((w, h))
    print(json.dumps({"set": out.name, "matched": len(paths), "sprites": len(kept), "skipped": skipped,
                      "max_w": max((k[0] for k in kept), default=0),
                      "max_h": max((k[1] for k in kept), default=0)}))


if __name__ == "__main__":
    main()
