"""The five heroes: proportions, costume shapes, secondary chains and base attacks."""
from anims import build_all, glow_slots, ring_slot
from body import Body, along, build_skeleton, chain, joints
from riglib import cap, circ, crescent, ell, hexa, poly, rect

BACK = "#B0B0B8"  # tint of the far arm and leg: a step darker, so the limbs read apart


class Hero:
    def __init__(self, **kw):
        self.chains = []
        self.attacks = []
        self.idle_pose, self.run_pose, self.hold_pose = {}, {}, {}
        self.run_lean, self.run_thigh, self.run_arm = -14.0, 0.0, 0.0
        self.run_chain = [55, 8]
        self.attack_lean = -8.0
        self.__dict__.update(kw)


def side_of(rig, names):
    """+1 when turning a chain counter-clockwise swings it towards the back, -1 otherwise."""
    a = rig.angle(names[0]) % 360
    return -1 if a > 180 else 1


def limb_slots(rig, side, upper, lower, hand, tint=None):
    """upper/lower: (colour, width[, extra shapes]); hand: list of shapes on the hand bone."""
    j = joints(rig, side)
    key = "arm" + side
    rig.slot(key + "1", key + "1", cap(j["shoulder"], j["elbow"], upper[1], upper[0]), colour=tint)
    rig.slot(key + "2", key + "2", cap(j["elbow"], j["wrist"], lower[1], lower[0]), colour=tint)
    for i, s in enumerate(upper[2] if len(upper) > 2 else []):
        rig.slot(f"{key}1x{i}", key + "1", s, colour=tint)
    for i, s in enumerate(lower[2] if len(lower) > 2 else []):
        rig.slot(f"{key}2x{i}", key + "2", s, colour=tint)
    return j


def leg_slots(rig, side, thigh, shin, foot, tint=None):
    j = joints(rig, side)
    key = "leg" + side
    rig.slot(key + "1", key + "1", cap(j["hipj"], j["knee"], thigh[1], thigh[0]), colour=tint)
    rig.slot(key + "2", key + "2", cap(j["knee"], j["ankle"], shin[1], shin[0]), colour=tint)
    for i, s in enumerate(shin[2] if len(shin) > 2 else []):
        rig.slot(f"{key}2x{i}", key + "2", s, colour=tint)
    rig.slot("foot" + side, "foot" + side, foot(j["ankle"]), colour=tint)


def boot(colour, toe=0.17, heel=0.07, top=0.09):
    def make(a):
        x, y = a
        return poly([(x - heel, y - 0.08), (x + toe, y - 0.08), (x + toe + 0.01, y - 0.04), (x + toe - 0.06, y + 0.0),
                     (x + 0.06, y + top * 0.6), (x + 0.05, y + top), (x - heel + 0.01, y + top)], colour)
    return make


def eye_slot(rig, x, y, colour="#16161C", skin=None, white="#FFFFFF", radius=0.024):
    """An eye that blinks: the white and pupil, or (closed) a lid over them."""
    if skin:
        rig.slot("eyeWhite", "head", ell(x, y, radius * 2.6, radius * 3, white, rim=False, outline=False))
        closed = ell(x, y, radius * 2.8, radius * 3.2, skin, rim=False)
    else:
        closed = rect(x, y - 0.005, radius * 2.4, 0.014, colour, outline=False, rim=False)
    rig.slot("eye", "head", {"open": circ(x + radius * 0.3, y, radius, colour, rim=False), "closed": closed},
             setup="open")


def slash_slots(rig, shapes, names=("slash",)):
    for n in names:
        rig.slot(n, "fx", {k: v for k, v in shapes.items() if v is not None}, setup=None)


# =================================================================== Raven

