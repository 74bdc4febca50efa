#!/usr/bin/env python3
"""Generates the main screen's pictures: one chapter picture per backdrop id and the upgrade row
backgrounds.

    python3 tools/chaptergen/chaptergen.py            # writes assets/Project/Sprites/
    python3 tools/chaptergen/chaptergen.py --check    # exit 1 if any file differs from what it would write

Chapter pictures ("selectLevelBg_<id>.png") are a dusk sky over a city skyline, each chapter in its
own colours; the row backgrounds ("propertyBg_<n>.png") are rounded panels with a coloured edge.
Everything is drawn here with a seeded random source, so the files are the same on every machine.
"""
import argparse
import os
import random
import struct
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT_DIR = os.path.join(ROOT, "assets", "Project", "Sprites")

# Backdrop id -> (sky top, sky bottom, far buildings, near buildings, lit windows).
CHAPTERS = {
    1: ((40, 44, 84), (196, 110, 90), (70, 62, 92), (34, 30, 48), (255, 214, 120)),
    2: ((22, 52, 90), (110, 170, 190), (40, 70, 96), (18, 34, 52), (200, 240, 255)),
    3: ((30, 16, 60), (200, 70, 140), (70, 36, 90), (30, 14, 44), (255, 120, 200)),
    4: ((40, 24, 20), (230, 120, 40), (90, 50, 36), (40, 22, 18), (255, 190, 80)),
    5: ((12, 10, 20), (120, 30, 40), (50, 24, 36), (16, 10, 16), (255, 80, 60)),
}
ROWS = {0: (255, 138, 138), 1: (146, 255, 145)}
WIDTH, HEIGHT = 480, 240
ROW_W, ROW_H = 240, 60


def png(width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def chapter_picture(bg_id):
    top, bottom, far, near, lit = CHAPTERS[bg_id]
    rng = random.Random(bg_id * 7919)
    px = bytearray(WIDTH * HEIGHT * 4)

    def put(x, y, colour):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            i = (y * WIDTH + x) * 4
            px[i:i + 4] = bytes((*colour, 255))

    for y in range(HEIGHT):
        row = mix(top, bottom, y / (HEIGHT - 1))
        for x in range(WIDTH):
            put(x, y, row)
    # A low sun behind the city.
    cx, cy, r = rng.randint(120, 360), 70, 34
    for y in range(cy - r, cy + r):
        for x in range(cx - r, cx + r):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                put(x, y, mix(bottom, (255, 240, 200), 0.6))
    for layer, colour, base, spread in ((0, far, 120, 60), (1, near, 160, 70)):
        x = -rng.randint(0, 20)
        while x < WIDTH:
            w = rng.randint(24, 60)
            h = base - rng.randint(0, spread)
            for yy in range(h, HEIGHT):
                for xx in range(x, x + w):
                    put(xx, yy, colour)
            if layer == 1:
                for wy in range(h + 8, HEIGHT - 10, 14):
                    for wx in range(x + 5, x + w - 8, 12):
                        if rng.random() < 0.35:
                            for yy in range(wy, wy + 6):
                                for xx in range(wx, wx + 5):
                                    put(xx, yy, lit)
            x += w + rng.randint(0, 6)
    return png(WIDTH, HEIGHT, px)


def row_picture(edge):
    px = bytearray(ROW_W * ROW_H * 4)
    radius = 12
    fill = (36, 34, 52)
    for y in range(ROW_H):
        for x in range(ROW_W):
            dx = max(radius - x, 0, x - (ROW_W - 1 - radius))
            dy = max(radius - y, 0, y - (ROW_H - 1 - radius))
            d2 = dx * dx + dy * dy
            if d2 > radius * radius:
                continue
            on_edge = d2 > (radius - 3) ** 2 or x < 3 or x >= ROW_W - 3 or y < 3 or y >= ROW_H - 3
            colour = edge if on_edge else mix(fill, edge, 0.08 * y / ROW_H)
            i = (y * ROW_W + x) * 4
            px[i:i + 4] = bytes((*colour, 255))
    return png(ROW_W, ROW_H, px)


def outputs():
    files = {f"selectLevelBg_{bg_id}.png": chapter_picture(bg_id) for bg_id in CHAPTERS}
    files.update({f"propertyBg_{row}.png": row_picture(edge) for row, edge in ROWS.items()})
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="report files that differ, write nothing")
    args = parser.parse_args()
    stale = []
    for name, data in outputs().items():
        path = os.path.join(OUT_DIR, name)
        old = open(path, "rb").read() if os.path.exists(path) else None
        if old == data:
            continue
        if args.check:
            stale.append(name)
        else:
            os.makedirs(OUT_DIR, exist_ok=True)
            with open(path, "wb") as out:
                out.write(data)
    if stale:
        print("stale:", ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
