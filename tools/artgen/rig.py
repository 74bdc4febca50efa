"""A stick figure's skeleton: bones from its proportions, slots and attachments from its look.

Every figure has the same bones and body slots, so every animation fits every figure; a look
adds its colours, headwear, weapons and extras. Body parts are drawn twice, a dark outline then
the fill, limb group by limb group, so that limbs read against the torso and any backdrop.
"""

from dataclasses import dataclass, field

import shapes as sh
from body import BONES, Proportions
from pose import setup_values

OUTLINE = 0.024  # world units, the same on every figure
LINE_COLOR = "#141418"


@dataclass
class Look:
    name: str
    body: str  # main colour
    prop: Proportions = field(default_factory=Proportions)
    far_shade: float = 0.3  # how much darker the far limbs are
    head_color: str = ""  # defaults to the body colour
    hand_color: str = ""  # gloves; defaults to the body colour
    foot_color: str = ""
    torso: tuple = ("capsule",)  # or ("chest", bottom width, top width)
    torso_color: str = ""
    eye: str = "#ffffff"
    pupil: str = "#141418"
    # slot -> (setup attachment or None, {attachment name: attachment})
    extras: dict = field(default_factory=dict)

    def color(self, which):
        return getattr(self, which + "_color") or self.body


# Slots that hold gear, in draw order, with the bone they ride on. A look fills the ones it uses;
# "head" and "weapon" are on every figure (the foe tables dress them by name).
GEAR_SLOTS = {
    "cape": "torso",
    "weapon_far": "hand_f",
    "emblem": "torso",
    "head": "neck",
    "weapon": "hand_n",
    "shield": "arm_f_lo",
    "trail": "root",
    "stars": "stars",
    "stars_2": "stars",
    "stars_3": "stars",
}


def _limb_parts(prefix, p, look, shade):
    """(slot, bone, fill attachment, outline attachment) of one limb group."""
    is_arm = prefix.startswith("arm")
    side = prefix[-1]
    fill = sh.darker(look.body, shade)
    parts = []
    if is_arm:
        up_len, lo_len = p.L(p.upper_arm), p.L(p.forearm)
        hand = sh.darker(look.color("hand"), shade)
        r = p.R(p.limb_r)
        hr = p.R(p.hand_r)
        end = ("hand_" + side, "hand_" + side, lambda grow: sh.circle(hr + grow, hand if not grow else LINE_COLOR,
                                                                        x=hr * 0.45))
    else:
        up_len, lo_len = p.L(p.thigh), p.L(p.shin)
        foot = sh.darker(look.color("foot"), shade)
        r = p.R(p.limb_r * 1.1)
        fr = p.R(p.foot_r)
        end = ("foot_" + side, "foot_" + side,
               lambda grow: sh.capsule(p.L(p.foot), fr + grow, foot if not grow else LINE_COLOR, x=-fr * 0.3))
    for part, bone, length in (("up", prefix + "_up", up_len), ("lo", prefix + "_lo", lo_len)):
        parts.append((prefix + "_" + part, bone,
                      lambda grow, length=length: sh.capsule(length, r + grow, fill if not grow else LINE_COLOR)))
    parts.append(end)
    return parts


def _torso_shape(p, look, grow):
    color = LINE_COLOR if grow else look.color("torso")
    if look.torso[0] == "capsule":
        return sh.capsule(p.L(p.torso), p.R(p.torso_r) + grow, color)
    _, bottom, top = look.torso
    T = p.L(p.torso)
    b, t = p.R(bottom) / 2, p.R(top) / 2
    points = sh.up_fwd([(-0.06 * p.k, -b * 0.8), (-0.06 * p.k, b * 0.8), (T * 0.25, b), (T * 0.85, t),
                        (T + 0.04 * p.k, t * 0.7), (T + 0.04 * p.k, -t * 0.7), (T * 0.85, -t), (T * 0.25, -b)])
    return sh.polygon(sh.grown(points, grow) if grow else points, color)


def build(look, stance, more_attachments=None):
    """The skeleton JSON (without animations) of `look` standing in `stance`, and its setup.

    `more_attachments` ({slot: {name: attachment}}) adds what the animations switch on by
    themselves (swooshes, dazed stars); slots the look does not dress start empty.
    """
    p = look.prop
    extras = {name: (setup_name, dict(attachments)) for name, (setup_name, attachments) in look.extras.items()}
    for name, attachments in (more_attachments or {}).items():
        setup_name, have = extras.get(name, (None, {}))
        have.update(attachments)
        extras[name] = (setup_name, have)
    setup = setup_values(stance, p)
    bones = []
    for name, parent in BONES:
        (x, y), rotation = setup[name]
        bone = {"name": name}
        if parent:
            bone["parent"] = parent
        if x:
            bone["x"] = x
        if y:
            bone["y"] = y
        if rotation:
            bone["rotation"] = rotation
        bones.append(bone)

    slots = []

    def slot(name, bone, attachments, setup_name):
        entry = {"name": name, "bone": bone}
        if setup_name is not None:
            entry["attachment"] = setup_name
        entry["attachments"] = attachments
        slots.append(entry)

    def gear(name):
        if name in extras:
            setup_name, attachments = extras[name]
            slot(name, GEAR_SLOTS[name], attachments, setup_name)
        elif name in ("head", "weapon"):
            slot(name, GEAR_SLOTS[name], {}, None)

    def limb(prefix, shade):
        parts = _limb_parts(prefix, p, look, shade)
        for name, bone, make in parts:
            slot(name + "_line", bone, {"line": make(OUTLINE)}, "line")
        for name, bone, make in parts:
            slot(name, bone, {"fill": make(0.0)}, "fill")

    shadow = sh.scaled(sh.ellipse(0.5, 0.08), p.k * max(1.0, p.bulk * 0.9), 1.0)
    slot("shadow", "root", {"shadow": sh.polygon(shadow, "#00000050")}, "shadow")
    gear("trail")  # behind the figure, so a smear never hides who made it
    gear("cape")
    gear("weapon_far")
    limb("arm_f", look.far_shade)
    limb("leg_f", look.far_shade)
    slot("torso_line", "torso", {"line": _torso_shape(p, look, OUTLINE)}, "line")
    slot("torso", "torso", {"fill": _torso_shape(p, look, 0.0)}, "fill")
    gear("emblem")
    head_at = p.L(p.head_off)
    head_r = p.L(p.head_r)
    slot("face_line", "neck", {"line": sh.circle(head_r + OUTLINE, LINE_COLOR, x=head_at)}, "line")
    slot("face", "neck", {"fill": sh.circle(head_r, look.color("head"), x=head_at)}, "fill")
    eye_x, eye_fwd = head_at + 0.04 * p.k, head_r * 0.5
    slot("eye", "neck", {"eye": sh.circle(0.055 * p.k, look.eye, x=eye_x, y=-eye_fwd)}, "eye")
    if look.pupil:
        slot("pupil", "neck", {"pupil": sh.circle(0.028 * p.k, look.pupil, x=eye_x, y=-eye_fwd - 0.022 * p.k)},
             "pupil")
    gear("head")
    limb("leg_n", 0.0)
    gear("weapon")
    limb("arm_n", 0.0)
    gear("shield")
    gear("stars")
    gear("stars_2")
    gear("stars_3")
    return {"name": look.name, "bones": bones, "slots": slots}, setup
