"""Attack animations: a readable wind-up, a fast strike, a short follow-through, recovery.

Foe attacks are timed from the table's wind-up (`warningTime`): the lunge runs from
"atk.move.start" to "atk.move.stop", and the blow lands at "event.atk.trigger", in that order,
right as the strike pose is reached. Hero attacks land at the weapon's wind-up (`AtkDelay`).
Each style gives its wind-up, strike and follow-through poses and the smear it leaves.
"""

from dataclasses import dataclass

import math

import pose as posing
import shapes as sh
from anim import Anim
from moves import GROUND, hip_of, r, t

SMEAR_SAMPLES = 14
# The smear starts this far into the strike: the slow start of a swing, often behind the head,
# would only hide the figure.
SMEAR_FROM = {"weapon": 0.35, "limb": 0.2}


@dataclass
class Style:
    windup: dict
    strike: dict
    follow: dict
    # The smear the strike leaves, drawn in object space from where the pose really goes:
    #   ("weapon", arm, inner share)  between the held weapon's tip and a point along it
    #   ("limb", key, width)          a tapering band behind a fist ("an"/"af") or foot ("ln"/"lf")
    #   ("arc", radius in, radius out, from deg, to deg)  round the shoulder, for spins
    smear: tuple = None
    spin: bool = False  # turns round once on the way into the strike


def smear_polygon(style, start_pose, strike_pose, p, weapon_length):
    """The smear of a strike as one simple polygon in object space (world units)."""
    kind = style.smear[0]
    if kind == "arc":
        _, r_in, r_out, a0, a1 = style.smear
        cx, cy = posing.Frame(strike_pose, p).shoulder
        return [(cx + x, cy + y) for x, y in sh.crescent(p.L(r_in), p.L(r_out), a0, a1)]
    path = []
    first = SMEAR_FROM[kind]
    for j in range(SMEAR_SAMPLES + 1):
        f = first + (1.0 - first) * (j / SMEAR_SAMPLES) ** 2  # the strike accelerates into the blow
        path.append(posing.points(posing.blend(start_pose, strike_pose, f, p), p))
    if kind == "weapon":
        _, arm, inner = style.smear
        length = p.L(weapon_length)
        outer, inside = [], []
        for j, spots in enumerate(path):
            (x, y), aim, _ = spots[arm]
            dx, dy = math.cos(math.radians(aim)), math.sin(math.radians(aim))
            share = 1.0 - (1.0 - inner) * (0.15 + 0.85 * j / SMEAR_SAMPLES)
            outer.append((x + dx * length, y + dy * length))
            inside.append((x + dx * length * share, y + dy * length * share))
        return outer + inside[::-1]
    if kind == "limb":
        _, key, width = style.smear
        centres = [spots[key][2] for spots in path]
        # Drop samples that barely moved, so every edge has a direction.
        kept = [centres[0]]
        for c in centres[1:]:
            if math.hypot(c[0] - kept[-1][0], c[1] - kept[-1][1]) > 0.01:
                kept.append(c)
        if len(kept) < 2:
            return None
        left, right = [], []
        for j, c in enumerate(kept):
            a = kept[max(j - 1, 0)]
            b = kept[min(j + 1, len(kept) - 1)]
            tx, ty = b[0] - a[0], b[1] - a[1]
            n = math.hypot(tx, ty)
            nx, ny = -ty / n, tx / n
            half = p.L(width) * 0.5 * (0.12 + 0.88 * j / (len(kept) - 1))
            left.append((c[0] + nx * half, c[1] + ny * half))
            right.append((c[0] - nx * half, c[1] - ny * half))
        return left + right[::-1]
    raise ValueError(style.smear)


def smear_color(body):
    """A pale tint of the attacker's colour, see-through: it says whose blow it is and leaves a
    silver blade readable in front of it."""
    return sh.mixed(body, "#ffffff", 0.55) + "96"


