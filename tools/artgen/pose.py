"""Poses of a stick figure, solved into bone rotations.

A pose is a dict of a few readable parameters; anything left out takes the animation's base pose:

  hip    (dx, dy)   the hip's offset from standing, figure units (2-unit figure)
  tip    degrees    the whole body turned about the hip, counter-clockwise: + falls backwards
  lean   degrees    the torso bent forward from the hip
  nod    degrees    the head bent forward
  an/af  the near / far arm:  ("t", x, y[, elbow]) hand target in object space, figure units,
                              ("r", angle, reach[, elbow]) the hand `reach` (0..1) of the arm's
                              length from the shoulder, in the world direction `angle`, or
                              ("a", upper, lower) world directions of the two bones in degrees
  ln/lf  the near / far leg:  ("t", x, y[, knee]), ("r", angle, reach[, knee]) from the hip, or
                              ("a", thigh, shin)
  gn/gf  degrees    the near / far hand turned at the wrist (how a weapon is held)
  wn/wf  degrees    or the world direction the held weapon points in (overrides gn / gf)
  fn/ff  degrees    the near / far foot, from flat (turned with `tip`)
  sx     number     mirror factor of the whole figure (a spin is sx going 1 -> -1 -> 1)
  stars  degrees    turn of the dazed stars

Elbows default to "down" (the lower of the two solutions), knees to "fwd". Targets out of reach
straighten the limb towards them.
"""

import math

from body import bone_positions

ARM_BEND = "down"
LEG_BEND = "fwd"


def _dir(deg):
    r = math.radians(deg)
    return math.cos(r), math.sin(r)


def _deg(x, y):
    return math.degrees(math.atan2(y, x))


def wrap(deg):
    """Into (-180, 180]."""
    d = math.fmod(deg, 360.0)
    if d <= -180.0:
        d += 360.0
    elif d > 180.0:
        d -= 360.0
    return d


def two_bone(base, target, a, b, bend):
    """World directions (degrees) of a two-bone limb from `base` reaching for `target`."""
    dx, dy = target[0] - base[0], target[1] - base[1]
    d = math.hypot(dx, dy)
    d = min(max(d, abs(a - b) + 1e-4), a + b - 1e-4)
    th = math.atan2(dy, dx)
    cos_a = (a * a + d * d - b * b) / (2 * a * d)
    alpha = math.acos(max(-1.0, min(1.0, cos_a)))
    reach = (base[0] + d * math.cos(th), base[1] + d * math.sin(th))
    options = []
    for sign in (1, -1):
        up = th + sign * alpha
        elbow = (base[0] + a * math.cos(up), base[1] + a * math.sin(up))
        options.append((math.degrees(up), _deg(reach[0] - elbow[0], reach[1] - elbow[1]), elbow))
    if bend == "down":
        key = lambda o: (round(o[2][1], 6), -o[2][0])
    elif bend == "up":
        key = lambda o: (-round(o[2][1], 6), -o[2][0])
    elif bend == "fwd":
        key = lambda o: (-round(o[2][0], 6), o[2][1])
    elif bend == "back":
        key = lambda o: (round(o[2][0], 6), o[2][1])
    else:
        raise ValueError("unknown bend %r" % bend)
    best = min(options, key=key)
    return best[0], best[1]


class Frame:
    """The joints of a pose in object space (before the mirror `sx`)."""

    def __init__(self, pose, p):
        hx, hy = pose.get("hip", (0.0, 0.0))
        self.tip = pose.get("tip", 0.0)
        self.hip = (p.L(hx), p.L(p.hip_y + hy))
        self.torso = 90.0 + self.tip - pose.get("lean", 0.0)
        tx, ty = _dir(self.torso)
        self.shoulder = (self.hip[0] + p.L(p.shoulder) * tx, self.hip[1] + p.L(p.shoulder) * ty)
        self.neck = self.torso - pose.get("nod", 0.0)


def limb_world(limb, base, a, b, default_bend, p):
    """World directions (upper, lower) of a limb at its joint `base`."""
    if limb[0] == "a":
        return float(limb[1]), float(limb[2])
    if limb[0] == "r":
        limb = _as_target(limb, base, a + b, p)
    if limb[0] == "t":
        bend = limb[3] if len(limb) > 3 else default_bend
        return two_bone(base, (p.L(limb[1]), p.L(limb[2])), a, b, bend)
    raise ValueError("limb %r" % (limb,))


def _as_target(limb, base, length, p):
    """A reach description ("r", angle, reach[, bend]) as a target description, in figure units."""
    dx, dy = _dir(limb[1])
    reach = limb[2] * length
    return ("t", (base[0] + dx * reach) / p.k, (base[1] + dy * reach) / p.k) + tuple(limb[3:])


LIMBS = {
    # key: (upper bone, lower bone, end bone, grip/foot key, which joint, lengths, default bend)
    "an": ("arm_n_up", "arm_n_lo", "hand_n", "gn", "shoulder", ("upper_arm", "forearm"), ARM_BEND),
    "af": ("arm_f_up", "arm_f_lo", "hand_f", "gf", "shoulder", ("upper_arm", "forearm"), ARM_BEND),
    "ln": ("leg_n_up", "leg_n_lo", "foot_n", "fn", "hip", ("thigh", "shin"), LEG_BEND),
    "lf": ("leg_f_up", "leg_f_lo", "foot_f", "ff", "hip", ("thigh", "shin"), LEG_BEND),
}


