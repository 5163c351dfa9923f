"""Slender's shot: a ball of black smoke with a violet rim and a glint. It loops "idle"; its body spins it."""
from boss_common import BossRig, pulse
from riglib import circ


def build():
    rig = BossRig("boss_smoke_shot")
    rig.bone("shot", "root", 0, 0, 0, 0.1)
    rig.slot("rim", "shot", circ(0, 0, 0.3, "#9B5DE5", outline=False, rim=False))
    for i, (x, y, r) in enumerate(((0.08, 0.06, 0.2), (-0.1, 0.02, 0.18), (0.0, -0.09, 0.19), (0, 0, 0.22))):
        rig.slot(f"puff{i}", "shot", circ(x, y, r, "#101018", outline=False, rim=False))
    rig.slot("eye", "shot", circ(-0.06, 0.03, 0.04, "#C77DFF", outline=False, rim=False))
    a = rig.anim("idle", 0.6)
    pulse(a, "shot", 0.1, 0.3)
    return rig
