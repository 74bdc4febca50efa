#!/usr/bin/env python3
"""Generates the hit-number character atlas from the game's font.

    python3 tools/glyphgen/glyphgen.py            # writes assets/Project/Atlas/
    python3 tools/glyphgen/glyphgen.py --check    # exit 1 if any file differs from what it would write

One white PNG per character, named "tovrel_" + the character's name, and tovrel.json: the atlas
a TextMesh reads ({"sprites": {"tovrel_0": {"picture": key, "size": [w, h]}}}), widths being the
font's advances. The font is read directly (its outlines rasterised here), so no imaging library is
needed and the output is the same on every machine.
"""
import argparse
import json
import os
import struct
import sys
import zlib

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
CHARSET = "0123456789.-+KMB"
PIXEL_HEIGHT = 64  # the em, in pixels
SAMPLES = 4  # supersampling per axis
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT_DIR = os.path.join(ROOT, "assets", "Project", "Atlas")
KEY_PREFIX = "Assets.Project.Atlas."
# File names cannot hold every character; the sprite name keeps the character itself.
FILE_NAMES = {".": "dot", "-": "minus", "+": "plus"}


class Font:
    def __init__(self, data):
        self.data = data
        count = struct.unpack(">H", data[4:6])[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i: 28 + 16 * i])
            self.tables[tag.decode()] = (offset, length)
        head = self.tables["head"][0]
        self.units_per_em = struct.unpack(">H", data[head + 18: head + 20])[0]
        self.long_loca = struct.unpack(">h", data[head + 50: head + 52])[0] == 1
        hhea = self.tables["hhea"][0]
        self.ascent, self.descent = struct.unpack(">hh", data[hhea + 4: hhea + 8])
        self.metric_count = struct.unpack(">H", data[hhea + 34: hhea + 36])[0]
        self.cmap = self._read_cmap()

    def _read_cmap(self):
        base = self.tables["cmap"][0]
        count = struct.unpack(">H", self.data[base + 2: base + 4])[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack(">HHI", self.data[base + 4 + 8 * i: base + 12 + 8 * i])
            sub = base + offset
            if platform == 3 and encoding == 1 and struct.unpack(">H", self.data[sub: sub + 2])[0] == 4:
                return sub
        raise SystemExit("font has no Unicode BMP cmap")

    def glyph_index(self, code):
        d, sub = self.data, self.cmap
        segs = struct.unpack(">H", d[sub + 6: sub + 8])[0] // 2
        ends = sub + 14
        starts = ends + 2 * segs + 2
        deltas = starts + 2 * segs
        ranges = deltas + 2 * segs
        for i in range(segs):
            end = struct.unpack(">H", d[ends + 2 * i: ends + 2 * i + 2])[0]
            if code > end:
                continue
            start = struct.unpack(">H", d[starts + 2 * i: starts + 2 * i + 2])[0]
            if code < start:
                return 0
            delta = struct.unpack(">h", d[deltas + 2 * i: deltas + 2 * i + 2])[0]
            offset = struct.unpack(">H", d[ranges + 2 * i: ranges + 2 * i + 2])[0]
            if offset == 0:
                return (code + delta) & 0xFFFF
            at = ranges + 2 * i + offset + 2 * (code - start)
            glyph = struct.unpack(">H", d[at: at + 2])[0]
            return (glyph + delta) & 0xFFFF if glyph else 0
        return 0

    def advance(self, glyph):
        hmtx = self.tables["hmtx"][0]
        index = min(glyph, self.metric_count - 1)
        return struct.unpack(">H", self.data[hmtx + 4 * index: hmtx + 4 * index + 2])[0]

    def contours(self, glyph):
        """Closed polylines (font units) of a simple glyph, quadratic curves flattened."""
        d = self.data
        loca = self.tables["loca"][0]
        if self.long_loca:
            start, end = struct.unpack(">II", d[loca + 4 * glyph: loca + 4 * glyph + 8])
        else:
            start, end = (2 * v for v in struct.unpack(">HH", d[loca + 2 * glyph: loca + 2 * glyph + 4]))
        if start == end:
            return []
        at = self.tables["glyf"][0] + start
        count = struct.unpack(">h", d[at: at + 2])[0]
        if count < 0:
            raise SystemExit("composite glyph %d is not supported" % glyph)
        ends = struct.unpack(">%dH" % count, d[at + 10: at + 10 + 2 * count])
        points = ends[-1] + 1 if count else 0
        p = at + 10 + 2 * count
        p += 2 + struct.unpack(">H", d[p: p + 2])[0]
        flags = []
        while len(flags) < points:
            flag = d[p]
            p += 1
            repeat = 1
            if flag & 8:
                repeat += d[p]
                p += 1
            flags.extend([flag] * repeat)
        coords = []
        for short_bit, same_bit in ((2, 16), (4, 32)):
            value, values = 0, []
            for flag in flags:
                if flag & short_bit:
                    delta = d[p]
                    p += 1
                    value += delta if flag & same_bit else -delta
                elif not flag & same_bit:
                    value += struct.unpack(">h", d[p: p + 2])[0]
                    p += 2
                values.append(value)
            coords.append(values)
        result, first = [], 0
        for last in ends:
            pts = [(coords[0][i], coords[1][i], flags[i] & 1) for i in range(first, last + 1)]
            first = last + 1
            result.append(flatten(pts))
        return result


def flatten(pts):
    # Start on an on-curve point (or the midpoint of two off-curve ones).
    if not pts[0][2]:
        if pts[-1][2]:
            pts = [pts[-1]] + pts[:-1]
        else:
            mid = ((pts[0][0] + pts[-1][0]) / 2, (pts[0][1] + pts[-1][1]) / 2, 1)
            pts = [mid] + pts
    out = [(pts[0][0], pts[0][1])]
    n = len(pts)
    i = 1
    current = pts[0]
    while i <= n:
        p = pts[i % n]
        if p[2]:
            out.append((p[0], p[1]))
            current = p
            i += 1
            continue
        nxt = pts[(i + 1) % n]
        end = nxt if nxt[2] else ((p[0] + nxt[0]) / 2, (p[1] + nxt[1]) / 2, 1)
        for step in range(1, 9):
            t = step / 8
            x = (1 - t) ** 2 * current[0] + 2 * (1 - t) * t * p[0] + t * t * end[0]
            y = (1 - t) ** 2 * current[1] + 2 * (1 - t) * t * p[1] + t * t * end[1]
            out.append((x, y))
        current = end
        i += 1 if not nxt[2] else 2
    return out


def rasterise(contours, width, height, scale, baseline):
    """Alpha coverage rows (top row first), nonzero winding, SAMPLES x SAMPLES per pixel."""
    edges = []
    for contour in contours:
        for (x0, y0), (x1, y1) in zip(contour, contour[1:] + contour[:1]):
            if y0 != y1:
                edges.append((x0 * scale, baseline - y0 * scale, x1 * scale, baseline - y1 * scale))
    rows = []
    for py in range(height):
        coverage = [0] * width
        for sy in range(SAMPLES):
            y = py + (sy + 0.5) / SAMPLES
            crossings = []
            for x0, y0, x1, y1 in edges:
                if (y0 <= y < y1) or (y1 <= y < y0):
                    x = x0 + (y - y0) * (x1 - x0) / (y1 - y0)
                    crossings.append((x, 1 if y1 > y0 else -1))
            crossings.sort()
            for px in range(width):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    winding = sum(w for cx, w in crossings if cx < x)
                    if winding:
                        coverage[px] += 1
        rows.append([round(255 * c / (SAMPLES * SAMPLES)) for c in coverage])
    return rows


def png(rows, width, height):
    raw = b"".join(b"\x00" + bytes(v for a in row for v in (255, 255, 255, a)) for row in rows)

    def chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def build():
    with open(FONT, "rb") as f:
        font = Font(f.read())
    scale = PIXEL_HEIGHT / font.units_per_em
    height = round((font.ascent - font.descent) * scale)
    baseline = font.ascent * scale
    files, sprites = {}, {}
    for ch in CHARSET:
        glyph = font.glyph_index(ord(ch))
        if glyph == 0:
            raise SystemExit("the font has no glyph for %r" % ch)
        width = max(1, round(font.advance(glyph) * scale))
        file_name = "tovrel_" + FILE_NAMES.get(ch, ch) + ".png"
        files[file_name] = png(rasterise(font.contours(glyph), width, height, scale, baseline), width, height)
        sprites["tovrel_" + ch] = {"picture": KEY_PREFIX + file_name, "size": [width, height]}
    files["tovrel.json"] = (json.dumps({"sprites": sprites}, indent=2, sort_keys=True) + "\n").encode()
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only compare; exit 1 when a file would change")
    args = parser.parse_args()
    files = build()
    stale = []
    for name, content in sorted(files.items()):
        path = os.path.join(OUT_DIR, name)
        old = open(path, "rb").read() if os.path.exists(path) else None
        if old == content:
            continue
        stale.append(name)
        if not args.check:
            os.makedirs(OUT_DIR, exist_ok=True)
            with open(path, "wb") as f:
                f.write(content)
    if args.check and stale:
        print("out of date: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