def raven():
    coat, foam, brass = "#1F4E79", "#E8F4F8", "#C9A227"
    skin, hair, hat, breeches, boots, steel = "#E8C39E", "#2A1E18", "#1A1F2B", "#2B3445", "#2A1E18", "#C8D0D8"
    b = Body()
    rig = build_skeleton("raven", b)
    coat_tails = chain(rig, "coat", "hip", (-0.1, 0.84), [258, 262], [0.22, 0.24])
    feather = chain(rig, "feather", "head", (-0.1, 1.76), [150], [0.18])
    H = Hero(chains=[(coat_tails, side_of(rig, coat_tails)), (feather, side_of(rig, feather))],
             run_chain=[45, 10])

    glow_slots(rig, "#FFF1B8", foam)
    # coat tails behind everything, with the foam lining showing on the inside edge
    rig.slot("coat1", "coat1", poly([(-0.18, 0.88), (0.0, 0.86), (-0.04, 0.6), (-0.2, 0.6)], coat))
    rig.slot("coat2", "coat2", poly([(-0.21, 0.64), (-0.05, 0.64), (-0.1, 0.36), (-0.17, 0.42), (-0.25, 0.34),
                                     (-0.24, 0.5)], coat))
    rig.slot("coat2x", "coat2", poly([(-0.07, 0.62), (-0.04, 0.62), (-0.09, 0.39), (-0.11, 0.42)], foam,
                                     rim=False))
    rig.slot("feather1", "feather1", ell(-0.19, 1.81, 0.24, 0.07, foam, rotation=-28))
    # far arm, then the legs
    limb_slots(rig, "B", (coat, 0.15), (coat, 0.14, [ell(rig.world["handB"][0], rig.world["handB"][1] + 0.05,
                                                          0.19, 0.1, foam)]), None, tint=BACK)
    rig.slot("handB", "handB", circ(rig.world["handB"][0], rig.world["handB"][1] - 0.05, 0.072, skin), colour=BACK)
    leg_slots(rig, "B", (breeches, 0.17), (boots, 0.16, [ell(-0.035, 0.47, 0.2, 0.09, boots)]), boot(boots),
              tint=BACK)
    leg_slots(rig, "F", (breeches, 0.17), (boots, 0.16, [ell(0.035, 0.47, 0.2, 0.09, boots)]), boot(boots))
    # the coat's front skirt swings with the hips
    rig.slot("skirt", "hip", poly([(-0.14, 0.86), (0.15, 0.86), (0.19, 0.52), (0.06, 0.5), (-0.02, 0.62)], coat))
    rig.slot("skirtEdge", "hip", poly([(0.13, 0.86), (0.16, 0.86), (0.2, 0.53), (0.17, 0.52)], foam, rim=False))
    rig.layers("torso", "torso", [
        poly([(-0.16, 0.8), (0.15, 0.8), (0.16, 1.0), (0.15, 1.2), (0.09, 1.3), (-0.1, 1.31), (-0.17, 1.2),
              (-0.18, 1.0)], coat),
        poly([(0.05, 1.29), (0.15, 1.2), (0.155, 1.04), (0.1, 1.1), (0.03, 1.2)], foam, rim=False),
        rect(0.0, 0.86, 0.36, 0.07, "#3A2A1E"),
        rect(0.09, 0.86, 0.07, 0.06, brass, rim=False),
        circ(0.125, 1.0, 0.018, brass, outline=False, rim=False),
        circ(0.13, 0.93, 0.018, brass, outline=False, rim=False),
        poly([(-0.13, 1.24), (-0.04, 1.35), (0.02, 1.29), (-0.07, 1.22)], foam),
    ])
    # head: face, hair tied back, moustache, the tricorn with its brass trim
    rig.layers("head", "head", [
        poly([(-0.13, 1.36), (-0.2, 1.3), (-0.22, 1.38), (-0.14, 1.47)], hair),
        ell(0.04, 1.46, 0.37, 0.39, skin),
        poly([(0.2, 1.47), (0.25, 1.41), (0.2, 1.4)], skin, rim=False),
        poly([(0.1, 1.38), (0.2, 1.39), (0.23, 1.35), (0.15, 1.36), (0.11, 1.34)], hair, rim=False),
        poly([(0.1, 1.31), (0.16, 1.3), (0.13, 1.26)], hair, rim=False),
        circ(-0.06, 1.45, 0.04, "#D9AE86", rim=False),
    ])
    eye_slot(rig, 0.14, 1.49, skin=skin)
    rig.layers("hat", "head", [
        poly([(-0.32, 1.66), (-0.2, 1.6), (0.0, 1.58), (0.2, 1.59), (0.38, 1.66), (0.3, 1.68), (0.2, 1.76),
              (0.04, 1.82), (-0.12, 1.8), (-0.22, 1.72)], hat),
        poly([(-0.32, 1.66), (-0.2, 1.6), (0.0, 1.58), (0.2, 1.59), (0.38, 1.66), (0.33, 1.67), (0.2, 1.63),
              (0.0, 1.62), (-0.2, 1.64)], brass, rim=False),
        circ(0.04, 1.71, 0.035, foam, rim=False),
    ])
    # sword arm: sleeve, the wide foam cuff, the cutlass, the hand over the grip
    jF = limb_slots(rig, "F", (coat, 0.15), (coat, 0.14), None)
    wx, wy = jF["wrist"]
    rig.slot("cuffF", "armF2", ell(wx, wy + 0.05, 0.2, 0.11, foam))
    grip = (wx + 0.0, wy - 0.05)
    rig.slot("weapon", "handF", {"cutlass": poly(along(grip, 38, [
        (0.06, 0.03), (0.3, 0.035), (0.52, 0.05), (0.66, 0.07), (0.76, 0.04), (0.72, 0.0), (0.5, -0.01),
        (0.28, -0.02), (0.06, -0.03)]), steel)}, setup="cutlass")
    rig.slot("guard", "handF", poly(along(grip, 38, [(0.02, 0.08), (0.07, 0.06), (0.07, -0.07), (-0.02, -0.09),
                                                       (-0.09, -0.04), (-0.07, 0.0), (0.0, -0.05), (0.03, 0.0)]),
                                    brass))
    rig.slot("handF", "handF", circ(grip[0], grip[1], 0.075, skin))
    sh = joints(rig, "F")["shoulder"]
    slash_slots(rig, {
        "slash1": crescent(sh, 0.95, 115, -40, 0.2, hexa(foam, 0.9)),
        "slash2": crescent(sh, 0.9, -70, 70, 0.18, hexa(foam, 0.9)),
        "slash3": poly([(0.35, sh[1] - 0.22), (1.35, sh[1] - 0.2), (1.45, sh[1] - 0.17), (1.35, sh[1] - 0.14),
                        (0.35, sh[1] - 0.12)], hexa(foam, 0.85), outline=False, rim=False),
    })
    ring_slot(rig, "#FFF1B8")
    H.attacks = [
        {"name": "attack1", "bones": {"armF1": (-150, -290, -312, -360), "armF2": (60, 5, 10), "handF": (40, -40, -50),
                                      "torso": (6, -22, -26), "head": (4, -8, -8), "armB1": (30, -30, -35)},
         "slashes": [("slash", "slash1")]},
        {"name": "attack2", "bones": {"armF1": (-40, 150, 165), "armF2": (10, 0, 5), "handF": (-30, 30, 40),
                                      "torso": (-20, 10, 12), "head": (-6, 8, 8), "armB1": (-30, 40, 40)},
         "slashes": [("slash", "slash2")]},
        {"name": "attack3", "bones": {"armF1": (-60, 88, 86), "armF2": (110, 2, 5), "handF": (-10, -118, -118),
                                      "torso": (12, -28, -30), "head": (6, 10, 10), "armB1": (60, -40, -45),
                                      "armB2": (20, 50, 50)},
         "slashes": [("slash", "slash3")]},
    ]
    build_all(rig, H)
    return rig