def _smear(anim, style, start_pose, strike_pose, p, weapon_length, show_from, hide_at, body):
    if style.smear is None:
        return None
    points = smear_polygon(style, start_pose, strike_pose, p, weapon_length)
    if not points:
        return None
    if not sh.is_simple(points):
        raise SystemExit("%s: its smear crosses itself; change the style's poses or smear" % anim.name)
    anim.show("trail", show_from, anim.name).show("trail", hide_at, None)
    return "trail", {anim.name: sh.polygon(points, smear_color(body))}


def foe_attack(base, style, name, warning, p, body, weapon_length=0.0, recover=0.4):
    """A foe attack named `name`, its wind-up `warning` seconds. Returns (anim, smear)."""
    w = warning
    hit = round(w + 0.1, 3)
    follow = round(hit + 0.1, 3)
    end = round(hit + recover, 3)
    anim = (Anim(name, end, base)
            .key(0.0)
            .key(round(w * 0.7, 3), "out", **style.windup)
            .key(w, "linear", **_coiled(style.windup)))
    _strike(anim, style, w, hit)
    anim.key(follow, "out", **style.follow).key(end, "inout")
    anim.event(round(w * 0.35, 3), "atk.move.start")
    anim.event(round(w + 0.05, 3), "atk.move.stop")
    anim.event(hit, "event.atk.trigger")
    start = posing.full(_coiled(style.windup), base)
    strike = posing.full(style.strike, base)
    smear = _smear(anim, style, start, strike, p, weapon_length, round(hit - 0.05, 3), round(follow + 0.05, 3), body)
    return anim, smear


def hero_attack(base, style, name, delay, p, body, weapon_length=0.0, duration=0.4):
    """A hero combo attack: the blow lands at `delay`, the animation ends at `duration`."""
    windup = round(delay * 0.45, 3)
    follow = round(delay + 0.07, 3)
    anim = Anim(name, duration, base).key(0.0).key(windup, "out", **style.windup)
    _strike(anim, style, windup, delay)
    anim.key(follow, "out", **style.follow).key(duration, "inout")
    anim.event(0.02, "atk.move.start").event(round(delay * 0.8, 3), "atk.move.stop").event(delay, "event.atk.trigger")
    start = posing.full(style.windup, base)
    strike = posing.full(style.strike, base)
    smear = _smear(anim, style, start, strike, p, weapon_length, round(delay - 0.05, 3), round(follow + 0.04, 3), body)
    return anim, smear


def _strike(anim, style, start, hit):
    if style.spin:
        anim.key(round((start + hit) / 2, 3), "linear", **dict(style.strike, sx=-1.0))
        anim.key(hit, "linear", **dict(style.strike, sx=1.0))
    else:
        anim.key(hit, "in", **style.strike)


def _coiled(pose):
    """The wind-up pose held a touch further: the figure tenses before it lets go."""
    out = dict(pose)
    if "lean" in out:
        out["lean"] = out["lean"] - 3
    if "hip" in out:
        out["hip"] = (out["hip"][0] - 0.02, out["hip"][1] - 0.01)
    return out


def _step(forward):
    """Feet for a strike: the front foot planted `forward` ahead, the back foot pushing."""
    return dict(ln=t(0.2 + forward, GROUND), lf=t(-0.22 + forward * 0.3, GROUND), ff=-20)


def _back_step():
    return dict(ln=t(0.14, GROUND), lf=t(-0.22, GROUND))


# Foe styles. Names in comments are the foes that use them.

def punch(base):  # Grunt: a big straight right
    return Style(
        windup=dict(lean=-6, hip=hip_of(base, -0.07, -0.05), an=t(-0.14, 1.32), af=t(0.3, 1.3), **_back_step()),
        strike=dict(lean=20, hip=hip_of(base, 0.14, -0.07), an=r(4, 0.98), af=t(0.05, 1.22), **_step(0.14)),
        follow=dict(lean=16, hip=hip_of(base, 0.12, -0.07), an=r(0, 0.93), af=t(0.06, 1.2), **_step(0.14)),
        smear=("limb", "an", 0.2))


