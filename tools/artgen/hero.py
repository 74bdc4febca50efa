"""The hero, bare-fisted (Knuckles) and with a sword (Sword): blue and white, a head band, a
boxer's guard. The combo cycles through its attack styles for as many steps as the weapon has."""

import attacks
import gear
import moves
from anim import Anim
from body import Proportions
from moves import GROUND, hip_of, t
from rig import Look

BLUE = "#2f7bff"
WHITE = "#f4f7ff"

FIST_STANCE = dict(hip=(0.0, -0.06), lean=8, an=t(0.36, 1.42), af=t(0.24, 1.36), ln=t(0.2, GROUND),
                   lf=t(-0.18, GROUND), ff=-10)
SWORD_STANCE = dict(FIST_STANCE, an=t(0.32, 1.15), wn=60, af=t(0.2, 1.32))
SWORD_LENGTH = 1.07  # figure units from the fist to the tip

FIST_COMBO = [attacks.jab, attacks.cross, attacks.uppercut, attacks.front_kick]
SWORD_COMBO = [attacks.sword_down, attacks.sword_up, attacks.sword_thrust, attacks.sword_spin]


def _look(name):
    p = Proportions(k=1.0, bulk=1.0)
    look = Look(name, BLUE, p, head_color=WHITE, hand_color=WHITE, foot_color=WHITE)
    look.extras["head"] = ("band", {"band": gear.band(p.k, p.head_off, p.head_r, "#1b4fc4")})
    return look, p


def hold(base):
    an, af = base["an"], base["af"]
    return (Anim("hold", 0.9, base)
            .key(0.0)
            .key(0.45, "inout", hip=hip_of(base, 0.0, -0.05), an=moves.moved(an, 0.0, -0.04),
                 af=moves.moved(af, 0.0, -0.05), lean=base["lean"] + 2)
            .key(0.9, "inout"))


def back(base):
    """The retreat: a quick hop backwards, guard up; the game slides the hero for the first 7/30 s."""
    return (Anim("back", 0.4, base)
            .key(0.0)
            .key(0.05, "out", hip=hip_of(base, 0.02, -0.1), lean=16)
            .key(0.15, "out", hip=hip_of(base, -0.04, 0.12), lean=-4, ln=t(0.16, 0.24), lf=t(-0.16, 0.2), ff=-30,
                 an=t(0.4, 1.48), af=t(0.2, 1.46))
            .key(0.25, "in", hip=hip_of(base, 0.0, -0.12), lean=12)
            .key(0.4, "inout"))


def _make(name, stance, combo, atk_count, atk_delay, weapon=None, weapon_length=0.0):
    look, p = _look(name)
    if weapon:
        look.extras["weapon"] = weapon(p)
    anims = [hold(stance), back(stance), moves.hurt(stance, duration=0.3), moves.fall_back(stance, "dead", 1.3)]
    more = {}
    for i in range(atk_count):
        style = combo[i % len(combo)](stance)
        anim, smear = attacks.hero_attack(stance, style, "atk%d" % (i + 1), atk_delay, p, look.body, weapon_length)
        anims.append(anim)
        if smear:
            more.setdefault(smear[0], {}).update(smear[1])
    return look, stance, anims, more


def knuckles(atk_count, atk_delay):
    def brass(p):
        return ("knuckles", {"knuckles": gear.knuckles(p.k, p.R(p.hand_r) * 0.45, "#f1c40f", p.R(p.hand_r))})
    return _make("Player", FIST_STANCE, FIST_COMBO, atk_count, atk_delay, brass)


def sword(atk_count, atk_delay):
    def blade(p):
        return ("sword", {"sword": gear.blade(p.k, p.R(p.hand_r) * 0.45, "#e9f1f7", length=0.95, width=0.11,
                                              guard=0.24, grip=0.16)})
    return _make("playerSword", SWORD_STANCE, SWORD_COMBO, atk_count, atk_delay, blade, SWORD_LENGTH)
