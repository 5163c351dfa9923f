"""The Edger hero rig."""
from anims import build_all, glow_slots, ring_slot
from body import Body, along, build_skeleton, chain
from hero_parts import BACK, Hero, boot, leg_slots, limb_slots, side_of, slash_slots
from riglib import circ, crescent, ell, hexa, poly, rect


def straight_blade(grip, angle, length, steel, guard_colour, grip_colour):
    blade = poly(along(grip, angle, [(0.06, 0.035), (length - 0.08, 0.035), (length, 0.0), (length - 0.08, -0.035),
                                     (0.06, -0.035)]), steel)
    edge = poly(along(grip, angle, [(0.1, 0.01), (length - 0.1, 0.01), (length - 0.04, 0.0), (length - 0.1, -0.01),
                                    (0.1, -0.01)]), "#FFFFFF", outline=False, rim=False)
    guard = poly(along(grip, angle, [(0.03, 0.1), (0.07, 0.1), (0.07, -0.1), (0.03, -0.1)]), guard_colour)
    hilt = poly(along(grip, angle, [(-0.1, 0.025), (0.03, 0.025), (0.03, -0.025), (-0.1, -0.025)]), grip_colour)
    return blade, edge, guard, hilt


def spiked_pauldron(c, steel, scale=1.0):
    x, y = c
    k = scale
    return poly([(x - 0.14 * k, y - 0.1 * k), (x + 0.16 * k, y - 0.1 * k), (x + 0.19 * k, y + 0.0), (x + 0.27 * k, y + 0.12 * k),
                 (x + 0.12 * k, y + 0.08 * k), (x + 0.08 * k, y + 0.24 * k), (x + 0.0, y + 0.1 * k),
                 (x - 0.09 * k, y + 0.21 * k), (x - 0.1 * k, y + 0.07 * k), (x - 0.17 * k, y + 0.0)], steel)


