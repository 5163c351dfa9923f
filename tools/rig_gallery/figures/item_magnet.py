"""The magnet pick-up rig: small and looping."""
from riglib import Rig, crescent, rect

RED, BLUE, STEEL = "#D7263D", "#2F6FD6", "#C8D0D8"


def build():
    rig = Rig("item_magnet")
    rig.bone("magnet", "root", 0, 0, 0, 0.1)
    rig.slot("left", "magnet", crescent((0, 0.04), 0.24, 90, 225, 0.12, RED, steps=10, taper=False, outline=True,
                                        rim=True))
    rig.slot("right", "magnet", crescent((0, 0.04), 0.24, -45, 90, 0.12, BLUE, steps=10, taper=False, outline=True,
                                         rim=True))
    rig.slot("tipL", "magnet", rect(-0.127, -0.087, 0.13, 0.08, STEEL, rotation=-45))
    rig.slot("tipR", "magnet", rect(0.127, -0.087, 0.13, 0.08, STEEL, rotation=45))
    a = rig.anim("idle", 1.2)
    a.rot("magnet", [(0, -8), (0.6, 8), (1.2, -8)])
    a.move("magnet", [(0, 0, 0), (0.6, 0, 0.06), (1.2, 0, 0)])
    return rig