# =================================================================== Edger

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


def edger():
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


# =================================================================== Thor

def thor():
    grey, cyan, light, metal = "#4A5560", "#4FE3FF", "#8C97A3", "#6B7580"
    skin, beard, leather, fur = "#E2B894", "#C9CFD6", "#3A2F28", "#2F363D"
    b = Body(limb_spread=0.06, arm=(0.27, 0.25), leg=(0.37, 0.36))
    rig = build_skeleton("thor", b)
    hair = chain(rig, "hair", "head", (-0.1, 1.52), [250, 258], [0.15, 0.14])
    beard_bone = chain(rig, "beard", "head", (0.1, 1.4), [268], [0.2])
    H = Hero(chains=[(hair, side_of(rig, hair)), (beard_bone, -1)], run_chain=[35, 8], run_lean=-12)
    glow_slots(rig, "#BFF6FF", cyan)
    rig.slot("hair1", "hair1", poly([(-0.2, 1.56), (-0.02, 1.56), (-0.1, 1.36), (-0.22, 1.38)], beard))
    rig.slot("hair2", "hair2", poly([(-0.22, 1.4), (-0.1, 1.4), (-0.13, 1.22), (-0.19, 1.26), (-0.25, 1.22)], beard))
    jB = limb_slots(rig, "B", (grey, 0.18), (skin, 0.16, [ell(-0.06, 0.84, 0.2, 0.13, leather)]), None, tint=BACK)
    rig.slot("handB", "handB", circ(jB["wrist"][0], jB["wrist"][1] - 0.05, 0.09, skin), colour=BACK)
    leg_slots(rig, "B", (leather, 0.21), (grey, 0.19, [ell(-0.06, 0.5, 0.24, 0.1, fur)]), boot(leather, toe=0.18),
              tint=BACK)
    leg_slots(rig, "F", (leather, 0.21), (grey, 0.19, [ell(0.06, 0.5, 0.24, 0.1, fur)]), boot(leather, toe=0.18))
    rig.layers("torso", "torso", [
        poly([(-0.23, 0.8), (0.21, 0.8), (0.26, 1.02), (0.25, 1.22), (0.15, 1.33), (-0.15, 1.33), (-0.26, 1.22),
              (-0.26, 1.0)], grey),
        poly([(-0.08, 1.24), (0.18, 1.24), (0.21, 1.0), (0.12, 0.92), (-0.06, 0.96)], light),
        poly([(0.02, 1.2), (0.1, 1.12), (0.05, 1.1), (0.12, 1.0), (0.0, 1.1), (0.05, 1.12)], cyan, outline=False, rim=False),
        rect(0.0, 0.86, 0.46, 0.1, leather),
        circ(0.1, 0.86, 0.06, light),
        circ(0.1, 0.86, 0.025, cyan, outline=False, rim=False),
        poly([(-0.28, 1.18), (-0.1, 1.36), (0.12, 1.36), (0.22, 1.26), (0.14, 1.22), (0.06, 1.28), (-0.06, 1.24),
              (-0.18, 1.12)], fur),
    ])
    rig.layers("head", "head", [ell(0.05, 1.47, 0.38, 0.38, skin), circ(-0.07, 1.46, 0.045, "#CFA27E", rim=False)])
    eye_slot(rig, 0.15, 1.5, colour=cyan, radius=0.026)
    rig.slot("beard1", "beard1", poly([(-0.06, 1.48), (0.06, 1.41), (0.26, 1.43), (0.27, 1.3), (0.2, 1.14),
                                       (0.14, 1.2), (0.1, 1.06), (0.04, 1.18), (-0.04, 1.3)], beard))
    rig.slot("moustache", "head", poly([(0.1, 1.42), (0.26, 1.43), (0.27, 1.39), (0.16, 1.38)], beard, rim=False))
    rig.layers("helm", "head", [
        poly([(-0.16, 1.56), (-0.12, 1.66), (0.02, 1.72), (0.16, 1.68), (0.24, 1.58), (0.1, 1.6), (-0.06, 1.6)], light),
        poly([(-0.12, 1.62), (-0.2, 1.7), (-0.34, 1.82), (-0.26, 1.8), (-0.3, 1.9), (-0.2, 1.84), (-0.17, 1.92),
              (-0.06, 1.7)], "#E8ECF0"),
        rect(0.04, 1.575, 0.42, 0.05, metal, rim=False),
    ])
    jF = limb_slots(rig, "F", (grey, 0.18), (skin, 0.16), None)
    rig.slot("bracerF", "armF2", ell(jF["wrist"][0], jF["wrist"][1] + 0.08, 0.2, 0.13, leather))
    grip = (jF["wrist"][0], jF["wrist"][1] - 0.06)
    head_c = along(grip, 55, [(0.4, 0.0)])[0]
    rig.slot("haft", "handF", poly(along(grip, 55, [(-0.12, 0.035), (0.36, 0.035), (0.36, -0.035), (-0.12, -0.035)]),
                                   leather))
    rig.slot("hammer", "handF", rect(head_c[0], head_c[1], 0.26, 0.44, metal, rotation=55))
    rig.slot("hammerRune", "handF", rect(head_c[0], head_c[1], 0.06, 0.44, cyan, rotation=55, outline=False, rim=False))
    rig.slot("handF", "handF", circ(grip[0], grip[1], 0.09, skin))
    sh = jF["shoulder"]
    slash_slots(rig, {"slash1": crescent(sh, 1.0, 120, -55, 0.26, hexa(cyan, 0.85)),
                      "slash2": crescent(sh, 0.95, -75, 80, 0.24, hexa(cyan, 0.85))})
    ring_slot(rig, cyan)
    H.attacks = [
        {"name": "attack1", "bones": {"armF1": (-170, -300, -310, -360), "armF2": (70, 0, 0), "handF": (70, 0, -10),
                                      "torso": (12, -30, -32), "head": (6, -10, -10), "armB1": (40, -30, -35)},
         "slashes": [("slash", "slash1")]},
        {"name": "attack2", "bones": {"armF1": (-40, 150, 165), "armF2": (20, 0, 5), "handF": (-50, 40, 50),
                                      "torso": (-22, 12, 14), "head": (-6, 8, 8), "armB1": (-30, 40, 40)},
         "slashes": [("slash", "slash2")]},
    ]
    build_all(rig, H)
    return rig


