"""Weapons, headwear and extras, as attachments.

Held things are drawn in the hand bone's space: x runs along the forearm, y across it, so with
the arm held out forward a sword's blade points up (+y) out of the fist. Headwear is drawn on the
neck bone, written as (up, forward) from the neck; `H` is the head's centre up the neck and `r`
its radius. Everything scales with the figure's height factor `k`.
"""

import math

import shapes as sh


def _held(points, k, fist_x, color):
    return sh.polygon([(x * k + fist_x, y * k) for x, y in points], color)


def blade(k, fist_x, color, length, width, guard, grip, curve=0.0):
    """A sword-like outline: grip, crossguard, blade to a point. `curve` bends the blade back."""
    gw, gh, bw = 0.028, guard / 2, width / 2
    right = [(gw, -grip), (gw, 0.0), (gh, 0.0), (gh, 0.04), (bw, 0.04)]
    left = [(-bw, 0.04), (-gh, 0.04), (-gh, 0.0), (-gw, 0.0), (-gw, -grip)]
    steps = 6
    edge_r, edge_l = [], []
    for i in range(1, steps + 1):
        y = 0.04 + (length - 0.04) * i / steps
        bend = curve * (i / steps) ** 2
        taper = 1.0 if i < steps - 1 else 0.75
        edge_r.append((bw * taper - bend, y))
        edge_l.append((-bw * taper - bend, y))
    tip = (-curve * 1.1, length + 0.12)
    return _held(right + edge_r + [tip] + edge_l[::-1] + left, k, fist_x, color)


def hammer(k, fist_x, color):
    hw = 0.035
    points = [(hw, -0.22), (hw, 0.78), (0.24, 0.78), (0.26, 1.1), (-0.26, 1.1), (-0.24, 0.78), (-hw, 0.78),
              (-hw, -0.22)]
    return _held(points, k, fist_x, color)


def syringe(k, fist_x, color):
    points = [(0.1, -0.2), (0.1, -0.15), (0.022, -0.15), (0.022, 0.0), (0.075, 0.0), (0.075, 0.46), (0.03, 0.5),
              (0.012, 0.5), (0.006, 0.74), (-0.006, 0.74), (-0.012, 0.5), (-0.03, 0.5), (-0.075, 0.46),
              (-0.075, 0.0), (-0.022, 0.0), (-0.022, -0.15), (-0.1, -0.15), (-0.1, -0.2)]
    return _held(points, k, fist_x, color)


def claws(k, fist_x, color):
    points = [(0.0, -0.085), (0.4, -0.075), (0.1, -0.03), (0.44, 0.0), (0.1, 0.03), (0.4, 0.075), (0.0, 0.085)]
    return _held(points, k, fist_x, color)


def knuckles(k, fist_x, color, hand_r):
    """A brass band over the front of the fist."""
    r = hand_r / k
    points = [(r * 0.55, -r * 0.85), (r * 1.15, -r * 0.7), (r * 1.25, 0.0), (r * 1.15, r * 0.7), (r * 0.55, r * 0.85),
              (r * 0.8, 0.0)]
    return _held(points, k, fist_x, color)


def round_shield(k, length, color):
    return sh.circle(0.3 * k, color, x=length * 0.6 * k)


# Headwear. (u, f) = (up the neck, forward).

def _head(points, k, color):
    return sh.polygon(sh.up_fwd([(u * k, f * k) for u, f in points]), color)


def band(k, H, r, color, tails=True):
    points = [(H + 0.02, r + 0.015), (H + 0.1, r + 0.015), (H + 0.115, 0.0), (H + 0.1, -r - 0.01)]
    if tails:
        points += [(H + 0.08, -r - 0.2), (H + 0.0, -r - 0.32), (H + 0.03, -r - 0.16), (H + 0.0, -r - 0.02)]
    else:
        points += [(H + 0.02, -r - 0.01)]
    return _head(points, k, color)


