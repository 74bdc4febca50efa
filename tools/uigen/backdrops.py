#!/usr/bin/env python3
"""Writes the battle backdrops: for every BgID of the chapter table a template
Prefabs/UI/BackgroundView/ui_bg_<id>.prefab and its four repeating layer pictures
Ui/Backdrop/bg_<id>_<layer>.png (sky, far, near, ground). Standard library only; running it again
gives the same bytes.

    python3 tools/uigen/backdrops.py            # write the pictures and templates
    python3 tools/uigen/backdrops.py --check    # exit 1 if any file differs from what it would write

Every picture repeats seamlessly from its right edge to its left, so a layer's texture window can
slide forever. Layers further back show more repeats across the screen (a wider window), so the
same shift moves them less on screen: that is the parallax.
"""

import argparse
import json
import os
import random
import struct
import sys
import zlib

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(REPO, "assets", "Project")
CHAPTER_TABLE = os.path.join(ASSETS, "GameJson", "Chapter.json")
PICTURE_KEY = "Assets.Project.Ui.Backdrop.%s.png"


class Canvas:
    """RGBA pixels, row 0 at the top, transparent until drawn on. Drawing is opaque and wraps in x,
    so every picture tiles sideways."""

    def __init__(self, width, height):
        self.w = width
        self.h = height
        self.rows = [bytearray(4 * width) for _ in range(height)]

    def span(self, y, x0, x1, color):
        """Pixels [x0, x1) of row y, wrapping round in x."""
        if y < 0 or y >= self.h or x1 <= x0:
            return
        length = min(x1 - x0, self.w)
        x0 %= self.w
        x1 = x0 + length
        row = self.rows[y]
        color = bytes(color) + b"\xff"
        first = min(x1, self.w)
        row[x0 * 4:first * 4] = color * (first - x0)
        if x1 > self.w:
            row[0:(x1 - self.w) * 4] = color * (x1 - self.w)

    def rect(self, x, y, w, h, color):
        for yy in range(max(0, y), min(self.h, y + h)):
            self.span(yy, x, x + w, color)

    def circle(self, cx, cy, radius, color):
        for yy in range(int(cy - radius), int(cy + radius) + 1):
            d = radius * radius - (yy - cy) * (yy - cy)
            if d >= 0:
                half = int(d ** 0.5)
                self.span(yy, int(cx) - half, int(cx) + half + 1, color)

    def gradient(self, y0, y1, top, bottom):
        for y in range(max(0, y0), min(self.h, y1)):
            t = (y - y0) / max(1, y1 - y0 - 1)
            self.span(y, 0, self.w, mix(top, bottom, t))

    def png(self):
        raw = b"".join(b"\x00" + bytes(row) for row in self.rows)

        def chunk(tag, data):
            body = tag + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def shade(color, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in color)


