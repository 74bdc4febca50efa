"""The movements every foe has: idle, walking, flinching, falling, dazed, knocked back, launched.

Positions are figure units (a 2-unit figure, scaled per figure by the rig), x forward, y up;
ankles stand at y = 0.05. `base` is the figure's stance; each key changes only what it names.
"""

import math

import shapes as sh
from anim import Anim

GROUND = 0.05
STAR_SLOTS = ("stars", "stars_2", "stars_3")


def t(x, y, bend=None):
    return ("t", x, y) if bend is None else ("t", x, y, bend)


def r(angle, reach, bend=None):
    """A limb stretched `reach` (0..1) of its length from its joint, in the world direction `angle`."""
    return ("r", angle, reach) if bend is None else ("r", angle, reach, bend)


def a(upper, lower):
    return ("a", upper, lower)


def moved(limb, dx, dy):
    """A target limb shifted by (dx, dy)."""
    return ("t", limb[1] + dx, limb[2] + dy) + tuple(limb[3:])


def hip_of(base, dx=0.0, dy=0.0):
    hx, hy = base.get("hip", (0.0, 0.0))
    return (hx + dx, hy + dy)


def star_attachments(k):
    """Three small stars around the stars bone, which the dazed animations turn."""
    out = {}
    for i, name in enumerate(STAR_SLOTS):
        angle = 2 * math.pi * i / 3
        points = []
        for j in range(10):
            r = (0.085 if j % 2 == 0 else 0.038) * k
            q = math.pi / 2 + j * math.pi / 5
            points.append((r * math.cos(q), r * math.sin(q)))
        out[name] = {"star": sh.polygon(points, "#ffe14a", x=0.24 * k * math.cos(angle),
                                        y=0.24 * k * math.sin(angle))}
    return out


def _stars(anim, on):
    for name in STAR_SLOTS:
        anim.show(name, 0.0, "star" if on else None)


def hold(base, name="hold", duration=1.0):
    an, af = base["an"], base["af"]
    return (Anim(name, duration, base)
            .key(0.0)
            .key(duration / 2, "inout", hip=hip_of(base, 0, -0.035), lean=base.get("lean", 0) + 2,
                 an=moved(an, 0.01, -0.04), af=moved(af, 0.01, -0.035))
            .key(duration, "inout"))


def walk(base, duration, name="walk", stride=0.3, lift=0.2, lean=None, arm_swing=0.16, bounce=0.035):
    """A walk cycle; the planted foot slides back at the walking speed when `duration` is
    4 x stride (figure units) / speed."""
    lean = base.get("lean", 0) + 2 if lean is None else lean
    an, af = base["an"], base["af"]
    d = duration

    def phase(near_x, near_y, far_x, far_y, swing, dip):
        return dict(
            ln=t(near_x, near_y), lf=t(far_x, far_y),
            fn=15 if near_x > stride * 0.6 else (-15 if near_x < -stride * 0.6 else 0),
            ff=15 if far_x > stride * 0.6 else (-15 if far_x < -stride * 0.6 else 0),
            an=moved(an, -swing, 0.02 * abs(swing) / max(arm_swing, 1e-6)),
            af=moved(af, swing, 0.0),
            hip=hip_of(base, 0, dip), lean=lean)

    anim = Anim(name, d, base)
    keys = [
        (0.0, phase(stride, GROUND, -stride, GROUND, arm_swing, -bounce)),
        (0.25, phase(0.0, GROUND, 0.0, GROUND + lift, 0.0, 0.0)),
        (0.5, phase(-stride, GROUND, stride, GROUND, -arm_swing, -bounce)),
        (0.75, phase(0.0, GROUND + lift, 0.0, GROUND, 0.0, 0.0)),
        (1.0, phase(stride, GROUND, -stride, GROUND, arm_swing, -bounce)),
    ]
    for f, pose in keys:
        anim.key(round(f * d, 4), **pose)
    return anim


