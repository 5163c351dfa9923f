"""Pick-up rigs: small looping rigs for the coin, magnet, shield bubble and soul box."""
from riglib import Rig, circ, crescent, ell, hexa, poly, rect, star

GOLD, WHITE, RED, BLUE, STEEL = "#FFD23F", "#FFFFFF", "#D7263D", "#2F6FD6", "#C8D0D8"
SHIELD, CYAN, CAGE = "#7FDBFF", "#4FE3FF", "#5A4632"


def coin():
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


def magnet():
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


def shield():
    rig = Rig("item_shield")
    rig.bone("bubble", "root", 0, 0, 0, 0.1)
    rig.slot("bubble", "bubble", circ(0, 0, 1.0, hexa(SHIELD, 0.28), rim=False))
    rig.slot("rim", "bubble", crescent((0, 0), 1.0, 100, 170, 0.08, hexa(WHITE, 0.7), steps=10))
    rig.slot("shine", "bubble", ell(-0.45, 0.5, 0.22, 0.12, hexa(WHITE, 0.6), rotation=40, outline=False, rim=False))
    a = rig.anim("idle", 1.0)
    a.scale("bubble", [(0, 1, 1), (0.5, 1.04, 0.97), (1.0, 1, 1)])
    a.color("bubble", [(0, "#FFFFFFFF"), (0.5, "#FFFFFFB0"), (1.0, "#FFFFFFFF")])
    return rig


def soulbox():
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


ITEMS = {"item_coin": coin, "item_magnet": magnet, "item_shield": shield, "item_soulbox": soulbox}