# =================================================================== Kenshin

def kenshin():
    black, grey, red, skin, steel, lacquer = "#16161C", "#34343F", "#D7263D", "#E8C39E", "#C8D0D8", "#0B0B0F"
    b = Body(limb_spread=0.03, arm=(0.26, 0.25), leg=(0.38, 0.36), torso_len=0.46)
    rig = build_skeleton("kenshin", b)
    scarf = chain(rig, "scarf", "torso", (-0.04, 1.27), [192, 197, 202, 207, 212], [0.2, 0.2, 0.2, 0.19, 0.18])
    H = Hero(chains=[(scarf, side_of(rig, scarf))], run_chain=[-18, 4], run_lean=-18)
    glow_slots(rig, "#FFD6DC", red)
    # scarf ribbon: each piece a tapering band along its bone
    widths = [0.13, 0.12, 0.11, 0.1, 0.09, 0.08]
    for i, n in enumerate(scarf):
        x, y, a = rig.world[n]
        l = rig.bones[[bb["name"] for bb in rig.bones].index(n)]["length"]
        w0, w1 = widths[i], widths[i + 1]
        pts = along((x, y), a, [(-0.03, w0 / 2), (l + 0.03, w1 / 2), (l + 0.03, -w1 / 2), (-0.03, -w0 / 2)])
        if i == len(scarf) - 1:
            pts = along((x, y), a, [(-0.03, w0 / 2), (l + 0.06, w1 / 2 + 0.03), (l - 0.02, 0.0),
                                     (l + 0.06, -w1 / 2 - 0.03), (-0.03, -w0 / 2)])
        rig.slot(n, n, poly(pts, red))
    # katana on the back: hilt up behind the head
    rig.slot("sheath", "torso", poly(along((0.16, 0.86), 122, [(0, 0.03), (0.6, 0.03), (0.6, -0.03), (0, -0.03)]), lacquer))
    rig.slot("hilt", "torso", poly(along((0.16, 0.86), 122, [(0.6, 0.07), (0.64, 0.07), (0.64, 0.025), (0.84, 0.025),
                                                             (0.84, -0.025), (0.64, -0.025), (0.64, -0.07), (0.6, -0.07)]),
                                   red))
    jB = limb_slots(rig, "B", (black, 0.12), (grey, 0.11), None, tint=BACK)
    rig.slot("handB", "handB", circ(jB["wrist"][0], jB["wrist"][1] - 0.04, 0.066, grey), colour=BACK)
    wraps = lambda x: [ell(x, 0.3, 0.15, 0.08, grey)]
    leg_slots(rig, "B", (black, 0.15), (black, 0.13, wraps(-0.03)), boot(grey, toe=0.15, top=0.07), tint=BACK)
    leg_slots(rig, "F", (black, 0.15), (black, 0.13, wraps(0.03)), boot(grey, toe=0.15, top=0.07))
    rig.layers("torso", "torso", [
        poly([(-0.13, 0.8), (0.12, 0.8), (0.14, 1.0), (0.13, 1.2), (0.08, 1.3), (-0.09, 1.3), (-0.14, 1.2),
              (-0.15, 1.0)], black),
        poly([(0.02, 1.28), (0.1, 1.2), (0.02, 0.95), (-0.04, 0.98)], "#24242C", rim=False),
        rect(0.0, 0.86, 0.3, 0.08, grey),
        poly([(0.0, 0.9), (0.1, 0.88), (0.14, 0.76), (0.08, 0.78)], grey, rim=False),
    ])
    rig.layers("head", "head", [
        ell(0.03, 1.47, 0.34, 0.37, black),
        poly([(0.02, 1.44), (0.22, 1.45), (0.22, 1.53), (0.03, 1.54)], skin, rim=False),
        poly([(-0.13, 1.56), (0.19, 1.57), (0.2, 1.61), (-0.12, 1.61)], grey, rim=False),
        poly([(-0.13, 1.61), (-0.22, 1.66), (-0.3, 1.6), (-0.2, 1.57)], grey),
    ])
    eye_slot(rig, 0.15, 1.49, skin=skin, radius=0.02)
    rig.slot("knot", "torso", ell(0.0, 1.28, 0.26, 0.12, red))
    jF = limb_slots(rig, "F", (black, 0.12), (grey, 0.11), None)
    grip = (jF["wrist"][0], jF["wrist"][1] - 0.04)
    rig.slot("katana", "handF", {"blade": poly(along(grip, 30, [
        (0.04, 0.022), (0.5, 0.03), (0.82, 0.05), (0.9, 0.02), (0.82, -0.002), (0.5, -0.01), (0.04, -0.022)]), steel)},
        setup=None)
    rig.slot("katanaHilt", "handF", {"hilt": poly(along(grip, 30, [(-0.14, 0.025), (0.02, 0.025), (0.02, 0.06),
                                                                  (0.045, 0.06), (0.045, -0.06), (0.02, -0.06),
                                                                  (0.02, -0.025), (-0.14, -0.025)]), red)}, setup=None)
    rig.slot("handF", "handF", circ(grip[0], grip[1], 0.066, grey))
    sh = jF["shoulder"]
    slash_slots(rig, {"slash1": crescent(sh, 0.98, -60, 75, 0.16, hexa("#FFE1E6", 0.9)),
                      "slash2": crescent(sh, 1.0, 115, -45, 0.16, hexa("#FFE1E6", 0.9)),
                      "slash3": poly([(0.35, sh[1] - 0.21), (1.45, sh[1] - 0.19), (1.55, sh[1] - 0.17),
                                      (1.45, sh[1] - 0.15), (0.35, sh[1] - 0.13)], hexa(red, 0.85),
                                     outline=False, rim=False)})
    ring_slot(rig, red)
    draw = {"katana": [(0, "blade"), (0.38, None)], "katanaHilt": [(0, "hilt"), (0.38, None)],
            "hilt": [(0, None), (0.38, "main")]}
    H.attacks = [
        {"name": "attack1", "bones": {"armF1": (-30, 140, 155), "armF2": (20, 0, 5), "handF": (-40, 20, 30),
                                      "torso": (-18, 8, 10), "head": (-6, 6, 6), "armB1": (-30, 40, 40)},
         "slashes": [("slash", "slash1")], "shows": draw},
        {"name": "attack2", "bones": {"armF1": (-150, -290, -312, -360), "armF2": (60, 5, 10), "handF": (50, -30, -40),
                                      "torso": (6, -22, -26), "head": (4, -8, -8), "armB1": (30, -30, -35)},
         "slashes": [("slash", "slash2")], "shows": draw},
        {"name": "attack3", "bones": {"armF1": (-60, 88, 86), "armF2": (110, 2, 5), "handF": (-10, -112, -112),
                                      "torso": (12, -28, -30), "head": (6, 10, 10), "armB1": (60, -40, -45)},
         "slashes": [("slash", "slash3")], "shows": draw},
        # the shuriken cast: the empty hand winds back over the shoulder and flicks forward
        {"name": "throw", "event": "eventAttackSkill2", "duration": 0.36,
         "bones": {"armF1": (-160, 70, 80, 0), "armF2": (-40, 5, 10), "handF": (30, -20, -25),
                   "torso": (-14, 10, 12), "head": (-4, 6, 6), "armB1": (40, -30, -30)}},
    ]
    rig.events["eventAttackSkill2"] = {}
    build_all(rig, H)
    return rig


