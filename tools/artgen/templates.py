"""The template files: an actor root carrying its skeleton inline, the game component that drives
it and its health bar; the two hit-effect templates; the floating hit text.

Sorting orders here are offsets: the game adds the layer it puts the object on (hero 85, foes 70,
hit texts 75, effects 120), so the bar draws over its own actor and never over the layer above.
"""

import math

import rig
import shapes as sh

HP_BAR_HEIGHT = 0.16
HP_FILL_HEIGHT = 0.11
HP_GAP_ABOVE_HEAD = 0.32
HP_PLACEHOLDER = "0"  # the actor writes its health here before the bar is first shown


def _skeleton(look, stance, anims, more):
    skeleton, setup = rig.build(look, stance, more)
    p = look.prop
    stance_hip = (setup["hip"][0][0], setup["hip"][0][1] - p.L(p.hip_y))
    skeleton["animations"] = {anim.name: anim.to_json(p, setup, stance_hip) for anim in anims}
    return skeleton


def _sprite(name, order, size, color, position=(0.0, 0.0), pivot=None):
    component = {"type": "SpriteRenderer", "sortingOrder": order, "size": list(size), "color": color}
    if pivot:
        component["pivot"] = list(pivot)
    obj = {"name": name, "position": list(position), "components": [component]}
    return obj


def _text(name, order, text, size, color, position=(0.0, 0.0)):
    return {"name": name, "position": list(position),
            "components": [{"type": "TextRenderer", "sortingOrder": order, "text": text, "size": size,
                            "color": color}]}


def _hp_bar(top, width, fill_name, fill_color, text_name):
    """HpParent above the head: a dark back, the fill growing from its left end, the figure."""
    return {
        "name": "HpParent",
        "position": [0, top + HP_GAP_ABOVE_HEAD],
        "children": [
            _sprite("HpBg", 1, (width + 0.06, HP_BAR_HEIGHT), "#1b1b22"),
            _sprite(fill_name, 2, (width, HP_FILL_HEIGHT), fill_color, position=(-width / 2, 0), pivot=(0, 0.5)),
            _text(text_name, 3, HP_PLACEHOLDER, 0.26, "#ffffff", position=(0, 0.24)),
        ],
    }


def hero(name, look, stance, anims, more):
    skeleton = _skeleton(look, stance, anims, more)
    p = look.prop
    return {
        "name": name,
        "components": [
            {"type": "SkeletonAnimation", "animation": "hold", "loop": True, "skeleton": skeleton},
            {"type": "SkeletonRenderer", "sortingOrder": 0},
            {"type": "Player", "HpParent": "HpParent", "HpBg": "HpParent/HpBg", "HpSprite": "HpParent/HpSprite",
             "HpTxt": "HpParent/HpTxt", "effectPos": "effectPos"},
        ],
        "children": [
            _hp_bar(p.top(), 1.1, "HpSprite", "#35d07f", "HpTxt"),
            # Where the hero's hit spark goes: in front of the fists, at head height.
            {"name": "effectPos", "position": [p.L(0.9), p.L(1.42)]},
        ],
    }


def foe(name, look, stance, anims, more, hp_width):
    skeleton = _skeleton(look, stance, anims, more)
    return {
        "name": name,
        "components": [
            {"type": "SkeletonAnimation", "animation": "hold", "loop": True, "skeleton": skeleton},
            {"type": "SkeletonRenderer", "sortingOrder": 0},
            {"type": "EnemyCommon", "HpParent": "HpParent", "HpBg": "HpParent/HpBg", "HpSprit": "HpParent/HpSprit",
             "hpTxt": "HpParent/hpTxt"},
        ],
        "children": [_hp_bar(look.prop.top(), hp_width, "HpSprit", "#e8453c", "hpTxt")],
    }


# Hit effects. Both templates play "impact1" (the spark at the striker's fist) and "impact2" (the
# burst on the one struck); they differ in colour. The effect is spawned at the scale of the
# hero's facing (mirrored when the hero faces left), so the sparks fly forward.

EFFECT_COLORS = {
    "attackl_effect1": ("#fff6c8", "#ffd23f"),
    "attackl_effect2": ("#ffe2c4", "#ff6b35"),
}
RAYS = 7
EFFECT_LIFETIME = 0.5


