"""The shared hero skeleton: bone names every hero animation keys, built from per-hero proportions."""
import math

from riglib import Rig


def along(origin, angle, pts):
    """Points given as (u along `angle`, v to its left) from `origin`, in world units."""
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    return [(origin[0] + u * c - v * s, origin[1] + u * s + v * c) for u, v in pts]


def end_of(rig, bone, length):
    x, y, a = rig.world[bone]
    return (x + length * math.cos(math.radians(a)), y + length * math.sin(math.radians(a)))


class Body:
    """Proportions of one hero. Angles are world degrees of the setup pose."""

    def __init__(self, **kw):
        self.hip = (0.0, 0.80)
        self.torso_angle, self.torso_len = 90.0, 0.46
        self.head_angle, self.head_len = 90.0, 0.36
        self.shoulder_back = 0.06          # shoulders sit this far below the neck, along the torso
        self.arm = (0.26, 0.24)            # upper, lower
        self.arm_angles = (270.0, 272.0)   # upper, lower (front arm; the back arm mirrors the offsets)
        self.leg = (0.37, 0.36)            # thigh, shin
        self.leg_angles = (272.0, 268.0)
        self.foot_angle = 0.0
        self.limb_spread = 0.035           # back limbs sit this far behind, front ones this far ahead
        self.__dict__.update(kw)


def build_skeleton(name, b):
    rig = Rig(name)
    hx, hy = b.hip
    rig.bone("hip", "root", hx, hy, 90, 0.1)
    rig.bone("torso", "hip", hx, hy + 0.02, b.torso_angle, b.torso_len)
    neck = end_of(rig, "torso", b.torso_len)
    rig.bone("head", "torso", neck[0], neck[1], b.head_angle, b.head_len)
    shoulder = end_of(rig, "torso", b.torso_len - b.shoulder_back)
    for side, dx in (("B", -b.limb_spread), ("F", b.limb_spread)):
        rig.bone("arm" + side + "1", "torso", shoulder[0] + dx, shoulder[1], b.arm_angles[0], b.arm[0])
        elbow = end_of(rig, "arm" + side + "1", b.arm[0])
        rig.bone("arm" + side + "2", "arm" + side + "1", elbow[0], elbow[1], b.arm_angles[1], b.arm[1])
        wrist = end_of(rig, "arm" + side + "2", b.arm[1])
        rig.bone("hand" + side, "arm" + side + "2", wrist[0], wrist[1], b.arm_angles[1], 0.08)
    for side, dx in (("B", -b.limb_spread), ("F", b.limb_spread)):
        rig.bone("leg" + side + "1", "hip", hx + dx, hy - 0.01, b.leg_angles[0], b.leg[0])
        knee = end_of(rig, "leg" + side + "1", b.leg[0])
        rig.bone("leg" + side + "2", "leg" + side + "1", knee[0], knee[1], b.leg_angles[1], b.leg[1])
        ankle = end_of(rig, "leg" + side + "2", b.leg[1])
        rig.bone("foot" + side, "leg" + side + "2", ankle[0], ankle[1], b.foot_angle, 0.14)
    rig.bone("fx", "torso", shoulder[0], shoulder[1], b.torso_angle, 0.1)
    rig.bone("glow", "root", 0, 0.85, 90, 0.1)
    return rig


def chain(rig, prefix, parent, start, angles, lengths):
    """Secondary bones (capes, scarves, tails): prefix1..n, each hanging from the one before."""
    names, p, par = [], start, parent
    for i, (a, l) in enumerate(zip(angles, lengths), 1):
        n = f"{prefix}{i}"
        rig.bone(n, par, p[0], p[1], a, l)
        p = end_of(rig, n, l)
        names.append(n)
        par = n
    return names


def joints(rig, side):
    """World positions of a limb's joints in the setup pose."""
    return {
        "shoulder": rig.world["arm" + side + "1"][:2], "elbow": rig.world["arm" + side + "2"][:2],
        "wrist": rig.world["hand" + side][:2], "hipj": rig.world["leg" + side + "1"][:2],
        "knee": rig.world["leg" + side + "2"][:2], "ankle": rig.world["foot" + side][:2]}