# =================================================================== Worgen

def claws(rig, bone, centre, angle, colour):
    for i, dv in enumerate((-0.05, 0.0, 0.05)):
        rig.slot(f"claw{bone}{i}", bone, poly(along(centre, angle, [(0.05, dv - 0.018), (0.17, dv - 0.01),
                                                                    (0.05, dv + 0.018)]), colour))


def worgen():
    fur, light, hood, claw, nose, amber, strap = "#5B3A29", "#8A6046", "#3B4A3A", "#EDE4D3", "#1A1210", "#FFB000", "#2E211A"
    b = Body(hip=(0.0, 0.8), torso_angle=58, torso_len=0.5, head_angle=15, head_len=0.3, arm=(0.3, 0.3),
             arm_angles=(262, 276), leg=(0.34, 0.36), leg_angles=(296, 250), foot_angle=-30, limb_spread=0.04,
             shoulder_back=0.09)
    rig = build_skeleton("worgen", b)
    tail = chain(rig, "tail", "hip", (-0.1, 0.82), [200, 212, 224], [0.18, 0.18, 0.16])
    H = Hero(chains=[(tail, side_of(rig, tail))], run_chain=[-30, 6], run_lean=-8, attack_lean=-4, run_arm=10)
    glow_slots(rig, "#FFE2A0", amber)
    for i, n in enumerate(tail):
        x, y, a = rig.world[n]
        c = along((x, y), a, [(0.1, 0.0)])[0]
        rig.slot(n, n, ell(c[0], c[1], 0.26 - 0.03 * i, 0.14 - 0.015 * i, fur if i < 2 else light, rotation=a))
    jB = limb_slots(rig, "B", (fur, 0.16), (fur, 0.15), None, tint=BACK)
    hb = (jB["wrist"][0], jB["wrist"][1] - 0.05)
    claws(rig, "handB", hb, 285, claw)
    rig.slot("handB", "handB", circ(hb[0], hb[1], 0.09, fur), colour=BACK)

    def paw(a):
        x, y = a
        return poly([(x - 0.06, y + 0.02), (x + 0.05, y + 0.04), (x + 0.2, y - 0.1), (x + 0.26, y - 0.15),
                     (x + 0.06, y - 0.16), (x - 0.04, y - 0.08)], fur)
    leg_slots(rig, "B", (fur, 0.21), (fur, 0.14), paw, tint=BACK)
    leg_slots(rig, "F", (fur, 0.21), (fur, 0.14), paw)
    hip = rig.world["hip"][:2]
    rig.layers("torso", "torso", [
        poly(along(hip, 58, [(-0.08, 0.15), (0.2, 0.22), (0.45, 0.2), (0.6, 0.12), (0.6, -0.1), (0.42, -0.17),
                             (0.15, -0.19), (-0.06, -0.15)]), fur),
        poly(along(hip, 58, [(0.1, -0.17), (0.4, -0.15), (0.5, -0.08), (0.3, -0.07), (0.1, -0.09)]), light, rim=False),
        poly(along(hip, 58, [(0.02, 0.17), (0.06, 0.2), (0.5, -0.15), (0.46, -0.18)]), strap, rim=False),
        poly(along(hip, 58, [(0.22, 0.26), (0.52, 0.24), (0.66, 0.06), (0.56, -0.1), (0.44, -0.02), (0.28, 0.06),
                             (0.14, 0.14)]), hood),
    ])
    n = rig.world["head"][:2]
    rig.layers("head", "head", [
        ell(*along(n, 15, [(0.12, 0.02)])[0], 0.3, 0.28, fur, rotation=15),
        poly(along(n, -8, [(0.12, 0.08), (0.38, 0.05), (0.4, -0.03), (0.32, -0.08), (0.12, -0.09)]), light),
        poly(along(n, -8, [(0.2, -0.08), (0.24, -0.13), (0.27, -0.08), (0.31, -0.12), (0.33, -0.07)]), claw, rim=False),
        circ(*along(n, -8, [(0.39, 0.03)])[0], 0.035, nose, rim=False),
        poly(along(n, 15, [(0.04, 0.16), (0.08, 0.34), (0.15, 0.17)]), fur),
        poly(along(n, 15, [(-0.1, -0.1), (-0.08, 0.14), (0.06, 0.25), (0.2, 0.25), (0.3, 0.13), (0.24, 0.1),
                           (0.12, 0.15), (0.02, 0.1), (0.0, -0.08)]), hood),
    ])
    ex, ey = along(n, 15, [(0.2, 0.045)])[0]
    rig.slot("eyeGlow", "head", circ(ex, ey, 0.05, hexa(amber, 0.35), outline=False, rim=False))
    rig.slot("eye", "head", {"open": circ(ex, ey, 0.028, amber, rim=False),
                             "closed": rect(ex, ey, 0.06, 0.012, nose, outline=False, rim=False)}, setup="open")
    jF = limb_slots(rig, "F", (fur, 0.16), (fur, 0.15), None)
    hf = (jF["wrist"][0], jF["wrist"][1] - 0.05)
    rig.slot("cuffF", "armF2", ell(jF["wrist"][0], jF["wrist"][1] + 0.06, 0.18, 0.1, strap))
    claws(rig, "handF", hf, 285, claw)
    rig.slot("handF", "handF", circ(hf[0], hf[1], 0.095, fur))
    sh = jF["shoulder"]
    marks = {}
    for i, dr in enumerate((0.0, 0.12, 0.24)):
        marks[f"swipe{i}"] = crescent(sh, 0.95 - dr, 110, -45, 0.08, hexa(amber, 0.9))
        marks[f"rise{i}"] = crescent((sh[0] - 0.05, sh[1]), 0.9 - dr, -70, 70, 0.08, hexa(amber, 0.9))
        marks[f"lunge{i}"] = poly([(0.45, sh[1] - 0.1 - dr), (1.25, sh[1] - 0.02 - dr), (1.3, sh[1] - dr),
                                   (0.45, sh[1] - 0.06 - dr)], hexa(amber, 0.85), outline=False, rim=False)
    slash_slots(rig, marks, ("slash", "slashB", "slashC"))
    ring_slot(rig, amber)
    trio = lambda k: [("slash", k + "0"), ("slashB", k + "1"), ("slashC", k + "2")]
    H.attacks = [
        {"name": "attack1", "bones": {"armF1": (-150, -290, -310, -360), "armF2": (40, 10, 10), "handF": (30, -20, -20),
                                      "torso": (10, -20, -22), "head": (5, -10, -10), "armB1": (30, -30, -35)},
         "slashes": trio("swipe")},
        {"name": "attack2", "bones": {"armB1": (-40, 150, 160), "armB2": (10, 0, 0), "armF1": (20, -40, -40),
                                      "torso": (-15, 10, 10), "head": (-5, 6, 6)},
         "slashes": trio("rise")},
        {"name": "attack3", "bones": {"armF1": (-60, 80, 75), "armB1": (-70, 70, 65), "armF2": (60, 0, 0),
                                      "armB2": (60, 0, 0), "head": (20, -15, -15), "torso": (15, -25, -28)},
         "slashes": trio("lunge")},
    ]
    build_all(rig, H)
    return rig


HEROES = {"raven": raven, "edger": edger, "thor": thor, "kenshin": kenshin, "worgen": worgen}