def _effect_skeleton(name, light, strong):
    bones = [{"name": "root"}, {"name": "flash", "parent": "root"}, {"name": "ring", "parent": "root"}]
    slots = []
    for i in range(RAYS):
        angle = -60 + 120 * i / (RAYS - 1) if i % 2 == 0 else -80 + 160 * i / (RAYS - 1)
        bones.append({"name": "ray%d" % i, "parent": "root", "rotation": angle})
    slots.append({"name": "ring", "bone": "ring",
                  "attachments": {"ring": sh.polygon(_ring(0.34, 0.42), strong + "d0")}})
    slots.append({"name": "flash", "bone": "flash",
                  "attachments": {"flash": sh.polygon(_star(0.36, 0.16, 8), light)}})
    for i in range(RAYS):
        length = 0.5 if i % 2 == 0 else 0.34
        slots.append({"name": "ray%d" % i, "bone": "ray%d" % i,
                      "attachments": {"ray": sh.polygon([(0.12, -0.045), (0.12 + length, 0.0), (0.12, 0.045)],
                                                        strong if i % 2 else light)}})
    animations = {"impact1": _impact(0.24, rays=True), "impact2": _impact(0.3, rays=False)}
    return {"name": name, "bones": bones, "slots": slots, "animations": animations}


def _impact(duration, rays):
    """A flash that pops and shrinks; sparks that shoot out (impact1) or a ring that swells
    (impact2). Everything is hidden again at the end, since a finished animation holds its pose."""
    end = duration
    out = {"duration": end, "bones": {}, "attachments": {}}
    out["bones"]["flash"] = {"scale": [{"time": 0, "x": 0.4, "y": 0.4}, {"time": end * 0.25, "x": 1.25, "y": 1.25},
                                       {"time": end, "x": 0.2, "y": 0.2}],
                             "rotate": [{"time": 0, "value": 0}, {"time": end, "value": 40}]}
    out["attachments"]["flash"] = [{"time": 0, "name": "flash"}, {"time": end, "name": None}]
    if rays:
        for i in range(RAYS):
            out["bones"]["ray%d" % i] = {
                "translate": [{"time": 0, "x": 0, "y": 0}, {"time": end, "x": 0.45, "y": 0}],
                "scale": [{"time": 0, "x": 0.3, "y": 1}, {"time": end * 0.35, "x": 1.2, "y": 1},
                          {"time": end, "x": 0.1, "y": 0.6}],
            }
            out["attachments"]["ray%d" % i] = [{"time": 0, "name": "ray"}, {"time": end, "name": None}]
    else:
        out["bones"]["ring"] = {"scale": [{"time": 0, "x": 0.3, "y": 0.3}, {"time": end, "x": 1.6, "y": 1.6}]}
        out["attachments"]["ring"] = [{"time": 0, "name": "ring"}, {"time": end * 0.85, "name": None}]
    return out


def _star(outer, inner, points):
    return [((outer if i % 2 == 0 else inner) * math.cos(math.pi * i / points),
             (outer if i % 2 == 0 else inner) * math.sin(math.pi * i / points)) for i in range(points * 2)]


def _ring(inner, outer, segments=24):
    """A ring as one simple polygon: the outer circle, a hair-thin cut, the inner circle back."""
    out = [(outer * math.cos(2 * math.pi * i / segments), outer * math.sin(2 * math.pi * i / segments))
           for i in range(segments + 1)]
    gap = 0.02
    inner_points = [(inner * math.cos(2 * math.pi * i / segments + gap), inner * math.sin(2 * math.pi * i / segments + gap))
                    for i in range(segments, -1, -1)]
    out[-1] = (outer * math.cos(-gap), outer * math.sin(-gap))
    return out + inner_points


def effect(name):
    light, strong = EFFECT_COLORS[name]
    return {
        "name": name,
        "active": True,
        "components": [
            {"type": "SkeletonAnimation", "skeleton": _effect_skeleton(name, light, strong)},
            {"type": "SkeletonRenderer", "sortingOrder": 0},
            {"type": "EffectBehaviour", "deathtimer": EFFECT_LIFETIME, "effectOrder": name, "Skeleton": ""},
        ],
    }


def hit_text():
    """The floating damage figure: a text the game fills ("-12") and tints (white on foes, red on
    the hero), then grows and floats up."""
    return {
        "name": "HitTextEffect",
        "components": [{"type": "HitText", "txtHp": "txtHp"}],
        "children": [_text("txtHp", 0, "-0", 0.34, "#ffffff")],
    }
