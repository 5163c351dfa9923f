"""HorseMan's thrown pumpkin, burning. It loops "idle"; its body spins it."""
from boss_common import BossRig, pulse
from riglib import circ, ell, flame, poly


def build():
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
