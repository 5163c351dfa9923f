"""Lilith's heavier bolt: a dark crimson star with a hot core. It loops "idle"; its body spins it."""
from boss_common import BossRig, pulse
from riglib import circ, star


def build():
    rig = BossRig("boss_lilith_bolt")
    rig.bone("shot", "root", 0, 0, 0, 0.1)
    rig.slot("glow", "shot", circ(0, 0, 0.5, "#B0003A50", outline=False, rim=False))
    rig.slot("star", "shot", star(0, 0, 0.36, 0.14, 5, "#8E0F3A"))
    rig.slot("core", "shot", circ(0, 0, 0.14, "#FF7AA8", outline=False, rim=False))
    a = rig.anim("idle", 0.4)
    pulse(a, "shot", 0.1, 0.2)
    return rig
