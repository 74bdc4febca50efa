#!/usr/bin/env python3
"""Writes the screens' small pictures: the gold coin and gem icons, and the rounded panels that
Image's 9-slice stretches to any size (Ui/Widgets/*.png). Standard library only; running it again
gives the same bytes.

    python3 tools/uigen/widgets.py            # write the pictures
    python3 tools/uigen/widgets.py --check    # exit 1 if any file differs from what it would write

Shapes are measured per pixel on a 4 x 4 grid of samples, so edges are smooth at any scale the
screens draw them at (they are drawn at their own size or smaller). The plain panel is white: the
screen's Image colour tints it; the upgrade rows' panel has its own colours.
"""

import argparse
import math
import os
import sys

from backdrops import ASSETS, Canvas, write_or_check

SIZE = 96
SAMPLES = 4
PANEL_RADIUS = 30  # the 9-slice border of the panel is 32 pixels, just past the corner's curve


def paint(canvas, layers):
    """Fills the canvas from `layers`, a list of (inside(x, y) -> bool, (r, g, b)) drawn in order,
    each sample taking the colour of the last layer that holds it."""
    step = 1.0 / SAMPLES
    for py in range(canvas.h):
        row = canvas.rows[py]
        for px in range(canvas.w):
            total = [0, 0, 0]
            covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) * step
                    y = py + (sy + 0.5) * step
                    colour = None
                    for inside, c in layers:
                        if inside(x, y):
                            colour = c
                    if colour is not None:
                        covered += 1
                        for i in range(3):
                            total[i] += colour[i]
            if covered:
                row[px * 4:px * 4 + 4] = bytes([round(total[i] / covered) for i in range(3)] +
                                              [round(255 * covered / (SAMPLES * SAMPLES))])


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def polygon(points):
    """Inside a convex polygon given clockwise on screen (y down)."""
    def inside(x, y):
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0) < 0:
                return False
        return True
    return inside


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and x0 <= x <= x1 and y0 <= y <= y1
    return inside


def coin():
    c = Canvas(SIZE, SIZE)
    m = SIZE / 2
    star = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = 17 if k % 2 == 0 else 7.5
        star.append((m + rr * math.cos(a), m + rr * math.sin(a)))
    # the star is drawn as five triangles from the centre (each point's wedge is convex)
    wedges = [polygon([(m, m), star[(2 * k - 1) % 10], star[2 * k], star[(2 * k + 1) % 10]]) for k in range(5)]
    paint(c, [
        (disc(m, m, 45), (150, 88, 10)),          # dark rim
        (disc(m, m, 41), (240, 168, 32)),         # body
        (ring(m, m, 31, 34), (196, 122, 16)),     # embossed ring
    ] + [(w, (255, 240, 170)) for w in wedges])
    return c


def gem():
    c = Canvas(SIZE, SIZE)
    top, girdle, bottom = 14, 38, 88
    left, right = 6, 90
    crown_l, crown_r = 28, 68
    m = SIZE / 2
    paint(c, [
        (polygon([(crown_l, top), (crown_r, top), (right, girdle), (m, bottom), (left, girdle)]), (150, 40, 130)),
        (polygon([(crown_l + 3, top + 3), (crown_r - 3, top + 3), (right - 5, girdle - 1), (left + 5, girdle - 1)]),
         (250, 150, 230)),
        (polygon([(crown_l + 3, top + 3), (m, top + 3), (m - 6, girdle - 1), (left + 5, girdle - 1)]), (255, 205, 245)),
        (polygon([(left + 6, girdle + 2), (right - 6, girdle + 2), (m, bottom - 6)]), (214, 88, 192)),
        (polygon([(left + 6, girdle + 2), (m, girdle + 2), (m, bottom - 6)]), (240, 128, 220)),
    ])
    return c


def panel():
    c = Canvas(SIZE, SIZE)
    paint(c, [(rounded_rect(0, 0, SIZE, SIZE, PANEL_RADIUS), (255, 255, 255))])
    return c


def row():
    """The upgrade rows' panel: dark, with a warm rim."""
    c = Canvas(SIZE, SIZE)
    paint(c, [(rounded_rect(0, 0, SIZE, SIZE, PANEL_RADIUS), (255, 138, 138)),
              (rounded_rect(5, 5, SIZE - 5, SIZE - 5, PANEL_RADIUS - 5), (44, 40, 62))])
    return c


def outputs():
    folder = os.path.join("Ui", "Widgets")
    return {os.path.join(folder, name + ".png"): make().png() for name, make in
            (("coin", coin), ("gem", gem), ("panel", panel), ("row", row))}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=ASSETS, help="folder to write into (default: assets/Project)")
    parser.add_argument("--check", action="store_true", help="only compare; exit 1 when a file would change")
    args = parser.parse_args()
    return write_or_check("widgets", outputs(), args.out, args.check)


if __name__ == "__main__":
    sys.exit(main())