def haymaker(base):  # Brawler: a looping hook with the rear fist
    return Style(
        windup=dict(lean=-10, hip=hip_of(base, -0.1, -0.06), af=t(-0.38, 1.42), an=t(0.3, 1.36), **_back_step()),
        strike=dict(lean=24, hip=hip_of(base, 0.14, -0.09), af=r(0, 0.97), an=t(0.12, 1.18), **_step(0.16)),
        follow=dict(lean=28, hip=hip_of(base, 0.14, -0.1), af=r(-14, 0.9), an=t(0.1, 1.15), **_step(0.16)),
        smear=("limb", "af", 0.26))


def flying_kick(base):  # Dasher: a running jump kick
    return Style(
        windup=dict(lean=28, hip=hip_of(base, -0.06, -0.26), an=t(-0.3, 1.05), af=t(0.2, 1.15),
                    ln=t(0.22, GROUND), lf=t(-0.3, GROUND)),
        strike=dict(tip=28, lean=0, hip=hip_of(base, 0.22, 0.28), ln=r(28, 0.99), lf=t(0.0, 0.5), fn=-10,
                    an=t(-0.35, 1.5), af=t(0.1, 1.55)),
        follow=dict(tip=22, lean=0, hip=hip_of(base, 0.24, 0.18), ln=r(22, 0.95), lf=t(0.0, 0.4), fn=-10,
                    an=t(-0.35, 1.45), af=t(0.1, 1.5)),
        smear=("limb", "ln", 0.22))


def spin_slash(base):  # Spinner: a whirl with both daggers out
    return Style(
        windup=dict(lean=18, hip=hip_of(base, 0.0, -0.16), an=t(-0.02, 1.15), af=t(0.05, 1.1), wn=-100, wf=-100,
                    ln=t(0.18, GROUND), lf=t(-0.2, GROUND)),
        strike=dict(lean=4, hip=hip_of(base, 0.1, -0.06), an=r(6, 0.97), af=r(174, 0.97), wn=-10, wf=190,
                    **_step(0.1)),
        follow=dict(lean=6, hip=hip_of(base, 0.1, -0.08), an=r(0, 0.93), af=r(180, 0.93), wn=-20, wf=200,
                    **_step(0.1)),
        smear=("arc", 0.78, 1.02, 200, -10), spin=True)


def shield_bash(base):  # Sentinel: the shield rammed forward
    return Style(
        windup=dict(lean=-8, hip=hip_of(base, -0.1, -0.08), af=t(0.12, 1.28), an=t(-0.1, 1.2), wn=70,
                    **_back_step()),
        strike=dict(lean=22, hip=hip_of(base, 0.16, -0.08), af=r(4, 0.9), an=t(0.05, 1.15), wn=70,
                    **_step(0.16)),
        follow=dict(lean=20, hip=hip_of(base, 0.15, -0.08), af=r(0, 0.88), an=t(0.05, 1.15), wn=70,
                    **_step(0.16)),
        smear=("limb", "af", 0.26))


def jab_down(base):  # Medic: the big syringe stabbed down
    return Style(
        windup=dict(lean=-10, nod=-10, hip=hip_of(base, -0.06, 0.0), an=t(-0.05, 1.98, "fwd"), wn=20,
                    af=t(0.3, 1.25), **_back_step()),
        strike=dict(lean=26, nod=10, hip=hip_of(base, 0.12, -0.1), an=r(-28, 0.97), wn=-55, af=t(0.1, 1.15),
                    **_step(0.12)),
        follow=dict(lean=28, nod=12, hip=hip_of(base, 0.12, -0.12), an=r(-34, 0.93), wn=-60, af=t(0.1, 1.12),
                    **_step(0.12)),
        smear=("weapon", "an", 0.55))


def long_slash(base):  # Bladesman: the long blade drawn high and cut down
    return Style(
        windup=dict(lean=-12, nod=-5, hip=hip_of(base, -0.1, -0.04), an=t(-0.28, 1.8, "fwd"), wn=150,
                    af=t(-0.1, 1.72, "fwd"), **_back_step()),
        strike=dict(lean=26, hip=hip_of(base, 0.16, -0.12), an=r(-22, 0.97), wn=-20, af=r(-60, 0.6),
                    **_step(0.18)),
        follow=dict(lean=30, hip=hip_of(base, 0.16, -0.14), an=r(-32, 0.94), wn=-35, af=r(-64, 0.6),
                    **_step(0.18)),
        smear=("weapon", "an", 0.45))


