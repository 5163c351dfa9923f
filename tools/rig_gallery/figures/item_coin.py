"""The coin pick-up rig: small and looping."""
from riglib import Rig, circ, rect, star

GOLD, WHITE = "#FFD23F", "#FFFFFF"


def build():
    rig = Rig("item_coin")
    rig.bone("coin", "root", 0, 0, 0, 0.1)
    rig.bone("glint", "coin", -0.12, 0.1, 0, 0.05)
    rig.slot("coin", "coin", circ(0, 0, 0.22, GOLD))
    rig.slot("face", "coin", circ(0, 0, 0.14, "#F2B134", rim=False))
    rig.slot("mark", "coin", rect(0, 0, 0.06, 0.16, GOLD, rim=False))
    rig.slot("glint", "glint", {"star": star(-0.12, 0.1, 0.09, 0.025, 4, WHITE, outline=False, rim=False)},
             setup=None)
    a = rig.anim("idle", 1.2)
    a.scale("coin", [(0, 1, 1), (0.3, 0.82, 1), (0.6, 1, 1), (0.9, 0.82, 1), (1.2, 1, 1)])
    a.show("glint", [(0, "star"), (0.35, None)])
    a.move("glint", [(0, 0, 0, "easeOut"), (0.35, 0.22, -0.2)])
    a.scale("glint", [(0, 0.2, 0.2), (0.15, 1.2, 1.2), (0.35, 0.2, 0.2)])
    a.rot("glint", [(0, 0, "linear"), (0.35, -90)])
    return rig