def hexcolor(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


# Each theme: sky gradient, the sky's lights, the far and near silhouettes, the floor.
THEMES = {
    1: {  # Back Alleys: dusk over brick walls
        "sky": ("#2B1D4A", "#C8617A"), "stars": 30, "clouds": "#8E4F78",
        "far": ("towers", "#3A2C55"), "near": ("walls", "#6B3A35"), "lights": "#FFC65C",
        "floor": ("#3B3940", "#26252A"), "floor_mark": "#55525C",
    },
    2: {  # The Docks: blue hour over the water, cranes and containers
        "sky": ("#10294A", "#4F8FB4"), "stars": 20, "clouds": "#3E6E92",
        "far": ("cranes", "#1C3550"), "near": ("containers", "#A0462E"), "lights": "#FFE08A",
        "floor": ("#6B5237", "#48361F"), "floor_mark": "#8A6B48", "floor_style": "planks",
    },
    3: {  # Night Market: stars, towers, stalls with lanterns
        "sky": ("#070B24", "#27306A"), "stars": 90, "clouds": None,
        "far": ("towers", "#161B45"), "near": ("stalls", "#7A2A4A"), "lights": "#FF7A4C",
        "floor": ("#3A3550", "#221F33"), "floor_mark": "#5A5478",
    },
    4: {  # The Foundry: smoke and embers, chimneys and furnaces
        "sky": ("#3A1A10", "#E0782E"), "stars": 0, "clouds": "#6A3A2A",
        "far": ("chimneys", "#2E1B16"), "near": ("furnaces", "#4A4A52"), "lights": "#FFB040",
        "floor": ("#4A4A4E", "#2A2A2E"), "floor_mark": "#6E6E74", "floor_style": "grate",
    },
    5: {  # Warlord's Keep: blood-red sky, mountains, battlements
        "sky": ("#2A0610", "#B0302A"), "stars": 15, "clouds": "#6A1A22",
        "far": ("mountains", "#5C2434"), "near": ("battlements", "#5A5560"), "lights": "#FFAA55",
        "floor": ("#5A5048", "#3A332E"), "floor_mark": "#7A6E64",
    },
}

# Picture sizes match the shape each layer shows on the 1080 × 1920 screen (its band's size
# divided by its repeats), so nothing is stretched: the sky 540 × 1920 at half resolution, the far
# band 540 × 405, the near band 720 × 270, the floor 1080 × 970.
SKY_SIZE = (270, 960)
FAR_SIZE = (512, 384)
NEAR_SIZE = (512, 192)
FLOOR_SIZE = (512, 460)


def sky(theme, rng):
    w, h = SKY_SIZE
    c = Canvas(w, h)
    top, bottom = hexcolor(theme["sky"][0]), hexcolor(theme["sky"][1])
    c.gradient(0, h, top, bottom)
    for _ in range(theme["stars"]):
        x, y = rng.randrange(w), rng.randrange(h // 2)
        c.rect(x, y, 2, 2, mix(top, (255, 255, 255), 0.5 + rng.random() * 0.5))
    if theme["clouds"]:
        cloud = hexcolor(theme["clouds"])
        for _ in range(5):
            cx, cy = rng.randrange(w), h * (0.3 + rng.random() * 0.35)
            for k in range(4):
                c.circle(cx + k * 16, cy + (k % 2) * 4, 14 + rng.randrange(8), cloud)
    return c


def skyline(size, kind, color, lights, rng):
    w, h = size
    c = Canvas(w, h)
    return draw_band(c, kind, hexcolor(color), hexcolor(lights), rng)


def draw_band(c, kind, color, lights, rng):
    w, h = c.w, c.h
    dark = shade(color, 0.75)
    x = 0
    while x < w:
        if kind in ("towers", "walls", "stalls", "containers", "furnaces"):
            bw = rng.randrange(40, 90)
            bh = rng.randrange(h // 3, h - 20)
            fill = color if rng.random() < 0.5 else dark
            c.rect(x, h - bh, bw, bh, fill)
            if kind == "stalls":
                c.rect(x - 4, h - bh, bw + 8, 14, shade(lights, 0.8))
                c.circle(x + bw // 2, h - bh + 30, 7, lights)
            elif kind == "containers":
                for k in range(3, bw - 3, 8):
                    c.rect(x + k, h - bh + 4, 3, bh - 8, shade(fill, 0.8))
            elif kind == "furnaces":
                c.rect(x + bw // 4, h - bh // 2, bw // 2, bh // 5, lights)
            else:
                for wy in range(h - bh + 12, h - 16, 26):
                    for wx in range(x + 8, x + bw - 12, 18):
                        if rng.random() < 0.45:
                            c.rect(wx, wy, 8, 12, lights)
            x += bw + rng.randrange(0, 12)
        elif kind == "cranes":
            c.rect(x + 20, h // 4, 10, h, color)
            c.rect(x, h // 4, 120, 8, color)
            c.rect(x + 100, h // 4, 3, h // 3, dark)
            c.rect(x + 94, h // 4 + h // 3, 16, 12, dark)
            c.rect(x + 60, h * 2 // 3, 70, h // 3, dark)
            x += 170
        elif kind == "chimneys":
            cw = rng.randrange(22, 40)
            ch = rng.randrange(h // 2, h - 10)
            c.rect(x, h - ch, cw, ch, color)
            c.rect(x - 4, h - ch, cw + 8, 10, dark)
            c.rect(x + cw, h - h // 3, rng.randrange(40, 80), h // 3, dark)
            x += cw + rng.randrange(50, 90)
        elif kind == "mountains":
            peak = rng.randrange(h // 12, h // 3)
            half = rng.randrange(70, 130)
            for y in range(peak, h):
                t = (y - peak) / (h - peak)
                c.span(y, x - int(half * t), x + int(half * t) + 1, color if y < peak + 20 else dark)
            x += half
        elif kind == "battlements":
            c.rect(x, h // 3, 64, h, color)
            c.rect(x + 8, h // 3 - 22, 18, 22, color)
            c.rect(x + 38, h // 3 - 22, 18, 22, color)
            c.rect(x + 26, h // 3 + 40, 10, 24, lights)
            x += 64
        else:
            raise ValueError("unknown band kind %r" % kind)
    # Whatever ran past the right edge has wrapped round already. A shaded foot sinks the band
    # behind the floor.
    c.gradient(h - 12, h, shade(color, 0.6), shade(color, 0.4))
    return c


def floor(theme):
    w, h = FLOOR_SIZE
    c = Canvas(w, h)
    top, bottom = hexcolor(theme["floor"][0]), hexcolor(theme["floor"][1])
    c.gradient(0, h, top, bottom)
    mark = hexcolor(theme["floor_mark"])
    c.rect(0, 0, w, 6, shade(mark, 1.2))  # the kerb the fighters stand on
    style = theme.get("floor_style", "paving")
    if style == "planks":
        # Boards running along the quay, joints staggered, a nail at each end.
        y, row = 6, 0
        while y < h:
            depth = 22 + row * 6
            c.rect(0, y, w, 2, mark)
            step = 128 if row % 2 else 256
            for x in range((row % 3) * 40, w + (row % 3) * 40, step):
                c.rect(x % w, y + 2, 2, depth - 2, mark)
                c.rect((x + 8) % w, y + depth // 2, 3, 3, shade(mark, 0.7))
            y += depth
            row += 1
    elif style == "grate":
        # Steel plates with a raised grid, bolts at the crossings.
        for y in range(6, h, 48):
            c.rect(0, y, w, 4, mark)
        for x in range(0, w, 64):
            c.rect(x, 6, 4, h - 6, mark)
            for y in range(6, h, 48):
                c.rect(x - 2, y - 2, 8, 8, shade(mark, 1.25))
    else:
        # Paving: rows grow towards the viewer, joints staggered from row to row.
        y, row, depth = 6, 0, 24
        while y < h:
            c.rect(0, y, w, 3, mark)
            step = min(w, 32 << row)  # divides the width, so the joints tile
            for x in range((row % 2) * step // 2, w, step):
                c.rect(x, y + 3, 3, depth, mark)
            y += depth + 3
            depth = int(depth * 1.5)
            row += 1
    return c


LAYERS = (
    # name, anchor min y, anchor max y, texture window width (repeats shown)
    ("sky", 0.0, 1.0, 2.0),
    ("far", 0.49, 0.70, 2.0),
    ("near", 0.495, 0.636, 1.5),
    ("ground", 0.0, 0.505, 1.0),
)


def pictures(bg_id):
    theme = THEMES[bg_id]
    rng = random.Random(bg_id * 7919)
    return {
        "sky": sky(theme, rng),
        "far": skyline(FAR_SIZE, theme["far"][0], theme["far"][1], theme["lights"], rng),
        "near": skyline(NEAR_SIZE, theme["near"][0], theme["near"][1], theme["lights"], rng),
        "ground": floor(theme),
    }


def template(bg_id):
    children = []
    for name, low, high, repeats in LAYERS:
        picture = PICTURE_KEY % ("bg_%d_%s" % (bg_id, name))
        children.append({
            "name": name,
            "components": [
                {"type": "RectTransform", "anchorMin": [0, low], "anchorMax": [1, high],
                 "offsetMin": [0, 0], "offsetMax": [0, 0]},
                {"type": "RawImage", "picture": picture, "uvRect": [0, 0, repeats, 1], "raycastTarget": False},
                {"type": "RawImageWidget", "rimgBg": name},
            ],
        })
    return {
        "name": "ui_bg_%d" % bg_id,
        "components": [
            {"type": "RectTransform", "stretch": True},
            {"type": "UIBackgroundItem", "widgets": [name for name, *_ in LAYERS]},
        ],
        "children": children,
    }


def bg_ids(table_path):
    with open(table_path, encoding="utf-8") as f:
        return sorted({row["BgID"] for row in json.load(f)})


def outputs(table_path):
    out = {}
    for bg_id in bg_ids(table_path):
        if bg_id not in THEMES:
            raise SystemExit("backdrops: %s uses BgID %d, which has no theme here" % (table_path, bg_id))
        for name, canvas in pictures(bg_id).items():
            out[os.path.join("Ui", "Backdrop", "bg_%d_%s.png" % (bg_id, name))] = canvas.png()
        text = json.dumps(template(bg_id), indent=2) + "\n"
        out[os.path.join("Prefabs", "UI", "BackgroundView", "ui_bg_%d.prefab" % bg_id)] = text.encode("utf-8")
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tables", default=CHAPTER_TABLE, help="the chapter table (default: the shipped one)")
    parser.add_argument("--out", default=ASSETS, help="folder to write into (default: assets/Project)")
    parser.add_argument("--check", action="store_true", help="only compare; exit 1 when a file would change")
    args = parser.parse_args()

    return write_or_check("backdrops", outputs(args.tables), args.out, args.check)


def write_or_check(tool, files, out, check):
    """Writes `files` (path under `out` -> bytes) where they differ; with `check` only names the
    stale ones. Returns the exit status: 1 when checking found any."""
    stale = []
    for path, data in sorted(files.items()):
        target = os.path.join(out, path)
        try:
            with open(target, "rb") as f:
                same = f.read() == data
        except FileNotFoundError:
            same = False
        if same:
            continue
        stale.append(path)
        if not check:
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as f:
                f.write(data)
    if check and stale:
        print("%s: out of date: %s" % (tool, ", ".join(stale)), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