def run(base, duration, name="run"):
    """A sprint: long strides, knees high, the torso forward, fists pumping."""
    d = duration
    lean = 22
    stride = 0.36

    def phase(near, far, near_arm, far_arm, dip, fn=0, ff=0):
        return dict(ln=t(*near), lf=t(*far), an=t(*near_arm), af=t(*far_arm), hip=hip_of(base, 0.06, dip),
                    lean=lean, nod=-8, fn=fn, ff=ff)

    hi_fist, lo_fist = (0.42, 1.42), (-0.12, 1.08)
    anim = Anim(name, d, base)
    anim.key(0.0, **phase((stride, GROUND), (-stride, GROUND + 0.08), lo_fist, hi_fist, -0.07, 10, -35))
    anim.key(0.25 * d, **phase((0.0, GROUND), (-0.12, GROUND + 0.42), (0.15, 1.25), (0.15, 1.25), 0.03, 0, -60))
    anim.key(0.5 * d, **phase((-stride, GROUND + 0.08), (stride, GROUND), hi_fist, lo_fist, -0.07, -35, 10))
    anim.key(0.75 * d, **phase((-0.12, GROUND + 0.42), (0.0, GROUND), (0.15, 1.25), (0.15, 1.25), 0.03, -60, 0))
    anim.key(d, **phase((stride, GROUND), (-stride, GROUND + 0.08), lo_fist, hi_fist, -0.07, 10, -35))
    return anim


def hurt(base, name="hurt", duration=0.35):
    return (Anim(name, duration, base)
            .key(0.0)
            .key(0.07, "out", lean=-20, nod=-18, hip=hip_of(base, -0.1, -0.05),
                 an=t(0.18, 1.52), af=t(0.02, 1.56), lf=moved(base["lf"], -0.04, 0.0))
            .key(0.16, "linear", lean=-12, nod=-10, hip=hip_of(base, -0.08, -0.06),
                 an=t(0.24, 1.4), af=t(0.08, 1.45))
            .key(duration, "inout"))


def _lying_back(hip_x, hip_y=-0.8):
    """On the back, head behind: the pose a backward fall ends in. The body tilts a little so
    that the head, thicker than the torso, rests on the ground too."""
    return dict(tip=84, lean=0, nod=-5, hip=(hip_x, hip_y), ln=a(12, -4), lf=a(22, -10), fn=0, ff=0,
                an=a(165, 185), af=a(150, 175), wn=175, wf=170)


def _lying_front(hip_x, hip_y=-0.81):
    return dict(tip=-84, lean=0, nod=-10, hip=(hip_x, hip_y), ln=a(180, 182), lf=a(176, 186), fn=0, ff=0,
                an=a(-8, 5), af=a(10, 20), wn=5, wf=10)


def fall_back(base, name, duration=1.1):
    """Knocked off the feet, landing flat on the back."""
    lying = _lying_back(-0.2)
    return (Anim(name, duration, base)
            .key(0.0)
            .key(0.1, "out", lean=-25, nod=-22, hip=hip_of(base, -0.08, 0.0), an=t(0.1, 1.62), af=t(-0.05, 1.66))
            .key(0.34, "in", tip=45, lean=-5, hip=(-0.15, -0.3), ln=t(0.35, 0.2), lf=t(0.15, 0.05),
                 an=a(120, 150), af=a(110, 140))
            .key(0.55, "in", **lying)
            .key(0.64, "out", **dict(lying, hip=(-0.2, -0.72), tip=80, ln=a(20, 0), an=a(150, 175)))
            .key(0.78, "in", **lying)
            .key(duration, **lying))


def crumple(base, name, duration=1.1):
    """Hit hard, sinking to the knees and falling face down."""
    kneel = dict(hip=(0.05, -0.47), lean=38, nod=28, ln=t(-0.32, 0.06, "fwd"), lf=t(-0.42, 0.07, "fwd"),
                 an=a(-75, -80), af=a(-85, -88), fn=-70, ff=-70, wn=-40, wf=-40)
    lying = _lying_front(0.25)
    return (Anim(name, duration, base)
            .key(0.0)
            .key(0.1, "out", lean=-14, nod=-12, hip=hip_of(base, -0.06, 0.0), an=t(0.2, 1.5), af=t(0.05, 1.55))
            .key(0.4, "inout", **kneel)
            .key(0.66, "in", **lying)
            .key(0.74, "out", **dict(lying, hip=(0.25, -0.74), tip=-80))
            .key(0.84, "in", **lying)
            .key(duration, **lying))


