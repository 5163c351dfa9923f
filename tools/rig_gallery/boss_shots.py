"""The bosses' shots: HorseMan's flaming pumpkin, Slender's smoke orb with its violet rim, and Lilith's
pink-violet barrage orb and her heavier bolt. Each has a looping "idle"; the shot's body spins it."""
import math

from boss_common import BossRig, flame, sampled_pairs
from riglib import circ, ell, poly, star


def pulse(a, bone, k, period):
    a.scale(bone, sampled_pairs(a.duration, lambda t: (1 + k * math.sin(2 * math.pi * t / period),
                                                       1 + k * math.sin(2 * math.pi * t / period))))


def pumpkin():
    rig = BossRig("boss_pumpkin_shot")
    rig.bone("shot", "root", 0, 0, 0, 0.1)
    rig.bone("fire", "shot", 0, 0, 0, 0.1)
    rig.slot("glow", "shot", circ(0, 0, 0.42, "#FF8C1A40", outline=False, rim=False))
    rig.slot("fire", "fire", flame((0.1, -0.2), 0.55, 0.4, 0.25, "#FF8C1A", outline=False))
    rig.slot("pumpkin", "shot", ell(0, 0, 0.42, 0.36, "#E8731C"))
    rig.slot("ribs", "shot", ell(0, 0, 0.16, 0.34, "#A8480F", rim=False))
    rig.slot("eyes", "shot", poly([(-0.1, 0.06), (0.1, 0.06), (0, -0.04)], "#FFD23F", outline=False, rim=False))
    a = rig.anim("idle", 0.4)
    pulse(a, "fire", 0.15, 0.2)
    return rig


def smoke():
    rig = BossRig("boss_smoke_shot")
    rig.bone("shot", "root", 0, 0, 0, 0.1)
    rig.slot("rim", "shot", circ(0, 0, 0.3, "#9B5DE5", outline=False, rim=False))
    for i, (x, y, r) in enumerate(((0.08, 0.06, 0.2), (-0.1, 0.02, 0.18), (0.0, -0.09, 0.19), (0, 0, 0.22))):
        rig.slot(f"puff{i}", "shot", circ(x, y, r, "#101018", outline=False, rim=False))
    rig.slot("eye", "shot", circ(-0.06, 0.03, 0.04, "#C77DFF", outline=False, rim=False))
    a = rig.anim("idle", 0.6)
    pulse(a, "shot", 0.1, 0.3)
    return rig


def orb():
    rig = BossRig("boss_lilith_orb")
    rig.bone("shot", "root", 0, 0, 0, 0.1)
    rig.slot("glow", "shot", circ(0, 0, 0.3, "#FF4FD840", outline=False, rim=False))
    rig.slot("orb", "shot", circ(0, 0, 0.17, "#D65DB1", outline=False))
    rig.slot("core", "shot", circ(0.03, 0.03, 0.08, "#FFD6F5", outline=False, rim=False))
    a = rig.anim("idle", 0.5)
    pulse(a, "shot", 0.12, 0.25)
    return rig


def bolt():
    rig = BossRig("boss_lilith_bolt")
    rig.bone("shot", "root", 0, 0, 0, 0.1)
    rig.slot("glow", "shot", circ(0, 0, 0.5, "#B0003A50", outline=False, rim=False))
    rig.slot("star", "shot", star(0, 0, 0.36, 0.14, 5, "#8E0F3A"))
    rig.slot("core", "shot", circ(0, 0, 0.14, "#FF7AA8", outline=False, rim=False))
    a = rig.anim("idle", 0.4)
    pulse(a, "shot", 0.1, 0.2)
    return rig


BOSS = {"boss_pumpkin_shot": pumpkin, "boss_smoke_shot": smoke, "boss_lilith_orb": orb,
        "boss_lilith_bolt": bolt}
