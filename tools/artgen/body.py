"""Proportions of a stick figure and the bones they make.

All lengths are for a figure 2 world units tall and are multiplied by the figure's height factor
`k`; radii are further multiplied by its `bulk`. The figure faces +x (right); y is up; the object
origin is on the ground between the feet.
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class Proportions:
    k: float = 1.0  # height factor: actor height / 2 units
    bulk: float = 1.0  # thickness factor of limbs, torso and hands
    hip_y: float = 0.95
    torso: float = 0.62  # hip to neck
    shoulder: float = 0.56  # hip to shoulder, along the torso
    head_off: float = 0.25  # neck to the head's centre
    head_r: float = 0.21
    upper_arm: float = 0.36
    forearm: float = 0.34
    thigh: float = 0.48
    shin: float = 0.47
    foot: float = 0.12
    limb_r: float = 0.07
    torso_r: float = 0.12
    hand_r: float = 0.085
    foot_r: float = 0.05

    def L(self, value):
        """A length in world units."""
        return value * self.k

    def R(self, value):
        """A thickness in world units."""
        return value * self.k * self.bulk

    def top(self):
        """Height of the top of the head in world units, standing straight."""
        return self.L(self.hip_y + self.torso + self.head_off + self.head_r)


# Bones in parent-first order: (name, parent). Positions and setup rotations come from the
# proportions and the stance (see rig.py).
BONES = [
    ("root", None),
    ("hip", "root"),
    ("torso", "hip"),
    ("neck", "torso"),
    ("stars", "neck"),
    ("arm_f_up", "torso"),
    ("arm_f_lo", "arm_f_up"),
    ("hand_f", "arm_f_lo"),
    ("leg_f_up", "hip"),
    ("leg_f_lo", "leg_f_up"),
    ("foot_f", "leg_f_lo"),
    ("leg_n_up", "hip"),
    ("leg_n_lo", "leg_n_up"),
    ("foot_n", "leg_n_lo"),
    ("arm_n_up", "torso"),
    ("arm_n_lo", "arm_n_up"),
    ("hand_n", "arm_n_lo"),
]


def bone_positions(p):
    """Setup position of every bone relative to its parent, world units."""
    return {
        "root": (0.0, 0.0),
        "hip": (0.0, p.L(p.hip_y)),
        "torso": (0.0, 0.0),
        "neck": (p.L(p.torso), 0.0),
        "stars": (p.L(p.head_off + p.head_r + 0.2), 0.0),
        "arm_f_up": (p.L(p.shoulder), 0.0),
        "arm_f_lo": (p.L(p.upper_arm), 0.0),
        "hand_f": (p.L(p.forearm), 0.0),
        "arm_n_up": (p.L(p.shoulder), 0.0),
        "arm_n_lo": (p.L(p.upper_arm), 0.0),
        "hand_n": (p.L(p.forearm), 0.0),
        "leg_f_up": (0.0, 0.0),
        "leg_f_lo": (p.L(p.thigh), 0.0),
        "foot_f": (p.L(p.shin), 0.0),
        "leg_n_up": (0.0, 0.0),
        "leg_n_lo": (p.L(p.thigh), 0.0),
        "foot_n": (p.L(p.shin), 0.0),
    }
