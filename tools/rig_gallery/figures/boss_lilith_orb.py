"""Lilith's barrage orb: pink-violet with a bright core. It loops "idle"; its body spins it."""
from boss_common import BossRig, pulse
from riglib import circ


def build():
    rig = BossRig("boss_lilith_orb")
    rig.bone("shot", "root", 0, 0, 0, 0.1)
    rig.slot("glow", "shot", circ(0, 0, 0.3, "#FF4FD840", outline=False, rim=False))
    rig.slot("orb", "shot", circ(0, 0, 0.17, "#D65DB1", outline=False))
    rig.slot("core", "shot", circ(0.03, 0.03, 0.08, "#FFD6F5", outline=False, rim=False))
    a = rig.anim("idle", 0.5)
    pulse(a, "shot", 0.12, 0.25)
    return rig
