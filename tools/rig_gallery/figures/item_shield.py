"""The shield pick-up rig: small and looping."""
from riglib import Rig, circ, crescent, ell, hexa

WHITE, SHIELD = "#FFFFFF", "#7FDBFF"


def build():
    rig = Rig("item_shield")
    rig.bone("bubble", "root", 0, 0, 0, 0.1)
    rig.slot("bubble", "bubble", circ(0, 0, 1.0, hexa(SHIELD, 0.28), rim=False))
    rig.slot("rim", "bubble", crescent((0, 0), 1.0, 100, 170, 0.08, hexa(WHITE, 0.7), steps=10))
    rig.slot("shine", "bubble", ell(-0.45, 0.5, 0.22, 0.12, hexa(WHITE, 0.6), rotation=40, outline=False, rim=False))
    a = rig.anim("idle", 1.0)
    a.scale("bubble", [(0, 1, 1), (0.5, 1.04, 0.97), (1.0, 1, 1)])
    a.color("bubble", [(0, "#FFFFFFFF"), (0.5, "#FFFFFFB0"), (1.0, "#FFFFFFFF")])
    return rig