def build():
    crimson, steel, dark, cape = "#8E1B1B", "#C8D0D8", "#4E5560", "#5E1212"
    b = Body(limb_spread=0.045)
    rig = build_skeleton("edger", b)
    capes = chain(rig, "cape", "torso", (-0.1, 1.27), [262, 264, 266], [0.2, 0.2, 0.18])
    plume = chain(rig, "plume", "head", (-0.02, 1.66), [155, 185], [0.13, 0.13])
    H = Hero(chains=[(capes, side_of(rig, capes)), (plume, side_of(rig, plume))], run_chain=[60, 12])
    glow_slots(rig, "#FFE3E3", steel)
    rig.slot("cape1", "cape1", poly([(-0.17, 1.3), (0.0, 1.3), (-0.03, 1.07), (-0.21, 1.06)], cape))
    rig.slot("cape2", "cape2", poly([(-0.22, 1.09), (-0.03, 1.1), (-0.05, 0.87), (-0.26, 0.85)], cape))
    rig.slot("cape3", "cape3", poly([(-0.27, 0.88), (-0.05, 0.9), (-0.07, 0.68), (-0.13, 0.74), (-0.19, 0.67),
                                     (-0.24, 0.74), (-0.3, 0.68)], cape))
    rig.slot("plume1", "plume1", ell(-0.08, 1.7, 0.17, 0.1, crimson, rotation=-25))
    rig.slot("plume2", "plume2", ell(-0.2, 1.7, 0.17, 0.08, crimson, rotation=5))
    jB = limb_slots(rig, "B", (crimson, 0.15), (dark, 0.14), None, tint=BACK)
    gB = (jB["wrist"][0], jB["wrist"][1] - 0.05)
    for i, sh in enumerate(straight_blade(gB, 30, 0.78, steel, dark, "#2A1E18")):
        rig.slot(f"bladeB{i}", "handB", sh, colour=BACK)
    rig.slot("handB", "handB", circ(gB[0], gB[1], 0.075, dark), colour=BACK)
    rig.slot("pauldronB", "armB1", spiked_pauldron((jB["shoulder"][0] - 0.02, jB["shoulder"][1] - 0.02), steel, 0.9),
             colour=BACK)
    greave = [ell(-0.045, 0.45, 0.12, 0.1, steel)]
    leg_slots(rig, "B", (crimson, 0.17), (dark, 0.16, greave), boot(steel, toe=0.16), tint=BACK)
    leg_slots(rig, "F", (crimson, 0.17), (dark, 0.16, [ell(0.045, 0.45, 0.12, 0.1, steel)]), boot(steel, toe=0.16))
    rig.slot("tassets", "hip", poly([(-0.17, 0.9), (0.17, 0.9), (0.19, 0.66), (0.08, 0.7), (0.0, 0.64), (-0.1, 0.7),
                                     (-0.19, 0.66)], dark))
    rig.layers("torso", "torso", [
        poly([(-0.17, 0.82), (0.15, 0.82), (0.18, 1.02), (0.17, 1.2), (0.1, 1.31), (-0.11, 1.31), (-0.18, 1.2),
              (-0.19, 1.0)], crimson),
        poly([(0.02, 1.27), (0.14, 1.2), (0.16, 1.02), (0.12, 0.9), (0.06, 1.02), (0.03, 1.15)], "#B02A2A", rim=False),
        rect(0.0, 0.86, 0.38, 0.08, dark),
        rect(0.08, 0.86, 0.08, 0.07, steel, rim=False),
    ])
    rig.layers("helm", "head", [
        poly([(-0.14, 1.34), (0.18, 1.34), (0.23, 1.44), (0.2, 1.58), (0.1, 1.66), (-0.04, 1.67), (-0.15, 1.6),
              (-0.18, 1.46)], steel),
        poly([(0.07, 1.46), (0.23, 1.46), (0.23, 1.51), (0.08, 1.51)], "#1A1A20", rim=False, outline=False),
        poly([(0.0, 1.67), (0.04, 1.67), (0.07, 1.36), (0.03, 1.36)], dark, rim=False, outline=False),
    ])
    rig.slot("eye", "head", {"open": rect(0.17, 1.485, 0.07, 0.022, "#FFE9A8", outline=False, rim=False),
                             "closed": rect(0.17, 1.485, 0.07, 0.01, "#3A3A40", outline=False, rim=False)},
             setup="open")
    jF = limb_slots(rig, "F", (crimson, 0.15), (dark, 0.14), None)
    gF = (jF["wrist"][0], jF["wrist"][1] - 0.05)
    for i, sh in enumerate(straight_blade(gF, 18, 0.82, steel, dark, "#2A1E18")):
        rig.slot(f"blade{i}", "handF", sh)
    rig.slot("handF", "handF", circ(gF[0], gF[1], 0.078, dark))
    rig.slot("pauldronF", "armF1", spiked_pauldron((jF["shoulder"][0] + 0.01, jF["shoulder"][1] - 0.02), steel))
    shF, shB = jF["shoulder"], jB["shoulder"]
    arcs = {"slash1": crescent(shF, 1.0, 115, -40, 0.2, hexa("#E8EEF4", 0.9)),
            "slash2": crescent(shB, 0.95, -70, 75, 0.2, hexa("#FF6B6B", 0.85)),
            "slash3": crescent(shF, 1.02, 100, -50, 0.16, hexa("#E8EEF4", 0.9))}
    slash_slots(rig, arcs, ("slash", "slashB"))
    fury_ring(rig, steel)
    ring_slot(rig, "#FFE3E3")
    H.attacks = [
        {"name": "attack1", "bones": {"armF1": (-150, -290, -312, -360), "armF2": (60, 5, 10), "handF": (50, -30, -40),
                                      "torso": (6, -22, -26), "head": (4, -8, -8), "armB1": (30, -30, -35)},
         "slashes": [("slash", "slash1")]},
        {"name": "attack2", "bones": {"armB1": (-40, 150, 165), "armB2": (10, 0, 5), "handB": (-30, 30, 40),
                                      "armF1": (20, -40, -45), "torso": (-20, 10, 12), "head": (-6, 8, 8)},
         "slashes": [("slashB", "slash2")]},
        {"name": "attack3", "bones": {"armF1": (-150, -300, -315, -360), "handF": (50, -30, -40),
                                      "armB1": (-50, 140, 150), "handB": (-30, 30, 40),
                                      "torso": (10, -18, -22), "head": (5, -6, -6)},
         "slashes": [("slash", "slash3"), ("slashB", "slash2")]},
    ]
    build_all(rig, H)
    fury(rig)
    return rig


FURY_BLADES = 6


def fury_ring(rig, steel):
    """FURY's aura: a ring of steel crescents around the body and a faint red glow, hidden until shown."""
    rig.bone("fury", "root", 0, 0.85, 0, 0.1)
    c = (0, 0.85)
    rig.slot("furyGlow", "fury", {"glow": circ(0, 0.85, 1.2, hexa("#FF6B6B", 0.16), outline=False, rim=False)},
             setup=None)
    for i in range(FURY_BLADES):
        a0 = i * 360 / FURY_BLADES
        rig.slot(f"fury{i}", "fury", {"blade": crescent(c, 1.15, a0 + 38, a0, 0.2, hexa(steel, 0.92),
                                                        outline=True)}, setup=None)
        rig.slot(f"furyEdge{i}", "fury", {"edge": crescent(c, 1.17, a0 + 30, a0 + 4, 0.05, hexa("#FFFFFF", 0.9))},
                 setup=None)


def fury(rig):
    """Looping on its own track: the ring whirls (against the run), the glow breathes."""
    T = 0.4
    a = rig.anim("fury", T)
    a.rot("fury", [(T * i / 4, -90.0 * i, "linear") for i in range(5)])
    a.scale("fury", [(0, 1.0, 1.0), (T / 2, 1.05, 1.05), (T, 1.0, 1.0)])
    a.show("furyGlow", [(0, "glow")])
    for i in range(FURY_BLADES):
        a.show(f"fury{i}", [(0, "blade")])
        a.show(f"furyEdge{i}", [(0, "edge")])
