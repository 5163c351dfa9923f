"""The soulbox pick-up rig: small and looping."""
from riglib import Rig, circ, ell, hexa, poly, rect

WHITE, CYAN, CAGE = "#FFFFFF", "#4FE3FF", "#5A4632"


def build():
    rig = Rig("item_soulbox")
    rig.bone("box", "root", 0, 0, 0, 0.1)
    rig.bone("flame", "box", 0, 0.2, 90, 0.2)
    rig.slot("glow", "flame", circ(0, 0.33, 0.24, hexa(CYAN, 0.3), outline=False, rim=False))
    rig.slot("flame", "flame", poly([(-0.1, 0.2), (0.1, 0.2), (0.12, 0.32), (0.04, 0.42), (0.02, 0.56),
                                     (-0.05, 0.42), (-0.12, 0.34)], CYAN, rim=False))
    rig.slot("core", "flame", ell(0, 0.3, 0.09, 0.14, WHITE, outline=False, rim=False))
    rig.slot("base", "box", rect(0, 0.05, 0.5, 0.1, CAGE))
    rig.slot("lid", "box", poly([(-0.25, 0.6), (0.25, 0.6), (0.18, 0.7), (-0.18, 0.7)], CAGE))
    for i, x in enumerate((-0.21, -0.07, 0.07, 0.21)):
        rig.slot(f"bar{i}", "box", rect(x, 0.35, 0.04, 0.52, "#8C7A5A", rim=False))
    a = rig.anim("idle", 0.6)
    a.scale("flame", [(0, 1, 1), (0.15, 1.12, 0.9), (0.3, 0.95, 1.08), (0.45, 1.08, 0.94), (0.6, 1, 1)])
    a.rot("flame", [(0, -4), (0.3, 4), (0.6, -4)])
    return rig
