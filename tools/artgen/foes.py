"""The ten foe types: looks, stances and attacks. Each reads apart from the others by colour,
build and gear; size comes from the foe table (2 units tall is a height factor of 1)."""

import attacks
import gear
import moves
import tables
from body import Proportions
from moves import GROUND, t
from rig import Look

FOE_STANCE = dict(hip=(0.0, -0.03), lean=6, an=t(0.3, 1.12), af=t(0.14, 1.16), ln=t(0.17, GROUND),
                  lf=t(-0.15, GROUND))

# Walk cycles: the planted foot slides back at the walking speed (duration = 4 x stride / speed),
# within what still reads as a walk.
WALK_STRIDE = 0.3
WALK_LIMITS = (0.55, 1.4)
RUN_DURATION = 0.36


def _proportions(art, bulk=1.0, **changes):
    width, height = art.size
    k = height / 2.0
    return Proportions(k=k, bulk=bulk * (width / height) / 0.6, **changes)


def _stance(**changes):
    out = dict(FOE_STANCE)
    out.update(changes)
    return out


def _holding(look, name, make, setup=True):
    look.extras["weapon"] = (name if setup else None, {name: make})


class Foe:
    """Everything the generator needs to make one foe type."""

    def __init__(self, look, stance, style, hp_width=1.0, weapon_length=0.0):
        self.look = look
        self.stance = stance
        self.style = style
        self.hp_width = hp_width
        self.weapon_length = weapon_length  # figure units from the fist to the weapon's tip


def grunt(art):
    p = _proportions(art)
    look = Look("Enemy_%d" % art.character, "#d64541", p)
    return Foe(look, _stance(), attacks.punch)


def brawler(art):
    p = _proportions(art, bulk=1.2, hand_r=0.12)
    look = Look("Enemy_%d" % art.character, "#f0932b", p, torso=("chest", 0.4, 0.5), hand_color="#c0392b")
    look.extras["head"] = ("band", {"band": gear.band(p.k, p.head_off, p.head_r, "#ffffff")})
    look.extras["emblem"] = ("belt", {"belt": gear.belt(p.k, "#2d2d2d", 0.4 * p.bulk)})
    return Foe(look, _stance(an=t(0.32, 1.3), af=t(0.2, 1.34), lean=8), attacks.haymaker)


def dasher(art):
    p = _proportions(art, bulk=0.85, thigh=0.5, shin=0.49, hip_y=0.99, torso=0.58)
    look = Look("Enemy_%d" % art.character, "#b8d335", p)
    look.extras["head"] = ("spikes", {"spikes": gear.spiky_hair(p.k, p.head_off, p.head_r, "#3d6b12")})
    return Foe(look, _stance(lean=12, an=t(0.26, 1.18), af=t(0.1, 1.22)), attacks.flying_kick)


def spinner(art):
    p = _proportions(art)
    look = Look("Enemy_%d" % art.character, "#9b59b6", p)
    fist = p.R(p.hand_r) * 0.45
    dagger = lambda: gear.blade(p.k, fist, "#e3e9ef", length=0.42, width=0.08, guard=0.16, grip=0.1)
    _holding(look, "dagger", dagger())
    look.extras["weapon_far"] = ("dagger", {"dagger": dagger()})
    look.extras["head"] = ("hat", {"hat": gear.straw_hat(p.k, p.head_off, p.head_r, "#e2c27d")})
    return Foe(look, _stance(an=t(0.32, 1.12), af=t(0.18, 1.16), wn=-40, wf=-40), attacks.spin_slash,
               weapon_length=0.54)


def sentinel(art):
    p = _proportions(art, bulk=1.05)
    look = Look("Enemy_%d" % art.character, "#c0cad4", p)
    fist = p.R(p.hand_r) * 0.45
    _holding(look, "sword", gear.blade(p.k, fist, "#dde3e8", length=0.55, width=0.1, guard=0.2, grip=0.12))
    look.extras["head"] = ("helmet", {"helmet": gear.helmet(p.k, p.head_off, p.head_r, "#5b6877")})
    look.extras["shield"] = ("shield", {"shield": gear.round_shield(p.k, p.L(p.forearm) / p.k, "#16a085")})
    return Foe(look, _stance(af=t(0.38, 1.2), an=t(0.05, 1.08), wn=60), attacks.shield_bash, weapon_length=0.67)


def medic(art):
    p = _proportions(art)
    look = Look("Enemy_%d" % art.character, "#ff8fb8", p)
    fist = p.R(p.hand_r) * 0.45
    _holding(look, "syringe", gear.syringe(p.k, fist, "#9fdcff"))
    look.extras["head"] = ("cap", {"cap": gear.medic_cap(p.k, p.head_off, p.head_r, "#ffffff")})
    look.extras["emblem"] = ("cross", {"cross": gear.cross(p.k, p.shoulder - 0.14, "#ffffff")})
    return Foe(look, _stance(an=t(0.25, 1.05), wn=-30), attacks.jab_down, weapon_length=0.74)