def overhead_smash(base):  # Brute: the hammer brought over the head into the ground
    return Style(
        windup=dict(lean=-16, nod=-12, hip=hip_of(base, -0.1, 0.0), an=t(-0.22, 1.98, "fwd"), wn=165,
                    af=t(-0.15, 1.92, "fwd"), **_back_step()),
        strike=dict(lean=38, nod=10, hip=hip_of(base, 0.12, -0.22), an=r(-22, 0.97), wn=-12, af=r(-24, 0.88),
                    **_step(0.16)),
        follow=dict(lean=42, nod=12, hip=hip_of(base, 0.12, -0.25), an=r(-30, 0.94), wn=-22, af=r(-32, 0.85),
                    **_step(0.16)),
        smear=("weapon", "an", 0.5))


def cleave(base):  # Warlord: the greatsword swung from behind the back down through the foe
    return Style(
        windup=dict(lean=-18, nod=-10, hip=hip_of(base, -0.12, -0.02), an=t(-0.32, 1.9, "fwd"), wn=160,
                    af=t(-0.24, 1.86, "fwd"), **_back_step()),
        strike=dict(lean=34, nod=8, hip=hip_of(base, 0.14, -0.2), an=r(-24, 0.97), wn=-25, af=r(-26, 0.88),
                    **_step(0.18)),
        follow=dict(lean=38, nod=10, hip=hip_of(base, 0.14, -0.22), an=r(-32, 0.94), wn=-38, af=r(-34, 0.85),
                    **_step(0.18)),
        smear=("weapon", "an", 0.45))


def rising_claw(base):  # Lurker: low, then a swipe upwards
    return Style(
        windup=dict(lean=44, nod=-15, hip=hip_of(base, -0.1, -0.3), an=t(-0.15, 0.55), af=t(0.1, 0.5),
                    ln=t(0.22, GROUND), lf=t(-0.3, GROUND)),
        strike=dict(lean=8, nod=-10, hip=hip_of(base, 0.2, -0.12), an=r(55, 0.98), af=t(0.3, 0.9), gn=-20,
                    **_step(0.18)),
        follow=dict(lean=2, nod=-12, hip=hip_of(base, 0.2, -0.1), an=r(68, 0.95), af=t(0.3, 0.95), gn=-25,
                    **_step(0.18)),
        smear=("limb", "an", 0.34))


# Hero styles (bare-fisted and sword); the hero stands in a boxer's guard.

def jab(base):
    return Style(
        windup=dict(lean=2, hip=hip_of(base, -0.04, -0.02), an=t(0.2, 1.42), af=t(0.24, 1.35)),
        strike=dict(lean=14, hip=hip_of(base, 0.1, -0.04), an=r(6, 0.98), af=t(0.22, 1.3), **_step(0.1)),
        follow=dict(lean=12, hip=hip_of(base, 0.1, -0.04), an=r(4, 0.94), af=t(0.22, 1.3), **_step(0.1)),
        smear=("limb", "an", 0.2))


def cross(base):
    return Style(
        windup=dict(lean=-4, hip=hip_of(base, -0.06, -0.03), af=t(-0.05, 1.38), an=t(0.34, 1.42)),
        strike=dict(lean=22, hip=hip_of(base, 0.14, -0.06), af=r(4, 0.98), an=t(0.16, 1.36), **_step(0.14)),
        follow=dict(lean=20, hip=hip_of(base, 0.14, -0.06), af=r(2, 0.94), an=t(0.16, 1.36), **_step(0.14)),
        smear=("limb", "af", 0.22))