def spiky_hair(k, H, r, color):
    points = [(H + 0.1, r + 0.03), (H + r + 0.02, r * 0.6), (H + r + 0.1, r * 0.25), (H + r + 0.01, 0.0),
              (H + r + 0.14, -r * 0.3), (H + r - 0.02, -r * 0.5), (H + r + 0.06, -r - 0.16),
              (H + 0.12, -r - 0.04), (H + 0.06, -r - 0.2), (H - 0.02, -r + 0.02), (H + 0.05, -r * 0.2),
              (H + r * 0.72, r * 0.25)]
    return _head(points, k, color)


def straw_hat(k, H, r, color):
    points = [(H + 0.1, r + 0.24), (H + 0.16, r + 0.22), (H + r + 0.24, 0.0), (H + 0.16, -r - 0.22),
              (H + 0.1, -r - 0.24)]
    return _head(points, k, color)


def helmet(k, H, r, color, visor=True):
    """A round helm that leaves the eye free, with a neck guard and (optionally) a brim."""
    R = r + 0.035
    points = [(H + 0.1 + (R - 0.1) * math.sin(math.pi * i / 12), R * math.cos(math.pi * i / 12)) for i in range(13)]
    points += [(H - 0.1, -R), (H - 0.04, -r + 0.06), (H + 0.11, -r * 0.2), (H + 0.11, r * 0.6)]
    if visor:
        points += [(H + 0.08, R + 0.1), (H + 0.13, R + 0.09)]
    return _head(points, k, color)


def horned_helmet(k, H, r, color):
    """A low iron cap with a horn curving up from each side (front and back in side view)."""
    points = [(H + 0.03, r + 0.04), (H + r * 0.45, r + 0.05), (H + r * 0.7, r + 0.12), (H + r + 0.22, r + 0.2),
              (H + r * 0.95, r * 0.55), (H + r + 0.04, 0.0), (H + r * 0.95, -r * 0.55), (H + r + 0.22, -r - 0.2),
              (H + r * 0.7, -r - 0.12), (H + r * 0.45, -r - 0.05), (H + 0.03, -r - 0.04)]
    return _head(points, k, color)


def crown(k, H, r, color):
    base, top = H + r * 0.55, H + r + 0.2
    w = r * 0.85
    points = [(base, w), (top, w + 0.02), (base + 0.1, w * 0.5), (top + 0.04, 0.0), (base + 0.1, -w * 0.5),
              (top, -w - 0.02), (base, -w)]
    return _head(points, k, color)


def medic_cap(k, H, r, color):
    points = [(H + r * 0.45, r + 0.12), (H + r * 0.6, r + 0.02), (H + r + 0.1, r * 0.5), (H + r + 0.1, -r * 0.6),
              (H + r * 0.45, -r - 0.02)]
    return _head(points, k, color)


def topknot(k, H, r, color):
    return sh.circle(0.085 * k, color, x=(H + r + 0.02) * k, y=(r * 0.55) * k)


def hood(k, H, r, color):
    points = [(H + 0.02, r + 0.06), (H + r * 0.7, r + 0.06), (H + r + 0.07, r * 0.2), (H + r + 0.03, -r * 0.5),
              (H + r - 0.05, -r - 0.3), (H - 0.25, -r - 0.1), (H - 0.1, -r * 0.3), (H + 0.05, -r * 0.5),
              (H + r * 0.5, 0.0)]
    return _head(points, k, color)


# Torso extras, on the torso bone: (up from the hip, forward).

def cross(k, up, color, size=0.1):
    s, w = size, size * 0.36
    points = [(up + w, s), (up + w, w), (up + s, w), (up + s, -w), (up + w, -w), (up + w, -s), (up - w, -s),
              (up - w, -w), (up - s, -w), (up - s, w), (up - w, w), (up - w, s)]
    return sh.polygon(sh.up_fwd([(u * k, f * k) for u, f in points]), color)


def belt(k, color, width):
    w = width / 2 + 0.02
    points = [(0.04, w), (0.13, w), (0.13, -w), (0.04, -w)]
    return sh.polygon(sh.up_fwd([(u * k, f * k) for u, f in points]), color)


def cape(k, shoulder, color):
    points = [(shoulder + 0.05, 0.04), (shoulder + 0.02, -0.14), (0.1, -0.3), (-0.5, -0.36), (-0.55, -0.12),
              (0.0, -0.04)]
    return sh.polygon(sh.up_fwd([(u * k, f * k) for u, f in points]), color)
