"""Attachment shapes in our skeleton format, and small geometry helpers."""

import math


def capsule(length, radius, color, x=0.0, y=0.0, rotation=0.0):
    out = {"type": "capsule", "length": length, "radius": radius, "color": color}
    return _placed(out, x, y, rotation)


def circle(radius, color, x=0.0, y=0.0):
    return _placed({"type": "circle", "radius": radius, "color": color}, x, y, 0.0)


def polygon(points, color, x=0.0, y=0.0, rotation=0.0):
    flat = [c for point in points for c in point]
    return _placed({"type": "polygon", "vertices": flat, "color": color}, x, y, rotation)


def _placed(attachment, x, y, rotation):
    if x:
        attachment["x"] = x
    if y:
        attachment["y"] = y
    if rotation:
        attachment["rotation"] = rotation
    return attachment


def ellipse(rx, ry, segments=20):
    return [(rx * math.cos(2 * math.pi * i / segments), ry * math.sin(2 * math.pi * i / segments))
            for i in range(segments)]


def scaled(points, sx, sy=None):
    sy = sx if sy is None else sy
    return [(x * sx, y * sy) for x, y in points]


def up_fwd(points):
    """Points written as (up, forward) for a bone that points up: bone x is up, bone y is back."""
    return [(u, -f) for u, f in points]


def crescent(radius_in, radius_out, a0, a1, segments=10):
    """A swoosh: the band between two radii from angle a0 to a1 (degrees, counter-clockwise when
    a1 > a0), thin at a0 and full at a1. Points are (forward, up) around the centre."""
    outer, inner = [], []
    for i in range(segments + 1):
        f = i / segments
        a = math.radians(a0 + (a1 - a0) * f)
        r_in = radius_out - (radius_out - radius_in) * f
        outer.append((radius_out * math.cos(a), radius_out * math.sin(a)))
        inner.append((r_in * math.cos(a), r_in * math.sin(a)))
    points = outer + inner[::-1][:-1]
    return points if a1 > a0 else points[::-1]


def darker(color, amount):
    """`color` ("#rrggbb" or "#rrggbbaa") mixed towards black by `amount` (0..1)."""
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    tail = color[7:]
    mix = lambda c: max(0, min(255, round(c * (1.0 - amount))))
    return "#%02x%02x%02x%s" % (mix(r), mix(g), mix(b), tail)


def mixed(color, other, amount):
    """"#rrggbb" between `color` (0) and `other` (1)."""
    a = [int(color[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * amount) for x, y in zip(a, b))


def grown(points, distance):
    """A simple polygon pushed outwards by `distance` at every corner (for outlines). Works for
    convex shapes and mild concave ones."""
    n = len(points)
    area = sum(points[i][0] * points[(i + 1) % n][1] - points[(i + 1) % n][0] * points[i][1] for i in range(n))
    sign = 1.0 if area > 0 else -1.0  # counter-clockwise: outward normals point right of edges
    out = []
    for i in range(n):
        prev, cur, nxt = points[i - 1], points[i], points[(i + 1) % n]
        n1 = _normal(prev, cur, sign)
        n2 = _normal(cur, nxt, sign)
        bx, by = n1[0] + n2[0], n1[1] + n2[1]
        length = math.hypot(bx, by)
        if length < 1e-6:
            out.append((cur[0] + n1[0] * distance, cur[1] + n1[1] * distance))
            continue
        bx, by = bx / length, by / length
        cos_half = max(0.35, bx * n1[0] + by * n1[1])
        out.append((cur[0] + bx * distance / cos_half, cur[1] + by * distance / cos_half))
    return out


def _normal(a, b, sign):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy) or 1.0
    return (dy / length * sign, -dx / length * sign)


def is_simple(points):
    """Whether a closed outline has no two edges crossing (neighbours may touch at their corner)."""
    n = len(points)
    if n < 3:
        return False
    edges = [(points[i], points[(i + 1) % n]) for i in range(n)]
    for i in range(n):
        for j in range(i + 1, n):
            if j == i + 1 or (i == 0 and j == n - 1):
                continue
            if _cross(edges[i][0], edges[i][1], edges[j][0], edges[j][1]):
                return False
    return True


def _cross(a, b, c, d):
    def side(p, q, r):
        return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
    d1, d2 = side(c, d, a), side(c, d, b)
    d3, d4 = side(a, b, c), side(a, b, d)
    return ((d1 > 0) != (d2 > 0)) and ((d3 > 0) != (d4 > 0)) and d1 * d2 < 0 and d3 * d4 < 0