def uppercut(base):
    return Style(
        windup=dict(lean=20, hip=hip_of(base, 0.0, -0.2), an=t(0.22, 0.85), af=t(0.2, 1.3), ln=t(0.2, GROUND),
                    lf=t(-0.24, GROUND)),
        strike=dict(lean=-6, nod=-10, hip=hip_of(base, 0.1, 0.06), an=r(72, 0.95), af=t(0.16, 1.3),
                    ln=t(0.26, GROUND + 0.05), lf=t(-0.2, GROUND), ff=-30),
        follow=dict(lean=-8, nod=-12, hip=hip_of(base, 0.1, 0.05), an=r(78, 0.93), af=t(0.16, 1.3),
                    ln=t(0.26, GROUND + 0.05), lf=t(-0.2, GROUND), ff=-30),
        smear=("limb", "an", 0.24))


def front_kick(base):
    return Style(
        windup=dict(lean=-6, hip=hip_of(base, -0.04, -0.02), ln=t(0.22, 0.45), an=t(0.28, 1.4), af=t(0.2, 1.36)),
        strike=dict(lean=-22, nod=-8, hip=hip_of(base, 0.08, 0.0), ln=r(14, 0.99), fn=-30, lf=t(-0.1, GROUND),
                    an=t(0.2, 1.45), af=t(-0.15, 1.35)),
        follow=dict(lean=-20, nod=-8, hip=hip_of(base, 0.08, 0.0), ln=r(10, 0.95), fn=-30, lf=t(-0.1, GROUND),
                    an=t(0.2, 1.45), af=t(-0.15, 1.35)),
        smear=("limb", "ln", 0.24))


def sword_down(base):
    return Style(
        windup=dict(lean=-8, hip=hip_of(base, -0.06, 0.0), an=t(-0.05, 1.95, "fwd"), wn=150, af=t(0.2, 1.3)),
        strike=dict(lean=22, hip=hip_of(base, 0.12, -0.08), an=r(-20, 0.97), wn=-25, af=t(0.1, 1.2),
                    **_step(0.12)),
        follow=dict(lean=24, hip=hip_of(base, 0.12, -0.09), an=r(-28, 0.94), wn=-40, af=t(0.1, 1.18),
                    **_step(0.12)),
        smear=("weapon", "an", 0.4))


def sword_up(base):
    return Style(
        windup=dict(lean=18, hip=hip_of(base, -0.02, -0.14), an=t(0.1, 0.7), wn=-150, af=t(0.2, 1.25)),
        strike=dict(lean=-6, hip=hip_of(base, 0.12, 0.0), an=r(58, 0.97), wn=80, af=t(0.1, 1.25),
                    **_step(0.12)),
        follow=dict(lean=-8, hip=hip_of(base, 0.12, 0.0), an=r(66, 0.94), wn=95, af=t(0.1, 1.25),
                    **_step(0.12)),
        smear=("weapon", "an", 0.4))


def sword_thrust(base):
    return Style(
        windup=dict(lean=-4, hip=hip_of(base, -0.1, -0.06), an=t(-0.2, 1.2), wn=0, af=t(0.25, 1.35),
                    **_back_step()),
        strike=dict(lean=20, hip=hip_of(base, 0.2, -0.1), an=r(2, 0.99), wn=0, af=t(-0.2, 1.3),
                    **_step(0.22)),
        follow=dict(lean=18, hip=hip_of(base, 0.2, -0.1), an=r(0, 0.96), wn=0, af=t(-0.2, 1.3),
                    **_step(0.22)),
        smear=("limb", "an", 0.16))


def sword_spin(base):
    return Style(
        windup=dict(lean=16, hip=hip_of(base, 0.0, -0.12), an=t(-0.1, 1.2), wn=180, af=t(0.1, 1.2),
                    ln=t(0.18, GROUND), lf=t(-0.22, GROUND)),
        strike=dict(lean=6, hip=hip_of(base, 0.12, -0.06), an=r(4, 0.98), wn=5, af=r(176, 0.85),
                    **_step(0.12)),
        follow=dict(lean=8, hip=hip_of(base, 0.12, -0.06), an=r(0, 0.94), wn=0, af=r(180, 0.82),
                    **_step(0.12)),
        smear=("arc", 1.2, 1.6, 200, -10), spin=True)
