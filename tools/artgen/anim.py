"""Animations authored as a few key poses, written as bone timelines.

Between two key poses the figure is sampled `SAMPLES_PER_SECOND` times a second (targets move in
straight lines, eased as the later key asks), every sample is solved into bone rotations, and each
timeline keeps only the keys needed to stay within a small tolerance of the samples. So a punch
travels straight and a fall arcs, while the files stay small.
"""

import math

import pose as posing

SAMPLES_PER_SECOND = 30
ROTATE_TOLERANCE = 0.6  # degrees
MOVE_TOLERANCE = 0.004  # world units
SCALE_TOLERANCE = 0.01

EASES = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: 1.0 - (1.0 - t) * (1.0 - t),
    "inout": lambda t: t * t * (3.0 - 2.0 * t),
}


class Anim:
    def __init__(self, name, duration, base):
        self.name = name
        self.duration = duration
        self.base = base
        self.keys = []  # (time, pose, ease)
        self.events = []  # (time, name)
        self.shows = {}  # slot -> [(time, attachment or None)]

    def key(self, time, ease="linear", **pose):
        if self.keys and time <= self.keys[-1][0]:
            raise ValueError("%s: key at %s is not after %s" % (self.name, time, self.keys[-1][0]))
        self.keys.append((time, posing.full(pose, self.base), ease))
        return self

    def event(self, time, name):
        self.events.append((time, name))
        return self

    def show(self, slot, time, attachment):
        self.shows.setdefault(slot, []).append((time, attachment))
        return self

    def samples(self, p):
        """(time, full pose) from the first key to the last."""
        out = []
        for (t0, p0, _), (t1, p1, ease) in zip(self.keys, self.keys[1:]):
            n = max(1, math.ceil((t1 - t0) * SAMPLES_PER_SECOND - 1e-9))
            for j in range(n):
                f = EASES[ease](j / n)
                out.append((t0 + (t1 - t0) * j / n, posing.blend(p0, p1, f, p)))
        out.append((self.keys[-1][0], self.keys[-1][1]))
        return out

    def to_json(self, p, setup, stance_hip):
        if not self.keys:
            raise ValueError("%s has no keys" % self.name)
        last = max([self.keys[-1][0]] + [t for t, _ in self.events] +
                   [t for keys in self.shows.values() for t, _ in keys])
        if last > self.duration + 1e-9:
            raise ValueError("%s: something at %s after its end %s" % (self.name, last, self.duration))

        rotations = {}
        hip_moves = []
        mirrors = []
        for time, pose in self.samples(p):
            solved = posing.solve(pose, p)
            for bone, value in solved["rotate"].items():
                rotations.setdefault(bone, []).append((time, posing.wrap(value - setup[bone][1])))
            rotations["stars"][-1] = (time, solved["stars"])
            hx, hy = solved["hip"]
            hip_moves.append((time, (hx - stance_hip[0], hy - stance_hip[1])))
            mirrors.append((time, (solved["sx"], 1.0)))

        bones = {}
        for bone, keys in rotations.items():
            if bone != "stars":
                keys = _unwrapped(keys)
            if all(abs(v) < 1e-3 for _, v in keys):
                continue
            kept = _reduce([(t, (v,)) for t, v in keys], ROTATE_TOLERANCE)
            bones.setdefault(bone, {})["rotate"] = [{"time": t, "value": v[0]} for t, v in kept]
        if any(abs(x) > 1e-4 or abs(y) > 1e-4 for _, (x, y) in hip_moves):
            kept = _reduce(hip_moves, MOVE_TOLERANCE)
            bones.setdefault("hip", {})["translate"] = [{"time": t, "x": x, "y": y} for t, (x, y) in kept]
        if any(abs(x - 1.0) > 1e-4 for _, (x, _y) in mirrors):
            kept = _reduce(mirrors, SCALE_TOLERANCE)
            bones.setdefault("root", {})["scale"] = [{"time": t, "x": x, "y": y} for t, (x, y) in kept]

        out = {"duration": self.duration}
        if bones:
            out["bones"] = {name: bones[name] for name in sorted(bones)}
        if self.shows:
            out["attachments"] = {
                slot: [{"time": t, "name": name} for t, name in sorted(keys, key=lambda k: k[0])]
                for slot, keys in sorted(self.shows.items())
            }
        if self.events:
            out["events"] = [{"time": t, "name": n} for t, n in sorted(self.events, key=lambda e: e[0])]
        return out


def _unwrapped(keys):
    out = []
    for t, v in keys:
        if out:
            prev = out[-1][1]
            v = prev + posing.wrap(v - prev)
        out.append((t, v))
    return out


def _reduce(keys, tolerance):
    """The fewest keys whose straight lines stay within `tolerance` of every key (per component)."""
    if len(keys) <= 2:
        return _drop_flat_pair(keys, tolerance)
    keep = [False] * len(keys)
    keep[0] = keep[-1] = True
    stack = [(0, len(keys) - 1)]
    while stack:
        lo, hi = stack.pop()
        worst, worst_i = 0.0, -1
        t0, v0 = keys[lo]
        t1, v1 = keys[hi]
        for i in range(lo + 1, hi):
            t, v = keys[i]
            f = (t - t0) / (t1 - t0) if t1 > t0 else 0.0
            err = max(abs(v[c] - (v0[c] + (v1[c] - v0[c]) * f)) for c in range(len(v)))
            if err > worst:
                worst, worst_i = err, i
        if worst > tolerance:
            keep[worst_i] = True
            stack.append((lo, worst_i))
            stack.append((worst_i, hi))
    return _drop_flat_pair([k for k, flag in zip(keys, keep) if flag], tolerance)


def _drop_flat_pair(keys, tolerance):
    """A timeline that never changes needs one key."""
    if len(keys) > 1 and all(max(abs(a - b) for a, b in zip(v, keys[0][1])) <= tolerance for _, v in keys):
        return keys[:1]
    return keys