def stun(base, name="stun", duration=0.8):
    """Dazed on the feet: swaying, head lolling, arms hanging, stars round the head."""
    sway = dict(lean=12, nod=22, tip=4, hip=hip_of(base, 0.0, -0.06), an=t(0.2, 0.9), af=t(0.1, 0.9))
    anim = (Anim(name, duration, base)
            .key(0.0, **dict(sway, stars=0))
            .key(duration / 2, "inout", **dict(sway, tip=-5, lean=6, nod=6, hip=hip_of(base, 0.04, -0.04),
                                               an=t(0.26, 0.92), af=t(0.16, 0.95), stars=180))
            .key(duration, "inout", **dict(sway, stars=360)))
    _stars(anim, True)
    return anim


def yun(base, name="yun", duration=1.0):
    """Worn out after a combo: bent over, hands on the knees, stars round the head."""
    bent = dict(lean=32, nod=30, hip=hip_of(base, -0.02, -0.14), an=t(0.33, 0.62), af=t(0.25, 0.6),
                ln=t(0.2, GROUND), lf=t(-0.14, GROUND))
    anim = (Anim(name, duration, base)
            .key(0.0, **dict(bent, stars=0))
            .key(duration / 2, "inout", **dict(bent, lean=26, nod=8, hip=hip_of(base, -0.02, -0.1),
                                               an=t(0.33, 0.66), af=t(0.25, 0.64), stars=180))
            .key(duration, "inout", **dict(bent, stars=360)))
    _stars(anim, True)
    return anim


def hitback(base, name="hitback", duration=0.45):
    anim = (Anim(name, duration, base)
            .key(0.0)
            .key(0.06, "out", lean=-30, nod=-25, hip=hip_of(base, -0.12, -0.02), an=t(0.4, 1.52), af=t(0.28, 1.58),
                 ln=t(0.32, 0.18))
            .key(0.26, "inout", lean=12, nod=6, hip=hip_of(base, -0.04, -0.16), ln=t(0.3, GROUND),
                 lf=t(-0.32, GROUND), an=t(0.45, 1.08), af=t(0.34, 1.18), fn=20)
            .key(duration, "inout"))
    return anim.event(0.02, "hitback.move.start").event(0.3, "hitback.move.stop")


def hitfly_launch(base, name="hitfly1", duration=0.75):
    """Launched up and backwards, landing on the back (the landing animation gets up)."""
    lying = _lying_back(-0.2)
    anim = (Anim(name, duration, base)
            .key(0.0)
            .key(0.06, "out", lean=-30, nod=-25, hip=hip_of(base, -0.08, 0.06), an=t(0.35, 1.6), af=t(0.2, 1.64))
            .key(0.3, "out", tip=50, lean=-10, nod=-20, hip=(-0.15, 0.9), ln=a(-35, -70), lf=a(-55, -85),
                 an=a(135, 160), af=a(120, 150))
            .key(0.52, "in", tip=82, hip=(-0.2, 0.3), ln=a(-10, -35), lf=a(-20, -45), an=a(150, 170),
                 af=a(140, 165))
            .key(0.62, "in", **lying)
            .key(0.68, "out", **dict(lying, hip=(-0.2, -0.7), tip=80))
            .key(duration, "in", **lying))
    return anim.event(0.03, "hitfly.move.start").event(0.6, "hitfly.move.stop")


def hitfly_land(base, name="hitfly2", duration=0.65):
    """From flat on the back up to the feet, skidding a little first."""
    lying = _lying_back(-0.2)
    anim = (Anim(name, duration, base)
            .key(0.0, **lying)
            .key(0.18, "out", tip=40, lean=20, nod=10, hip=(-0.2, -0.62), ln=t(0.15, GROUND), lf=t(0.05, GROUND),
                 an=t(-0.35, 0.3), af=t(-0.5, 0.32))
            .key(0.38, "inout", tip=0, lean=30, nod=10, hip=(-0.12, -0.36), ln=t(0.05, GROUND, "fwd"),
                 lf=t(-0.3, GROUND, "fwd"), an=t(0.35, 0.75), af=t(0.25, 0.8))
            .key(duration, "inout"))
    return anim.event(0.01, "hitfly.move.start").event(0.14, "hitfly.move.stop")