def bladesman(art):
    p = _proportions(art)
    look = Look("Enemy_%d" % art.character, "#229954", p)
    fist = p.R(p.hand_r) * 0.45
    _holding(look, "blade", gear.blade(p.k, fist, "#e8eef3", length=1.05, width=0.07, guard=0.14, grip=0.24,
                                       curve=0.06))
    look.extras["head"] = ("topknot", {"topknot": gear.topknot(p.k, p.head_off, p.head_r, "#1c1c1c")})
    return Foe(look, _stance(an=t(0.3, 1.02), af=t(0.26, 1.0), wn=45, lean=8), attacks.long_slash,
               weapon_length=1.17)


def brute(art):
    p = _proportions(art, bulk=1.25, upper_arm=0.38, forearm=0.36)
    look = Look("Enemy_%d" % art.character, "#a0522d", p, torso=("chest", 0.5, 0.62))
    fist = p.R(p.hand_r) * 0.45
    _holding(look, "hammer", gear.hammer(p.k, fist, "#9aa3ad"))
    look.extras["head"] = ("horns", {"horns": gear.horned_helmet(p.k, p.head_off, p.head_r, "#c7c2b8")})
    return Foe(look, _stance(lean=14, hip=(0.0, -0.06), an=t(0.34, 0.95), af=t(0.24, 0.98), wn=70),
               attacks.overhead_smash, hp_width=1.2, weapon_length=1.1)


def warlord(art):
    p = _proportions(art, bulk=1.1)
    look = Look("Enemy_%d" % art.character, "#9aa5b1", p, torso=("chest", 0.44, 0.56))
    fist = p.R(p.hand_r) * 0.45
    _holding(look, "greatsword", gear.blade(p.k, fist, "#d5dde3", length=1.2, width=0.17, guard=0.36, grip=0.26))
    look.extras["head"] = ("crown", {"crown": gear.crown(p.k, p.head_off, p.head_r, "#f4c430"),
                                     "helm": gear.helmet(p.k, p.head_off, p.head_r, "#3b3b46", visor=False)})
    look.extras["cape"] = ("cape", {"cape": gear.cape(p.k, p.shoulder, "#22223a")})
    return Foe(look, _stance(an=t(0.34, 1.05), af=t(0.26, 1.05), wn=50, lean=8), attacks.cleave, hp_width=1.5,
               weapon_length=1.32)


def lurker(art):
    p = _proportions(art)
    look = Look("Enemy_%d" % art.character, "#5b4b8a", p, eye="#ffd83a", pupil="")
    fist = p.R(p.hand_r) * 0.45
    _holding(look, "claws", gear.claws(p.k, fist, "#efe7d3"))
    look.extras["weapon_far"] = ("claws", {"claws": gear.claws(p.k, fist, "#efe7d3")})
    look.extras["head"] = ("hood", {"hood": gear.hood(p.k, p.head_off, p.head_r, "#2e2547")})
    return Foe(look, _stance(lean=26, nod=-12, hip=(0.0, -0.1), an=t(0.42, 0.9), af=t(0.28, 0.85),
                             ln=t(0.22, GROUND), lf=t(-0.2, GROUND)), attacks.rising_claw)


ROSTER = {1: grunt, 2: brawler, 3: dasher, 4: spinner, 5: sentinel, 6: medic, 7: bladesman, 8: brute, 9: warlord,
          10: lurker}


def make(art):
    """(Foe, animations, attachments the animations add) of one table foe."""
    if art.character not in ROSTER:
        raise SystemExit("no look for foe character %d (%s): add one to tools/artgen/foes.py"
                         % (art.character, art.name))
    foe = ROSTER[art.character](art)
    for slot, attachment in art.slots:
        have = foe.look.extras.get(slot, (None, {}))[1]
        if attachment not in have:
            raise SystemExit("foe %d (%s): the skeleton table dresses slot %r with %r, which its look lacks"
                             % (art.foe_id, art.name, slot, attachment))
    base = foe.stance
    k = foe.look.prop.k
    stride = WALK_STRIDE * foe.look.prop.k
    walk_time = min(max(4 * stride / max(art.speed, 1e-3), WALK_LIMITS[0]), WALK_LIMITS[1])
    anims = [moves.hold(base), moves.walk(base, round(walk_time, 3), stride=WALK_STRIDE)]
    if art.speed >= tables.RUN_SPEED:
        anims.append(moves.run(base, RUN_DURATION))
    anims += [moves.hurt(base), moves.stun(base), moves.hitback(base), moves.hitfly_launch(base),
              moves.hitfly_land(base)]
    if art.single_death:
        anims.append(moves.fall_back(base, "dead"))
    else:
        anims += [moves.fall_back(base, "dead1"), moves.crumple(base, "dead2")]
    if art.combo:
        anims.append(moves.yun(base))
    attack, smear = attacks.foe_attack(base, foe.style(base), art.attack_name, art.warning, foe.look.prop,
                                       foe.look.body, foe.weapon_length, recover=0.5 if k > 1.15 else 0.4)
    anims.append(attack)
    more = moves.star_attachments(k)
    if smear:
        more.setdefault(smear[0], {}).update(smear[1])
    return foe, anims, more
