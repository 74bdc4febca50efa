"""What the shipped tables ask of the art, read the way the game reads them.

Each foe character the groups spawn needs a template; its size, walking speed, wind-up, skeleton
dressing and combo flag come from the rows of the foe that uses it. The hero needs one attack
animation per combo step of the weapon the game plays (the weapon table's second row).
"""

import json
import os
from dataclasses import dataclass

# Characters with a single death animation ("dead"); the others alternate "dead1" / "dead2".
SINGLE_DEAD_CHARACTERS = {3, 12, 16, 17}
RUN_SPEED = 7.0  # world units a second from which a foe plays "run" rather than "walk"
COMBO_CATEGORY = 2


@dataclass
class FoeArt:
    character: int
    foe_id: int
    name: str  # the designer's name for the foe
    size: tuple  # world units
    speed: float  # walking speed, world units a second
    warning: float  # attack wind-up, seconds
    attack_name: str  # the attack animation the game forms for it
    combo: bool
    single_death: bool
    slots: list  # [(slot, attachment)] the skeleton row dresses


def _rows(folder, table):
    with open(os.path.join(folder, table + ".json"), encoding="utf-8") as f:
        return json.load(f)


def _by_id(rows, foe_id):
    for row in rows:
        if row.get("ID") == foe_id:
            return row
    return rows[0]  # the game falls back to the first row as well


def attack_name(attack_row, skeleton_row):
    if attack_row.get("atkName"):
        return attack_row["atkName"]
    prefix = skeleton_row.get("skeletonType", "") if skeleton_row else ""
    return prefix + "_atk1" if prefix else "atk1"


def foes(folder):
    """One FoeArt per character the groups spawn, by character number."""
    basic = _rows(folder, "FoeBasic")
    move = _rows(folder, "FoeMove")
    attack = _rows(folder, "FoeAttack")
    skeleton = _rows(folder, "FoeSkeleton")
    spawned = sorted({abs(e) for group in _rows(folder, "Group") for e in group.get("EnemyID", [])})
    out = {}
    for foe_id in spawned:
        b = _by_id(basic, foe_id)
        character = b["character"]
        if character in out:
            continue
        s = _by_id(skeleton, foe_id)
        a = _by_id(attack, foe_id)
        out[character] = FoeArt(
            character=character,
            foe_id=foe_id,
            name=b.get("enemyName", "Enemy_%d" % character),
            size=(b["size"][0] / 100.0, b["size"][1] / 100.0),
            speed=_by_id(move, foe_id)["speed"] / 100.0,
            warning=float(a.get("warningTime", 0.3)) or 0.3,
            attack_name=attack_name(a, s),
            combo=b.get("category") == COMBO_CATEGORY,
            single_death=character in SINGLE_DEAD_CHARACTERS,
            slots=list(zip(s.get("slots", []), s.get("attachment", []))),
        )
    return out


def hero_weapon(folder):
    """(combo length, wind-up seconds) of the weapon the game plays: the second row."""
    row = _rows(folder, "WeaponMeleeConfig")[1]
    return int(row["AtkCount"]), float(row["AtkDelay"])
