"""The Thor hero rig."""
from anims import build_all, glow_slots, ring_slot
from body import Body, along, build_skeleton, chain
from hero_parts import BACK, Hero, boot, eye_slot, leg_slots, limb_slots, side_of, slash_slots
from riglib import circ, crescent, ell, hexa, poly, rect, star


def build():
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
    # CHAIN: the hammer thrust forward, a cyan spark bursting from the head where the chain leaves
    rig.slot("chainSpark", "handF", {"spark": star(head_c[0], head_c[1], 0.42, 0.12, 7, hexa(cyan, 0.9),
                                                   outline=False, rim=False)}, setup=None)
    rig.slot("chainCore", "handF", {"core": circ(head_c[0], head_c[1], 0.12, "#FFFFFF", outline=False, rim=False)},
             setup=None)
    ring_slot(rig, cyan)
    H.attacks = [
        {"name": "attack1", "bones": {"armF1": (-170, -300, -310, -360), "armF2": (70, 0, 0), "handF": (70, 0, -10),
                                      "torso": (12, -30, -32), "head": (6, -10, -10), "armB1": (40, -30, -35)},
         "slashes": [("slash", "slash1")]},
        {"name": "attack2", "bones": {"armF1": (-40, 150, 165), "armF2": (20, 0, 5), "handF": (-50, 40, 50),
                                      "torso": (-22, 12, 14), "head": (-6, 8, 8), "armB1": (-30, 40, 40)},
         "slashes": [("slash", "slash2")]},
        {"name": "attackSkill1", "bones": {"armF1": (-80, 80, 78), "armF2": (90, 0, 4), "handF": (-20, -60, -60),
                                           "torso": (14, -22, -24), "head": (6, 8, 8), "armB1": (50, -40, -40)},
         "slashes": [("chainSpark", "spark"), ("chainCore", "core")]},
    ]
    build_all(rig, H)
    return rig