def solve(pose, p):
    """Local bone values of a full pose: {bone: rotation}, plus the hip offset, mirror and stars."""
    f = Frame(pose, p)
    rot = {
        "root": 0.0,
        "hip": f.tip,
        "torso": wrap(f.torso - f.tip),
        "neck": wrap(f.neck - f.torso),
        "stars": 0.0,
    }
    for key, (upper, lower, end, end_key, joint, (la, lb), bend) in LIMBS.items():
        base = f.shoulder if joint == "shoulder" else f.hip
        parent = f.torso if joint == "shoulder" else f.tip
        up, lo = limb_world(pose[key], base, p.L(getattr(p, la)), p.L(getattr(p, lb)), bend, p)
        rot[upper] = wrap(up - parent)
        rot[lower] = wrap(lo - up)
        if joint == "shoulder":
            rot[end] = _grip(pose, key, lo)
        else:
            # A foot lies flat in the body's frame (`tip`) unless turned.
            rot[end] = wrap(f.tip + pose.get(end_key, 0.0) - lo)
    hx, hy = pose.get("hip", (0.0, 0.0))
    return {
        "rotate": rot,
        "hip": (p.L(hx), p.L(hy)),
        "sx": pose.get("sx", 1.0),
        "stars": pose.get("stars", 0.0),
    }


def _grip(pose, arm, forearm):
    """The wrist turn of a hand: given, or worked out from where its weapon should point (a held
    weapon points along the hand's +y, a quarter turn from the forearm)."""
    aim = pose.get("w" + arm[1])
    if aim is not None:
        return wrap(aim - 90.0 - forearm)
    return pose.get("g" + arm[1], 0.0)


def points(pose, p):
    """Object-space places of a pose (before the mirror), per limb: (the fist's centre and the way
    its held weapon points) for arms, (the ankle and the way the foot points) for legs, then the
    end of the limb's lower bone (wrist or ankle)."""
    f = Frame(pose, p)
    out = {}
    for key, (upper, lower, end, end_key, joint, (la, lb), bend) in LIMBS.items():
        base = f.shoulder if joint == "shoulder" else f.hip
        a_len, b_len = p.L(getattr(p, la)), p.L(getattr(p, lb))
        up, lo = limb_world(pose[key], base, a_len, b_len, bend, p)
        ux, uy = _dir(up)
        lx, ly = _dir(lo)
        joint_end = (base[0] + a_len * ux + b_len * lx, base[1] + a_len * uy + b_len * ly)
        if joint == "shoulder":
            reach = p.R(p.hand_r) * 0.45
            out[key] = ((joint_end[0] + reach * lx, joint_end[1] + reach * ly), lo + 90.0 + _grip(pose, key, lo),
                        joint_end)
        else:
            out[key] = (joint_end, f.tip + pose.get(end_key, 0.0), joint_end)
    return out


def _lerp(a, b, t):
    return a + (b - a) * t


def _lerp_angle(a, b, t):
    return a + wrap(b - a) * t


def blend(p0, p1, t, p):
    """The pose a fraction `t` of the way from p0 to p1 (both full poses).

    Targets move in straight lines (so a punch travels straight); a limb given as angles at
    either end turns joint by joint instead.
    """
    out = {}
    for key in sorted(set(p0) | set(p1)):
        a, b = p0.get(key), p1.get(key)
        if key in LIMBS:
            if a[0] in "tr" and b[0] in "tr" and a[3:] == b[3:]:
                a, b = _target(key, p0, p), _target(key, p1, p)
                out[key] = ("t", _lerp(a[1], b[1], t), _lerp(a[2], b[2], t)) + tuple(a[3:])
            else:
                wa = _limb_angles(key, p0, p)
                wb = _limb_angles(key, p1, p)
                out[key] = ("a", _lerp_angle(wa[0], wb[0], t), _lerp_angle(wa[1], wb[1], t))
        elif isinstance(a, tuple):
            out[key] = tuple(_lerp(x, y, t) for x, y in zip(a, b))
        elif key == "stars":
            out[key] = _lerp(a, b, t)  # spins past a whole turn on purpose
        elif key in ("wn", "wf"):
            out[key] = None if a is None or b is None else _lerp_angle(a, b, t)
        elif key in ("tip", "lean", "nod", "gn", "gf", "fn", "ff"):
            out[key] = _lerp_angle(a, b, t)
        else:
            out[key] = _lerp(a, b, t)
    return out


def _target(key, pose, p):
    """The limb of `key` in `pose` as a target description."""
    limb = pose[key]
    if limb[0] == "t":
        return limb
    upper, lower, end, end_key, joint, (la, lb), bend = LIMBS[key]
    f = Frame(pose, p)
    base = f.shoulder if joint == "shoulder" else f.hip
    return _as_target(limb, base, p.L(getattr(p, la)) + p.L(getattr(p, lb)), p)


def _limb_angles(key, pose, p):
    upper, lower, end, end_key, joint, (la, lb), bend = LIMBS[key]
    f = Frame(pose, p)
    base = f.shoulder if joint == "shoulder" else f.hip
    return limb_world(pose[key], base, p.L(getattr(p, la)), p.L(getattr(p, lb)), bend, p)


DEFAULTS = {"hip": (0.0, 0.0), "tip": 0.0, "lean": 0.0, "nod": 0.0, "gn": 0.0, "gf": 0.0, "wn": None, "wf": None,
            "fn": 0.0, "ff": 0.0, "sx": 1.0, "stars": 0.0}


def full(pose, base):
    """`pose` with everything it leaves out taken from `base`, then from the defaults."""
    out = dict(DEFAULTS)
    out.update(base)
    out.update(pose)
    return out


def setup_values(stance, p):
    """Setup position and rotation of every bone: the figure in its stance."""
    positions = bone_positions(p)
    solved = solve(full(stance, {}), p)
    hx, hy = solved["hip"]
    positions["hip"] = (positions["hip"][0] + hx, positions["hip"][1] + hy)
    return {name: (positions[name], solved["rotate"][name]) for name in positions}
